/*
 * Lets the user pick one of the tools whose converters generate tags, plus a preference between
 * numeric ID and caption, and then generates tags for one window or for the whole project. Execute
 * stores the window and runs the dialog modally. OnOK saves the preference in the object and calls
 * GenerateTags with the chosen tool. The preference survives between runs, so a later Execute
 * shows the last choice. A success message appears only when the generator returns 1; on any other
 * result the dialog still closes without a message of its own.
 */
#include "editors/windows/TagGenerationDlg.h"

#include <algorithm>

#include "conversion/framework/OutputFormats.h"
#include "conversion/framework/TagGeneration.h"
#include "model/ApplicationKav.h"
#include "model/DisplayTexts.h"
#include "platform/Interaction.h"
#include "resources/MessageCatalogue.h"
#include "shell/EditorHost.h"

namespace {

constexpr int kGenerationSuccessful = 42011;
constexpr int kCaptionTagGenerator = 47154;

// The tools whose converters generate tags, and the one chosen for a project of another format.
constexpr int kTagTools[] = {kFormatWinRunner, kFormatSilkTest, kFormatTestPartner, kFormatUft, kFormatRanorex};
constexpr int kDefaultTagTool = kFormatWinRunner;

// Radio order gives the preference values: index 0 is numeric ID, index 1 is caption.
const std::vector<int> kPreferenceGroup = {kTagPreferNumericId, kTagPreferCaption};

// The tool of that display name, or 0.
int TagToolCode(const std::string& name) {
    // The lookup is by display name over the tag tools only, so a text matching none of them gives
    // 0.
    for (int format : kTagTools)
        if (GetConverterName(format) == name) return format;
    return 0;
}

}  // namespace

CTagGenerationDlg::CTagGenerationDlg(EditorHost& host, CApplicationKav& project, const ConverterTable& table)
    : EditorDialog(host, kResourceId), project_(project), table_(table) {
    AddControl(kTagTool);
    AddControl(kTagPreferNumericId, "Numeric ID");
    AddControl(kTagPreferCaption, "Caption");
}

int CTagGenerationDlg::Execute(CWindowKav* window) {
    window_ = window;
    return Host().RunModal(*this) == kIdOk ? 1 : 0;
}

// Returns GenerateWindowTags' result unchanged.
int CTagGenerationDlg::GenerateTags(int format, CWindowKav* window) {
    return GenerateWindowTags(project_, format, window, preference_, table_);
}

void CTagGenerationDlg::OnInitDialog() {
    SetTitle("Tag Generation", false);
    std::vector<std::string> names;
    for (int format : kTagTools) names.push_back(GetConverterName(format));
    SetSortedItems(kTagTool, std::move(names));
    // The project's own output format is preselected when it is one of the tag tools; otherwise
    // the default tool is.
    const bool projectTool = std::ranges::find(kTagTools, project_.GetOutputFormat()) != std::end(kTagTools);
    SetText(kTagTool, GetConverterName(projectTool ? project_.GetOutputFormat() : kDefaultTagTool));
    CheckRadio(kPreferenceGroup, preference_);
}

bool CTagGenerationDlg::OnOK() {
    // With no radio checked, CheckedRadio's -1 is raised to 0, so the preference falls back to
    // numeric ID.
    preference_ = std::max(CheckedRadio(kPreferenceGroup), 0);
    // A tool code of 0 skips generation entirely; any other result than 1 leaves its message
    // unshown here.
    if (const int format = TagToolCode(GetText(kTagTool)); format && GenerateTags(format, window_) == 1)
        GetInteraction().ShowMessage({LoadMessage(kGenerationSuccessful), LoadMessage(kCaptionTagGenerator),
                                      MessageButtons::Ok, MessageIcon::Information});
    return true;
}
