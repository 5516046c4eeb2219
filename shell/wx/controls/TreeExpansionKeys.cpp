#include "shell/wx/controls/TreeExpansionKeys.h"

#include <wx/treectrl.h>

namespace {

// The keys as the control takes them: the keypad's arrive as the characters they type.
bool IsExpansionKey(int keyCode) {
    switch (keyCode) {
        case '+':
        case '-':
        case '*':
        case WXK_ADD:
        case WXK_SUBTRACT:
        case WXK_MULTIPLY: return true;
        default: return false;
    }
}

bool HasSelectedItem(const wxTreeCtrl& tree) {
    const wxTreeItemId selected = tree.GetSelection();
    const bool hiddenRoot = tree.HasFlag(wxTR_HIDE_ROOT) && selected == tree.GetRootItem();
    return selected.IsOk() && !hiddenRoot && tree.IsSelected(selected);
}

}  // namespace

void KeepExpansionKeysToTheSelection(wxTreeCtrl& tree) {
    // Bound on the tree itself, so heard before the control's own handling of the key.
    tree.Bind(wxEVT_CHAR, [&tree](wxKeyEvent& event) {
        if (!IsExpansionKey(event.GetKeyCode()) || HasSelectedItem(tree)) event.Skip();
    });
}
