// The Ranorex object repository: the windows of the project as app folders, folders and items,
// each found by the RanoreXPath of its tag.
#include "conversion/framework/ScriptFile.h"
#include "conversion/ranorex/RanorexEventParser.h"
#include "conversion/ranorex/RanorexNames.h"
#include "conversion/xml/XMLConverter.h"
#include "model/ApplicationKav.h"
#include "model/PreOrder.h"
#include "model/ShellServices.h"
#include "model/WindowKav.h"
#include "model/WindowList.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"

namespace {

constexpr int kCannotCreateFile = 45178;
constexpr const char* kSearchTimeout = "30000ms";

// A window-like frame, 16 by 16 pixels.
constexpr const char* kFolderIcon =
    "iVBORw0KGgoAAAANSUhEUgAAABAAAAAQCAYAAAAf8/9hAAAAKklEQVR42mPQcOv5TwlmABFRTZfIwtQzgGIvfP36iyw8asCoAYPMAEow"
    "AA2MM6JPbJXOAAAAAElFTkSuQmCC";

// The three parts of a window's tag as SplitTag gives them; a part it does not find stays empty.
struct RanorexData {
    std::string path;
    std::string capability;
    std::string capabilityList;
};

RanorexData DataOf(const CWindowKav& window) {
    RanorexData data;
    CRanorexEventParser::SplitTag(window.GetTag(), data.path, data.capability, data.capabilityList);
    return data;
}

// A path below the folder's base path is written relative to it.
std::string RelativePath(const std::string& path, const std::string& basePath) {
    if (basePath.empty() || path.size() <= basePath.size() + 1 || !path.starts_with(basePath) ||
        path[basePath.size()] != '/')
        return path;
    return path.substr(basePath.size() + 1);
}

// Windows that Ranorex cannot address are written neither as items nor as folders.
bool IsAddressable(const CWindowKav& window) {
    // One parser, built on the first call, serves every window, and it is asked with context 1
    // only.
    static CRanorexEventParser parser;
    return !parser.IsWindowUnsupported(&window, 1);
}

// The attributes of an app folder or a folder, on the document's current child.
void SetFolderAttributes(CXMLInterface& document, const CWindowKav& window, const RanorexData& data) {
    // Must follow the AppendChildElement of the folder it describes.
    document.SetChildAttribute("name", window.GetName());
    document.SetChildAttribute("id", MakeRanorexId(window.GetInternalID()));
    document.SetChildAttribute("searchtimeout", kSearchTimeout);
    document.SetChildAttribute("capname", data.capability);
    document.SetChildAttribute("addcaps", data.capabilityList);
    document.SetChildAttribute("isrooted", "True");
    document.SetChildAttribute("usecache", "True");
}

}  // namespace

// Builds the repository in document_: a root folder holding one app folder per top-level
// addressable window, with that window's tree inside it. The result is then written after an XML
// declaration. document_ is reset before and after, so it holds nothing between exports. Returns
// 1, or Fail's result when the file does not commit.
int CXMLConverter::ExportRanorexRepository(const std::filesystem::path& path, const std::filesystem::path& resourceFolder,
                                           const std::string& name) {
    const std::string identifier = MakeCSharpIdentifier(name);
    const std::string repositoryId = MakeRanorexId(name);
    document_.SetDocument();
    document_.AppendElement("repository", "");
    document_.SetAttribute("name", name + "_Repository");
    document_.SetAttribute("id", repositoryId);
    document_.SetAttribute("rxversion", "3.3.2.19144");
    document_.AppendChildElement("codegen", "");
    document_.SetChildAttribute("classname", identifier + "_Repository");
    document_.SetChildAttribute("namespace", identifier);
    document_.SetChildAttribute("resourcebasedir", resourceFolder.string());
    document_.AppendChildElement("rootfolder", "");
    // The recordings name the root folder by the repository's id.
    for (const auto& [attribute, value] : {std::pair<const char*, std::string>{"name", "Root"},
                                           {"id", repositoryId},
                                           {"searchtimeout", kSearchTimeout},
                                           {"capname", "unknown"},
                                           {"isrooted", "True"},
                                           {"usecache", "True"}})
        document_.SetChildAttribute(attribute, value);
    document_.EnterChild();
    for (const CWindowKav* window : CurrentApplication->GetWindowList().Snapshot()) {
        // Child windows are written through their top-level window in WriteRanorexFolder.
        if (window->GetParent() || !IsAddressable(*window)) continue;
        const RanorexData data = DataOf(*window);
        document_.AppendChildElement("appfolder", "");
        SetFolderAttributes(document_, *window, data);
        document_.EnterChild();
        // The app folder's basepath and icon follow its contents; the paths of its children are
        // relative to data.path.
        WriteRanorexFolder(*window, data.path);
        document_.AppendChildElement("basepath", data.path);
        document_.AppendChildElement("icon", kFolderIcon);
        document_.LeaveElement();
    }
    // Closes the root folder, so basepath and variables belong to the repository element.
    document_.LeaveElement();
    document_.AppendChildElement("basepath", "");
    document_.AppendChildElement("variables", "");

    ScriptFile file(path, ScriptEncoding::Utf8, LineEnd::CrLf);
    file.WriteLine("<?xml version=\"1.0\" encoding=\"utf-8\" ?>");
    file.Write(document_.GetDocumentText());
    document_.SetDocument();
    return file.Commit() || Fail(kCannotCreateFile, path.string());
}

