#pragma once
// The progress window over the close's wait until VORNAK's side has taken what was sent: its
// caption, how far the wait has come as text and bar, and its Stop button, which ends the wait.
// A wait that ends at once shows nothing: the window opens with the wait's first report.
#include <cstdint>
#include <string>

class CSendProgressDlg {
public:
    static constexpr const char* kStopLabel = "Stop";

    std::string GetTitle() const;
    // "Sending to VORNAK Test Manager: %d of %d KB", acknowledged of all.
    std::string GetText() const;
    // The bar in KB. It ends one above the whole, which the wait never shows: the window closes
    // when everything was taken.
    int GetRange() const;
    int GetPosition() const;

    // How far VORNAK's side has come, as the wait reports it.
    void OnReport(std::uint64_t acknowledged, std::uint64_t total);
    // Ends the wait at its next report; VORNAK then counts as gone.
    void OnStop() { stopped_ = true; }
    bool IsStopped() const { return stopped_; }

private:
    std::uint64_t acknowledged_ = 0;
    std::uint64_t total_ = 0;
    bool stopped_ = false;
};

// The window that shows the dialog, open while it lives.
class SendProgressWindow {
public:
    virtual ~SendProgressWindow() = default;
    // Shows the dialog as it is now, repaints, and handles what the user did since: Stop reaches
    // the dialog; input meant for the program's other windows is dropped, not kept for later.
    virtual void Refresh() = 0;
};
