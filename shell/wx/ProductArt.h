#pragma once
// The program's pictures: the product logo and the workspace pages' tab icons, drawn at run time,
// and the pictures of the tool bar and palette buttons.
#include <string>

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>

#include "shell/WorkspacePage.h"

wxBitmap ProductLogo();
// The picture of a tool bar or palette button at the toolkit's tool bar size: the theme's stock
// picture or our own drawing; the initials of the name on a tile should the installation lack
// the drawing or hold a damaged one.
wxBitmapBundle CommandIcon(int command, const std::string& name);
wxBitmap PageIcon(WorkspacePageIndex page);
