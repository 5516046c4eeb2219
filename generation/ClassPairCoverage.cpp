/*
 * Tracks which pairs of classes from different fields the kept combinations already hold, so that
 * the pairs strategy's walk can skip a prefix that cannot add a new pair. The constructor marks
 * every cross-field pair missing, as bit rows plus per-class and per-field counts. Cover clears
 * the pairs of each kept choice and lowers those counts. MayBringNewPair first moves the tracked
 * path to the prefix with FollowPrefix, then tries three tests from cheapest to dearest. The
 * caches along the path, missingAmongPath_ up to countedTo_ and the maxLast vectors up to
 * maxKnown_, are cut back whenever the path or the counts change under them.
 */
#include "generation/ClassPairCoverage.h"

#include <algorithm>
#include <bit>

#include "model/DataSet.h"

namespace {

// The bits both rows hold; with the processor's own count where it has one.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__POPCNT__)
__attribute__((target_clones("popcnt", "default")))
#endif
long long CountCommon(const std::uint64_t* a, const std::uint64_t* b, std::size_t words) {
    long long count = 0;
    // Only the bits set in both rows count: words 0b1011 and 0b0110 share one bit, so the count
    // rises by 1.
    for (std::size_t w = 0; w < words; ++w) count += std::popcount(a[w] & b[w]);
    return count;
}

}  // namespace

ClassPairCoverage::ClassPairCoverage(const CDataSet& dataSet, int mode)
    : fieldCount_(dataSet.GetFields().size()), mode_(mode) {
    const OwningList<CDataField>& fields = dataSet.GetFields();
    // Per-field totals of valid and invalid classes, used for all the starting counts below.
    std::vector<long long> validCount(fieldCount_, 0);
    std::vector<long long> invalidCount(fieldCount_, 0);
    for (std::size_t f = 0; f < fieldCount_; ++f) {
        // Classes are numbered across all fields. With 2 and 3 classes, offsets_ is {0, 2}:
        // classes 0–1 belong to field 0 and classes 2–4 to field 1.
        offsets_.push_back(classCount_);
        for (const CDataEqClass* eqClass : fields[f]->GetEqClasses()) {
            fieldOf_.push_back(f);
            valid_.push_back(eqClass->IsValid());
            ++(eqClass->IsValid() ? validCount : invalidCount)[f];
            ++classCount_;
        }
    }
    if (mode_ == kInvalidMode) FindInvalidFields(validCount, invalidCount);
    // Rounds up: 65 classes take 2 words per row.
    words_ = (classCount_ + 63) / 64;
    missing_.assign(classCount_ * words_, 0);
    // Each class's row starts with every class of the earlier fields, so each cross-field pair is
    // missing and is stored once, in the row of its later class. With offsets {0, 2}, row 3 holds
    // bits 0 and 1.
    for (std::size_t b = 0; b < classCount_; ++b) {
        for (std::size_t a = 0; a < offsets_[fieldOf_[b]]; ++a) missing_[b * words_ + a / 64] |= std::uint64_t{1} << (a % 64);
    }
    missingWithField_.assign(classCount_ * fieldCount_, 0);
    missingWithValidOfField_.assign(classCount_ * fieldCount_, 0);
    lastFieldMissing_.assign(classCount_, 0);
    lastFieldMissingValid_.assign(classCount_, 0);
    missingValidFrom_.assign(fieldCount_, 0);
    missingMixedFrom_.assign(fieldCount_, 0);
    // Starting at the class's own field means no later field has a missing pair; the loop below
    // raises it to the last later field that has classes.
    for (std::size_t a = 0; a < classCount_; ++a) {
        lastFieldMissing_[a] = static_cast<int>(fieldOf_[a]);
        lastFieldMissingValid_[a] = static_cast<int>(fieldOf_[a]);
    }
    for (std::size_t f = 0; f < fieldCount_; ++f) {
        for (std::size_t later = f + 1; later < fieldCount_; ++later) {
            for (std::size_t a = offsets_[f]; a < offsets_[f] + fields[f]->GetEqClasses().size(); ++a) {
                missingWithField_[FieldPairIndex(a, later)] = static_cast<int>(validCount[later] + invalidCount[later]);
                missingWithValidOfField_[FieldPairIndex(a, later)] = static_cast<int>(validCount[later]);
                if (validCount[later] + invalidCount[later] > 0) lastFieldMissing_[a] = static_cast<int>(later);
                if (validCount[later] > 0) lastFieldMissingValid_[a] = static_cast<int>(later);
            }
            // Only pairs with both classes valid, and mixed pairs, are counted. Two invalid
            // classes never meet in one choice, so their pairs never reach these counts.
            missingValidFrom_[f] += validCount[f] * validCount[later];
            missingMixedFrom_[f] += validCount[f] * invalidCount[later] + invalidCount[f] * validCount[later];
        }
    }
    // lastInvalidField_ is set only in invalid mode.
    if (lastInvalidField_ >= 0) CountInvalidFromLast(validCount, invalidCount);
    // Each field's first class stands in until the walk chooses; a field without classes
    // never gets this far.
    path_.assign(fieldCount_, 0);
    pathPositions_.assign(fieldCount_, 0);
    maxLastAlong_.assign(fieldCount_ + 1, -1);
    maxLastValidAlong_.assign(fieldCount_ + 1, -1);
    maxLastInvalidFromLastAlong_.assign(fieldCount_ + 1, -1);
    // The last field has no later fields, so its counts are zero; SettleLastFrom lowers each
    // pointer to the last field that really has missing pairs.
    lastValidFrom_ = lastAnyFrom_ = static_cast<int>(fieldCount_) - 1;
    if (lastInvalidField_ >= 0) lastInvalidFromLastFrom_ = lastButValidOfLastTwoFrom_ = lastAnyFrom_;
    SettleLastFrom();
    pathBits_.assign(words_, 0);
    // pathBits_ keeps exactly one bit per field, for every field, so FollowPrefix can swap a
    // field's bit by clearing the old one and setting the new one.
    for (std::size_t f = 0; f < fieldCount_; ++f) {
        path_[f] = offsets_[f];
        if (offsets_[f] < classCount_) pathBits_[offsets_[f] / 64] |= std::uint64_t{1} << (offsets_[f] % 64);
    }
    // missingAmongPath_[0] stays 0, since an empty prefix has no pairs; with countedTo_ at 0,
    // CountAlong builds the rest from there.
    missingAmongPath_.assign(fieldCount_ + 1, 0);
}

