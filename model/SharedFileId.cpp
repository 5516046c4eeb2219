/*
 * Interns file id texts in one program-wide table of counted slots, so that each SharedFileId
 * holds only a slot number, with 0 meaning the empty text. Hold finds a text's slot through a map
 * from text to slot, or fills a freed or new slot, and raises its count. Release lowers the count
 * and frees the slot when it reaches zero. lastSet remembers the slot set most recently, so that a
 * run of objects from one file skips the hash lookup.
 */
#include "model/SharedFileId.h"

#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

struct StoredId {
    std::string text;
    std::size_t holders = 0;
};

// Never destroyed: objects may still be released while the program ends.
struct IdTable {
    // The single initial element is slot 0, for the empty text.
    std::deque<StoredId> slots = std::deque<StoredId>(1);  // deque: a text keeps its place
    // Keys view the slot's own stored text, so an entry must be erased before that text is freed.
    std::unordered_map<std::string_view, std::uint32_t> slotOfText;
    std::vector<std::uint32_t> freeSlots;
    std::uint32_t lastSet = 0;  // objects are mostly set one file after the other
};

IdTable& Table() {
    static IdTable* const table = new IdTable;
    return *table;
}

// The slot holding the text, counted once more for a new holder.
std::uint32_t Hold(const std::string& text) {
    if (text.empty()) return 0;
    IdTable& table = Table();
    StoredId& last = table.slots[table.lastSet];
    // A freed slot has no holders, so a stale lastSet cannot match it; slot 0 is never counted and
    // is never matched here.
    if (last.holders > 0 && last.text == text) {
        ++last.holders;
        return table.lastSet;
    }
    std::uint32_t slot;
    if (const auto found = table.slotOfText.find(text); found != table.slotOfText.end()) {
        slot = found->second;
    } else {
        if (table.freeSlots.empty()) {
            slot = static_cast<std::uint32_t>(table.slots.size());
            table.slots.emplace_back();
        } else {
            slot = table.freeSlots.back();
            table.freeSlots.pop_back();
        }
        // The text is stored first so that the map key views the slot's copy rather than the
        // caller's string.
        table.slots[slot].text = text;
        table.slotOfText.emplace(table.slots[slot].text, slot);
    }
    ++table.slots[slot].holders;
    table.lastSet = slot;
    return slot;
}

}  // namespace

const std::string& SharedFileId::EmptyText() {
    static const std::string* const empty = new std::string;
    return *empty;
}

const std::string& SharedFileId::StoredText(std::uint32_t slot) { return Table().slots[slot].text; }

void SharedFileId::Set(const std::string& text) {
    // Setting the text already held changes no count.
    if (Get() == text) return;
    const std::uint32_t held = Hold(text);
    Release();
    slot_ = held;
}

void SharedFileId::Set(const SharedFileId& other) {
    // The same slot, or setting an id from itself, leaves the counts as they are.
    if (other.slot_ == slot_) return;
    if (other.slot_ != 0) ++Table().slots[other.slot_].holders;
    Release();
    slot_ = other.slot_;
}

void SharedFileId::Release() {
    if (slot_ == 0) return;
    IdTable& table = Table();
    StoredId& stored = table.slots[slot_];
    if (--stored.holders == 0) {
        table.slotOfText.erase(stored.text);
        // Swapping with an empty string releases the text's storage, which clear would keep.
        std::string().swap(stored.text);
        table.freeSlots.push_back(slot_);
    }
    slot_ = 0;
}
