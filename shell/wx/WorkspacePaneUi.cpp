/*
 * Keeps two process-wide registries: one page factory per workspace page, and one pane factory.
 * Other modules fill them before the frame asks for its pane. MakeWorkspacePane calls the
 * installed pane factory, or builds a plain pane when there is none. The constructor builds the
 * pages in kPages order, lets each page's factory fill its page, and then adds the page to the
 * sheet. A factory installed after a pane is built does not reach that pane.
 */
#include "shell/wx/WorkspacePaneUi.h"

#include <algorithm>
#include <map>

#include <wx/sizer.h>

#include "resources/MessageCatalogue.h"
#include "shell/wx/ProductArt.h"

namespace {

std::map<WorkspacePageIndex, PageFactory>& PageFactories() {
    // A function-local static is built on first use, so an install made during another translation
    // unit's start-up does not depend on static initialization order.
    static std::map<WorkspacePageIndex, PageFactory> factories;
    return factories;
}

WorkspacePaneFactory& PaneFactory() {
    static WorkspacePaneFactory factory;
    return factory;
}

// The pages in tab order with their titles' ids.
constexpr struct {
    WorkspacePageIndex index;
    int titleId;
} kPages[] = {{WorkspacePageIndex::Tasks, 49323},
              {WorkspacePageIndex::Requirements, 49324},
              {WorkspacePageIndex::Windows, 49325},
              {WorkspacePageIndex::TestData, 49326}};

// The pane's size at the frame's first start, unless its tabs need more width.
constexpr int kDefaultWidth = 240;
constexpr int kDefaultHeight = 480;

}  // namespace

// Installing a second factory for the same page replaces the first.
void InstallPageFactory(WorkspacePageIndex index, PageFactory factory) { PageFactories()[index] = std::move(factory); }

void InstallWorkspacePane(WorkspacePaneFactory factory) { PaneFactory() = std::move(factory); }

WorkspacePaneUi* MakeWorkspacePane(wxWindow* parent, CMainFrame& mainFrame) {
    return PaneFactory() ? PaneFactory()(parent, mainFrame) : new WorkspacePaneUi(parent, mainFrame);
}

WorkspacePaneUi::WorkspacePaneUi(wxWindow* parent, CMainFrame& mainFrame) : wxPanel(parent, wxID_ANY) {
    sheet_ = new CXPropertySheetUi(this, kSheetId);
    auto* layout = new wxBoxSizer(wxVERTICAL);
    layout->Add(sheet_, 1, wxEXPAND);
    SetSizer(layout);
    for (const auto& entry : kPages) {
        auto* page = new CXPropertyPageUi(sheet_, wxString::FromUTF8(LoadMessage(entry.titleId)));
        page->SetFitChild(true);
        // pages_ is indexed by the page's enum value, not by its place in kPages.
        pages_[static_cast<int>(entry.index)] = page;
        const auto factory = PageFactories().find(entry.index);
        // An empty std::function counts as no factory, and the page stays blank.
        if (factory != PageFactories().end() && factory->second) factory->second(*page, mainFrame);
        // The page's enum value travels with the tab as its item data.
        sheet_->AddPage(page, PageIcon(entry.index), static_cast<std::uintptr_t>(entry.index));
    }
    sheet_->SetCurSel(0);
}

wxSize WorkspacePaneUi::GetDefaultSize() const {
    // Tabs that need 300 pixels give a width of 300; tabs that need 180 give the default of 240.
    return {std::max(kDefaultWidth, sheet_->GetStrip().GetNeededWidth()), kDefaultHeight};
}

void WorkspacePaneUi::SelectPage(WorkspacePageIndex index) { sheet_->SetCurSel(static_cast<int>(index)); }

WorkspacePageIndex WorkspacePaneUi::GetShownPage() const {
    return static_cast<WorkspacePageIndex>(sheet_->GetStrip().GetCurSel());
}
