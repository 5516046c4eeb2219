/*
 * Reads and writes the type-specific data of the windows that hold an extra text. That text is
 * copied and compared only where IsTextIdentifying allows, and the dialog-box style kind and
 * combo-box type are kept as bits of the window's style.
 */
#include "model/windows/TextWindows.h"

void CExtraTextWindowKav::CopyTypeDataTo(CWindowKav& copy, int /*flags*/) const {
    // The static cast takes copy to be of this window's class. A dialog box answers false here, so
    // its copy keeps the text it was constructed with.
    if (IsTextIdentifying()) static_cast<CExtraTextWindowKav&>(copy).text_ = text_;
}

bool CExtraTextWindowKav::IsTypeDataEqual(const CWindowKav& other) const {
    return !IsTextIdentifying() || static_cast<const CExtraTextWindowKav&>(other).text_ == text_;
}

int CDialogBoxKav::GetStyleKind() const {
    if (GetStyle() & win32::WS_POPUP) return kPopup;
    if (GetStyle() & win32::WS_CHILD) return kChild;
    return kOverlapped;
}

bool CDialogBoxKav::SetStyleKind(int kind) {
    // A kind out of range returns before either bit is touched: for example, 3 leaves the style as
    // it was. The result is true in every case.
    if (kind < kOverlapped || kind > kChild) return true;
    SetStyleBits(win32::WS_POPUP, kind == kPopup);
    SetStyleBits(win32::WS_CHILD, kind == kChild);
    return true;
}

int CComboBoxKav::GetBoxType() const {
    // Masking first means that, for example, CBS_SIMPLE together with CBS_SORT still reads as
    // kSimple.
    switch (GetStyle() & win32::CBS_TYPEMASK) {
        case win32::CBS_SIMPLE: return kSimple;
        case win32::CBS_DROPDOWNLIST: return kDroplist;
        default: return kDropdown;
    }
}

bool CComboBoxKav::SetBoxType(int boxType) {
    std::uint32_t kind = 0;
    switch (boxType) {
        case kSimple: kind = win32::CBS_SIMPLE; break;
        case kDropdown: kind = win32::CBS_DROPDOWN; break;
        case kDroplist: kind = win32::CBS_DROPDOWNLIST; break;
        default: break;
    }
    SetStyleKind(win32::CBS_TYPEMASK, kind);
    return true;
}