void ClassPairCoverage::FindInvalidFields(const std::vector<long long>& validCount,
                                          const std::vector<long long>& invalidCount) {
    std::vector<int> withoutValid;
    std::vector<int> withInvalid;
    for (std::size_t f = 0; f < fieldCount_; ++f) {
        if (validCount[f] == 0) withoutValid.push_back(static_cast<int>(f));
        if (invalidCount[f] > 0) withInvalid.push_back(static_cast<int>(f));
    }
    // When exactly one field has no valid class, every invalid record takes its invalid class
    // there. Second and third stay -1, which makes LaterClasses always answer InvalidFromLast.
    if (withoutValid.size() == 1) {
        lastInvalidField_ = withoutValid.front();
        return;
    }
    // Otherwise the invalid class can come from any field that has one; only the last three such
    // fields are kept.
    const std::size_t count = withInvalid.size();
    if (count >= 1) lastInvalidField_ = withInvalid[count - 1];
    if (count >= 2) secondInvalidField_ = withInvalid[count - 2];
    if (count >= 3) thirdInvalidField_ = withInvalid[count - 3];
}

void ClassPairCoverage::CountInvalidFromLast(const std::vector<long long>& validCount,
                                             const std::vector<long long>& invalidCount) {
    // Under this layout the last invalid field gives only its invalid classes and every other
    // field only its valid ones.
    auto fitting = [&](std::size_t f) {
        return static_cast<int>(f) == lastInvalidField_ ? invalidCount[f] : validCount[f];
    };
    lastFieldMissingInvalidFromLast_ = std::vector<int>(fieldOf_.begin(), fieldOf_.end());
    missingInvalidFromLastFrom_.assign(fieldCount_, 0);
    for (std::size_t f = 0; f < fieldCount_; ++f) {
        for (std::size_t later = f + 1; later < fieldCount_; ++later) {
            if (fitting(later) > 0) {
                const auto classes = static_cast<std::size_t>(validCount[f] + invalidCount[f]);
                for (std::size_t a = offsets_[f]; a < offsets_[f] + classes; ++a)
                    lastFieldMissingInvalidFromLast_[a] = static_cast<int>(later);
            }
            // The product counts every pair between the two fields that such a choice can hold,
            // e.g. 2 fitting classes times 3 makes 6 pairs.
            missingInvalidFromLastFrom_[f] += fitting(f) * fitting(later);
        }
    }
    // This is the valid-valid part of the pairs between the last two invalid fields;
    // MissingButValidOfLastTwoFrom takes it off at the second one.
    if (secondInvalidField_ >= 0)
        missingValidOfLastTwo_ = validCount[secondInvalidField_] * validCount[lastInvalidField_];
}

