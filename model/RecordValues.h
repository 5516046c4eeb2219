#pragma once
// The values of a data record by field unique id, in key order. Generation makes records by the
// hundred thousand, all with the same keys and mostly the same few values: every text is kept once
// for all records while some record holds it, and a record keeps the numbers of its texts. The
// sorted keys are one list that copies share until one of them adds or removes a key; the value
// numbers are packed into one, two or four bytes by the record's largest, so that a record of 50
// fields costs 64 bytes while fewer than 256 texts are in use.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class HeldText;

class RecordValues {
public:
    using Text = std::uint32_t;
    // A key and its value.
    using value_type = std::pair<const std::string&, const std::string&>;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = RecordValues::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = value_type;
        struct pointer {
            value_type pair;
            const value_type* operator->() const { return &pair; }
        };

        const_iterator() = default;
        const_iterator(const RecordValues* values, std::size_t index) : values_(values), index_(index) {}
        value_type operator*() const;
        pointer operator->() const { return {**this}; }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        const_iterator operator++(int) { return {values_, index_++}; }
        difference_type operator-(const const_iterator& other) const {
            return static_cast<difference_type>(index_) - static_cast<difference_type>(other.index_);
        }
        bool operator==(const const_iterator& other) const = default;

    private:
        friend class RecordValues;
        const RecordValues* values_ = nullptr;
        std::size_t index_ = 0;
    };

    RecordValues() = default;
    // A key given twice keeps its first value.
    RecordValues(std::initializer_list<std::pair<std::string_view, std::string_view>> entries);
    RecordValues(const RecordValues& other);
    RecordValues(RecordValues&& other) noexcept
        : keys_(std::exchange(other.keys_, nullptr)), block_(std::exchange(other.block_, nullptr)) {}
    RecordValues& operator=(const RecordValues& other);
    RecordValues& operator=(RecordValues&& other) noexcept;
    ~RecordValues();

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    std::size_t size() const { return keys_ ? keys_->numbers.size() : 0; }
    bool empty() const { return size() == 0; }
    // Room for count values without moving them.
    void reserve(std::size_t count);

    const_iterator find(std::string_view key) const;
    std::size_t count(std::string_view key) const { return find(key) == end() ? 0 : 1; }
    // Throws std::out_of_range for a key without a value.
    const std::string& at(std::string_view key) const;

    // Adds the key in its place or replaces its value.
    void Set(std::string_view key, std::string_view value);
    // Replaces the value of the key at the index in key order (find(key) - begin()): records
    // filled from a copy of one with all their keys need no search.
    void SetAt(std::size_t index, std::string_view value);
    std::size_t erase(std::string_view key);
    // Sets every key to the value, as Set of each would, in one pass over the record: the keys
    // must be sorted and distinct. Adding many keys costs no search and no shift per key.
    void SetAll(const std::vector<std::string_view>& sortedKeys, std::string_view value);

    // Equal texts are one shared text: comparing the numbers compares the texts.
    bool operator==(const RecordValues& other) const;
    // The same keys in the same order.
    bool SameKeys(const RecordValues& other) const;
    // Of the values alone, read as their texts' numbers: values equal by == hash alike.
    std::size_t HashOfValues() const;

private:
    friend class HeldText;
    friend struct BlankValues;

    struct Keys {
        // Records that share the list, counted under the texts' lock.
        std::uint32_t holders = 1;
        // Sorted by their texts, each text held once for the list.
        std::vector<Text> numbers;
    };

    std::size_t LowerBound(std::string_view key) const;
    Text KeyAt(std::size_t index) const { return keys_->numbers[index]; }
    // Widens the block when the number needs it.
    void PutValue(std::size_t index, Text value);
    // A block for count values, wide enough for the number; the values keep their places.
    void Grow(std::size_t count, Text number);
    // Under the texts' lock: the value at the index becomes the text.
    void ReplaceValue(std::size_t index, std::string_view value);
    // Under the texts' lock: keys of this record alone, which it may change.
    Keys& OwnKeys();
    // Under the texts' lock: lets go of every text and the keys.
    void DropAll();

    // The sorted key numbers, shared by copies; null before the first key.
    Keys* keys_ = nullptr;
    // The capacity (4 bytes), the width (1 byte), then the value numbers in key order.
    unsigned char* block_ = nullptr;
};

// A text kept among the record texts while this object lives: values set from it search no text.
class HeldText {
public:
    explicit HeldText(std::string_view text);
    HeldText(HeldText&& other) noexcept : number_(std::exchange(other.number_, kNone)) {}
    HeldText& operator=(HeldText&& other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~HeldText();

private:
    friend struct BlankValues;
    static constexpr RecordValues::Text kNone = 0xffffffff;
    RecordValues::Text number_;
};

// Values of the keys (a key may come more than once), each the empty text, and the place of each
// key among them: records filled by SetAt from copies of these share their keys and search none.
struct BlankValues {
    BlankValues() = default;
    explicit BlankValues(const std::vector<std::string>& keys);

    // These keys, the value of keys[i] the text of texts[i] (of the last such i for a key that
    // comes again): a record made at once, with one lock and no text searched.
    RecordValues Filled(const std::vector<const HeldText*>& texts) const;

    RecordValues values;
    // The place of keys[i] in key order.
    std::vector<std::size_t> places;
};
