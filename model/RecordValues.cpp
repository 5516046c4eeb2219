/*
 * Keeps each record's keys and values as numbers of texts held once in one process-wide table:
 * SharedTexts counts the holders of each text under one mutex and gives a number back for reuse
 * when nobody holds its text. A RecordValues holds a copy-on-write key list, whose holders are
 * counted under that same mutex, and a block of value numbers whose width fits the numbers written
 * into it. Every change that holds or drops a text takes the lock, while LowerBound, find and
 * TextOf read texts without it. BlankValues sorts a set of keys once, so that Filled can make
 * records that share them under a single lock.
 */
#include "model/RecordValues.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "model/RecordTextIndex.h"

namespace {

// Every text that some record holds, by number, with the count of its holders; a text no record
// holds is forgotten. Texts lie in segments that never move, so they are read without the lock.
class SharedTexts {
public:
    using Text = RecordValues::Text;

    static SharedTexts& Instance() {
        // Never destroyed: records in static objects may go after it.
        static auto* texts = new SharedTexts;
        return *texts;
    }

    std::mutex& Mutex() { return mutex_; }

    // The functions below run under the lock.
    Text Hold(std::string_view text) {
        // Two texts may share a hash: Find confirms a candidate by comparing its stored text, so
        // only an equal text is reused, and then its holder count rises.
        const auto hash = static_cast<std::uint32_t>(std::hash<std::string_view>{}(text));
        if (const Text known = index_.Find(hash, [&](Text number) { return At(number).text == text; });
            known != RecordTextIndex::kNone) {
            ++At(known).holders;
            return known;
        }
        // A new number comes from next_ only when no freed number waits, and a segment is
        // allocated the first time a number falls in it: next_ 1024 is the first number of segment
        // 1, which gets 2048 nodes.
        Text number = next_;
        if (free_.empty()) {
            std::unique_ptr<Node[]>& nodes = segments_[Segment(number)];
            if (!nodes) nodes = std::make_unique<Node[]>(std::size_t{1} << (Segment(number) + kFirstSegmentBits));
            ++next_;
        } else {
            // Freed numbers are reused last in, first out; Drop emptied the node, so it is filled
            // afresh below.
            number = free_.back();
            free_.pop_back();
        }
        Node& node = At(number);
        node.text = text;
        node.holders = 1;
        node.hash = hash;
        index_.Insert(number, hash);
        return number;
    }
    void HoldAgain(Text number) { ++At(number).holders; }
    void Drop(Text number) {
        Node& node = At(number);
        // Only when the last holder goes does the number leave the index, found by the hash kept
        // in the node; the string's memory is released and the number waits in free_.
        if (--node.holders > 0) return;
        index_.Erase(number, node.hash);
        node.text = std::string();
        free_.push_back(number);
    }

    const std::string& Get(Text number) { return At(number).text; }

private:
    struct Node {
        std::string text;
        std::uint32_t holders = 0;
        // Of the text, kept: the index finds a number's place without reading its text.
        std::uint32_t hash = 0;
    };
    static constexpr unsigned kFirstSegmentBits = 10;
    // Segment s holds 1024 << s texts: 23 segments number every 32-bit value.
    static constexpr int kSegments = 23;

    // Segment s starts at number ((1 << s) - 1) * 1024: for 5000, (5000 >> 10) + 1 is 5 with bit
    // width 3, so segment 2, which starts at 3072, and At reads its node 1928.
    static int Segment(Text number) { return static_cast<int>(std::bit_width((number >> kFirstSegmentBits) + 1)) - 1; }
    Node& At(Text number) {
        const int segment = Segment(number);
        return segments_[segment][number - (((Text{1} << segment) - 1) << kFirstSegmentBits)];
    }

