/*
 * Each change copies the per-format entries out of one shared store, edits the copy and hands it
 * to Replace. Replace publishes the texts to the installed mirror, if any, and commits the copy
 * only when the mirror accepts it. Text reads go to the mirror when one is installed, otherwise to
 * the store. GetClipboardObject parses the text back into a process id and an address, and returns
 * the object only when both match the entry this process holds.
 */
#include "platform/Clipboard.h"

#include <cinttypes>
#include <cstdio>
#include <mutex>

#include "platform/Clock.h"

namespace {

struct Entry {
    std::string text;
    // What PutClipboardObject was given; a text naming anything else finds nothing.
    const void* object = nullptr;
};

// The mirror is held by shared_ptr, so a copy taken under the lock stays alive while it is called
// outside the lock, even if InstallClipboardMirror replaces it meanwhile.
struct Store {
    std::mutex lock;
    std::map<std::string, Entry> entries;
    std::shared_ptr<ClipboardMirror> mirror;
};

Store& TheStore() {
    static Store store;
    return store;
}

// The mirror sees only format-to-text pairs; the object pointers never leave the process.
std::map<std::string, std::string> Texts(const std::map<std::string, Entry>& entries) {
    std::map<std::string, std::string> texts;
    for (const auto& [format, entry] : entries) texts[format] = entry.text;
    return texts;
}

// Makes the entries current, provided the mirror (if any) takes them. The mirror is called
// outside the lock: the system clipboard may run the event loop while it answers.
bool Replace(const std::map<std::string, Entry>& entries) {
    Store& store = TheStore();
    std::shared_ptr<ClipboardMirror> mirror;
    {
        std::lock_guard guard(store.lock);
        mirror = store.mirror;
    }
    // A refusal returns before the store is touched, so the old entries stay current.
    if (mirror && !mirror->Publish(Texts(entries))) return false;
    std::lock_guard guard(store.lock);
    store.entries = entries;
    return true;
}

std::map<std::string, Entry> Entries() {
    Store& store = TheStore();
    std::lock_guard guard(store.lock);
    return store.entries;
}

}  // namespace

void InstallClipboardMirror(std::unique_ptr<ClipboardMirror> mirror) {
    Store& store = TheStore();
    std::lock_guard guard(store.lock);
    store.mirror = std::move(mirror);
}

bool PutClipboardObject(const std::string& format, const void* object) {
    std::map<std::string, Entry> entries = Entries();
    if (!object) {
        entries.erase(format);
        return Replace(entries);
    }
    // Two decimal numbers and a colon fit well within 64 bytes: for example, process 4242 and
    // address 140000 give "4242:140000".
    char text[64];
    std::snprintf(text, sizeof text, "%" PRIu32 ":%" PRIuPTR, GetClock().ProcessId(),
                  reinterpret_cast<std::uintptr_t>(object));
    // Replacing the whole entry drops any text that SetClipboardText put there earlier.
    entries[format] = {text, object};
    return Replace(entries);
}

std::string GetClipboardText(const std::string& format) {
    Store& store = TheStore();
    std::shared_ptr<ClipboardMirror> mirror;
    {
        std::lock_guard guard(store.lock);
        if (!store.mirror) {
            auto it = store.entries.find(format);
            return it == store.entries.end() ? std::string() : it->second.text;
        }
        mirror = store.mirror;
    }
    // With a mirror, the store's entries are not consulted; a format the mirror lacks reads as "".
    return mirror->Read(format).value_or("");
}

void SetClipboardText(const std::string& format, const std::string& text) {
    std::map<std::string, Entry> entries = Entries();
    // The entry's object is kept and only its text changes, so a text that names the same object
    // still finds it. The result of Replace is ignored.
    if (text.empty()) entries.erase(format);
    else entries[format].text = text;
    Replace(entries);
}

void* GetClipboardObject(const std::string& format) {
    const std::string text = GetClipboardText(format);
    std::uint32_t pid = 0;
    std::uintptr_t address = 0;
    char tail = 0;
    // The trailing %c makes any extra character count: "4242:140000x" scans 3 fields and reads as
    // no object, and a text without the colon scans fewer than 2.
    if (std::sscanf(text.c_str(), "%" SCNu32 ":%" SCNuPTR "%c", &pid, &address, &tail) != 2) return nullptr;
    if (pid != GetClock().ProcessId() || address == 0) return nullptr;
    const std::map<std::string, Entry> entries = Entries();
    const auto it = entries.find(format);
    // The parsed address must equal the object stored for this format, which is read after the
    // text, so a text naming some other address of this process finds nothing.
    if (it == entries.end() || reinterpret_cast<std::uintptr_t>(it->second.object) != address) return nullptr;
    return const_cast<void*>(it->second.object);
}

void* HeldClipboardObject(const std::string& format) {
    Store& store = TheStore();
    std::lock_guard guard(store.lock);
    const auto it = store.entries.find(format);
    return it == store.entries.end() ? nullptr : const_cast<void*>(it->second.object);
}

// Replace may fail when the mirror refuses the empty set; the store is emptied regardless.
void ClearClipboard() {
    Replace({});
    // The core's texts go even when the system clipboard would not let go.
    Store& store = TheStore();
    std::lock_guard guard(store.lock);
    store.entries.clear();
}
