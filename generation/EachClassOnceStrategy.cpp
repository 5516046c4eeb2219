/*
 * Builds combinations until every class of the mode sits in at least one: each pass walks the
 * fields in order, picks one class per field, raises its work value and adds the combination, and
 * AllClassesUsed ends the loop once no class of the mode is left at work value 0. For invalid
 * records the first field that still has an unused invalid class takes it, and every later field
 * then takes its least used valid class. So each invalid combination holds exactly one invalid
 * class, and the work values reset by Combine are the only state the passes share.
 */
#include "generation/EachClassOnceStrategy.h"

#include <algorithm>

#include "generation/EqClassValues.h"
#include "model/DataSet.h"
#include "platform/MessageBuffer.h"

namespace {

constexpr int kNoValidClass = 44440;

// Ties go to the earliest class, since only a strictly smaller work value replaces the choice;
// null when the field has no valid class. Example: valid classes used 1, 0, 0 give the second.
CDataEqClass* LeastUsedValidClass(const CDataField& field) {
    CDataEqClass* chosen = nullptr;
    for (CDataEqClass* eqClass : field.GetEqClasses()) {
        if (eqClass->IsValid() && (!chosen || eqClass->GetWorkValue() < chosen->GetWorkValue())) chosen = eqClass;
    }
    return chosen;
}

// A used invalid class is never chosen again.
CDataEqClass* ChooseClass(const CDataField& field, int mode) {
    // In invalid mode a field with no unused invalid class takes its first valid class, not the
    // least used one.
    if (mode == kValidMode) return LeastUsedValidClass(field);
    const OwningList<CDataEqClass>& classes = field.GetEqClasses();
    CDataEqClass* unusedInvalid =
        classes.FindIf([](const CDataEqClass* c) { return !c->IsValid() && c->GetWorkValue() == 0; });
    return unusedInvalid ? unusedInvalid : classes.FindIf([](const CDataEqClass* c) { return c->IsValid(); });
}

bool AllClassesUsed(const CDataSet& dataSet, int mode) {
    return std::all_of(dataSet.GetFields().begin(), dataSet.GetFields().end(), [mode](const CDataField* field) {
        const OwningList<CDataEqClass>& classes = field->GetEqClasses();
        return std::all_of(classes.begin(), classes.end(), [mode](const CDataEqClass* eqClass) {
            // Classes of the other validity do not count, so in valid mode unused invalid classes
            // never keep the loop going.
            return !IsClassOfMode(*eqClass, mode) || eqClass->GetWorkValue() > 0;
        });
    });
}

}  // namespace

int EachClassOnceStrategy::AddCombinations(CDataSet& dataSet, int mode, EqCombinationList& combinations,
                                           const Progress* /*progress: one combination per class at most*/) {
    if (!CheckHasFields(dataSet) || !CheckRecordOfModeExists(dataSet, mode)) return 0;
    // A record of the mode exists, so each invalid record takes an unused invalid class; a field
    // can still lack a valid class where another field's invalid class is taken.
    while (!AllClassesUsed(dataSet, mode)) {
        auto combination = std::make_unique<CDataEqCombination>();
        int fieldMode = mode;
        for (CDataField* field : dataSet.GetFields()) {
            CDataEqClass* chosen = ChooseClass(*field, fieldMode);
            if (!chosen) {
                // Combinations added so far stay in the list; the run that gets 0 discards its new
                // records.
                SetMessage(kNoValidClass, field->GetName());
                return 0;
            }
            // The raised work value is what later passes and AllClassesUsed read.
            chosen->SetWorkValue(chosen->GetWorkValue() + 1);
            combination->GetClasses().push_back(chosen);
            if (!chosen->IsValid()) {
                combination->SetValid(0);
                // Once the record holds its invalid class, the remaining fields switch to their
                // least used valid class, so no combination holds two invalid classes.
                fieldMode = kValidMode;
            }
        }
        combinations.Add(combination->GetClasses(), combination->GetValid() != 0);
    }
    return 1;
}