    std::mutex mutex_;
    std::unique_ptr<Node[]> segments_[kSegments];
    Text next_ = 0;
    std::vector<Text> free_;
    RecordTextIndex index_;
};

const std::string& TextOf(RecordValues::Text number) { return SharedTexts::Instance().Get(number); }

// The block of values: its capacity, the width of a number, the numbers.
constexpr std::size_t kWidthAt = sizeof(std::uint32_t);
constexpr std::size_t kHeader = kWidthAt + 1;

// Room for a few values at the first: records are mostly filled one value after another.
constexpr std::size_t kFirstCapacity = 8;

// The narrowest width that stores the number: 255 takes one byte, 256 two, 70000 four.
std::size_t WidthOf(RecordValues::Text number) { return number <= 0xff ? 1 : number <= 0xffff ? 2 : 4; }

// The five-byte header puts two- and four-byte numbers at unaligned addresses, so they are copied
// with memcpy in the machine's byte order.
RecordValues::Text ReadNumber(const unsigned char* at, std::size_t width) {
    if (width == 1) return *at;
    if (width == 2) {
        std::uint16_t number = 0;
        std::memcpy(&number, at, sizeof number);
        return number;
    }
    RecordValues::Text number = 0;
    std::memcpy(&number, at, sizeof number);
    return number;
}

void WriteNumber(unsigned char* at, std::size_t width, RecordValues::Text number) {
    if (width == 1) {
        *at = static_cast<unsigned char>(number);
    } else if (width == 2) {
        const auto narrow = static_cast<std::uint16_t>(number);
        std::memcpy(at, &narrow, sizeof narrow);
    } else {
        std::memcpy(at, &number, sizeof number);
    }
}

// Free functions rather than members: built position independent, the library's own members
// are not inlined, and these are read for every value.
std::size_t BlockWidth(const unsigned char* block) { return block ? block[kWidthAt] : 1; }

// A null block reads as capacity 0 and width 1, so a record without a block is empty and its first
// number decides whether to widen.
std::size_t BlockCapacity(const unsigned char* block) {
    std::uint32_t capacity = 0;
    if (block) std::memcpy(&capacity, block, sizeof capacity);
    return capacity;
}

RecordValues::Text BlockValue(const unsigned char* block, std::size_t index) {
    const std::size_t width = BlockWidth(block);
    return ReadNumber(block + kHeader + index * width, width);
}

}  // namespace

RecordValues::value_type RecordValues::const_iterator::operator*() const {
    return {TextOf(values_->KeyAt(index_)), TextOf(BlockValue(values_->block_, index_))};
}

RecordValues::RecordValues(std::initializer_list<std::pair<std::string_view, std::string_view>> entries) {
    for (const auto& [key, value] : entries) {
        if (!count(key)) Set(key, value);
    }
}

// Shares the key list and copies only the used values into a block of exact capacity at the
// source's width; each copied value number is held once more, under the lock, since holder counts
// change.
RecordValues::RecordValues(const RecordValues& other) {
    if (!other.keys_) return;
    const std::size_t count = other.size();
    SharedTexts& texts = SharedTexts::Instance();
    std::lock_guard lock(texts.Mutex());
    keys_ = other.keys_;
    ++keys_->holders;
    // A record whose keys were all erased still shares its empty key list but needs no block.
    if (count == 0) return;
    const std::size_t width = BlockWidth(other.block_);
    block_ = new unsigned char[kHeader + count * width];
    const auto capacity = static_cast<std::uint32_t>(count);
    std::memcpy(block_, &capacity, sizeof capacity);
    block_[kWidthAt] = static_cast<unsigned char>(width);
    std::memcpy(block_ + kHeader, other.block_ + kHeader, count * width);
    for (std::size_t i = 0; i < count; ++i) texts.HoldAgain(ReadNumber(block_ + kHeader + i * width, width));
}

RecordValues& RecordValues::operator=(const RecordValues& other) {
    // Copy, then move: the swap gives the temporary this record's old keys and block, which it
    // releases under the lock when it dies.
    if (this != &other) *this = RecordValues(other);
    return *this;
}

RecordValues& RecordValues::operator=(RecordValues&& other) noexcept {
    // Swapping leaves the old contents in other, whose destructor lets them go.
    std::swap(keys_, other.keys_);
    std::swap(block_, other.block_);
    return *this;
}

