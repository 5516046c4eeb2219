#pragma once
// The pairs of classes (of two different fields) that the kept combinations of the pairs
// strategy hold, with counts of the pairs still missing, so that the walk can leave out every
// run of choices that would bring no new pair. Without that the walk visits every choice, a
// number that grows as classes^fields.
//
// The walk asks about each prefix right after the one it grows from, so the missing pairs among
// the chosen classes are kept per prefix length along the current choice and only the pairs of
// the newest class are counted (its row of missing pairs against the chosen classes, a word of
// bits at a time), and only when the cheaper answers leave the question open. What
// the later fields may still bring is kept as the last field with a missing pair, so that a
// question costs about the same at any length.
//
// An answer counts only the pairs some choice of the mode can still bring, so that every prefix
// the walk enters leads to a kept combination. For invalid records that depends on where the
// invalid class can still go: while a prefix holds none and only two later fields have one, the
// valid classes of those two never meet; with one left, it gives its invalid classes only. A
// field without valid classes takes every choice's invalid class.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "generation/ClassOdometer.h"
#include "generation/EqClassValues.h"

class ClassPairCoverage {
public:
    // For the choices of the mode, of a data set that has them (CheckClassChoices).
    ClassPairCoverage(const CDataSet& dataSet, int mode);

    // Marks every pair of the whole choice as covered; true when one of them was new.
    bool Cover(const ClassChoice& choice);
    // Some choice of the mode that begins with the first `length` classes of the prefix holds
    // a pair that is not covered yet. The prefix fits the mode (the walk never enters one that
    // does not). Asked in the walk's order (ClassWalk::mayKeep): only the prefix's last class is new.
    bool MayBringNewPair(const ClassChoice& prefix, std::size_t length, bool prefixHasInvalid);

private:
    // The classes the later fields can give a prefix: valid ones; any (at most one of them
    // invalid); any but the valid classes of the last two fields with an invalid class together;
    // the invalid classes of the last field with one and the valid classes of the others.
    enum class Later { Valid, Any, AnyButValidOfLastTwo, InvalidFromLast };
    Later LaterClasses(std::size_t length, bool prefixHasInvalid) const {
        if (mode_ == kValidMode || prefixHasInvalid) return Later::Valid;
        const int at = static_cast<int>(length);
        if (at > secondInvalidField_) return Later::InvalidFromLast;
        return at > thirdInvalidField_ ? Later::AnyButValidOfLastTwo : Later::Any;
    }
    // Brings the largest last fields along the current choice up to `length` classes.
    void MaxLastFieldsAlong(std::size_t length);
    // Whether the class is one that a choice whose invalid class comes from the last invalid
    // field can hold.
    bool FitsInvalidFromLast(std::size_t b) const {
        return (static_cast<int>(fieldOf_[b]) == lastInvalidField_) != valid_[b];
    }
    // The missing pairs of class a with such classes of the later field.
    int MissingInvalidFromLast(std::size_t a, std::size_t field) const {
        const std::size_t at = FieldPairIndex(a, field);
        return static_cast<int>(field) == lastInvalidField_ ? missingWithField_[at] - missingWithValidOfField_[at]
                                                            : missingWithValidOfField_[at];
    }
    // Missing pairs of the field's classes with those of later fields, apart from the valid
    // classes of the last two invalid fields together.
    long long MissingButValidOfLastTwoFrom(int field) const {
        return missingValidFrom_[field] + missingMixedFrom_[field] -
               (field == secondInvalidField_ ? missingValidOfLastTwo_ : 0);
    }
    // Invalid records: where the invalid class goes (lastInvalidField_ and the two before it),
    // and the counts of the choices whose invalid class comes from the last invalid field.
    void FindInvalidFields(const std::vector<long long>& validCount, const std::vector<long long>& invalidCount);
    void CountInvalidFromLast(const std::vector<long long>& validCount, const std::vector<long long>& invalidCount);
    // The counts of invalid records for one newly covered pair of a (field i) and b (field j).
    void CountCoveredInvalidFromLast(std::size_t a, std::size_t i, std::size_t b, std::size_t j);

