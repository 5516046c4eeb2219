#pragma once
// The user at an editor or run dialog: by default every dialog is confirmed as it opens; during
// an action that types, the user types into its fields, chooses rows, presses its buttons and
// ends it with OK or Cancel, all as the action's numbers choose. A refused OK is followed by
// Cancel, as the user gives up.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "SessionActions.h"

class EditorDialog;

class DialogUser {
public:
    void Start(const Action& action);
    void Stop();
    bool Typing() const { return numbers_.has_value(); }

    // Runs the opened dialog to its end: kIdOk or kIdCancel. beforeOk: what a road does in each
    // dialog before OK.
    int Use(EditorDialog& dialog, const std::function<void(EditorDialog&)>& beforeOk);

    // ---- For the inputs of each dialog.

    // A number below the bound (at least 1).
    std::uint32_t Next(std::uint32_t bound);
    bool OneIn(std::uint32_t times) { return Next(times) == 0; }
    // What the user types into a field: a name the project has, a new one, a number, nothing.
    std::string Word();
    // Types into the field when the dialog shows it for typing.
    void Type(EditorDialog& dialog, int control, const std::string& text);
    // Chooses one of the entries of a choice or combo box the dialog shows for choosing.
    bool ChooseEntry(EditorDialog& dialog, int control);
    // Chooses a row of the list, if it has any: its number, else -1.
    int ChooseRow(EditorDialog& dialog, int list);
    // Clicks one of the radio buttons of the group that can be clicked: its index, else -1.
    int ChooseRadio(EditorDialog& dialog, const std::vector<int>& group);
    // Clicks the check box.
    void Click(EditorDialog& dialog, int control);
    // Whether the button can be pressed (shown and enabled); noted when it can.
    bool Press(EditorDialog& dialog, int control);
    // What the user did, for the transcript; taken once.
    void Note(const std::string& line) { notes_.push_back(line); }
    std::string TakeNotes();

private:
    std::optional<std::mt19937> numbers_;
    std::vector<std::string> notes_;
};

// The inputs of the dialogs the sessions open, by the dialog's class; false for a dialog the
// user only confirms or cancels.
bool TypeIntoDialog(EditorDialog& dialog, DialogUser& user);