void ClassPairCoverage::CountCovered(std::vector<int>& missingWith, std::vector<int>& lastField, std::size_t a,
                                     std::size_t first, std::size_t field, std::size_t fieldCount) {
    // The last field moves only when this field has just lost its last missing pair and this field
    // is the class's current last one.
    if (--missingWith[a * fieldCount + field] > 0 || lastField[a] != static_cast<int>(field)) return;
    std::size_t last = field;
    while (last > first && missingWith[a * fieldCount + last] == 0) --last;
    lastField[a] = static_cast<int>(last);
}

bool ClassPairCoverage::Cover(const ClassChoice& choice) {
    // The counts along the current choice hold for the part it shares with this one.
    std::size_t shared = 0;
    while (shared < pathLength_ && path_[shared] == IndexOf(choice, shared)) ++shared;
    // Only the shared part of the path still matches this choice, so the cached counts and maxima
    // are cut back to it before use.
    pathLength_ = shared;
    maxKnown_ = std::min(maxKnown_, shared);
    countedTo_ = std::min(countedTo_, shared);
    CountAlong(pathLength_);
    std::vector<long long>& newAt = newAtPosition_;
    newAt.assign(fieldCount_, 0);
    bool added = false;
    // Along the shared part the counts tell which classes close a missing pair with an earlier
    // one; the walk offers a choice right after asking about all of it, so most are passed by.
    for (std::size_t j = 1; j < fieldCount_; ++j) {
        // Below pathLength_ the choice's classes match the path, so equal counts at j and j+1 mean
        // the class at j closes no missing pair with an earlier class, and the inner loop is
        // skipped.
        if (j < pathLength_ && missingAmongPath_[j + 1] == missingAmongPath_[j]) continue;
        const std::size_t b = IndexOf(choice, j);
        for (std::size_t i = 0; i < j; ++i) {
            const std::size_t a = IndexOf(choice, i);
            if (!IsMissing(a, b)) continue;
            // Clears the pair from the row of its later class b, the only place it is stored.
            missing_[b * words_ + a / 64] &= ~(std::uint64_t{1} << (a % 64));
            added = true;
            ++newAt[j];
            // Class a sits at position i, and its last fields may now drop, so the maxima along
            // the path must be rebuilt from i onward.
            maxKnown_ = std::min(maxKnown_, i);
            // These must run before CountCoveredInvalidFromLast, which reads the counts they
            // lower.
            CountCovered(missingWithField_, lastFieldMissing_, a, i, j, fieldCount_);
            if (valid_[b]) CountCovered(missingWithValidOfField_, lastFieldMissingValid_, a, i, j, fieldCount_);
            if (valid_[a] && valid_[b]) {
                --missingValidFrom_[i];
            } else if (valid_[a] || valid_[b]) {
                --missingMixedFrom_[i];
            }
            if (lastInvalidField_ >= 0) CountCoveredInvalidFromLast(a, i, b, j);
        }
    }
    SettleLastFrom();
    long long newAmong = 0;
    // Pairs whose later class sits at position n-1 or earlier leave the first n classes. With
    // newAt {0,1,2}, the entries at 2 and 3 fall by 1 and 3.
    for (std::size_t n = 1; n <= pathLength_; ++n) {
        newAmong += newAt[n - 1];
        missingAmongPath_[n] -= newAmong;
    }
    return added;
}

void ClassPairCoverage::CountCoveredInvalidFromLast(std::size_t a, std::size_t i, std::size_t b, std::size_t j) {
    // Only the valid-valid pairs between the second and last invalid fields feed
    // missingValidOfLastTwo_.
    if (static_cast<int>(i) == secondInvalidField_ && static_cast<int>(j) == lastInvalidField_ && valid_[a] &&
        valid_[b])
        --missingValidOfLastTwo_;
    // Only a pair whose classes both fit the invalid-from-last layout changes the counts below; b
    // is checked first, then a.
    if (!FitsInvalidFromLast(b)) return;
    if (FitsInvalidFromLast(a)) --missingInvalidFromLastFrom_[i];
    // MissingInvalidFromLast is derived from the two counts lowered in Cover, so the last field of
    // a moves only once no fitting pair with field j is left.
    if (MissingInvalidFromLast(a, j) > 0 || lastFieldMissingInvalidFromLast_[a] != static_cast<int>(j)) return;
    std::size_t last = j;
    while (last > i && MissingInvalidFromLast(a, last) == 0) --last;
    lastFieldMissingInvalidFromLast_[a] = static_cast<int>(last);
}

