/*
 * Calls three GTK functions that wxWidgets lacks. Each is found by name once, into a
 * function-local static pointer, and the wrapper does nothing when that pointer is null. Each
 * wrapper passes the native handle of the wx window it is given, so it acts on the GTK widget
 * behind that window. On other toolkits the bodies reduce to nothing.
 */
#include "shell/wx/ToolkitCalls.h"

#include <wx/toplevel.h>
#include <wx/window.h>

#ifdef __WXGTK__
#include <dlfcn.h>
#endif

namespace {

#ifdef __WXGTK__
// The function of that name in the toolkit's libraries, null when there is none.
template <class Function>
Function Lookup(const char* name) {
    // RTLD_DEFAULT searches the libraries already loaded into the process, so the GTK that wx was
    // linked against is found without its headers or a link-time dependency.
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}
#endif

}  // namespace

void PaintNow(wxWindow& window) {
    wxWindow* top = wxGetTopLevelParent(&window);
    if (!top || !top->IsShownOnScreen()) return;
#ifdef __WXGTK__
    using CheckResize = void (*)(void* container);
    static const auto layOut = Lookup<CheckResize>("gtk_container_check_resize");
    // Lays out the top-level window's pending size changes before Update paints what is invalid.
    if (layOut) layOut(top->GetHandle());
#endif
    top->Update();
}

void KeepScrollBarsInSight(wxWindow& list) {
#ifdef __WXGTK__
    using SetOverlayScrolling = void (*)(void* scrolledWindow, int overlay);
    static const auto set = Lookup<SetOverlayScrolling>("gtk_scrolled_window_set_overlay_scrolling");
    // Passing 0 turns overlay scrolling off, so the bars keep space of their own.
    if (set) set(list.GetHandle(), 0);
#else
    (void)list;
#endif
}

void TakePageOutOfNotebook(wxWindow& page) {
#ifdef __WXGTK__
    using PageNumber = int (*)(void* notebook, void* child);
    using ShowsTabs = int (*)(void* notebook);
    using ShowTabs = void (*)(void* notebook, int shown);
    using Remove = void (*)(void* container, void* child);
    static const auto pageNumber = Lookup<PageNumber>("gtk_notebook_page_num");
    static const auto showsTabs = Lookup<ShowsTabs>("gtk_notebook_get_show_tabs");
    static const auto showTabs = Lookup<ShowTabs>("gtk_notebook_set_show_tabs");
    static const auto remove = Lookup<Remove>("gtk_container_remove");
    wxWindow* parent = page.GetParent();
    if (!parent || !pageNumber || !showsTabs || !showTabs || !remove) return;
    void* notebook = parent->GetHandle();
    // The notebook gives a negative number for a widget it does not hold, and the page is then
    // left where it is.
    if (pageNumber(notebook, page.GetHandle()) < 0) return;
    const int shown = showsTabs(notebook);
    showTabs(notebook, 0);
    remove(notebook, page.GetHandle());
    // Restores the tab display the notebook had before, whether on or off.
    showTabs(notebook, shown);
#else
    (void)page;
#endif
}
