#include "generation/ClassOdometer.h"

#include "generation/EqClassValues.h"
#include "model/DataSet.h"
#include "platform/MessageBuffer.h"
#include "platform/Progress.h"

namespace {

class Walker {
public:
    Walker(const CDataSet& dataSet, int mode, const Progress* progress, const ClassWalk& walk)
        : fields_(dataSet.GetFields()), mode_(mode), progress_(progress), walk_(walk) {
        choice_.classes.resize(fields_.size());
        choice_.positions.resize(fields_.size());
        validFrom_.assign(fields_.size() + 1, true);
        oneInvalidFrom_.assign(fields_.size() + 1, false);
        for (std::size_t i = fields_.size(); i-- > 0;) {
            const OwningList<CDataEqClass>& classes = fields_[i]->GetEqClasses();
            const bool valid = classes.FindIf([](const CDataEqClass* c) { return c->IsValid(); });
            const bool invalid = classes.FindIf([](const CDataEqClass* c) { return !c->IsValid(); });
            validFrom_[i] = valid && validFrom_[i + 1];
            oneInvalidFrom_[i] = (invalid && validFrom_[i + 1]) || (valid && oneInvalidFrom_[i + 1]);
        }
    }

    // Chooses a class for the field at depth, with `invalid` invalid classes chosen before it.
    void Descend(std::size_t depth, int invalid) {
        if (stopped_ || (progress_ && progress_->ShouldStop())) {
            stopped_ = true;
            return;
        }
        if (depth == fields_.size()) {
            ++offers_;
            walk_.offer(choice_);
            return;
        }
        const OwningList<CDataEqClass>& classes = fields_[depth]->GetEqClasses();
        for (std::size_t position = 0; position < classes.size() && !stopped_; ++position) {
            CDataEqClass* eqClass = classes[position];
            const int invalidNow = invalid + (eqClass->IsValid() ? 0 : 1);
            if (!MayFitMode(depth + 1, invalidNow)) continue;
            choice_.classes[depth] = eqClass;
            choice_.positions[depth] = position;
            if (walk_.mayKeep && !walk_.mayKeep(choice_, depth + 1, invalidNow > 0)) continue;
            const std::size_t offersBefore = offers_;
            Descend(depth + 1, invalidNow);
            // What was offered below may have taken all that this prefix could still bring:
            // then none of its further classes need be asked about one by one.
            if (offers_ != offersBefore && depth > 0 && walk_.mayKeep && !walk_.mayKeep(choice_, depth, invalid > 0))
                return;
        }
    }

private:
    // Valid records hold no invalid class, invalid ones exactly one: whether the later fields can
    // give a prefix what it lacks, so that the walk never enters a run that offers nothing.
    bool MayFitMode(std::size_t length, int invalid) const {
        if (invalid == (mode_ == kValidMode ? 0 : 1)) return validFrom_[length];
        return mode_ == kInvalidMode && invalid == 0 && oneInvalidFrom_[length];
    }

    const OwningList<CDataField>& fields_;
    int mode_;
    const Progress* progress_;
    const ClassWalk& walk_;
    ClassChoice choice_;
    // Whether the fields from here on can all take a valid class, and all but one of them a
    // valid class and that one an invalid class.
    std::vector<char> validFrom_;
    std::vector<char> oneInvalidFrom_;
    std::size_t offers_ = 0;
    bool stopped_ = false;
};

}  // namespace

int CheckClassChoices(const CDataSet& dataSet, int mode, int noClassMessageId) {
    if (!CheckHasFields(dataSet)) return 0;
    for (const CDataField* field : dataSet.GetFields()) {
        if (field->GetEqClasses().empty()) {
            SetMessage(noClassMessageId, field->GetName());
            return 0;
        }
    }
    return CheckRecordOfModeExists(dataSet, mode) ? 1 : 0;
}

void WalkClassChoices(const CDataSet& dataSet, int mode, const Progress* progress, const ClassWalk& walk) {
    Walker(dataSet, mode, progress, walk).Descend(0, 0);
}

void TakeChoice(const ClassChoice& choice, EqCombinationList& combinations) {
    bool valid = true;
    for (CDataEqClass* eqClass : choice.classes) {
        eqClass->SetWorkValue(eqClass->GetWorkValue() + 1);
        if (!eqClass->IsValid()) valid = false;
    }
    combinations.Add(choice.positions, valid);
}
