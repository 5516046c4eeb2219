/*
 * Fills the data set, field, class and effect editors and the record generator with the user's
 * choices. TypeIntoDataDialogs matches the dialog's class and hands it to one filler, and every
 * choice comes from DialogUser's numbers. The class and effect editors go through
 * ChooseOrStartEntry first and stop when it has deleted a row. A dialog handler runs only where
 * the user's call reports that the control took the input, so a hidden or disabled control leaves
 * the dialog's state alone.
 */
#include "DialogInputs.h"
#include "editors/data/DataEffectDlg.h"
#include "editors/data/DataEqClassDlg.h"
#include "editors/data/DataFieldDlg.h"
#include "editors/data/DataSetDlg.h"
#include "editors/generation/DataRecordGenDlgControls.h"

namespace {

// Bounds for the minimum, maximum and class fields: small and large numbers mixed with an empty
// text, a non-number and a negative, so the dialogs meet both accepted and rejected input.
const char* const kRanges[] = {"1", "18", "17", "65", "100", "", "abc", "-5"};

// Next(8) gives an index from 0 to 7, so each entry can be drawn; with no number sequence running,
// Next gives 0 and this is always "1".
std::string Border(DialogUser& user) { return kRanges[user.Next(std::size(kRanges))]; }

void TypeIntoDataSet(CDataSetDlg& dialog, DialogUser& user) {
    // Only one of the two fields is typed per dialog, each with even odds.
    if (user.OneIn(2)) user.Type(dialog, kSetName, user.Word());
    else user.Type(dialog, kSetDescription, user.Word());
}

void TypeIntoField(CDataFieldDlg& dialog, DialogUser& user) {
    // Next(3) is 0 to 2, so there are 1 to 3 edits, each on one of five fields; the same field may
    // be typed twice.
    for (std::uint32_t field = 0, count = 1 + user.Next(3); field < count; ++field) {
        switch (user.Next(5)) {
            case 0: user.Type(dialog, kFieldName, user.Word()); break;
            case 1:
                // OnTypeChanged runs only when an entry was really set, as the dialog reacts to a
                // changed type.
                if (user.ChooseEntry(dialog, kFieldType)) dialog.OnTypeChanged();
                break;
            case 2: user.Type(dialog, kFieldDefault, user.Word()); break;
            case 3: user.Type(dialog, kFieldMin, Border(user)); break;
            default: user.Type(dialog, kFieldMax, Border(user)); break;
        }
    }
}

void TypeIntoClasses(CDataEqClassDlg& dialog, DialogUser& user) {
    // False means a row was chosen for deleting, so none of the class fields are filled.
    if (!ChooseOrStartEntry(dialog, user, {kClassList, kClassDelete, kClassNew, kClassName})) return;
    if (user.OneIn(3)) user.Click(dialog, kClassValid);
    user.Type(dialog, kClassLower, Border(user));
    user.Type(dialog, kClassUpper, Border(user));
    if (user.OneIn(3)) user.Type(dialog, kClassValues, Border(user));
    // The class is stored only when Set can be pressed; otherwise the typed values stay in the
    // fields unsaved.
    if (user.Press(dialog, kClassSet)) dialog.OnSet();
}

void TypeIntoEffects(CDataEffectDlg& dialog, DialogUser& user) {
    if (!ChooseOrStartEntry(dialog, user, {kEffectList, kEffectDelete, kEffectNew, kEffectName})) return;
    // The check box is flipped by hand and OnValidClicked then lets the dialog react as to a real
    // click; Click alone would not call the handler.
    if (user.OneIn(3) && user.Press(dialog, kEffectValid)) {
        dialog.SetChecked(kEffectValid, !dialog.IsChecked(kEffectValid));
        dialog.OnValidClicked();
    }
    user.ChooseEntry(dialog, kEffectVariable);
    user.Type(dialog, kEffectValue, user.Word());
    static const char* const kConditions[] = {"#Age# < 18", "#Age# > 65", "", "#Nothing# = 1", "#Vehicle# = \"Car\""};
    user.Type(dialog, kEffectCondition, kConditions[user.Next(std::size(kConditions))]);
    if (user.Press(dialog, kEffectSet)) dialog.OnSet();
}

void TypeIntoRecordGenerator(DataRecordGenDlgControls& dialog, DialogUser& user) {
    // ChooseRadio gives the clicked index or -1; only 0 and 1 have handlers, so any other index
    // calls none.
    switch (user.ChooseRadio(dialog, DataRecordGenDlgControls::kTestTypes)) {
        case 0: dialog.OnEqClassMethod(); break;
        case 1: dialog.OnDeltraMethod(); break;
        default: break;
    }
    user.ChooseRadio(dialog, DataRecordGenDlgControls::kValues);
    user.ChooseRadio(dialog, DataRecordGenDlgControls::kStrategies);
    if (user.OneIn(3)) user.Click(dialog, kGenInvalidRecords);
}

}  // namespace

// The first class that matches is filled and true returned; any other dialog gives false so
// TypeIntoDialog can try the next group.
bool TypeIntoDataDialogs(EditorDialog& dialog, DialogUser& user) {
    if (auto* dataSet = dynamic_cast<CDataSetDlg*>(&dialog)) TypeIntoDataSet(*dataSet, user);
    else if (auto* field = dynamic_cast<CDataFieldDlg*>(&dialog)) TypeIntoField(*field, user);
    else if (auto* classes = dynamic_cast<CDataEqClassDlg*>(&dialog)) TypeIntoClasses(*classes, user);
    else if (auto* effects = dynamic_cast<CDataEffectDlg*>(&dialog)) TypeIntoEffects(*effects, user);
    else if (auto* records = dynamic_cast<DataRecordGenDlgControls*>(&dialog)) TypeIntoRecordGenerator(*records, user);
    else return false;
    return true;
}
