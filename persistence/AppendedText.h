#pragma once
// Text written piece by piece at its end, for a document built front to back: its room grows
// without being cleared first, and pieces go into room taken once for all of them. Past the end
// there are always kReadable bytes that may be read (never written): a piece just put can be
// checked sixteen bytes at a time where it lies.
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

class AppendedText {
public:
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    const char* data() const { return data_.get(); }
    void clear() { size_ = 0; }
    // Takes back what was put after the first size characters.
    void Truncate(std::size_t size) {
        size_ = size;
        if (data_) ClearReadable();
    }
    // Drops the first count characters (those already used elsewhere); the rest moves to the
    // front, and the room stays for what comes next.
    void DropFront(std::size_t count) {
        if (count < size_) std::memmove(data_.get(), data_.get() + count, size_ - count);
        size_ -= count;
    }

    static constexpr std::size_t kReadable = 16;

    // Room for length more characters at the end, all of which the caller fills.
    char* Extend(std::size_t length) {
        char* room = Room(length);
        size_ += length;
        ClearReadable();
        return room;
    }
    // Room for up to length more characters at the end, for a writer that fills what it needs
    // of it and then says where it stopped (Filled); the text does not change until then.
    char* Room(std::size_t length) {
        if (length + kReadable > capacity_ - size_) Grow(size_ + length + kReadable);
        return data_.get() + size_;
    }
    // The text now ends at end, within the room last taken.
    void Filled(const char* end) { Truncate(static_cast<std::size_t>(end - data_.get())); }

private:
    // What lies past the end is never undefined to a checker, without clearing all the room.
    void ClearReadable() { std::memset(data_.get() + size_, 0, kReadable); }

    void Grow(std::size_t needed) {
        std::size_t capacity = capacity_ ? capacity_ : 256;
        while (capacity < needed) capacity *= 2;
        std::unique_ptr<char[]> grown(new char[capacity]);
        if (size_) std::memcpy(grown.get(), data_.get(), size_);
        data_ = std::move(grown);
        capacity_ = capacity;
    }

    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// Most pieces are short names and values: copied in two overlapping moves, without a call.
inline char* PutPiece(char* out, std::string_view piece) {
    const char* in = piece.data();
    const std::size_t length = piece.size();
    if (length >= 8 && length <= 16) {
        std::memcpy(out, in, 8);
        std::memcpy(out + length - 8, in + length - 8, 8);
    } else if (length >= 4 && length < 8) {
        std::memcpy(out, in, 4);
        std::memcpy(out + length - 4, in + length - 4, 4);
    } else if (length > 16) {
        std::memcpy(out, in, length);
    } else {
        for (std::size_t i = 0; i < length; ++i) out[i] = in[i];
    }
    return out + length;
}

// A literal's length is known here: no strlen, and its copy is a move or two.
template <std::size_t N>
char* PutPiece(char* out, const char (&literal)[N]) {
    std::memcpy(out, literal, N - 1);
    return out + N - 1;
}

// Writes the pieces one after another into room made for them; gives the end.
template <class... Pieces>
inline char* PutPieces(char* out, const Pieces&... pieces) {
    ((out = PutPiece(out, pieces)), ...);
    return out;
}
