#pragma once
// A text of a model object that most objects leave at its usual value: that value takes a
// pointer's room, any other lives in a pooled string. Steps and windows are the model's most
// numerous objects, so the texts they seldom change must not cost a whole string each.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/BlockPool.h"

// The usual value of most texts.
struct EmptyText {
    static constexpr const char* kText = "";
};

// The string of a text that is not its usual value: a generation gives thousands of test steps
// a text each, so the strings come from a pool, as the test steps themselves do.
struct PooledText : std::string, PooledObject<PooledText> {
    explicit PooledText(const std::string& text) : std::string(text) {}
    explicit PooledText(std::string&& text) : std::string(std::move(text)) {}
    using std::string::operator=;
};

template <class Usual>
class SparseTextOr {
public:
    SparseTextOr() = default;
    explicit SparseTextOr(std::string&& text) { *this = std::move(text); }
    SparseTextOr(const SparseTextOr& other) { *this = other.Get(); }
    SparseTextOr& operator=(const SparseTextOr& other) {
        if (this != &other) *this = other.Get();
        return *this;
    }
    SparseTextOr(SparseTextOr&&) noexcept = default;
    SparseTextOr& operator=(SparseTextOr&&) noexcept = default;

    // Once another value is set, the text keeps its place, so that a reference to it stays valid
    // while it changes. A setter's text is copied once, straight into that place.
    SparseTextOr& operator=(const std::string& text) { return Store(text); }
    SparseTextOr& operator=(std::string&& text) { return Store(std::move(text)); }

    const std::string& Get() const { return text_ ? *text_ : UsualText(); }
    bool operator==(const SparseTextOr& other) const { return Get() == other.Get(); }
    bool operator==(std::string_view text) const { return text_ ? *text_ == text : text == Usual::kText; }
    void clear() { *this = std::string(); }

    static bool IsUsual(const std::string& text) { return std::string_view(text) == std::string_view(Usual::kText); }
    static const std::string& UsualText() {
        static const std::string usual = Usual::kText;
        return usual;
    }

private:
    template <class Text>
    SparseTextOr& Store(Text&& text) {
        if (text_)
            *text_ = std::forward<Text>(text);
        else if (!IsUsual(text))
            text_ = std::make_unique<PooledText>(std::forward<Text>(text));
        return *this;
    }

    std::unique_ptr<PooledText> text_;
};

using SparseText = SparseTextOr<EmptyText>;
