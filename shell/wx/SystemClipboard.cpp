#include "shell/wx/SystemClipboard.h"

#include <cstring>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

namespace {

// Opens the clipboard for the life of the object.
class OpenClipboard {
public:
    OpenClipboard() : open_(wxTheClipboard->Open()) {}
    ~OpenClipboard() {
        if (open_) wxTheClipboard->Close();
    }
    OpenClipboard(const OpenClipboard&) = delete;
    OpenClipboard& operator=(const OpenClipboard&) = delete;
    explicit operator bool() const { return open_; }

private:
    bool open_;
};

}  // namespace

bool SystemClipboard::Publish(const std::map<std::string, std::string>& payloads) {
    OpenClipboard clipboard;
    if (!clipboard) return false;
    if (payloads.empty()) {
        // Only what this process owns is let go of.
        wxTheClipboard->Clear();
        return true;
    }
    auto* offered = new wxDataObjectComposite;
    for (const auto& [format, text] : payloads) {
        auto* payload = new wxCustomDataObject(wxDataFormat(wxString::FromUTF8(format)));
        // The text with its terminating zero, as a reader of the block expects.
        payload->SetData(text.size() + 1, text.c_str());
        offered->Add(payload);
    }
    return wxTheClipboard->SetData(offered);
}

// Read from what this process offers, without asking the display server: asking waits in a loop
// of the toolkit that holds back the frame's paint and replays it later, when it draws a tab just
// opened before its notebook laid it out; and a program that holds the clipboard and does not
// answer would stall the frame. What another program offers names no object of this process; the
// toolkit lets go of this process's offer as soon as another program takes the clipboard.
std::optional<std::string> SystemClipboard::Read(const std::string& format) {
    const wxDataFormat dataFormat(wxString::FromUTF8(format));
    wxDataObject* offered = wxTheClipboard->GTKGetDataObject(wxTheClipboard->GTKGetClipboardAtom());
    if (!offered || !offered->IsSupported(dataFormat, wxDataObject::Get)) return std::nullopt;
    std::string block(offered->GetDataSize(dataFormat), '\0');
    if (!offered->GetDataHere(dataFormat, block.data())) return std::nullopt;
    // The text up to its terminating zero; a block without one ends with the block.
    return std::string(block.c_str(), strnlen(block.c_str(), block.size()));
}

void InstallSystemClipboard() { InstallClipboardMirror(std::make_unique<SystemClipboard>()); }
