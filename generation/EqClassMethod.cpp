/*
 * Drives one generation run: help values are built once for every class, then for each enabled
 * mode, valid first, the strategy fills a fresh combination list and records are made from it,
 * with one value per class or covering all help values. A failed Combine in either mode removes
 * every record added since the run began, the valid mode's included. At the end the new records
 * are settled and the user is told the outcome.
 */
#include "generation/EqClassMethod.h"

#include "generation/DataGenSettings.h"
#include "generation/EqClassRecords.h"
#include "generation/EqClassValues.h"
#include "generation/NewRecords.h"
#include "model/DataSet.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "platform/Progress.h"

namespace {
constexpr int kNothingGenerated = 42026;
constexpr int kRecordsGenerated = 42027;
}  // namespace

int GenerateByEqClasses(CDataSet& dataSet, const DataGenSettings& settings, const Progress* progress) {
    // Records at and after this index are the run's own; both the discard and the settling count
    // from it.
    const std::size_t firstNew = dataSet.GetRecords().size();
    BuildHelpValues(dataSet, settings.values);
    std::unique_ptr<EqCombinationStrategy> strategy = MakeEqCombinationStrategy(settings.strategy);
    for (int mode : {kValidMode, kInvalidMode}) {
        if (!(mode == kValidMode ? settings.valid : settings.invalid)) continue;
        EqCombinationList combinations;
        if (!strategy->Combine(dataSet, mode, combinations, progress)) {
            DiscardNewRecords(dataSet, firstNew);
            return 0;
        }
        // Only the one-representative setting lets the list free its chunks as it goes; the
        // covering maker rereads combinations in later passes.
        if (settings.values == kOneRepresentative) {
            MakeRecordsOneValue(dataSet, combinations, settings.values);
        } else {
            MakeRecordsCovering(dataSet, combinations, mode, settings);
        }
    }
    const int created = SettleNewRecords(dataSet, firstNew, kOriginEqClassMethod);
    // A stopped run has not found out whether the records hold what was asked.
    if (created == 0 && !(progress && progress->ShouldStop())) {
        InformNothingGenerated(kNothingGenerated);
    } else {
        GetInteraction().ShowMessage({FormatMessageId(kRecordsGenerated, created), "Generation successful",
                                      MessageButtons::Ok, MessageIcon::Information});
    }
    return 1;
}
