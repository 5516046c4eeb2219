// The run that writes the pages in order, the frame every page shares, and its pictures.
#include <functional>

#include "docs/DocumentationPictures.h"
#include "docs/GeneratedFiles.h"
#include "docs/HTMLDlg.h"
#include "docs/HtmlText.h"
#include "docs/SortedLists.h"
#include "model/ApplicationKav.h"
#include "model/WindowKav.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "platform/Progress.h"
#include "resources/MessageCatalogue.h"

namespace {

// Message ids for LoadMessage and FormatMessageId in this file.
constexpr int kImageNotCreated = 44875;    // [W0875]
constexpr int kFileNotOpened = 45113;      // [W1113]
constexpr int kImageErrorCaption = 47014;
constexpr int kFileErrorCaption = 47066;
constexpr int kPictureTooLarge = 49178;

void Warn(const std::string& text, int captionId) {
    GetInteraction().ShowMessage({text, LoadMessage(captionId), MessageButtons::Ok, MessageIcon::Warning});
}

// The line a page shows in place of a picture too large, without its markup.
std::string TooLargeReason() {
    // Keeps the text in front of the first '<'; with no '<' find gives npos and the whole line is
    // kept, e.g. "Too large<BR>" becomes "Too large".
    const std::string line = LoadMessage(kPictureTooLarge);
    return line.substr(0, line.find('<'));
}

}  // namespace

// Clears the tallies of the previous run, then deletes the target folder's generated files before
// any page is written. Names are assigned before the step list is built, because both the object
// pages' file names and the hierarchy links come from the PageNames.
bool CHTMLDlg::GenerateDocumentation(Progress& progress) {
    leftOutPictures_.clear();
    pagesNotWritten_ = 0;
    DeleteGeneratedFiles(TargetPath());
    const std::vector<CWindowKav*> documentedWindows = CollectDocumentedWindows(project_);
    AssignPageNames(documentedWindows);

    // The object pages follow their hierarchy pages.
    struct PageStep {
        std::string fileName;
        std::function<bool()> write;
    };
    // The whole list is built before the loop so SetTotal knows the count; with 2 documented
    // windows, 1 task with a page and 3 test cases it holds 3+2+1+1+1+3+4 = 15 steps.
    std::vector<PageStep> steps{
        {"KAVRO_Title.htm", [this] { return WriteTitlePage(); }},
        {"KAVRO_Project.htm", [this] { return WriteProjectPage(); }},
        {"KAVRO_Window.htm", [&] { return WriteWindowHierarchyPage(documentedWindows); }},
    };
    for (CWindowKav* window : documentedWindows)
        steps.push_back({windowPages_.Page(window, window->GetName()), [this, window] { return WriteWindowPage(*window); }});
    steps.push_back({"KAVRO_Task.htm", [this] { return WriteTaskHierarchyPage(); }});
    for (CTaskKav* task : project_.GetTasks())
        if (HasTaskPage(*task))
            steps.push_back({taskPages_.Page(task, task->GetName()), [this, task] { return WriteTaskPage(*task); }});
    steps.push_back({"KAVRO_TC.htm", [this] { return WriteTestCaseHierarchyPage(); }});
    for (CTestCase* testCase : project_.GetTestCases())
        steps.push_back({testCasePages_.Page(testCase, testCase->GetDisplayName()),
                         [this, testCase] { return WriteTestCasePage(*testCase); }});
    steps.push_back({"KAVRO_GlobalAtt.htm", [this] { return WriteGlobalAttributesPage(); }});
    steps.push_back({"KAVRO_Req.htm", [this] { return WriteRequirementsPage(); }});
    steps.push_back({"KAVRO_Data.htm", [this] { return WriteDataPage(); }});
    steps.push_back({"KAVRO_Metacond.htm", [this] { return WriteMetaConditionsPage(); }});
    progress.SetTotal(static_cast<int>(steps.size()));
    for (const PageStep& step : steps) {
        // A stop is seen only between pages, so a page in progress is finished; returning false
        // leaves the pages already written in place.
        if (progress.ShouldStop()) return false;
        progress.SetCurrentItem(step.fileName);
        // A page that was not written does not end the run; it is counted so that Generate shows
        // no success message.
        if (step.write()) {
            progress.StepCompleted();
        } else {
            ++pagesNotWritten_;
            progress.StepFailed();
        }
    }
    return true;
}