RecordValues::~RecordValues() {
    // Without keys no value is held, so a block left by reserve is freed without the lock.
    if (!keys_) {
        delete[] block_;
        return;
    }
    SharedTexts& texts = SharedTexts::Instance();
    std::lock_guard lock(texts.Mutex());
    DropAll();
}

void RecordValues::DropAll() {
    SharedTexts& texts = SharedTexts::Instance();
    const std::size_t count = size();
    const std::size_t width = BlockWidth(block_);
    for (std::size_t i = 0; i < count; ++i) texts.Drop(ReadNumber(block_ + kHeader + i * width, width));
    // The key list, with its holds on the key texts, is freed only by its last holder.
    if (--keys_->holders == 0) {
        for (Text key : keys_->numbers) texts.Drop(key);
        delete keys_;
    }
    keys_ = nullptr;
    delete[] block_;
    block_ = nullptr;
}

void RecordValues::PutValue(std::size_t index, Text value) {
    // Widening keeps the capacity; only the byte width of each number changes.
    if (WidthOf(value) > BlockWidth(block_)) Grow(BlockCapacity(block_), value);
    const std::size_t width = BlockWidth(block_);
    WriteNumber(block_ + kHeader + index * width, width, value);
}

// Never shrinks: the capacity is the larger of count and the current one, the width the larger of
// the current and what number needs. Values are copied up to size(), so callers grow before adding
// a key; when the width changes each number is re-encoded, a one-byte 7 becoming a two-byte 7.
void RecordValues::Grow(std::size_t count, Text number) {
    const std::size_t oldWidth = BlockWidth(block_);
    const std::size_t width = std::max(oldWidth, WidthOf(number));
    const auto capacity = static_cast<std::uint32_t>(std::max(count, BlockCapacity(block_)));
    auto* grown = new unsigned char[kHeader + capacity * width];
    std::memcpy(grown, &capacity, sizeof capacity);
    grown[kWidthAt] = static_cast<unsigned char>(width);
    if (block_) {
        const std::size_t held = size();
        const unsigned char* from = block_ + kHeader;
        unsigned char* to = grown + kHeader;
        if (width == oldWidth) {
            std::memcpy(to, from, held * width);
        } else {
            for (std::size_t i = 0; i < held; ++i)
                WriteNumber(to + i * width, width, ReadNumber(from + i * oldWidth, oldWidth));
        }
    }
    delete[] block_;
    block_ = grown;
}

void RecordValues::reserve(std::size_t count) {
    // The number 0 needs one byte, so only the capacity grows.
    if (count > BlockCapacity(block_)) Grow(count, 0);
}

// Copy on write: a shared list loses this holder, and the fresh copy, with one holder, holds every
// key text again, so each list's later drops stay balanced.
RecordValues::Keys& RecordValues::OwnKeys() {
    if (!keys_) {
        keys_ = new Keys;
    } else if (keys_->holders > 1) {
        --keys_->holders;
        keys_ = new Keys{1, keys_->numbers};
        for (Text key : keys_->numbers) SharedTexts::Instance().HoldAgain(key);
    }
    return *keys_;
}

std::size_t RecordValues::LowerBound(std::string_view key) const {
    const std::size_t count = size();
    // Records are mostly filled in key order: a new last key needs no search.
    if (count == 0 || std::string_view(TextOf(KeyAt(count - 1))) < key) return count;
    const std::vector<Text>& numbers = keys_->numbers;
    // Keys are distinct and sorted by their texts, so the first one not less than key is its place
    // or where it would be inserted.
    return static_cast<std::size_t>(
        std::lower_bound(numbers.begin(), numbers.end(), key,
                         [](Text number, std::string_view k) { return std::string_view(TextOf(number)) < k; }) -
        numbers.begin());
}

RecordValues::const_iterator RecordValues::find(std::string_view key) const {
    const std::size_t index = LowerBound(key);
    return index < size() && TextOf(KeyAt(index)) == key ? const_iterator(this, index) : end();
}

