/*
 * Plays the user at one dialog. Start seeds a Mersenne Twister from the action's three numbers,
 * which turns Typing on; every later choice goes through Next, so the same action repeats the same
 * inputs. Each input helper first checks that the control exists, is enabled, shown and writable,
 * then acts and adds a note; TakeNotes joins and clears them. Use runs the dialog to its end, and
 * Stop drops the generator and notes.
 */
#include "DialogUser.h"

#include "editors/framework/EditorDialog.h"
#include "editors/generation/TCGStatusDlg.h"
#include "tests/support/GlobalState.h"

void DialogUser::Start(const Action& action) {
    // The numbers are shifted apart before the XOR, so a=1,b=0,c=0 and a=0,b=1,c=0 seed 1 and 128
    // instead of the same value.
    numbers_.emplace(static_cast<std::uint32_t>(action.a ^ (action.b << 7) ^ (action.c << 13)));
    notes_.clear();
}

void DialogUser::Stop() {
    numbers_.reset();
    notes_.clear();
}

std::uint32_t DialogUser::Next(std::uint32_t bound) {
    // Without Start every choice is 0; a bound of 0 or 1 also gives 0, and for 0 this keeps bound
    // - 1 from wrapping to the largest value.
    if (!numbers_ || bound <= 1) return 0;
    // Each value from 0 to bound - 1 has equal odds; bound 3 gives 0, 1 or 2.
    return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(*numbers_);
}

std::string DialogUser::Word() {
    static const char* const kWords[] = {"",      "A",        "Age",     "Error",  "Clients", "Report", "New 1",
                                         "x_2",   "12",       "-3",      "0",      "#Age#",   "Copies", "Print",
                                         "R1",    "Vehicle",  "OK",      "a b",    "99999",   "1.5"};
    // The empty word is among the twenty, so typing may clear a field.
    return kWords[Next(std::size(kWords))];
}

namespace {

// A control the dialog does not list counts as taking no input, so the helpers skip it quietly.
bool TakesInput(const EditorDialog& dialog, int control) {
    const auto found = dialog.Controls().find(control);
    return found != dialog.Controls().end() && found->second.enabled && found->second.shown && !found->second.readOnly;
}

}  // namespace

void DialogUser::Type(EditorDialog& dialog, int control, const std::string& text) {
    if (!TakesInput(dialog, control)) return;
    dialog.SetText(control, text);
    Note("typed '" + text + "' into " + std::to_string(control));
}


bool DialogUser::ChooseEntry(EditorDialog& dialog, int control) {
    // An empty entry list returns false before Next is called, so items is never indexed while
    // empty.
    if (!TakesInput(dialog, control) || dialog.Control(control).items.empty()) return false;
    const std::vector<std::string>& items = dialog.Control(control).items;
    const std::string& entry = items[Next(static_cast<std::uint32_t>(items.size()))];
    dialog.SetText(control, entry);
    Note("chose '" + entry + "' in " + std::to_string(control));
    return true;
}

int DialogUser::ChooseRadio(EditorDialog& dialog, const std::vector<int>& group) {
    // The button is drawn before it is checked: if that one button takes no input, -1 is returned
    // and no button of the group changes.
    const std::size_t chosen = Next(static_cast<std::uint32_t>(group.size()));
    if (!TakesInput(dialog, group[chosen])) return -1;
    // Each button of the group is set, the chosen one checked and the rest cleared.
    for (const int each : group) dialog.SetChecked(each, each == group[chosen]);
    Note("clicked " + std::to_string(group[chosen]));
    return static_cast<int>(chosen);
}

void DialogUser::Click(EditorDialog& dialog, int control) {
    if (!TakesInput(dialog, control)) return;
    dialog.SetChecked(control, !dialog.IsChecked(control));
    Note("clicked " + std::to_string(control));
}

bool DialogUser::Press(EditorDialog& dialog, int control) {
    if (!TakesInput(dialog, control)) return false;
    Note("pressed " + std::to_string(control));
    return true;
}

int DialogUser::ChooseRow(EditorDialog& dialog, int list) {
    const auto found = dialog.Lists().find(list);
    // A missing or empty list returns -1 without drawing a number, so the sequence is not
    // advanced.
    if (found == dialog.Lists().end() || found->second.RowCount() == 0) return -1;
    const int row = static_cast<int>(Next(static_cast<std::uint32_t>(found->second.RowCount())));
    dialog.ChooseRow(list, row);
    Note("chose row " + std::to_string(row) + " of " + std::to_string(list));
    return row;
}

std::string DialogUser::TakeNotes() {
    std::string text;
    // Notes are joined with ", " and no leading separator; clearing them makes each note reported
    // once.
    for (const std::string& note : notes_) text += (text.empty() ? "" : ", ") + note;
    notes_.clear();
    return text;
}

namespace {

// The code of the last message shown, as " [W0001]", or "".
std::string LastMessageCode() {
    const std::vector<MessageRequest>& shown = TestInteraction().messages;
    if (shown.empty()) return "";
    const std::string& text = shown.back().text;
    // The last '[' is used, so "Cannot save [W0404]" gives " [W0404]".
    const std::size_t open = text.rfind('[');
    // With no '[' the search starts at 0, but the check below then returns "" anyway.
    const std::size_t close = text.find(']', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || close == std::string::npos) return "";
    return " " + text.substr(open, close - open + 1);
}

}  // namespace

int DialogUser::Use(EditorDialog& dialog, const std::function<void(EditorDialog&)>& beforeOk) {
    // The status window runs its generation once it is on screen, and closes when it is done.
    if (auto* status = dynamic_cast<CTCGStatusDlg*>(&dialog)) {
        // OnTimer runs the generation as the window's timer would; OnOK's result gives kIdOk or
        // kIdCancel.
        status->OnTimer();
        return status->OnOK() ? kIdOk : kIdCancel;
    }
    if (Typing()) {
        TypeIntoDialog(dialog, *this);
        // A dialog that the typing itself asked to end returns that code before any Cancel or OK.
        if (const int end = dialog.TakeEndRequest()) return end;
        // One typed dialog in five is cancelled, drawn after the typing from the same sequence.
        if (OneIn(5)) {
            Note("Cancel");
            dialog.OnCancel();
            return kIdCancel;
        }
    }
    // beforeOk runs for typed and untyped dialogs alike, after the inputs, so the action's own
    // edit is the last before OK.
    if (beforeOk) beforeOk(dialog);
    if (dialog.OnOK()) return kIdOk;
    // The refused OK is noted only while typing; an untyped dialog is cancelled without a note.
    if (Typing()) Note("OK refused" + LastMessageCode() + ", Cancel");
    dialog.OnCancel();
    return kIdCancel;
}
