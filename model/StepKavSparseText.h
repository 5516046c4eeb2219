#pragma once
// A text of a model step that most steps leave empty: an empty one takes a pointer's room, a
// set one lives on the heap. Steps are the model's most numerous objects, so the texts they seldom
// use must not cost a whole string each.
#include <memory>
#include <string>

class SparseText {
public:
    SparseText() = default;
    explicit SparseText(std::string&& text) { *this = std::move(text); }
    SparseText(const SparseText& other) { *this = other.Get(); }
    SparseText& operator=(const SparseText& other) {
        if (this != &other) *this = other.Get();
        return *this;
    }
    SparseText(SparseText&&) noexcept = default;
    SparseText& operator=(SparseText&&) noexcept = default;

    // Once set, the text keeps its place, so that a reference to it stays valid while it changes.
    SparseText& operator=(std::string&& text) {
        if (text_)
            *text_ = std::move(text);
        else if (!text.empty())
            text_ = std::make_unique<std::string>(std::move(text));
        return *this;
    }
    SparseText& operator=(const std::string& text) {
        if (text_)
            *text_ = text;
        else if (!text.empty())
            text_ = std::make_unique<std::string>(text);
        return *this;
    }

    const std::string& Get() const { return text_ ? *text_ : Empty(); }
    bool operator==(const SparseText& other) const { return Get() == other.Get(); }
    void clear() {
        if (text_) text_->clear();
    }

private:
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }

    std::unique_ptr<std::string> text_;
};
