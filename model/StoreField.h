#pragma once
// What the model's setters share.
#include <string>

// The plain setters of the model store the value and report TRUE.
template <class T, class V>
bool StoreField(T& field, const V& value) {
    field = value;
    return true;
}

// A reference's identifier text names what the reference points to: the given identifier, or
// nothing for no object. An equal text is left alone, so that a reference to it stays valid.
template <class Text>
bool StoreIdText(Text& text, const std::string* id) {
    static const std::string none;
    const std::string& wanted = id ? *id : none;
    if (!(text == wanted)) text = wanted;
    return true;
}
