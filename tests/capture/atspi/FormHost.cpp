// A program under capture: a scrolled form of rows of a label, a field and a button, as many rows
// as the first argument says (100 without one). With "filler" its top window tells the
// accessibility bus that it is a filler, as a Qt program's main window does.
#include <dlfcn.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The toolkit's accessibility calls, from the libraries the toolkit loaded (their headers are
// not needed for two calls).
void TellTheBusItIsAFiller(wxWindow* window) {
    constexpr int kAtkRoleFiller = 20;
    using GetAccessible = void* (*)(void*);
    using SetRole = void (*)(void*, int);
    const auto getAccessible = reinterpret_cast<GetAccessible>(dlsym(RTLD_DEFAULT, "gtk_widget_get_accessible"));
    const auto setRole = reinterpret_cast<SetRole>(dlsym(RTLD_DEFAULT, "atk_object_set_role"));
    if (getAccessible && setRole) setRole(getAccessible(window->GetHandle()), kAtkRoleFiller);
}

}  // namespace

class FormHostApp : public wxApp {
public:
    bool OnInit() override {
        long rows = 100;
        bool filler = false;
        for (int i = 1; i < argc; ++i) {
            if (argv[i] == "filler") filler = true;
            else argv[i].ToLong(&rows);
        }
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Form Host", wxPoint(0, 0), wxSize(400, 300));
        auto* form = new wxScrolledWindow(frame);
        auto* grid = new wxFlexGridSizer(3);
        for (long row = 0; row < rows; ++row) {
            grid->Add(new wxStaticText(form, wxID_ANY, wxString::Format("Field %ld", row)));
            grid->Add(new wxTextCtrl(form, wxID_ANY));
            grid->Add(new wxButton(form, wxID_ANY, wxString::Format("Check %ld", row)));
        }
        form->SetSizer(grid);
        form->SetScrollRate(10, 10);
        if (filler) TellTheBusItIsAFiller(frame);
        frame->Show();
        return true;
    }
};

wxIMPLEMENT_APP(FormHostApp);
