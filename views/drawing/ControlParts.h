#pragma once
// Where the parts of a modelled control lie in its rectangle, at the sizes of the desktop dialogs
// that the model's rectangles were made for.
#include "views/drawing/ViewGeometry.h"

// The square mark of a check box or radio button: 13 pixels, at the left, vertically centred.
ViewRect CheckMarkRect(const ViewRect& control);
// The label of a check box or radio button, from 4 pixels right of its mark to the right end.
ViewRect CheckLabelRect(const ViewRect& control);
