#include "model/RecordValues.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <vector>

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
        if (auto known = numbers_.find(text); known != numbers_.end()) {
            ++At(known->second).holders;
            return known->second;
        }
        Text number = next_;
        if (free_.empty()) {
            std::unique_ptr<Node[]>& nodes = segments_[Segment(number)];
            if (!nodes) nodes = std::make_unique<Node[]>(std::size_t{1} << (Segment(number) + kFirstSegmentBits));
            ++next_;
        } else {
            number = free_.back();
            free_.pop_back();
        }
        Node& node = At(number);
        node.text = text;
        node.holders = 1;
        numbers_.emplace(node.text, number);
        return number;
    }
    void HoldAgain(Text number) { ++At(number).holders; }
    void Drop(Text number) {
        Node& node = At(number);
        if (--node.holders > 0) return;
        numbers_.erase(node.text);
        node.text = std::string();
        free_.push_back(number);
    }

    const std::string& Get(Text number) { return At(number).text; }

private:
    struct Node {
        std::string text;
        std::uint32_t holders = 0;
    };
    static constexpr unsigned kFirstSegmentBits = 10;
    // Segment s holds 1024 << s texts: 23 segments number every 32-bit value.
    static constexpr int kSegments = 23;

    static int Segment(Text number) { return static_cast<int>(std::bit_width((number >> kFirstSegmentBits) + 1)) - 1; }
    Node& At(Text number) {
        const int segment = Segment(number);
        return segments_[segment][number - (((Text{1} << segment) - 1) << kFirstSegmentBits)];
    }

    std::mutex mutex_;
    std::unique_ptr<Node[]> segments_[kSegments];
    Text next_ = 0;
    std::vector<Text> free_;
    std::unordered_map<std::string_view, Text> numbers_;
};

const std::string& TextOf(RecordValues::Text number) { return SharedTexts::Instance().Get(number); }

// The block of values: its capacity, the width of a number, the numbers.
constexpr std::size_t kWidthAt = sizeof(std::uint32_t);
constexpr std::size_t kHeader = kWidthAt + 1;

std::size_t WidthOf(RecordValues::Text number) { return number <= 0xff ? 1 : number <= 0xffff ? 2 : 4; }

}  // namespace

struct RecordValues::Keys {
    // Records that share the list, counted under the texts' lock.
    std::uint32_t holders = 1;
    // Sorted by their texts, each text held once for the list.
    std::vector<Text> numbers;
};

RecordValues::value_type RecordValues::const_iterator::operator*() const {
    return {TextOf(values_->KeyAt(index_)), TextOf(values_->ValueAt(index_))};
}

RecordValues::RecordValues(std::initializer_list<std::pair<std::string_view, std::string_view>> entries) {
    for (const auto& [key, value] : entries) {
        if (!count(key)) Set(key, value);
    }
}

RecordValues::RecordValues(const RecordValues& other) {
    if (!other.keys_) return;
    const std::size_t count = other.size();
    SharedTexts& texts = SharedTexts::Instance();
    std::lock_guard lock(texts.Mutex());
    keys_ = other.keys_;
    ++keys_->holders;
    if (count == 0) return;
    const std::size_t width = other.Width();
    block_ = new unsigned char[kHeader + count * width];
    const auto capacity = static_cast<std::uint32_t>(count);
    std::memcpy(block_, &capacity, sizeof capacity);
    block_[kWidthAt] = static_cast<unsigned char>(width);
    std::memcpy(block_ + kHeader, other.block_ + kHeader, count * width);
    for (std::size_t i = 0; i < count; ++i) texts.HoldAgain(ValueAt(i));
}

RecordValues& RecordValues::operator=(const RecordValues& other) {
    if (this != &other) *this = RecordValues(other);
    return *this;
}

RecordValues& RecordValues::operator=(RecordValues&& other) noexcept {
    std::swap(keys_, other.keys_);
    std::swap(block_, other.block_);
    return *this;
}

RecordValues::~RecordValues() {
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
    for (std::size_t i = 0; i < size(); ++i) texts.Drop(ValueAt(i));
    if (--keys_->holders == 0) {
        for (Text key : keys_->numbers) texts.Drop(key);
        delete keys_;
    }
    keys_ = nullptr;
    delete[] block_;
    block_ = nullptr;
}

std::size_t RecordValues::size() const { return keys_ ? keys_->numbers.size() : 0; }

