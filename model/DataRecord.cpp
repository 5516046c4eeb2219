/*
 * Implements a record's lazily made effect list, its origin text, the lookup of an effect's value
 * through its data set, and copying.
 */
#include "model/DataRecord.h"

#include "model/DataSet.h"
#include "resources/MessageCatalogue.h"

namespace {

// String table ids of the origin texts, by origin code.
constexpr int kOriginTextIds[] = {49706, 49707, 49708, 49709};

}  // namespace

std::vector<std::string>& CDataRecord::GetEffectIds() {
    // Only the non-const getter makes the list, so that callers can add to it; the const one below
    // never does.
    if (!effectIds_) effectIds_ = std::make_unique<std::vector<std::string>>();
    return *effectIds_;
}

const std::vector<std::string>& CDataRecord::GetEffectIds() const {
    // One shared empty list answers for every record without effects, so reading allocates
    // nothing.
    static const std::vector<std::string> none;
    return effectIds_ ? *effectIds_ : none;
}

std::string CDataRecord::GetOriginText() const {
    // Codes outside 1..4 get an empty text. For kOriginImported (3) the index is 3 - 1 = 2, the
    // third table id.
    if (origin_ < kOriginManual || origin_ > kOriginDeltra) return {};
    return LoadMessage(kOriginTextIds[origin_ - kOriginManual]);
}

std::string CDataRecord::GetEffectValue(const std::string& variableName, const CDataSet* dataSet) const {
    if (!dataSet) return {};
    for (const std::string& effectId : GetEffectIds()) {
        // An id that the data set does not find, or an effect without an attribute, is skipped.
        const CDataEffect* effect = dataSet->FindEffect(effectId, true);
        if (effect && effect->GetAttribute() && effect->GetAttribute()->GetName() == variableName)
            return effect->GetAttribute()->GetValue();
    }
    return {};
}

CDataRecord* CDataRecord::Clone(int flags) const {
    auto* copy = new CDataRecord(GetName(), valid_, origin_);
    copy->TakeIdentityFromClone(*this, flags);
    copy->values_ = values_;
    // The list is copied only when it was made, so a copy of an effect-less record also goes
    // without one.
    if (effectIds_) copy->effectIds_ = std::make_unique<std::vector<std::string>>(*effectIds_);
    return copy;
}
