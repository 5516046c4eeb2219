/*
 * Makes a window object from a type code in two steps. CreateWindowOfType picks the concrete
 * class: it passes the whole field set to most constructors but only part of it to menu bars and
 * menu items. CreateWindowWithFields then writes class, method, caption, style, extended style and
 * tab number onto the result through setters. The returned object is allocated with new and passes
 * to the caller.
 */
#include "model/windows/WindowTypes.h"

CWindowKav* CreateWindowOfType(int type, const WindowFields& f) {
    switch (type) {
        case kWndMain: return new CMainWinKav(f);
        case kWndChild: return new CChildWinKav(f);
        case kWndDialogBox: return new CDialogBoxKav(f);
        case kWndCustom: return new CCustomWinKav(f);
        // A menu bar gets no class, caption, style or tab number here; CreateWindowWithFields adds
        // them.
        case kWndMenu: return new CMenuKav(f.id, f.numId, f.guiId, f.tag);
        case kWndStaticText: return new CTextKav(f);
        case kWndInputField: return new CInputFieldKav(f);
        case kWndGroupBox: return new CGroupBoxKav(f);
        case kWndPushButton: return new CPushButtonKav(f);
        case kWndCheckBox: return new CCheckBoxKav(f);
        case kWndRadioButton: return new CRadioButtonKav(f);
        case kWndComboBox: return new CComboBoxKav(f);
        case kWndListBox: return new CListBoxKav(f);
        case kWndTabControl: return new CTabControlKav(f);
        case kWndToolBar: return new CToolBarKav(f);
        case kWndListView: return new CListViewKav(f);
        case kWndHeader: return new CHeaderKav(f);
        case kWndMenuItem:
            return new CMenuItemKav(f.id, f.numId, f.guiId, f.tag, f.caption, f.style, f.exStyle, f.tabNr);
        case kWndTreeControl: return new CTreeControlKav(f);
        case kWndTable: return new CTableKav(f);
        case kWndLink: return new CLinkKav(f);
        case kWndImage: return new CImageKav(f);
        // Any code without a case gives null, negative ones included.
        default: return nullptr;
    }
}

CWindowKav* CreateWindowWithFields(int type, const WindowFields& f) {
    CWindowKav* window = CreateWindowOfType(type, f);
    // An unknown code ends here before any setter is called.
    if (!window) return nullptr;
    // Imports and the properties dialog set on menus what their constructors leave out.
    window->SetClass(f.className);
    window->SetMethod(f.method);
    window->SetCaption(f.caption);
    window->SetStyle(f.style);
    window->SetExStyle(f.exStyle);
    window->SetTabNr(f.tabNr);
    return window;
}