void ClassPairCoverage::SettleLastFrom() {
    while (lastValidFrom_ >= 0 && missingValidFrom_[lastValidFrom_] == 0) --lastValidFrom_;
    while (lastAnyFrom_ >= 0 && missingValidFrom_[lastAnyFrom_] == 0 && missingMixedFrom_[lastAnyFrom_] == 0)
        --lastAnyFrom_;
    if (lastInvalidField_ < 0) return;
    while (lastInvalidFromLastFrom_ >= 0 && missingInvalidFromLastFrom_[lastInvalidFromLastFrom_] == 0)
        --lastInvalidFromLastFrom_;
    while (lastButValidOfLastTwoFrom_ >= 0 && MissingButValidOfLastTwoFrom(lastButValidOfLastTwoFrom_) == 0)
        --lastButValidOfLastTwoFrom_;
}

void ClassPairCoverage::FollowPrefix(const ClassChoice& prefix, std::size_t length) {
    // The walk asks in odometer order: what the counts follow differs from the prefix at its
    // last class at most.
    std::size_t shared = std::min(pathLength_, length - 1);
    if (shared < pathLength_ && pathPositions_[shared] == prefix.positions[shared]) ++shared;
    maxKnown_ = std::min(maxKnown_, shared);
    countedTo_ = std::min(countedTo_, shared);
    for (std::size_t n = shared; n < length; ++n) {
        const std::size_t b = IndexOf(prefix, n);
        pathPositions_[n] = prefix.positions[n];
        // Clearing before setting keeps one bit per field, even when b equals the old class.
        pathBits_[path_[n] / 64] &= ~(std::uint64_t{1} << (path_[n] % 64));
        pathBits_[b / 64] |= std::uint64_t{1} << (b % 64);
        path_[n] = b;
    }
    pathLength_ = length;
}

void ClassPairCoverage::CountAlong(std::size_t length) {
    // Each new entry adds the missing pairs of one more path class to the entry before it.
    for (std::size_t n = countedTo_; n < length; ++n) {
        // The row of the path's class holds classes of the earlier fields only, and the path
        // one class of each.
        missingAmongPath_[n + 1] =
            missingAmongPath_[n] + CountCommon(&missing_[path_[n] * words_], pathBits_.data(), (offsets_[n] + 63) / 64);
    }
    countedTo_ = std::max(countedTo_, length);
}

void ClassPairCoverage::MaxLastFieldsAlong(std::size_t length) {
    if (mode_ == kValidMode) {
        // Valid mode only ever asks Later::Valid, so only this maximum is kept.
        for (std::size_t n = maxKnown_; n < length; ++n)
            maxLastValidAlong_[n + 1] = std::max(maxLastValidAlong_[n], lastFieldMissingValid_[path_[n]]);
    } else {
        for (std::size_t n = maxKnown_; n < length; ++n) {
            const std::size_t a = path_[n];
            maxLastValidAlong_[n + 1] = std::max(maxLastValidAlong_[n], lastFieldMissingValid_[a]);
            maxLastAlong_[n + 1] = std::max(maxLastAlong_[n], lastFieldMissing_[a]);
            maxLastInvalidFromLastAlong_[n + 1] =
                std::max(maxLastInvalidFromLastAlong_[n], lastFieldMissingInvalidFromLast_[a]);
        }
    }
    // The maxima are now correct up to length, so later calls need only extend them.
    maxKnown_ = std::max(maxKnown_, length);
}

bool ClassPairCoverage::MayBringNewPair(const ClassChoice& prefix, std::size_t length, bool prefixHasInvalid) {
    // Must come first, because every test below reads the path as the prefix.
    FollowPrefix(prefix, length);
    const Later later = LaterClasses(length, prefixHasInvalid);
    const int at = static_cast<int>(length);
    // Pairs among the later fields (two invalid classes never meet in one choice).
    const int lastFrom = later == Later::Valid                  ? lastValidFrom_
                         : later == Later::Any                  ? lastAnyFrom_
                         : later == Later::AnyButValidOfLastTwo ? lastButValidOfLastTwoFrom_
                                                                : lastInvalidFromLastFrom_;
    // A field at or after length has a missing pair with a still later field. Both are unchosen,
    // so some choice of the mode can still hold that pair.
    if (lastFrom >= at) return true;
    // Pairs of a chosen class with a class of a later field.
    if (maxKnown_ < length) MaxLastFieldsAlong(length);
    const std::vector<int>& maxLast = later == Later::Valid             ? maxLastValidAlong_
                                      : later == Later::InvalidFromLast ? maxLastInvalidFromLastAlong_
                                                                        : maxLastAlong_;
    if (maxLast[length] >= at) return true;
    // Pairs among the chosen classes: counted last, as the answers above need no count.
    CountAlong(length);
    // The prefix fits the mode, so a missing pair among its chosen classes is held by every choice
    // that extends it.
    return missingAmongPath_[length] > 0;
}
