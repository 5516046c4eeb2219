#pragma once
// The window objects that this process holds on the clipboard: a copied window and a list of
// copied controls, each with copies of its child windows. Their transitions lead to the
// project's windows, so the window table keeps them up to date as it keeps the project's.
#include <vector>

class CWindowKav;

inline constexpr char kWindowCopyFormat[] = "CF_KAVRO_WINDOW_COPY";
inline constexpr char kWindowListCopyFormat[] = "CF_KAVRO_WINDOWLIST_COPY";

// What is put under kWindowListCopyFormat: copies of windows, each with its child windows. An
// entry may be a descendant of another entry.
using WindowClipboardList = std::vector<CWindowKav*>;

// Every window of the copies this process holds, descendants included, each once, whether the
// system clipboard still offers them or not: it is not asked.
std::vector<CWindowKav*> HeldClipboardWindows();
