/*
 * Keeps all texts in one realloc'd block headed by used and capacity counts; a null block is the
 * empty list. Iterators hold a byte position and step by the length stored before each text.
 * Appending reserves room for a whole entry, then copies its length and bytes; pop_back and size
 * walk the entries from the front.
 */
#pragma once
// A short list of texts in one heap block (a pointer's room while empty): each text is its length
// and its bytes, one after the other. A vector of strings takes a block for the vector and one
// for its strings beside each long text; a loaded project keeps such a list for every step until
// it is linked.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class PackedTextList {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        // The text begins right after its four-byte length.
        std::string_view operator*() const { return {at_ + sizeof(Length), LengthAt(at_)}; }
        const_iterator& operator++() {
            // An entry for "ab" takes 4 + 2 = 6 bytes.
            at_ += sizeof(Length) + LengthAt(at_);
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        friend class PackedTextList;
        explicit const_iterator(const char* at) : at_(at) {}
        const char* at_ = nullptr;
    };
    using iterator = const_iterator;
    using value_type = std::string_view;

    PackedTextList() = default;
    PackedTextList(std::initializer_list<std::string_view> texts) {
        for (std::string_view text : texts) push_back(text);
    }
    // Copies only the used bytes, so the copy's capacity equals its size; copying an empty list
    // allocates nothing.
    PackedTextList(const PackedTextList& other) { Append(other.Bytes(), other.UsedBytes()); }
    PackedTextList(PackedTextList&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    // The copy or move happens at the call; the swap hands the old block to other, which frees it.
    PackedTextList& operator=(PackedTextList other) noexcept {
        std::swap(block_, other.block_);
        return *this;
    }
    ~PackedTextList() { std::free(block_); }

    const_iterator begin() const { return const_iterator(Bytes()); }
    const_iterator end() const { return const_iterator(Bytes() + UsedBytes()); }
    bool empty() const { return UsedBytes() == 0; }
    std::size_t size() const { return static_cast<std::size_t>(std::distance(begin(), end())); }

    void push_back(std::string_view text) {
        const Length length = static_cast<Length>(text.size());
        char entry[sizeof(Length)];
        std::memcpy(entry, &length, sizeof length);
        // One Reserve for the whole entry keeps the two appends from growing the block twice; an
        // empty text still adds its four-byte length.
        Reserve(UsedBytes() + sizeof(Length) + text.size());
        Append(entry, sizeof entry);
        Append(text.data(), text.size());
    }
    void pop_back() {
        // Finds where the last entry starts and cuts the used count there, keeping the capacity:
        // with "a" and "bc", used falls from 11 to 5.
        const char* last = Bytes();
        for (const char* next = last; next != Bytes() + UsedBytes(); next += sizeof(Length) + LengthAt(next))
            last = next;
        Header().used = static_cast<Length>(last - Bytes());
    }
    // Frees the block.
    void clear() { *this = PackedTextList(); }

    friend bool operator==(const PackedTextList& a, const PackedTextList& b) {
        const std::size_t used = a.UsedBytes();
        // Equal byte images hold the same texts in the same order; the zero check keeps null
        // blocks out of memcmp.
        return used == b.UsedBytes() && (used == 0 || std::memcmp(a.Bytes(), b.Bytes(), used) == 0);
    }
    friend bool operator==(const PackedTextList& list, const std::vector<std::string>& texts) {
        auto text = texts.begin();
        for (std::string_view entry : list)
            if (text == texts.end() || entry != *text++) return false;
        return text == texts.end();
    }

private:
    using Length = std::uint32_t;
    struct BlockHeader {
        Length used;
        Length capacity;
    };

    // A length may lie at any byte offset, so it is copied out rather than read through a cast.
    static Length LengthAt(const char* at) {
        Length length;
        std::memcpy(&length, at, sizeof length);
        return length;
    }
    BlockHeader& Header() const { return *static_cast<BlockHeader*>(block_); }
    std::size_t UsedBytes() const { return block_ ? Header().used : 0; }
    char* Bytes() const { return block_ ? static_cast<char*>(block_) + sizeof(BlockHeader) : nullptr; }

    // The block grows to what is asked at first, so a list of one text takes no more room.
    void Reserve(std::size_t bytes) {
        const std::size_t capacity = block_ ? Header().capacity : 0;
        if (bytes <= capacity) return;
        // Otherwise it doubles: capacity 7 asked for 13 becomes 14.
        const std::size_t grown = std::max(bytes, 2 * capacity);
        void* block = std::realloc(block_, sizeof(BlockHeader) + grown);
        if (!block) throw std::bad_alloc();
        // A block made from null has unset contents, so its used count is zeroed; when realloc
        // fails, the old block and the list stay as they were.
        if (!block_) static_cast<BlockHeader*>(block)->used = 0;
        block_ = block;
        Header().capacity = static_cast<Length>(grown);
    }
    void Append(const char* bytes, std::size_t count) {
        if (count == 0) return;
        Reserve(UsedBytes() + count);
        std::memcpy(Bytes() + UsedBytes(), bytes, count);
        Header().used += static_cast<Length>(count);
    }

    void* block_ = nullptr;
};
