#pragma once
// The GUI spy: the user drags a cross-hair from the dialog over a window of the application under
// test; the window (or, over a web page, the element) under the pointer is framed in red and its
// data listed; releasing the mouse captures it with its descendants, and OK puts the capture into
// the project's window table. The capture classifies live windows by the GUI builder database,
// their style words and accessibility roles, and turns a live window with its descendants and
// menu bar into a tree of new model windows. Failures are shown as "Recording Error" warnings.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "capture/GuiSpyHost.h"
#include "capture/HtmlCapture.h"
#include "capture/RecordedPlaces.h"
#include "model/GUIBuilderList.h"
#include "platform/HtmlDocumentSource.h"
#include "platform/WindowSource.h"
#include "platform/WindowSourceLocator.h"

class CApplicationKav;
class CFileKav;
class CWindowKav;

// Gives the windows of a capture their recognition tags for the output format: false with the
// message in the global message buffer.
using TagGenerator = std::function<bool(int outputFormat, CWindowKav* window)>;

class CGuiSpyDlg {
public:
    static constexpr int kResourceId = 249;
    enum Control : int { kTargetImage = 1280, kWindowInformation = 1279, kCompletePage = 1338 };
    enum Result : int { kOk = 1, kCancel = 2 };

    // The capture alone, of the source's windows; new windows are owned by the main file.
    CGuiSpyDlg(const WindowSource& source, const CGUIBuilderList& builders, CFileKav* mainFile);
    // The dialog, shown by the host: windows under the pointer come from the locator, web pages
    // from the documents, and captures go into the root's project. Shows W0725 when no browser
    // can be reached.
    CGuiSpyDlg(GuiSpyHost& host, WindowLocator& locator, HtmlDocumentSource& documents, CApplicationKav& root,
               const CGUIBuilderList& builders);
    CGuiSpyDlg(const CGuiSpyDlg&) = delete;
    CGuiSpyDlg& operator=(const CGuiSpyDlg&) = delete;
    // A capture that was not handed over is deleted.
    ~CGuiSpyDlg();

    // How OK gives the captured windows their recognition tags; without it they get none.
    void SetTagGenerator(TagGenerator generator) { tagGenerator_ = std::move(generator); }

    // Hides the main window and runs the dialog. OK: the capture, put into the window table (the
    // project is not marked modified), or null when there was none or it was refused. Cancel:
    // null, the capture deleted.
    CWindowKav* RunCapture();
    // Names the window and its descendants after their captions and enters them into the window
    // table, growing parents round their children. A refusal takes the whole capture out of the
    // table again and deletes it; the message stays in the global message buffer.
    bool InsertCapture(CWindowKav* window);
    // Deletes the window after all its descendants; nothing for null.
    static void DeleteWindowTree(CWindowKav* window);

    // ---- Events of the dialog's window; points are screen coordinates.

    // A press on the target image starts a drag; one elsewhere does nothing.
    void OnLButtonDown(bool onTargetImage);
    void OnMouseMove(int x, int y);
    // Ends a drag, capturing what was framed last.
    void OnLButtonUp();
    // "Record complete webpage".
    void SetCompletePage(bool on) { completePage_ = on; }
    bool IsCompletePage() const { return completePage_; }
    bool IsDragging() const { return dragging_; }
    // While the windows of the program under the pointer are read: the user may stop the read
    // (that program then shows nothing until the next drag). When the read ends the spy answers
    // for where the pointer is then, moved or not; a release meanwhile ends the drag then,
    // capturing what lies there.
    bool IsReading() const { return reading_; }
    void StopRead() { stopRead_ = reading_; }
    // The line listed while a read goes on, and while the program has not yet given its tree.
    static std::string FormatReadProgress(std::size_t controlsRead);
    static std::string FormatWaitProgress(int secondsWaited);
    const std::vector<std::string>& GetWindowInformation() const { return information_; }
    // What the last capture of a window tree has to say about it: the windows it had to place
    // itself. After a drag the window information ends with these lines (or with those of the
    // capture of a web page).
    const std::vector<std::string>& GetCaptureLog() const { return captureLog_; }
    CWindowKav* GetCapturedWindow() const { return captured_; }
    static constexpr int HelpTopic() { return 0x20000 + kResourceId; }

    // ---- The capture of live windows.