const std::string& RecordValues::at(std::string_view key) const {
    const_iterator found = find(key);
    if (found == end()) throw std::out_of_range("record value of " + std::string(key));
    return TextOf(BlockValue(block_, found.index_));
}

void RecordValues::ReplaceValue(std::size_t index, std::string_view value) {
    SharedTexts& texts = SharedTexts::Instance();
    const Text old = BlockValue(block_, index);
    // The new text is held before the old one is dropped: when both are the same text with one
    // holder, the count goes 1, 2, 1, and its number is neither freed nor taken out of the index.
    PutValue(index, texts.Hold(value));
    texts.Drop(old);
}

void RecordValues::SetAt(std::size_t index, std::string_view value) {
    if (index >= size()) throw std::out_of_range("record value at " + std::to_string(index));
    std::lock_guard lock(SharedTexts::Instance().Mutex());
    ReplaceValue(index, value);
}

void RecordValues::Set(std::string_view key, std::string_view value) {
    // The search and the check for a known key run before the lock, reading texts without it.
    const std::size_t index = LowerBound(key);
    const std::size_t count = size();
    const bool known = index < count && TextOf(KeyAt(index)) == key;
    SharedTexts& texts = SharedTexts::Instance();
    std::lock_guard lock(texts.Mutex());
    if (known) {
        ReplaceValue(index, value);
        return;
    }
    const Text held = texts.Hold(value);
    const std::size_t capacity = BlockCapacity(block_);
    if (count + 1 > capacity) {
        // The capacity doubles, starting at eight: a full record of 8 values grows to 16, an empty
        // one to 8, and Grow also widens the block for held.
        Grow(std::max({count + 1, 2 * capacity, kFirstCapacity}), held);
    } else if (WidthOf(held) > BlockWidth(block_)) {
        Grow(capacity, held);
    }
    const std::size_t width = BlockWidth(block_);
    unsigned char* values = block_ + kHeader;
    // Values from the place onward shift right by one; the key is inserted at the same index
    // below, so values and keys stay parallel.
    if (index < count) std::memmove(values + (index + 1) * width, values + index * width, (count - index) * width);
    WriteNumber(values + index * width, width, held);
    std::vector<Text>& keys = (keys_ && keys_->holders == 1 ? *keys_ : OwnKeys()).numbers;
    // The keys grow with the values, as seldom.
    keys.reserve(BlockCapacity(block_));
    keys.insert(keys.begin() + static_cast<std::ptrdiff_t>(index), texts.Hold(key));
}

std::size_t RecordValues::erase(std::string_view key) {
    const std::size_t index = LowerBound(key);
    const std::size_t count = size();
    if (index == count || TextOf(KeyAt(index)) != key) return 0;
    SharedTexts& texts = SharedTexts::Instance();
    std::lock_guard lock(texts.Mutex());
    // The value's hold is dropped before its number is shifted out; the block keeps its capacity
    // and width.
    texts.Drop(BlockValue(block_, index));
    const std::size_t width = BlockWidth(block_);
    unsigned char* values = block_ + kHeader;
    std::memmove(values + index * width, values + (index + 1) * width, (count - index - 1) * width);
    // Copying a shared list holds every key again, so dropping keys[index] releases only this
    // list's hold.
    std::vector<Text>& keys = OwnKeys().numbers;
    texts.Drop(keys[index]);
    keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(index));
    return 1;
}