// Windows without children become items, with paths relative to the innermost open folder; windows
// with children become folders that are entered in turn. folders holds the open folders' full
// paths, starting with the top window's. An unaddressable window is skipped together with its
// descendants. For example, under "/form[@a]", a panel "/form[@a]/panel[@b]" becomes a folder with
// basepath "panel[@b]", and its button "/form[@a]/panel[@b]/button[@c]" becomes the item
// "button[@c]".
void CXMLConverter::WriteRanorexFolder(const CWindowKav& window, const std::string& path) {
    // The path of each open folder, and the path relative to the folder it stands in.
    struct Folder {
        std::string path;
        std::string relative;
    };
    std::vector<Folder> folders;
    const auto enter = [&](const CWindowKav& each) {
        if (&each == &window) {
            folders.push_back({path, {}});
            return Visit::Children;
        }
        if (!IsAddressable(each)) return Visit::NoChildren;
        RanorexData data = DataOf(each);
        std::string relative = RelativePath(data.path, folders.back().path);
        if (each.GetChildren().empty()) {
            WriteRanorexItem(each.GetName(), MakeRanorexId(each.GetInternalID()), relative, data.capability,
                             data.capabilityList);
            // The part items of input fields and up-down controls sit beside the window's own
            // item.
            WriteRanorexSpecialItems(each, relative);
            return Visit::NoChildren;
        }
        document_.AppendChildElement("folder", "");
        SetFolderAttributes(document_, each, data);
        document_.EnterChild();
        folders.push_back({std::move(data.path), std::move(relative)});
        return Visit::Children;
    };
    const auto leave = [&](const CWindowKav& each) {
        const Folder folder = std::move(folders.back());
        folders.pop_back();
        // The top window wrote no element, so for it only its entry in folders is removed.
        if (&each == &window) return true;
        // The basepath comes after the folder's contents. The folder's part items then follow it
        // in the enclosing folder, relative to that folder.
        document_.AppendChildElement("basepath", folder.relative);
        document_.LeaveElement();
        WriteRanorexSpecialItems(each, folder.relative);
        return true;
    };
    VisitHierarchy(window, enter, leave);
}

void CXMLConverter::WriteRanorexItem(const std::string& name, const std::string& id, const std::string& path,
                                     const std::string& capability, const std::string& capabilityList) {
    document_.AppendChildElement("item", path);
    document_.SetChildAttribute("name", name);
    document_.SetChildAttribute("id", id);
    document_.SetChildAttribute("searchtimeout", kSearchTimeout);
    document_.SetChildAttribute("capname", capability);
    document_.SetChildAttribute("addcaps", capabilityList);
}

// Adds items for parts below a window: the text of an input field, and the More and Less buttons
// of a msctls_updown32 control, whose class is compared in any case. Each id is the window's id
// plus a suffix, so it differs from the window's own item id.
void CXMLConverter::WriteRanorexSpecialItems(const CWindowKav& window, const std::string& path) {
    const std::string id = window.GetInternalID();
    if (window.GetType() == kWndInputField) {
        WriteRanorexItem(window.GetName() + "_TextField", MakeRanorexId(id + "text"), path + "/text", "text",
                         "text,nativewindow");
    } else if (EqualsNoCase(window.GetClass(), "msctls_updown32")) {
        WriteRanorexItem(window.GetName() + "_More", MakeRanorexId(id + "Bmore"),
                         path + "/button[@accessiblename='More']", "button", "button,nativewindow");
        WriteRanorexItem(window.GetName() + "_Less", MakeRanorexId(id + "Bless"),
                         path + "/button[@accessiblename='Less']", "button", "button,nativewindow");
    }
}
