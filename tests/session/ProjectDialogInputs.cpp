/*
 * Types random input into the project administration dialog or the test case generation controls.
 * TypeIntoProjectDialogs returns false for any other dialog.
 */
#include "DialogInputs.h"
#include "editors/generation/TCGDlgControls.h"
#include "editors/project/ProjectAdministrationDlg.h"

namespace {

void TypeIntoAdministration(CProjectAdministrationDlg& dialog, DialogUser& user) {
    // Besides two ordinary names, the list includes an empty name and one longer than thirty
    // letters.
    static const char* const kNames[] = {"Insurance", "Renamed", "", "A name that is longer than thirty letters"};
    if (user.OneIn(2)) user.Type(dialog, kProjectName, kNames[user.Next(std::size(kNames))]);
    else user.Type(dialog, kProjectDescription, user.Word());
}

void TypeIntoGeneration(TCGDlgControls& dialog, DialogUser& user) {
    // ChooseRadio gives a negative value when nothing is chosen, so OnKindOrScope runs only after
    // an actual choice of kind or scope.
    if (user.ChooseRadio(dialog, TCGDlgControls::kKinds) >= 0) dialog.OnKindOrScope();
    user.ChooseRadio(dialog, TCGDlgControls::kCoverages);
    if (user.OneIn(3) && user.ChooseRadio(dialog, TCGDlgControls::kScopes) >= 0) dialog.OnKindOrScope();
    if (user.OneIn(3)) user.Click(dialog, kTcgInvalidRecords);
    // In one case out of four the depth is set, half of those times to the text "3" and otherwise
    // to a random word.
    if (user.OneIn(4)) user.Type(dialog, kTcgDepth, user.OneIn(2) ? "3" : user.Word());
    // OnRandomOptions runs only when Press reports that the button was pressed.
    if (user.OneIn(6) && user.Press(dialog, kTcgRandomOptionsButton)) dialog.OnRandomOptions();
}

}  // namespace

bool TypeIntoProjectDialogs(EditorDialog& dialog, DialogUser& user) {
    if (auto* administration = dynamic_cast<CProjectAdministrationDlg*>(&dialog)) TypeIntoAdministration(*administration, user);
    else if (auto* generation = dynamic_cast<TCGDlgControls*>(&dialog)) TypeIntoGeneration(*generation, user);
    else return false;
    return true;
}