void RecordValues::SetAll(const std::vector<std::string_view>& sortedKeys, std::string_view value) {
    if (sortedKeys.empty()) return;
    SharedTexts& texts = SharedTexts::Instance();
    std::lock_guard lock(texts.Mutex());
    // Held before any old value is dropped, so a key that already has this value cannot free it in
    // between.
    const Text held = texts.Hold(value);
    const std::size_t count = size();
    std::vector<Text> keys;
    keys.reserve(count + sortedKeys.size());
    std::vector<Text> merged;
    merged.reserve(count + sortedKeys.size());
    bool added = false;
    std::size_t i = 0;
    // One merge over two sorted sequences: record keys below the next given key are carried over
    // with their values, an equal key keeps its number and drops its old value, and a missing key
    // is held and marks the list as changed.
    for (const std::string_view key : sortedKeys) {
        for (; i < count && std::string_view(TextOf(KeyAt(i))) < key; ++i) {
            keys.push_back(KeyAt(i));
            merged.push_back(BlockValue(block_, i));
        }
        if (i < count && TextOf(KeyAt(i)) == key) {
            keys.push_back(KeyAt(i));
            texts.Drop(BlockValue(block_, i++));
        } else {
            keys.push_back(texts.Hold(key));
            added = true;
        }
        merged.push_back(held);
    }
    for (; i < count; ++i) {
        keys.push_back(KeyAt(i));
        merged.push_back(BlockValue(block_, i));
    }
    // One hold per value.
    for (std::size_t k = 1; k < sortedKeys.size(); ++k) texts.HoldAgain(held);
    // With no key added the list stays as it was, and keys, whose numbers were all taken from it
    // without new holds, is discarded.
    if (added) {
        // The kept keys are held once more by the new list; a list of this record alone lets
        // go of them in turn.
        if (keys_ && keys_->holders > 1) {
            --keys_->holders;
            for (std::size_t k = 0; k < count; ++k) texts.HoldAgain(KeyAt(k));
            keys_ = nullptr;
        }
        // An unshared list is reused: its holds on the kept keys carry over to the new numbers.
        if (!keys_) keys_ = new Keys;
        keys_->numbers = std::move(keys);
    }
    // The new block has exact capacity and the width of the largest merged number, which may be
    // narrower than the old one.
    const Text widest = *std::max_element(merged.begin(), merged.end());
    const std::size_t width = WidthOf(widest);
    auto* block = new unsigned char[kHeader + merged.size() * width];
    const auto capacity = static_cast<std::uint32_t>(merged.size());
    std::memcpy(block, &capacity, sizeof capacity);
    block[kWidthAt] = static_cast<unsigned char>(width);
    for (std::size_t k = 0; k < merged.size(); ++k) WriteNumber(block + kHeader + k * width, width, merged[k]);
    delete[] block_;
    block_ = block;
}

namespace {

// The column of a key among others that all begin alike, with the eight bytes after that
// beginning as one number, in order, and zeros past its end: where the numbers differ, the keys
// differ in the same order, so identifiers made in one millisecond mostly sort without a text
// read. Small, as a sort moves them many times.
struct KeyInOrder {
    std::uint64_t next8;
    std::size_t column;
};

std::size_t CommonBeginning(const std::vector<std::string>& keys) {
    // The common beginning shrinks with each key: for "abc" and "abd" it goes from 3 to 2.
    std::size_t common = keys.empty() ? 0 : keys.front().size();
    for (const std::string& key : keys) {
        common = std::min(common, key.size());
        common = static_cast<std::size_t>(std::mismatch(key.begin(), key.begin() + static_cast<std::ptrdiff_t>(common),
                                                        keys.front().begin())
                                              .first -
                                          key.begin());
    }
    return common;
}

// Bytes are packed big-endian as unsigned values, so comparing the numbers compares the eight
// bytes as text; a shorter key pads with 0. With the beginning "row", "row10" packs to 0x3130...
// and "row9" to 0x39..., in the order of the texts.
std::uint64_t Next8(std::string_view key, std::size_t from) {
    std::uint64_t number = 0;
    for (std::size_t i = from; i < from + 8; ++i)
        number = number << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return number;
}

}  // namespace