// Resetting first drops names from an earlier run; the filters are the same as in
// GenerateDocumentation, so the same objects are named here as get pages there.
void CHTMLDlg::AssignPageNames(const std::vector<CWindowKav*>& documentedWindows) {
    windowPages_ = PageNames("WND_");
    taskPages_ = PageNames("TASK_");
    testCasePages_ = PageNames("TC_");
    for (const CWindowKav* window : documentedWindows) windowPages_.Add(window, window->GetName());
    for (const CTaskKav* task : project_.GetTasks())
        if (HasTaskPage(*task)) taskPages_.Add(task, task->GetName());
    for (const CTestCase* testCase : project_.GetTestCases()) testCasePages_.Add(testCase, testCase->GetDisplayName());
}

void CHTMLDlg::WritePageHeader(const std::string& fileName, const std::string& title) {
    // The name is kept for the warning WritePageEnd may show. Every page must begin here, since
    // Write dereferences page_ without checking it.
    pageFileName_ = fileName;
    page_.emplace(TargetPath() / fileName);
    Write("<HTML>\n"
          "<HEAD>\n"
          "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">\n"
          "<META NAME=\"Generator\" CONTENT=\"KAVRO\">\n");
    Write("<TITLE>" + HtmlText(title) + "</TITLE>\n");
    Write("</HEAD>\n"
          "<BODY bgcolor=\"#FFFFFF\" link=\"#0000FF\" vlink=\"#990066\">\n");
}

void CHTMLDlg::WriteNavigationBar() {
    const std::string indent(kHtmlIndent);
    Write("<A href=\"KAVRO_Title.htm\">Title Page</A>" + indent);
    Write("<A href=\"KAVRO_Project.htm\">Project Info</A>" + indent);
    Write("<A href=\"KAVRO_Task.htm\">Task Hierarchy</A>" + indent);
    Write("<A href=\"KAVRO_Req.htm\">Requirements</A>" + indent);
    Write("<A href=\"KAVRO_Window.htm\">Window Hierarchy</A><BR>");
    Write("<BR>");
    Write("<A href=\"KAVRO_Data.htm\">Test Data</A>" + indent);
    Write("<A href=\"KAVRO_GlobalAtt.htm\">Global Attributes</A>" + indent);
    Write("<A href=\"KAVRO_Metacond.htm\">Meta-Conditions</A>" + indent);
    Write("<A href=\"KAVRO_TC.htm\">Test Case Hierarchy</A>");
}

bool CHTMLDlg::WritePageEnd() {
    WriteNavigationBar();
    Write("</BODY>\n"
          "</HTML>\n");
    // Commit writes the collected text in one piece; after the reset no Write may happen until the
    // next WritePageHeader.
    const FileWriteResult written = page_->Commit();
    page_.reset();
    if (!written.ok) Warn(FormatMessageId(kFileNotOpened, pageFileName_), kFileErrorCaption);
    return written.ok;
}

// Line feeds become CR LF before the text is appended as UTF-8 to the open page.
void CHTMLDlg::Write(std::string_view markup) { WriteUtf8String(WithCrLf(markup), &*page_); }

void CHTMLDlg::WriteObjectImage(const std::string& fileName, const PictureSaver& save) {
    // Without pictures, object images are skipped even with screenshots on; WriteImage then also
    // checks includeScreenshots_.
    if (pictures_) WriteImage(fileName, save);
}

void CHTMLDlg::WriteObjectTableHead(const std::string& caption, std::initializer_list<TableColumn> columns) {
    // Object tables are 633 wide, and their header row is closed here, whereas WriteTableHead
    // leaves it open.
    WriteTableHead(633, caption, columns);
    Write("</TR>\n");
}

void CHTMLDlg::WriteImage(const std::string& fileName, const PictureSaver& save) {
    if (!includeScreenshots_) return;
    // The saver gets the full path in the target folder, while the IMG tag gets LinkTarget of the
    // bare file name.
    switch (save(TargetPath() / fileName)) {
        case PictureResult::Saved: Write("<IMG SRC=\"" + LinkTarget(fileName) + "\"><BR><BR>\n"); return;
        // The page shows the catalogue line in the picture's place. No warning appears now: the
        // run's end lists the [W0875] text with that line stripped of its markup.
        case PictureResult::TooLarge:
            Write(LoadMessage(kPictureTooLarge));
            leftOutPictures_.push_back(FormatMessageId(kImageNotCreated, fileName) + "\n" + TooLargeReason());
            return;
        // A failed save is warned of at once and listed again at the run's end.
        case PictureResult::Failed:
            Warn(FormatMessageId(kImageNotCreated, fileName), kImageErrorCaption);
            leftOutPictures_.push_back(FormatMessageId(kImageNotCreated, fileName));
            return;
    }
}