std::size_t RecordValues::Width() const { return block_ ? block_[kWidthAt] : 1; }

std::size_t RecordValues::Capacity() const {
    std::uint32_t capacity = 0;
    if (block_) std::memcpy(&capacity, block_, sizeof capacity);
    return capacity;
}

RecordValues::Text RecordValues::KeyAt(std::size_t index) const { return keys_->numbers[index]; }

RecordValues::Text RecordValues::ValueAt(std::size_t index) const {
    const std::size_t width = Width();
    const unsigned char* at = block_ + kHeader + index * width;
    Text number = 0;
    for (std::size_t byte = 0; byte < width; ++byte) number |= static_cast<Text>(at[byte]) << (8 * byte);
    return number;
}

void RecordValues::PutValue(std::size_t index, Text value) {
    if (WidthOf(value) > Width()) Grow(Capacity(), value);
    const std::size_t width = Width();
    unsigned char* at = block_ + kHeader + index * width;
    for (std::size_t byte = 0; byte < width; ++byte) at[byte] = static_cast<unsigned char>(value >> (8 * byte));
}

void RecordValues::Grow(std::size_t count, Text number) {
    const std::size_t width = std::max(Width(), WidthOf(number));
    const auto capacity = static_cast<std::uint32_t>(std::max(count, Capacity()));
    auto* grown = new unsigned char[kHeader + capacity * width];
    std::memcpy(grown, &capacity, sizeof capacity);
    grown[kWidthAt] = static_cast<unsigned char>(width);
    std::swap(block_, grown);
    // The old block is read by its own width while the numbers move over.
    const std::size_t oldWidth = grown ? grown[kWidthAt] : 1;
    for (std::size_t i = 0; i < size() && grown; ++i) {
        Text value = 0;
        for (std::size_t byte = 0; byte < oldWidth; ++byte)
            value |= static_cast<Text>(grown[kHeader + i * oldWidth + byte]) << (8 * byte);
        PutValue(i, value);
    }
    delete[] grown;
}

void RecordValues::reserve(std::size_t count) {
    if (count > Capacity()) Grow(count, 0);
}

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
    return TextOf(ValueAt(found.index_));
}

void RecordValues::ReplaceValue(std::size_t index, std::string_view value) {
    SharedTexts& texts = SharedTexts::Instance();
    const Text old = ValueAt(index);
    PutValue(index, texts.Hold(value));
    texts.Drop(old);
}

void RecordValues::SetAt(std::size_t index, std::string_view value) {
    if (index >= size()) throw std::out_of_range("record value at " + std::to_string(index));
    std::lock_guard lock(SharedTexts::Instance().Mutex());
    ReplaceValue(index, value);
}

void RecordValues::Set(std::string_view key, std::string_view value) {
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
    if (count + 1 > Capacity()) Grow(std::max(count + 1, 2 * Capacity()), held);
    const std::size_t width = Width();
    unsigned char* values = block_ + kHeader;
    std::memmove(values + (index + 1) * width, values + index * width, (count - index) * width);
    std::vector<Text>& keys = OwnKeys().numbers;
    keys.insert(keys.begin() + static_cast<std::ptrdiff_t>(index), texts.Hold(key));
    PutValue(index, held);
}

std::size_t RecordValues::erase(std::string_view key) {
    const std::size_t index = LowerBound(key);
    const std::size_t count = size();
    if (index == count || TextOf(KeyAt(index)) != key) return 0;
    SharedTexts& texts = SharedTexts::Instance();
    std::lock_guard lock(texts.Mutex());
    texts.Drop(ValueAt(index));
    const std::size_t width = Width();
    unsigned char* values = block_ + kHeader;
    std::memmove(values + index * width, values + (index + 1) * width, (count - index - 1) * width);
    std::vector<Text>& keys = OwnKeys().numbers;
    texts.Drop(keys[index]);
    keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(index));
    return 1;
}

bool RecordValues::operator==(const RecordValues& other) const {
    const std::size_t count = size();
    if (count != other.size()) return false;
    if (count == 0) return true;
    if (keys_ != other.keys_ && keys_->numbers != other.keys_->numbers) return false;
    const std::size_t width = Width();
    if (width == other.Width()) return std::memcmp(block_ + kHeader, other.block_ + kHeader, count * width) == 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (ValueAt(i) != other.ValueAt(i)) return false;
    }
    return true;
}
