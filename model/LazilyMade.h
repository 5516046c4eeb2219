#pragma once
// A part of a model object that most objects of a loaded project leave empty: it takes a
// pointer's room until it is first asked for to change. An unmade part reads as a new one.
#include <memory>
#include <utility>

template <class Part>
class LazilyMade {
public:
    LazilyMade() = default;
    LazilyMade(const LazilyMade&) = delete;
    // A copy has a part of its own.
    LazilyMade& operator=(const LazilyMade& other) {
        if (this != &other) part_ = other.part_ ? std::make_unique<Part>(*other.part_) : nullptr;
        return *this;
    }

    Part& Edit() {
        if (!part_) part_ = std::make_unique<Part>();
        return *part_;
    }
    const Part& Get() const {
        static const Part none;
        return part_ ? *part_ : none;
    }
    // Sets one field of the part; a value that a new part holds already leaves an unmade part
    // unmade.
    template <class Field, class Value>
    void Set(Field Part::*field, Value&& value) {
        if (!part_ && Get().*field == value) return;
        Edit().*field = std::forward<Value>(value);
    }
    bool IsMade() const { return part_ != nullptr; }
    // The part when made, else null: a reader that knows the new part's values skips Get's
    // shared empty part.
    const Part* Find() const { return part_.get(); }
    // Frees the part; it reads as new again.
    void Forget() { part_.reset(); }

private:
    std::unique_ptr<Part> part_;
};
