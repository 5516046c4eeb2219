#pragma once
// The toolkit's tree control expands and collapses its current item with "+", "-" and "*", typed
// or on the keypad. With its root hidden, that item is the root until an item is selected, which
// it refuses to collapse with an assertion; and once the selection is let go of, it is an item
// no longer selected. Bound to a tree of single selection, the keys act on the selected item only.
class wxTreeCtrl;

void KeepExpansionKeysToTheSelection(wxTreeCtrl& tree);
