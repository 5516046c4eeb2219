/*
 * Builds and hands out the candidate values of equivalence classes. BuildHelpValues rebuilds every
 * class's help values from its representatives and borders as the values setting asks;
 * TakeClassValue then picks the least used one for each record and counts it, so records made in
 * turn cycle through a class's values; HasUnusedHelpValue tells the covering maker what is still
 * to show.
 */
#include "generation/EqClassValues.h"

#include <algorithm>

#include "generation/DataGenSettings.h"
#include "model/DataSet.h"

namespace {

void AddHelpValue(CDataEqClass& eqClass, const std::string& text) {
    eqClass.GetHelpValues().Add(new CDataHelpValue(text));
}

void AddBorders(CDataEqClass& eqClass) {
    // An empty border adds nothing, so a class with neither representatives nor borders ends with
    // no help values.
    if (!eqClass.GetMin().empty()) AddHelpValue(eqClass, eqClass.GetMin());
    if (!eqClass.GetMax().empty()) AddHelpValue(eqClass, eqClass.GetMax());
}

void BuildClassHelpValues(CDataEqClass& eqClass, int valuesSetting) {
    // Deleting first keeps a second run from appending to the first run's values.
    eqClass.GetHelpValues().DeleteAll();
    const std::vector<std::string>& representatives = eqClass.GetRepresentativeValues();
    if (representatives.empty()) {
        AddBorders(eqClass);
        return;
    }
    switch (valuesSetting) {
        case kBoundaryValues:
            AddBorders(eqClass);
            if (eqClass.GetHelpValues().empty()) AddHelpValue(eqClass, representatives.front());
            break;
        case kAllSpecifiedValues:
            // Example: representatives 5 and 7 with min 1 and max 9 give 5, 1, 9, 7.
            AddHelpValue(eqClass, representatives.front());
            AddBorders(eqClass);
            for (std::size_t i = 1; i < representatives.size(); ++i) AddHelpValue(eqClass, representatives[i]);
            break;
        default: AddHelpValue(eqClass, representatives.front()); break;
    }
}

}  // namespace

// Any mode other than kValidMode selects the invalid classes.
bool IsClassOfMode(const CDataEqClass& eqClass, int mode) { return eqClass.IsValid() == (mode == kValidMode); }

void BuildHelpValues(CDataSet& dataSet, int valuesSetting) {
    for (CDataField* field : dataSet.GetFields()) {
        for (CDataEqClass* eqClass : field->GetEqClasses()) BuildClassHelpValues(*eqClass, valuesSetting);
    }
}

const std::string& TakeClassValue(CDataEqClass& eqClass, int valuesSetting) {
    OwningList<CDataHelpValue>& helpValues = eqClass.GetHelpValues();
    if (helpValues.empty()) {
        // Static, so the returned reference outlives the call.
        static const std::string empty;
        const std::vector<std::string>& representatives = eqClass.GetRepresentativeValues();
        return valuesSetting == kBoundaryValues && !representatives.empty() ? representatives.back() : empty;
    }
    // min_element returns the first of equal minima, so ties go to the earliest help value.
    CDataHelpValue* taken = *std::min_element(helpValues.begin(), helpValues.end(),
                                              [](auto* a, auto* b) { return a->GetUseCount() < b->GetUseCount(); });
    const std::string& text = taken->GetValue();
    if (taken->GetUseCount() == 0) {
        taken->SetUseCount(1);
    } else {
        for (CDataHelpValue* value : helpValues) {
            // Raising duplicates together keeps one text from counting as two values. Example:
            // texts 1, 5, 1 all at 0 give 1 (counts 1,0,0), 5 (1,1,0), 1 (1,1,1); the next take
            // raises both 1s to 2, leaving 5 least used.
            if (value == taken || value->GetValue() == text) value->SetUseCount(value->GetUseCount() + 1);
        }
    }
    return text;
}

bool HasUnusedHelpValue(const CDataEqClass& eqClass) {
    const OwningList<CDataHelpValue>& helpValues = eqClass.GetHelpValues();
    return std::any_of(helpValues.begin(), helpValues.end(), [](auto* value) { return value->GetUseCount() == 0; });
}
