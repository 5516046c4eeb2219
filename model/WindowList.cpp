#include "model/WindowList.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "model/ApplicationKav.h"
#include "model/WindowKav.h"
#include "model/windows/TabControlKav.h"
#include "platform/Coordinates.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"

CWindowList::CWindowList() { cursor_.position = buckets_[0].end(); }

CWindowList::FoldedName CWindowList::FoldName(const std::string& name) {
    FoldedName folded;
    std::uint32_t sum = 0;  // wraps as the signed sum of the original does, without overflow
    if (IsAscii(name)) {
        // An ASCII name, as nearly every one is, is its own UTF-16 form.
        folded.key = name;
        for (char& c : folded.key) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
            sum += static_cast<unsigned char>(c);
        }
    } else {
        for (char16_t unit : Utf8ToUtf16(name)) {
            const char16_t c = FoldCase(unit);
            sum += c;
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
    const int bucket = static_cast<std::int32_t>(sum) % kBucketCount;
    folded.bucket = bucket < 0 ? bucket + kBucketCount : bucket;
    return folded;
}

int CWindowList::HashName(const std::string& name) { return FoldName(name).bucket; }

CWindowList::NameEntries& CWindowList::IndexEntryOf(const std::string& name) {
    FoldedName folded = FoldName(name);
    NamedEntries named;
    named.bucket = folded.bucket;
    return entriesByName_.FindOrAdd(std::move(folded.key), std::move(named));
}

void CWindowList::NamedEntries::Append(Entry entry) {
    if (!hasFirst_) {
        first_ = entry;
        hasFirst_ = true;
        return;
    }
    if (!rest_) rest_ = std::make_unique<std::vector<Entry>>();
    rest_->push_back(entry);
}

void CWindowList::NamedEntries::Erase(Entry entry) {
    if (hasFirst_ && first_ == entry) {
        hasFirst_ = rest_ && !rest_->empty();
        if (!hasFirst_) return;
        first_ = rest_->front();
        rest_->erase(rest_->begin());
    } else if (rest_) {
        std::erase(*rest_, entry);
    }
    if (rest_ && rest_->empty()) rest_.reset();
}

// The name is looked up and entered with one search of the index.
bool CWindowList::Add(CWindowKav* window) {
    if (!window) return false;
    if (!window->GetFile() && application_) window->SetFile(application_->GetMainFile());
    const std::string name = window->GetName();
    NameEntries& named = IndexEntryOf(name);
    if (FirstOfName(named, name, window->GetFile())) {
        SetMessage(44536, name);
        return false;
    }
    Enter(window, named);
    return true;
}

void CWindowList::AddUnchecked(CWindowKav* window) {
    Enter(window, IndexEntryOf(window->GetName()));
}

void CWindowList::Enter(CWindowKav* window, NameEntries& named) {
    Bucket& bucket = buckets_[named.value.bucket];
    bucket.push_back(window);
    walkOrderKnown_ = false;
    named.value.Append(std::prev(bucket.end()));
    window->tableEntry_ = &named;
}

void CWindowList::UnindexEntry(Entry entry) {
    CWindowKav* window = *entry;
    if (!window->tableEntry_) return;
    NameEntries& named = *static_cast<NameEntries*>(window->tableEntry_);
    window->tableEntry_ = nullptr;
    if (numbering_) numbering_->Forget(named.key);
    named.value.Erase(entry);
    if (named.value.Count() == 0) entriesByName_.Erase(named);
}

bool CWindowList::Remove(const CWindowKav* window) {
    return window && EraseFromBucket(HashName(window->GetName()), window);
}

bool CWindowList::EraseFromBucket(int index, const CWindowKav* window) {
    Bucket& bucket = buckets_[index];
    auto it = std::find(bucket.begin(), bucket.end(), window);
    if (it == bucket.end()) return false;
    if (cursor_.bucket == index && cursor_.position == it) ++cursor_.position;
    UnindexEntry(it);
    bucket.erase(it);
    walkOrderKnown_ = false;
    return true;
}

void CWindowList::RemoveAll() {
    for (Bucket& bucket : buckets_) {
        for (CWindowKav* window : bucket) window->tableEntry_ = nullptr;
        bucket.clear();
    }
    if (numbering_) numbering_->Clear();
    entriesByName_.Clear();
    ForgetWalkOrder();
    EndWalk();
}

void CWindowList::DeleteAll() {
    for (Bucket& bucket : buckets_) {
        Bucket windows;
        windows.swap(bucket);
        for (CWindowKav* window : windows) delete window;
    }
    if (numbering_) numbering_->Clear();
    entriesByName_.Clear();
    ForgetWalkOrder();
    EndWalk();
}

void CWindowList::EndWalk() { cursor_ = {kBucketCount, buckets_[0].end()}; }

CWindowKav* CWindowList::FindByName(const std::string& name, const CFileKav* file) const {
    const NameEntries* named = entriesByName_.Find(FoldName(name).key);
    return named ? FirstOfName(*named, name, file) : nullptr;
}

// The index holds the bucket's entries of the name in bucket order: the first that fits is the
// one a walk through the bucket would meet first.
CWindowKav* CWindowList::FirstOfName(const NameEntries& named, const std::string& name, const CFileKav* file) const {
    for (std::size_t i = 0, count = named.value.Count(); i < count; ++i) {
        const Entry entry = named.value.At(i);
        CWindowKav* window = *entry;
        if (file && window->GetFile() != file) continue;
        if (!EqualsNoCase(window->GetName(), name)) continue;
        cursor_ = {named.value.bucket, std::next(entry)};
        return window;
    }
    return nullptr;
}

std::vector<CWindowKav*> CWindowList::FindAllByName(const std::string& name) const {
    std::vector<CWindowKav*> windows;
    const NameEntries* named = entriesByName_.Find(FoldName(name).key);
    if (!named) return windows;
    for (std::size_t i = 0, count = named->value.Count(); i < count; ++i)
        if (EqualsNoCase((*named->value.At(i))->GetName(), name)) windows.push_back(*named->value.At(i));
    return windows;
}

CWindowKav* CWindowList::FindInFile(const std::string& name, const CFileKav* file) const {
    for (CWindowKav* window : buckets_[HashName(name)])
        if (window->GetFile() == file && EqualsNoCase(window->GetName(), name)) return window;
    return nullptr;
}

bool CWindowList::IsNameTakenByOther(const std::string& name, const CFileKav* file, const CWindowKav* window) const {
    const Bucket& bucket = buckets_[HashName(name)];
    return std::any_of(bucket.begin(), bucket.end(), [&](const CWindowKav* w) {
        return w != window && w->GetFile() == file && EqualsNoCase(w->GetName(), name);
    });
}

CWindowKav* CWindowList::FindByID(const std::string& internalId) {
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
    if (!FindByName(base, mainFile)) return base;
    NameNumbering once;
    NameNumbering& numbering = numbering_ ? *numbering_ : once;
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

CWindowList::NamingPass::NamingPass(CWindowList& table) : table_(table), opened_(!table.numbering_) {
    if (!opened_) return;
    table.numbering_ = std::make_unique<NameNumbering>();
    table.numberingFile_ = table.application_ ? table.application_->GetMainFile() : nullptr;
}

CWindowList::NamingPass::~NamingPass() {
    if (opened_) table_.numbering_.reset();
}

CWindowKav* CWindowList::GetFirst() {
    cursor_ = {0, buckets_[0].begin()};
    return GetNext();
}

CWindowKav* CWindowList::GetNext() {
    while (cursor_.bucket < kBucketCount) {
        const Bucket& bucket = buckets_[cursor_.bucket];
        if (cursor_.position != bucket.end()) return *cursor_.position++;
        if (++cursor_.bucket < kBucketCount) cursor_.position = buckets_[cursor_.bucket].begin();
    }
    return nullptr;
}

void CWindowList::SetCursor(WindowListCursor cursor) {
    if (cursor.bucket >= 0 && cursor.bucket < kBucketCount) cursor_ = cursor;
}

void CWindowList::ForgetWalkOrder() {
    walkOrder_.clear();
    walkOrder_.shrink_to_fit();
    walkOrderKnown_ = false;
}

// The buckets' nodes lie all over the heap: they are walked once for as long as no window
// enters or leaves, however many passes ask.
std::vector<CWindowKav*> CWindowList::Snapshot() const {
    if (!walkOrderKnown_) {
        walkOrder_.clear();
        walkOrder_.reserve(GetCount());
        for (const Bucket& bucket : buckets_)
            for (CWindowKav* window : bucket) walkOrder_.push_back(window);
        walkOrderKnown_ = true;
    }
    return walkOrder_;
}

std::size_t CWindowList::GetCount() const {
    std::size_t count = 0;
    for (const Bucket& bucket : buckets_) count += bucket.size();
    return count;
}

namespace {

// Moves the parent's right and bottom edges out as far as the child's stick out of its width
// and height; true when one moved.
bool GrowToHold(CWindowKav& parent, const WindowRect& inner) {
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
    parent.SetRect(outer);
    return changed;
}

}  // namespace

void CWindowList::FitParents(CWindowKav* window) {
    for (CWindowKav* child = window; child && child->GetParent(); child = child->GetParent())
        if (!GrowToHold(*child->GetParent(), child->GetRect())) return;
}

// Edges only move out, and a move goes on up while it changes something, so every order of the
// calls ends in the same rectangles: the smallest that hold what each listed window and each
// window that moved asks of its parent. Children first, each listed window has grown to its last
// size when it asks; a parent outside the list grows on up as FitParents grows it.
void CWindowList::FitParentsOfAll(const std::vector<CWindowKav*>& windows) {
    const std::unordered_set<const CWindowKav*> listed(windows.begin(), windows.end());
    for (auto child = windows.rbegin(); child != windows.rend(); ++child) {
        CWindowKav* parent = (*child)->GetParent();
        if (!parent) continue;
        if (listed.contains(parent))
            GrowToHold(*parent, (*child)->GetRect());
        else
            FitParents(*child);
    }
}
