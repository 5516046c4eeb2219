/*
 * Keeps the application's windows in 30 buckets chosen from a case-folded name sum, each bucket a
 * chain linked through the windows' own tableNext_ field, with first and last pointers so a bucket
 * keeps the order of entry. Beside the buckets, a name index maps each folded name to the windows
 * of that name, and each entered window keeps tableEntry_ pointing at its index node, so Unindex
 * finds it even after the name changed. One mutable cursor serves both the walk (GetFirst, then
 * GetNext) and name lookups, which leave it behind a hit. Snapshot caches the walk order until a
 * window enters or leaves, and FitParents and FitParentsOfAll grow parent rectangles to hold their
 * children.
 */
#include "model/WindowList.h"

#include <cstdint>
#include <unordered_set>
#include <utility>

#include "model/ApplicationKav.h"
#include "model/WindowKav.h"
#include "model/windows/TabControlKav.h"
#include "platform/Coordinates.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"

CWindowList::CWindowList() = default;

// Both branches sum the folded units and build the key in one pass. For "Ab" the key is "ab", the
// sum 97 + 98 = 195, and the bucket 195 % 30 = 15.
CWindowList::FoldedName CWindowList::FoldName(const std::string& name) {
    FoldedName folded;
    std::uint32_t sum = 0;  // wraps as the signed sum of the original does, without overflow
    if (IsAscii(name)) {
        // An ASCII name, as nearly every one is, is its own UTF-16 form.
        folded.key = name;
        for (char& c : folded.key) {
            // Only the letters A to Z change; every other ASCII byte is kept and summed as it is.
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
            sum += static_cast<unsigned char>(c);
        }
    } else {
        for (char16_t unit : Utf8ToUtf16(name)) {
            const char16_t c = FoldCase(unit);
            sum += c;
            // Each unit becomes one, two or three bytes by its value, as UTF-8 writes a code
            // point; three always suffice, since a unit is at most 0xFFFF.
            if (c < 0x80) {
                folded.key += static_cast<char>(c);
            } else if (c < 0x800) {
                folded.key += static_cast<char>(0xC0 | c >> 6);
                folded.key += static_cast<char>(0x80 | (c & 0x3F));
            } else {
                folded.key += static_cast<char>(0xE0 | c >> 12);
                folded.key += static_cast<char>(0x80 | (c >> 6 & 0x3F));
                folded.key += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
    }
    // A sum of 2^31 or more turns negative as an int32, and % keeps the sign: 0x80000000 becomes
    // -2147483648, whose remainder is -8, and the next line lifts it to 22. Buckets therefore
    // always lie in 0 to 29.
    const int bucket = static_cast<std::int32_t>(sum) % kBucketCount;
    folded.bucket = bucket < 0 ? bucket + kBucketCount : bucket;
    return folded;
}

int CWindowList::HashName(const std::string& name) { return FoldName(name).bucket; }

// Gives the existing node of the key, or inserts one with no windows. The reference is later kept
// in tableEntry_, which relies on the index never moving its nodes.
CWindowList::NameEntries& CWindowList::IndexEntryOf(const FoldedName& folded) {
    return entriesByName_.FindOrAdd(folded.key, NamedEntries());
}

// The guard keeps a self-move from freeing its own list. Otherwise the old list is freed first,
// and the source is left at 0, so its destructor frees nothing.
CWindowList::NamedEntries& CWindowList::NamedEntries::operator=(NamedEntries&& other) noexcept {
    if (this != &other) {
        FreeList();
        word_ = std::exchange(other.word_, 0);
    }
    return *this;
}

// Only a tagged heap list is deleted; a single window held in place belongs to the table, not to
// this entry.
void CWindowList::NamedEntries::FreeList() {
    if (IsList()) delete &List();
    word_ = 0;
}

// The three states are 0 (no window), an untagged window pointer, and a list pointer with the low
// bit set. The tag relies on window pointers being aligned, so their low bit is 0.
void CWindowList::NamedEntries::Append(CWindowKav* window) {
    if (word_ == 0) {
        word_ = reinterpret_cast<std::uintptr_t>(window);
    } else if (IsList()) {
        List().push_back(window);
    } else {
        // The second window of a name moves the first one out of the word into a new two-element
        // list.
        auto* list = new WindowsOfName{At(0), window};
        word_ = reinterpret_cast<std::uintptr_t>(list) | 1;
    }
}

// A name left with one window holds it in place again.
void CWindowList::NamedEntries::Erase(const CWindowKav* window) {
    if (!IsList()) {
        // A single entry that is not this window stays as it is.
        if (At(0) == window) word_ = 0;
        return;
    }
    std::erase(List(), window);
    // Two or more left keep the list; with one left, that window goes back into the word, and with
    // none, the word becomes 0, so Count() reports zero and Unindex drops the entry.
    if (List().size() > 1) return;
    CWindowKav* last = List().empty() ? nullptr : List().front();
    FreeList();
    word_ = reinterpret_cast<std::uintptr_t>(last);
}

// The name is looked up and entered with one search of the index.
bool CWindowList::Add(CWindowKav* window) {
    if (!window) return false;
    // The file is settled before the check, so the duplicate search looks in the file the window
    // will have.
    if (!window->GetFile() && application_) window->SetFile(application_->GetMainFile());
    const std::string name = window->GetName();
    const FoldedName folded = FoldName(name);
    NameEntries& named = IndexEntryOf(folded);
    // A hit here also moves the cursor behind the window found.
    if (FirstOfName(named, folded.bucket, name, window->GetFile())) {
        SetMessage(44536, name);
        return false;
    }
    // The node found above is reused, so the name index is searched only once.
    Enter(window, named, folded.bucket);
    return true;
}

// No null check, no file given and no duplicate refused: two windows of one name and file can both
// enter this way.
void CWindowList::AddUnchecked(CWindowKav* window) {
    const FoldedName folded = FoldName(window->GetName());
    Enter(window, IndexEntryOf(folded), folded.bucket);
}

// The bucket's chain runs through the windows themselves.
void CWindowList::Enter(CWindowKav* window, NameEntries& named, int index) {
    // The window is linked at the tail, which keeps each bucket in the order of entry.
    Bucket& bucket = buckets_[index];
    window->tableNext_ = nullptr;
    (bucket.last ? bucket.last->tableNext_ : bucket.first) = window;
    bucket.last = window;
    ++count_;
    // Any cached Snapshot is now stale.
    walkOrderKnown_ = false;
    // Appending here too keeps the name's list in bucket order, since both grow at their ends.
    named.value.Append(window);
    window->tableEntry_ = &named;
}

void CWindowList::Unindex(CWindowKav* window) {
    // A null entry means the window is not indexed, so a second call does nothing.
    if (!window->tableEntry_) return;
    NameEntries& named = *static_cast<NameEntries*>(window->tableEntry_);
    window->tableEntry_ = nullptr;
    // A naming pass under way drops what it counted for this folded name, as a window of that name
    // is leaving.
    if (numbering_) numbering_->Forget(named.key);
    named.value.Erase(window);
    // An entry without windows is removed; `named` is not touched after this.
    if (named.value.Count() == 0) entriesByName_.Erase(named);
}

// A window that leaves the table changes its file, whichever road took it out.
bool CWindowList::Remove(const CWindowKav* window) {
    // Only the bucket of the window's current name is searched, so a window renamed without going
    // through the table is not found there and stays in.
    if (!window || !EraseFromBucket(HashName(window->GetName()), window)) return false;
    window->MarkFileChanged();
    return true;
}

template <class Predicate>
CWindowKav* CWindowList::FindInBucket(int index, Predicate&& predicate) const {
    for (CWindowKav* window = buckets_[index].first; window; window = window->tableNext_)
        if (predicate(window)) return window;
    return nullptr;
}

bool CWindowList::BucketHolds(int index, const CWindowKav* window) const {
    return FindInBucket(index, [window](const CWindowKav* each) { return each == window; }) != nullptr;
}

// A linear search that keeps the predecessor, so the link into the found window can be rewired.
bool CWindowList::EraseFromBucket(int index, const CWindowKav* window) {
    Bucket& bucket = buckets_[index];
    CWindowKav* before = nullptr;
    CWindowKav* found = bucket.first;
    for (; found && found != window; found = found->tableNext_) before = found;
    if (!found) return false;
    // A walk whose next window is this one steps past it, so GetNext never returns a window that
    // has left.
    if (cursor_.bucket == index && cursor_.position == found) cursor_.position = found->tableNext_;
    Unindex(found);
    (before ? before->tableNext_ : bucket.first) = found->tableNext_;
    // Removing the tail makes the predecessor the new tail; removing the only window leaves last
    // null.
    if (bucket.last == found) bucket.last = before;
    found->tableNext_ = nullptr;
    --count_;
    walkOrderKnown_ = false;
    return true;
}

// The snapshot is taken first, while the chains still give the walk order, since the loop below
// takes them apart.
std::vector<CWindowKav*> CWindowList::RemoveAll() {
    std::vector<CWindowKav*> windows = Snapshot();
    for (Bucket& bucket : buckets_) {
        for (CWindowKav* window = bucket.first; window;) {
            window->tableEntry_ = nullptr;
            // Reads the next link and clears it in one step, so no window keeps a link into the
            // emptied table.
            window = std::exchange(window->tableNext_, nullptr);
        }
        bucket = {};
    }
    count_ = 0;
    if (numbering_) numbering_->Clear();
    // The windows' entry pointers were already nulled above, so none points into the cleared
    // index.
    entriesByName_.Clear();
    ForgetWalkOrder();
    EndWalk();
    return windows;
}

void CWindowList::DeleteAll() {
    for (Bucket& bucket : buckets_) {
        // The bucket is emptied first; inside the loop, exchange reads tableNext_ into `window`
        // before the old pointer is deleted, so the chain is never read through a deleted window.
        CWindowKav* window = std::exchange(bucket, {}).first;
        while (window) delete std::exchange(window, window->tableNext_);
    }
    count_ = 0;
    if (numbering_) numbering_->Clear();
    entriesByName_.Clear();
    ForgetWalkOrder();
    EndWalk();
}

// Bucket 30 marks the walk as over, so GetNext returns null until GetFirst.
void CWindowList::EndWalk() { cursor_ = {kBucketCount, nullptr}; }

CWindowKav* CWindowList::FindByName(const std::string& name, const CFileKav* file) const {
    const FoldedName folded = FoldName(name);
    // Find, unlike FindOrAdd, adds no node for a name that was never entered.
    const NameEntries* named = entriesByName_.Find(folded.key);
    return named ? FirstOfName(*named, folded.bucket, name, file) : nullptr;
}

// The index holds the bucket's windows of the name in bucket order: the first that fits is the
// one a walk through the bucket would meet first.
CWindowKav* CWindowList::FirstOfName(const NameEntries& named, int bucket, const std::string& name,
                                     const CFileKav* file) const {
    for (std::size_t i = 0, count = named.value.Count(); i < count; ++i) {
        CWindowKav* window = named.value.At(i);
        // A null file accepts windows of any file.
        if (file && window->GetFile() != file) continue;
        // Equal folded keys only group names; each one is still compared with EqualsNoCase.
        if (!EqualsNoCase(window->GetName(), name)) continue;
        // All windows of one name lie in its bucket, so the cursor stands in that bucket, just
        // behind the hit.
        cursor_ = {bucket, window->tableNext_};
        return window;
    }
    return nullptr;
}

std::vector<CWindowKav*> CWindowList::FindAllByName(const std::string& name) const {
    std::vector<CWindowKav*> windows;
    const NameEntries* named = entriesByName_.Find(FoldName(name).key);
    if (!named) return windows;
    for (std::size_t i = 0, count = named->value.Count(); i < count; ++i)
        if (EqualsNoCase(named->value.At(i)->GetName(), name)) windows.push_back(named->value.At(i));
    return windows;
}

CWindowKav* CWindowList::FindInFile(const std::string& name, const CFileKav* file) const {
    // Scans the bucket chain rather than the index and needs the file to match exactly, a null
    // file included.
    return FindInBucket(HashName(name), [&](const CWindowKav* window) {
        return window->GetFile() == file && EqualsNoCase(window->GetName(), name);
    });
}

bool CWindowList::IsNameTakenByOther(const std::string& name, const CFileKav* file, const CWindowKav* window) const {
    // Leaves out the window itself, so a window never collides with its own name.
    return FindInBucket(HashName(name), [&](const CWindowKav* w) {
        return w != window && w->GetFile() == file && EqualsNoCase(w->GetName(), name);
    }) != nullptr;
}

CWindowKav* CWindowList::FindByID(const std::string& internalId) {
    // A linear walk that leaves the cursor behind a hit, or at the end on a miss.
    for (CWindowKav* window = GetFirst(); window; window = GetNext())
        if (window->GetInternalID() == internalId) return window;
    return nullptr;
}

CTransitionKav* CWindowList::FindTransitionByID(const std::string& id) {
    for (CWindowKav* window = GetFirst(); window; window = GetNext())
        for (CTransitionKav* transition : window->GetTransitions())
            if (transition->GetId() == id) return transition;
    return nullptr;
}

CTabPage* CWindowList::FindTabPage(const std::string& windowId, CTabControlKav*& tabControl) {
    const WindowListCursor saved = cursor_;
    CTabPage* page = nullptr;
    tabControl = nullptr;
    // The loop ends once a page is found, because the condition tests `page`.
    for (CWindowKav* window = GetFirst(); window && !page; window = GetNext()) {
        if (window->GetType() != kWndTabControl) continue;
        auto* tabs = static_cast<CTabControlKav*>(window);
        if ((page = tabs->FindTabPageByWindowId(windowId))) tabControl = tabs;
    }
    cursor_ = saved;
    return page;
}

int CWindowList::CountAllTransitions() {
    int count = 0;
    for (CWindowKav* window = GetFirst(); window; window = GetNext())
        if (!window->GetParent()) count += window->CountTransitions();
    return count;
}

std::string CWindowList::MakeUniqueName(const std::string& base) const {
    const CFileKav* mainFile = application_ ? application_->GetMainFile() : nullptr;
    // A free base name is returned as it is, with no number tried.
    if (!FindByName(base, mainFile)) return base;
    NameNumbering once;
    // Without a pass, a local numbering serves this one call and is then dropped.
    NameNumbering& numbering = numbering_ ? *numbering_ : once;
    // A pass's numbers hold only for the main file they were taken in, so a different main file
    // starts them over.
    if (numbering_ && numberingFile_ != mainFile) {
        numbering.Clear();
        numberingFile_ = mainFile;
    }
    const int number = numbering.FirstFree(
        FoldName(base).key, [&](int n) { return FindByName(base + std::to_string(n), mainFile) != nullptr; });
    // The cursor stands behind the last name found taken, as a search from 1 leaves it.
    if (number > 1) FindByName(base + std::to_string(number - 1), mainFile);
    return base + std::to_string(number);
}

// Only the pass that finds no numbering opens one and later closes it; an inner pass uses the
// outer pass's numbering.
CWindowList::NamingPass::NamingPass(CWindowList& table) : table_(table), opened_(!table.numbering_) {
    if (!opened_) return;
    table.numbering_ = std::make_unique<NameNumbering>();
    table.numberingFile_ = table.application_ ? table.application_->GetMainFile() : nullptr;
}

CWindowList::NamingPass::~NamingPass() {
    if (opened_) table_.numbering_.reset();
}

CWindowKav* CWindowList::GetFirst() {
    // Starts at the head of bucket 0; GetNext then skips any empty buckets.
    cursor_ = {0, buckets_[0].first};
    return GetNext();
}

CWindowKav* CWindowList::GetNext() {
    while (cursor_.bucket < kBucketCount) {
        // A null position means this bucket is used up, so the walk moves on to the next bucket's
        // head.
        if (CWindowKav* window = cursor_.position) {
            cursor_.position = window->tableNext_;
            return window;
        }
        if (++cursor_.bucket < kBucketCount) cursor_.position = buckets_[cursor_.bucket].first;
    }
    return nullptr;
}

void CWindowList::SetCursor(WindowListCursor cursor) {
    // A negative bucket is ignored too.
    if (cursor.bucket >= 0 && cursor.bucket < kBucketCount) cursor_ = cursor;
}

void CWindowList::ForgetWalkOrder() {
    walkOrder_.clear();
    // Releases the memory as well as the contents.
    walkOrder_.shrink_to_fit();
    walkOrderKnown_ = false;
}

// The buckets' nodes lie all over the heap: they are walked once for as long as no window
// enters or leaves, however many passes ask.
std::vector<CWindowKav*> CWindowList::Snapshot() const {
    if (!walkOrderKnown_) {
        walkOrder_.clear();
        // count_ always equals the number of chained windows, so the reserve is exact.
        walkOrder_.reserve(count_);
        for (const Bucket& bucket : buckets_)
            for (CWindowKav* window = bucket.first; window; window = window->tableNext_) walkOrder_.push_back(window);
        walkOrderKnown_ = true;
    }
    // Returns a copy, so callers may change the table while they iterate it.
    return walkOrder_;
}

std::size_t CWindowList::GetCount() const { return count_; }

namespace {

// Moves the parent's right and bottom edges out as far as the child's stick out of its width
// and height; true when one moved. The parent may lie in another file than the child: the file
// that changed is marked.
bool GrowToHold(CWindowKav& parent, const WindowRect& inner) {
    // The child's right and bottom are measured from the parent's left and top. For a parent from
    // 10 to 110 (width 100) and a child right of 130, 130 > 100, so the right edge moves to
    // CoordinateSum(10, 130). The left and top edges never move.
    WindowRect outer = parent.GetRect();
    bool changed = false;
    if (inner.right > outer.right - outer.left) {
        outer.right = CoordinateSum(outer.left, inner.right);
        changed = true;
    }
    if (inner.bottom > outer.bottom - outer.top) {
        outer.bottom = CoordinateSum(outer.top, inner.bottom);
        changed = true;
    }
    if (changed) {
        parent.SetRect(outer);
        parent.MarkFileChanged();
    }
    return changed;
}

}  // namespace

void CWindowList::FitParents(CWindowKav* window) {
    // Stops at the first parent that did not grow: the ones above it already held it as it is.
    for (CWindowKav* child = window; child && child->GetParent(); child = child->GetParent())
        if (!GrowToHold(*child->GetParent(), child->GetRect())) return;
}

// Edges only move out, and a move goes on up while it changes something, so every order of the
// calls ends in the same rectangles: the smallest that hold what each listed window and each
// window that moved asks of its parent. Children first, each listed window has grown to its last
// size when it asks; a parent outside the list grows on up as FitParents grows it.
void CWindowList::FitParentsOfAll(const std::vector<CWindowKav*>& windows) {
    // The set answers in constant time whether a parent is listed.
    const std::unordered_set<const CWindowKav*> listed(windows.begin(), windows.end());
    // Going backwards over a list of parents before children handles each child before its own
    // parent.
    for (auto child = windows.rbegin(); child != windows.rend(); ++child) {
        CWindowKav* parent = (*child)->GetParent();
        if (!parent) continue;
        // A listed parent grows only by this child, without going further up, because it comes
        // later as a child itself and passes its final size on then; an unlisted parent climbs at
        // once.
        if (listed.contains(parent))
            GrowToHold(*parent, (*child)->GetRect());
        else
            FitParents(*child);
    }
}
