/*
 * Adapts the toolkit's printout to a PagePrinter callback. OnPreparePrinting calls it with page 0
 * to count the pages, and OnPrintPage calls it with the page to print. Both first scale the device
 * context so that a unit is a point. PrintPages and ShowPrintPreview start from the program's
 * chosen print data.
 */
#include "views/print/ViewPrintoutUi.h"

#include "shell/wx/PrintSetupUi.h"
#include "views/drawing/WxSurface.h"
#include "views/print/PrintPage.h"

ViewPrintoutUi::ViewPrintoutUi(const std::string& title, wxWindow& window, PagePrinter printPage)
    : wxPrintout(wxString::FromUTF8(title)), window_(window), printPage_(std::move(printPage)) {}

// The page's pixel size and the printer's resolution give the rectangle in points, and the context
// is scaled to fit that size.
ViewRect ViewPrintoutUi::PreparePage() {
    int pixelsX = 0, pixelsY = 0, ppiX = 0, ppiY = 0;
    GetPageSizePixels(&pixelsX, &pixelsY);
    GetPPIPrinter(&ppiX, &ppiY);
    const ViewRect page = PageRectInPoints(pixelsX, pixelsY, ppiX, ppiY);
    FitThisSizeToPage(wxSize(page.Width(), page.Height()));
    return page;
}

void ViewPrintoutUi::OnPreparePrinting() {
    wxDC* dc = GetDC();
    // Without a context the page count keeps its default of 1.
    if (!dc) return;
    const ViewRect page = PreparePage();
    WxSurface surface(*dc, window_, WxSurface::Controls::ThroughBitmaps);
    pages_ = printPage_(surface, page, 0);
}

void ViewPrintoutUi::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
    *minPage = *pageFrom = 1;
    *maxPage = *pageTo = pages_;
}

bool ViewPrintoutUi::OnPrintPage(int page) {
    wxDC* dc = GetDC();
    if (!dc) return false;
    const ViewRect rect = PreparePage();
    WxSurface surface(*dc, window_, WxSurface::Controls::ThroughBitmaps);
    printPage_(surface, rect, page);
    return true;
}

void PrintPages(wxWindow* parent, const std::string& title, wxWindow& window, const ViewPrintoutUi::PagePrinter& printPage,
                bool prompt) {
    // A copy, so that ChosenPrintData changes only when the dialog's choice is accepted.
    wxPrintDialogData setup(ChosenPrintData());
    wxPrinter printer(&setup);
    ViewPrintoutUi printout(title, window, printPage);
    // The printer and paper chosen in the print dialog become the defaults, as Print Setup's do.
    if (printer.Print(parent, &printout, prompt) && prompt)
        ChosenPrintData() = printer.GetPrintDialogData().GetPrintData();
}

void ShowPrintPreview(wxWindow* parent, const std::string& title, wxWindow& window,
                      const ViewPrintoutUi::PagePrinter& printPage) {
    wxPrintDialogData setup(ChosenPrintData());
    // The first printout is shown and the second is used to print from the preview; the preview
    // deletes both, also when it is deleted below.
    auto* preview = new wxPrintPreview(new ViewPrintoutUi(title, window, printPage),
                                       new ViewPrintoutUi(title, window, printPage), &setup);
    if (!preview->IsOk()) {
        delete preview;
        return;
    }
    // The frame is shown without a modal loop, so the call returns while the preview stays open.
    auto* frame = new wxPreviewFrame(preview, wxGetTopLevelParent(parent), wxString::FromUTF8(title));
    frame->Initialize();
    frame->Show();
}