    std::size_t IndexOf(const ClassChoice& choice, std::size_t field) const {
        return offsets_[field] + choice.positions[field];
    }
    // The pair's bit in the row of its later class.
    bool IsMissing(std::size_t a, std::size_t b) const {
        return (missing_[b * words_ + a / 64] >> (a % 64)) & 1u;
    }
    std::size_t FieldPairIndex(std::size_t a, std::size_t field) const { return a * fieldCount_ + field; }
    // Brings the counts along the current choice up to the prefix's first `length` classes.
    void FollowPrefix(const ClassChoice& prefix, std::size_t length);
    // Counts the missing pairs among the current choice's first n classes for every n up to
    // length that is not counted yet.
    void CountAlong(std::size_t length);
    void SettleLastFrom();
    // One missing pair of a with a class of the later field fewer; the last such field of a
    // moves down when none is left.
    static void CountCovered(std::vector<int>& missingWith, std::vector<int>& lastField, std::size_t a,
                             std::size_t first, std::size_t field, std::size_t fieldCount);

    std::size_t fieldCount_;
    std::size_t classCount_ = 0;
    std::vector<std::size_t> offsets_;  // the index of each field's first class
    std::vector<std::size_t> fieldOf_;  // by class index
    std::vector<bool> valid_;           // by class index
    // Per class, a row of bits over the classes of the earlier fields: the pairs still missing.
    std::size_t words_ = 0;
    std::vector<std::uint64_t> missing_;
    // Missing pairs of each class with the classes of each later field: all, and valid ones;
    // and the last field with such a pair (the class's own field when none is left).
    std::vector<int> missingWithField_;
    std::vector<int> missingWithValidOfField_;
    std::vector<int> lastFieldMissing_;
    std::vector<int> lastFieldMissingValid_;
    // Missing pairs of each field's classes with those of later fields: both valid, and one of
    // them invalid.
    std::vector<long long> missingValidFrom_;
    std::vector<long long> missingMixedFrom_;
    // The last field with such pairs both valid, and with any (-1 when none is left).
    int lastValidFrom_ = -1;
    int lastAnyFrom_ = -1;
    int mode_;
    // Invalid records: the last field with an invalid class, or the one field without a valid
    // class; the two fields before it with an invalid class (-1: none, or they do not matter).
    int lastInvalidField_ = -1;
    int secondInvalidField_ = -1;
    int thirdInvalidField_ = -1;
    // With the invalid class from the last invalid field: per class, the last later field with a
    // missing pair; per field, the missing pairs from it on; the last field with some (-1: none).
    std::vector<int> lastFieldMissingInvalidFromLast_;
    std::vector<long long> missingInvalidFromLastFrom_;
    int lastInvalidFromLastFrom_ = -1;
    // Missing pairs of the valid classes of the last two invalid fields, and the last field with
    // other missing pairs (-1: none).
    long long missingValidOfLastTwo_ = 0;
    int lastButValidOfLastTwoFrom_ = -1;
    // Along the current choice: its class indices (also as bits, one class of each field), how
    // many of them the counts follow, and the missing pairs among its first n classes at n.
    std::vector<std::size_t> path_;
    std::vector<std::size_t> pathPositions_;
    std::vector<std::uint64_t> pathBits_;
    // The largest of the last fields above (lastFieldMissing_, lastFieldMissingValid_,
    // lastFieldMissingInvalidFromLast_) among the current choice's first n classes at n, known
    // up to maxKnown_; valid records need only the second.
    std::vector<int> maxLastAlong_;
    std::vector<int> maxLastValidAlong_;
    std::vector<int> maxLastInvalidFromLastAlong_;
    std::size_t maxKnown_ = 0;
    std::size_t pathLength_ = 0;
    std::vector<long long> missingAmongPath_;  // counted up to countedTo_
    std::size_t countedTo_ = 0;
    // What one Cover found: new pairs by the position of their later class.
    std::vector<long long> newAtPosition_;
};