BlankValues::BlankValues(const std::vector<std::string>& keys) : places(keys.size()) {
    // Sorted once, each key beside its column: a key that comes again shares its place.
    const std::size_t common = CommonBeginning(keys);
    std::vector<KeyInOrder> order;
    order.reserve(keys.size());
    for (std::size_t column = 0; column < keys.size(); ++column) order.push_back({Next8(keys[column], common), column});
    // Equal numbers, from the same eight bytes or a zero byte against a key's end, fall back to
    // comparing the whole keys.
    std::sort(order.begin(), order.end(), [&keys](const KeyInOrder& a, const KeyInOrder& b) {
        return a.next8 != b.next8 ? a.next8 < b.next8 : keys[a.column] < keys[b.column];
    });
    std::vector<std::string_view> sorted;
    sorted.reserve(keys.size());
    for (const KeyInOrder& entry : order) {
        // Equal keys are adjacent after the sort, so a repeated key gets the place of its first
        // copy and sorted stays distinct, as SetAll requires.
        if (sorted.empty() || sorted.back() != keys[entry.column]) sorted.push_back(keys[entry.column]);
        places[entry.column] = sorted.size() - 1;
    }
    // Each value is the empty text, held once per distinct key, and the keys become the list that
    // Filled records share.
    values.SetAll(sorted, {});
}

RecordValues BlankValues::Filled(const std::vector<const HeldText*>& texts) const {
    RecordValues filled;
    const std::size_t count = values.size();
    if (count == 0) return filled;
    // The width fits the largest given number, starting at one byte.
    std::size_t width = 1;
    for (const HeldText* text : texts) width = std::max(width, WidthOf(text->number_));
    filled.block_ = new unsigned char[kHeader + count * width];
    const auto capacity = static_cast<std::uint32_t>(count);
    std::memcpy(filled.block_, &capacity, sizeof capacity);
    filled.block_[kWidthAt] = static_cast<unsigned char>(width);
    unsigned char* numbers = filled.block_ + kHeader;
    // Repeated keys write the same place, so the last such text wins; the numbers are written
    // before the lock is taken, each from a HeldText, which holds its text while it lives.
    for (std::size_t i = 0; i < texts.size(); ++i) WriteNumber(numbers + places[i] * width, width, texts[i]->number_);
    SharedTexts& shared = SharedTexts::Instance();
    std::lock_guard lock(shared.Mutex());
    // The record shares the blank's key list and holds once each value number it ends up with.
    filled.keys_ = values.keys_;
    ++filled.keys_->holders;
    for (std::size_t i = 0; i < count; ++i) shared.HoldAgain(ReadNumber(numbers + i * width, width));
    return filled;
}

HeldText::HeldText(std::string_view text) {
    SharedTexts& shared = SharedTexts::Instance();
    std::lock_guard lock(shared.Mutex());
    number_ = shared.Hold(text);
}

HeldText::~HeldText() {
    // A moved-from HeldText has kNone and holds nothing.
    if (number_ == kNone) return;
    SharedTexts& shared = SharedTexts::Instance();
    std::lock_guard lock(shared.Mutex());
    shared.Drop(number_);
}

bool RecordValues::SameKeys(const RecordValues& other) const {
    const std::size_t count = size();
    // Keys are distinct held texts, so equal number lists mean equal key texts; comparing the
    // pointers first skips comparing a list shared by both.
    return count == other.size() && (count == 0 || keys_ == other.keys_ || keys_->numbers == other.keys_->numbers);
}

std::size_t RecordValues::HashOfValues() const {
    std::uint64_t hash = 0;
    const std::size_t count = size();
    // Mixes the numbers rather than the packed bytes, so blocks of different widths with the same
    // values hash alike; the high half is folded into the low for a 32-bit size_t.
    for (std::size_t i = 0; i < count; ++i) hash = (std::rotl(hash, 5) ^ BlockValue(block_, i)) * 0x517cc1b727220a95ull;
    return static_cast<std::size_t>(hash ^ hash >> 32);
}

bool RecordValues::operator==(const RecordValues& other) const {
    const std::size_t count = size();
    if (count != other.size()) return false;
    if (count == 0) return true;
    if (keys_ != other.keys_ && keys_->numbers != other.keys_->numbers) return false;
    const std::size_t width = BlockWidth(block_);
    // Equal widths compare the bytes at once; different widths can hold equal values, as after a
    // block was widened for a value since replaced, so those are compared number by number.
    if (width == BlockWidth(other.block_)) return std::memcmp(block_ + kHeader, other.block_ + kHeader, count * width) == 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (BlockValue(block_, i) != BlockValue(other.block_, i)) return false;
    }
    return true;
}