    // Folds the generated parts of MFC and Windows Forms class names into patterns.
    static std::string NormaliseClassName(std::string_view rawClassName);
    // The window type code; childIndex is the window's place among its siblings.
    int ClassifyWindow(WindowHandle window, int childIndex, int& guiId, std::string& className) const;
    // The new window, attached to the model parent when one is given (else the caller owns it
    // with its descendants), or null after a warning.
    CWindowKav* CaptureWindowTree(WindowHandle window, CWindowKav* modelParent, int childIndex) const;
    // Adds the menu's items, with their sub-menus, below the model parent; false when the menu
    // cannot be read or refuses an item. A sub-menu that is being read above it stays empty.
    bool CaptureMenu(MenuHandle menu, CWindowKav* modelParent) const;

private:
    // The window framed last, in the windows of its program.
    struct PickedWindow {
        const WindowSource* source = nullptr;
        WindowHandle window = 0;
        bool operator==(const PickedWindow&) const = default;
    };

    int ClassifyByRole(WindowHandle window, int childIndex, int type, std::string_view className) const;
    // Null for a window of an illegal class: a top window is refused with a warning, one below it
    // is counted.
    CWindowKav* CreateCapturedWindow(WindowHandle window, int childIndex, bool top) const;
    // CaptureWindowTree within a capture that has begun.
    CWindowKav* CaptureSubtree(WindowHandle window, CWindowKav* modelParent, int childIndex) const;
    // The window alone, attached to the model parent if one is given; null when it is left out or
    // refused.
    CWindowKav* CaptureOne(WindowHandle window, CWindowKav* modelParent, int childIndex, bool top) const;
    bool CaptureMenuBar(WindowHandle window, CWindowKav* captured) const;
    // Attaches, or shows the model's refusal.
    static bool Attach(CWindowKav* parent, CWindowKav* child);
    // What a text buffer of that many characters holds of the text.
    static std::string FitTextBuffer(const std::string& text, std::size_t bufferSize = 999);

    bool InsertWindowTree(CWindowKav* window, std::vector<CWindowKav*>& inserted);
    // Finds the element under the point of the browser view, or the page where there is none:
    // false when the browser failed (the drag has ended then).
    bool ProbePage(const PointedWindow& pointed, int x, int y, ScreenRect& elementRect);
    // The window under the point, its program's windows read first when they are not yet; read
    // tells whether a read went on, handling the user's events meanwhile.
    PointedWindow LocateWindow(int x, int y, bool& read);
    // Frames and lists what lies under the point, or says why nothing can be.
    void ShowPointed(const PointedWindow& pointed, int x, int y);
    void ListWindowData(const PointedWindow& pointed);
    void SetInformation(std::vector<std::string> lines);
    // The program under the pointer shows no windows, as the read ended: nothing is framed, and
    // the list says why.
    void ShowReadFailure(WindowRead read);
    // The lines of what a capture had to say, after the window information.
    void ListCaptureLog(const std::vector<std::string>& log);
    void EndDrag();
    static void ShowBrowserError();

    const WindowSource* source_ = nullptr;
    const CGUIBuilderList& builders_;
    CFileKav* mainFile_ = nullptr;

    GuiSpyHost* host_ = nullptr;
    WindowLocator* locator_ = nullptr;
    CApplicationKav* root_ = nullptr;
    std::unique_ptr<CHtmlCapture> html_;
    TagGenerator tagGenerator_;
    CWindowKav* captured_ = nullptr;
    std::vector<std::string> information_;
    mutable std::vector<std::string> captureLog_;
    // Where the windows of the capture under way are recorded.
    mutable std::optional<RecordedPlaces> places_;
    // Windows of an illegal class left out of the capture under way.
    mutable int illegalChildren_ = 0;
    // The class lookups of the capture under way.
    mutable std::optional<WindowClassLookup> classLookup_;
    PickedWindow last_;
    bool dragging_ = false;
    bool reading_ = false;
    bool stopRead_ = false;
    bool releasedWhileReading_ = false;
    bool movedWhileReading_ = false;
    // Where the pointer was at the last move of the drag.
    int pointerX_ = 0, pointerY_ = 0;
    bool completePage_ = false;
    // The pointer was over a browser view at the last move.
    bool web_ = false;
    // The browser view of the last web page probed, and the point there in its client area.
    BrowserWindow lastBrowser_;
    int lastPointX_ = 0, lastPointY_ = 0;
};
