// SMURF object maps: per application named in the windows' SMURF data, a folder of that name
// holding TestObjects.xml with one test object per window that carries SMURF data.
#include <algorithm>
#include <memory>
#include <system_error>
#include <vector>

#include "conversion/framework/ScriptFile.h"
#include "conversion/xml/XMLConverter.h"
#include "model/ApplicationKav.h"
#include "model/PreOrder.h"
#include "model/ShellServices.h"
#include "model/WindowKav.h"
#include "model/WindowToolData.h"
#include "model/XMLElement.h"
#include "platform/MessageBuffer.h"
#include "platform/Paths.h"
#include "platform/TextUtil.h"

namespace {

// Message ids set for a folder that cannot be created and a map file that cannot be committed.
constexpr int kCannotCreateFolder = 44695;  // [W0695]
constexpr int kCannotOpenFile = 44791;      // [W0791]

// Each map file starts with this header. Test objects follow, and kFooter closes the root element
// before commit.
constexpr const char* kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
    "<TestObjects xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xsi:noNamespaceSchemaLocation=\"TestObjects.xsd\">\n";
constexpr const char* kFooter = "</TestObjects>\n";

// The SMURF values that the test object names itself; every other child is extra data.
bool IsOwnSmurfValue(const std::string& name) {
    return EqualsNoCase(name, "description") || EqualsNoCase(name, "application") || EqualsNoCase(name, "smurfType");
}

// One open file per folder. It stays unwritten until every window is done.
struct ObjectMap {
    std::string folderName;
    std::unique_ptr<ScriptFile> file;
};

}  // namespace

int CXMLConverter::ExportSmurfObjectMaps(const std::filesystem::path& baseFolder, int& count,
                                         const std::string& filter) {
    count = 0;
    // Without a current application, this succeeds with count 0.
    if (!CurrentApplication) return 1;
    // Keyed by the folder name: two applications whose names make the same folder share its
    // map rather than overwrite each other's.
    std::vector<ObjectMap> maps;
    for (CWindowKav* window : CurrentApplication->GetWindowList().Snapshot()) {
        // Only top-level windows with SMURF data start a map entry. Their descendants are written
        // by WriteSmurfTestObject.
        if (window->GetParent() || !IsSmurfData(window->GetToolData())) continue;
        const std::string application = window->GetSmurfValue("application");
        // Windows without an application name are skipped. A non-empty filter keeps only the exact
        // name.
        if (application.empty() || (!filter.empty() && application != filter)) continue;

        const std::string folderName = MakeSafeFileName(application);
        auto map = std::find_if(maps.begin(), maps.end(), [&](const ObjectMap& m) { return m.folderName == folderName; });
        if (map == maps.end()) {
            const std::filesystem::path folder = baseFolder / folderName;
            std::error_code error;
            std::filesystem::create_directories(folder, error);
            // The create_directories error is not checked on its own. is_directory decides, so a
            // folder that already exists passes.
            if (!std::filesystem::is_directory(folder, error)) {
                SetMessage(kCannotCreateFolder, folder.string());
                return 0;
            }
            auto file = std::make_unique<ScriptFile>(folder / "TestObjects.xml", ScriptEncoding::Utf8, LineEnd::Lf);
            file->Write(kHeader);
            maps.push_back({folderName, std::move(file)});
            // The iterator is taken again after push_back, which may move the vector's elements.
            map = maps.end() - 1;
        }
        // count adds up the test objects written, each window in a tree counting once.
        count += WriteSmurfTestObject(window, *map->file);
    }
    // Footers are written and files committed only after all windows. The first failed commit
    // returns 0 and leaves the later maps uncommitted.
    for (const ObjectMap& map : maps) {
        map.file->Write(kFooter);
        if (!map.file->Commit()) {
            SetMessage(kCannotOpenFile, map.file->Path().string());
            return 0;
        }
    }
    return 1;
}

int CXMLConverter::WriteSmurfTestObject(const CWindowKav* top, ScriptFile& file) {
    // Returns the number of test objects written, or 0 for a null window or one without SMURF
    // data.
    if (!top || !IsSmurfData(top->GetToolData())) return 0;
    const auto carriesData = [](const CWindowKav& child) { return IsSmurfData(child.GetToolData()); };
    // Pre-order from top, with carriesData choosing which descendants are taken. Parents come
    // before their children in the file.
    const std::vector<const CWindowKav*> windows = PreOrder(*top, carriesData);
    for (const CWindowKav* window : windows) {
        const CWindowKav* parent = window->GetParent();
        // document_ is reset for each window, so every test object is written as a text of its
        // own.
        document_.SetDocument();
        document_.AppendElement("testObject", "");
        document_.AppendChildElement("symbolicName", window->GetInternalID());
        document_.AppendChildElement("className", window->GetClass());
        // Root windows have no parentTestObject or parentID.
        if (parent) document_.AppendChildElement("parentTestObject", parent->GetInternalID());
        // The maps hold SMURF's data only: a UFT description beside it is UFT's.
        const CXMLElement* description = window->GetUftDescription();
        for (const CXMLElement* extra : window->GetToolData()->GetChildren())
            if (extra != description && !IsOwnSmurfValue(extra->GetName())) WriteSmurfElement(extra);

        document_.AppendChildElement("vornakData", "");
        // EnterChild makes the following elements children of vornakData. The second call nests
        // the bounds inside coordinates.
        document_.EnterChild();
        document_.AppendChildElement("name", window->GetName());
        document_.AppendChildElement("description", window->GetSmurfValue("description"));
        document_.AppendChildElement("smurfType", window->GetSmurfValue("smurfType"));
        document_.AppendChildElement("vornakType", std::to_string(window->GetType()));
        if (parent) document_.AppendChildElement("parentID", parent->GetInternalID());
        document_.AppendChildElement("application", window->GetSmurfValue("application"));
        document_.AppendChildElement("coordinates", "");
        document_.EnterChild();
        const WindowRect& rect = window->GetRect();
        document_.AppendChildElement("xMin", std::to_string(rect.left));
        document_.AppendChildElement("xMax", std::to_string(rect.right));
        document_.AppendChildElement("yMin", std::to_string(rect.top));
        document_.AppendChildElement("yMax", std::to_string(rect.bottom));
        file.Write(document_.GetDocumentText());
        // Resetting again leaves document_ empty for whatever uses it next.
        document_.SetDocument();
    }
    return static_cast<int>(windows.size());
}

int CXMLConverter::WriteSmurfElement(const CXMLElement* element) {
    if (!element) return 0;
    // Copies the element with its subtree into document_. A null element gives 0.
    AppendElementTree(*element, false, TreeText::LeafTextsOnly);
    return 1;
}
