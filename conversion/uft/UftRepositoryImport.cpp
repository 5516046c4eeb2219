// Importing UFT's object repositories into the project, and the identification settings that
// make UFT record what the import needs: each object's position and size.
#include <algorithm>
#include <array>
#include <string_view>

#include "conversion/framework/OutputFormats.h"
#include "conversion/framework/RepositoryImport.h"
#include "conversion/uft/QTP.h"
#include "conversion/uft/UftClassTable.h"
#include "conversion/uft/UftDescription.h"
#include "model/ApplicationKav.h"
#include "model/ShellServices.h"
#include "model/WindowKav.h"
#include "model/WindowList.h"
#include "model/XMLElement.h"
#include "platform/MessageBuffer.h"
#include "platform/MessageLog.h"
#include "platform/Progress.h"
#include "platform/TextUtil.h"

namespace {

// Message identifiers. FormatMessageId and Fail take each one with the values its text needs: an
// object name, a path, a count or an environment name.
constexpr int kCouldNotExportAsXml = 44880;
constexpr int kNoIdentificationSettings = 45181;
constexpr int kNoSizeInformation = 45187;
constexpr int kSiebelUnchangeable = 45194;
constexpr int kSettingsConfigured = 42003;
constexpr int kObjectsImported = 42033;
constexpr int kSettingsReset = 42034;
constexpr int kConfiguringEnvironment = 49335;

// These are environment names as the class table holds them. An object whose class is not in the
// table counts as Standard Windows, and ConfigureIdentification always handles Standard Windows
// first.
constexpr const char* kStandardWindows = "Standard Windows";
constexpr const char* kSapWindows = "SAP Windows";

// The properties both jobs handle, in this order.
constexpr std::array<const char*, 6> kGeometryProperties = {"x", "abs_x", "y", "abs_y", "width", "height"};

// The XML form's path: the file name's extension replaced by ".xml", or ".xml" appended. A
// period in a folder name is no extension.
std::string RepositoryXmlPath(const std::string& path) {
    const size_t nameStart = path.find_last_of("/\\");
    const size_t period = path.rfind('.');
    // For example "/a.b/repo" has its last period before the last separator and becomes
    // "/a.b/repo.xml", while "/a.b/repo.tsr" also becomes "/a.b/repo.xml".
    if (period == std::string::npos || (nameStart != std::string::npos && period < nameStart)) return path + ".xml";
    return path.substr(0, period) + ".xml";
}

// Looks in the description itself, so that Position can tell whether a property is present at all,
// apart from the number it parses to.
bool HasProperty(const CWindowKav& window, const char* property) {
    CXMLElement* description = window.GetUftDescription();
    return description && description->FindByAttribute(uft::kProperty, "Name", property);
}

// The number the property holds; taken out of the description, as the rectangle holds it now.
int TakeProperty(CWindowKav& window, const char* property) {
    const int value = ParseLeadingInt(window.GetQtpPropertyValue(property));
    window.RemoveQtpProperty(property);
    return value;
}

// One direction of the rectangle: the relative property, else the absolute one.
struct Axis {
    const char* relative;
    const char* absolute;
    // The parent's left or top edge, subtracted from a relative value when the object is placed
    // relative to its parent.
    int parentEdge;
    // The absolute position of the last SAP window, to which the SAP objects after it are
    // relative.
    int* sapBase;
};

// One instance serves a whole import. sapBaseX_ and sapBaseY_ carry the last SAP window's absolute
// position to the objects prepared after it, so the order in which objects reach Prepare decides
// their SAP offsets.
class UftCompletion : public RepositoryCompletion {
public:
    explicit UftCompletion(MessageLog* log) : log_(log) {}

    bool Prepare(CWindowKav& window) override {
        const CXMLElement* description = window.GetUftDescription();
        const std::string name = description ? description->GetAttributeValue("Name") : std::string();
        const std::string className = description ? description->GetAttributeValue("Class") : std::string();
        const CQTPWndType* entry = FindClassEntry(className);
        const std::string environment = entry ? entry->environment : kStandardWindows;

        // The caption is the first non-empty value of text, innertext, label and the description's
        // Name. When all are empty, the window keeps the caption it has.
        std::string caption = window.GetQtpPropertyValue("text");
        for (const char* property : {"innertext", "label"})
            if (caption.empty()) caption = window.GetQtpPropertyValue(property);
        if (caption.empty()) caption = name;
        if (!caption.empty()) window.SetCaption(caption);

        const CWindowKav* parent = window.GetParent();
        // A parent whose "is owned window" value is "-1" does not make relative positions
        // parent-relative; any other value does.
        const bool relativeToParent = parent && parent->GetQtpPropertyValue("is owned window") != "-1";
        const WindowRect parentRect = parent ? parent->GetRect() : WindowRect{};
        int left = Position(window, {"x", "abs_x", parentRect.left, &sapBaseX_}, relativeToParent, environment, className);
        int top = Position(window, {"y", "abs_y", parentRect.top, &sapBaseY_}, relativeToParent, environment, className);
        // Position still runs for a top-level object, so its geometry properties leave the
        // description and a SAP window still sets the base. The object itself is placed at 0,0.
        if (!parent) left = top = 0;
        const int width = TakeProperty(window, "width");
        const int height = TakeProperty(window, "height");

        // An object with neither width nor height is dropped with a logged message, except menus
        // and SAPGuiSession objects. Width 0 with height 20 still passes.
        if (width == 0 && height == 0 && window.GetType() != kWndMenu && className != "SAPGuiSession") {
            if (log_) log_->AddMessage(FormatMessageId(kNoSizeInformation, name));
            return false;
        }
        // Negative positions are clamped to 0 while the size is kept: left -5 with width 100 gives
        // the span 0 to 100.
        window.SetRect({std::max(left, 0), std::max(top, 0), std::max(left, 0) + width, std::max(top, 0) + height});
        window.SetImportTool(kFormatUft);
        return true;
    }

    void Complete(CWindowKav& window) override {
        const CXMLElement* description = window.GetUftDescription();
        const std::string name = description ? description->GetAttributeValue("Name") : std::string();
        // With no description, the valid name is made from an empty name.
        window.SetName(CurrentApplication->MakeValidObjectName(name, kKindWindow, window.GetType()));
    }

    // Only a WinObject whose regexpwndclass is Button is changed to a group box. The caller goes
    // on with the pointer returned, which in that case is what ChangeType gives back.
    CWindowKav* Joined(CWindowKav& window) override {
        const CXMLElement* description = window.GetUftDescription();
        if (!description || description->GetAttributeValue("Class") != "WinObject" ||
            window.GetQtpPropertyValue("regexpwndclass") != "Button")
            return &window;
        return CurrentApplication->GetWindowList().ChangeType(&window, kWndGroupBox);
    }

    std::string SuccessLine(int count) const override { return FormatMessageId(kObjectsImported, count); }

private:
    // The position along one axis; both properties leave the description.
    static int Position(CWindowKav& window, const Axis& axis, bool relativeToParent, const std::string& environment,
                        const std::string& className) {
        // Both properties are taken before any return, so neither stays in the description
        // whichever branch decides.
        const bool hasRelative = HasProperty(window, axis.relative);
        const bool hasAbsolute = HasProperty(window, axis.absolute);
        int relative = TakeProperty(window, axis.relative);
        int absolute = TakeProperty(window, axis.absolute);
        // A relative value wins: x 150 under a parent whose left edge is 100 gives 50 when
        // relative to the parent, else 150.
        if (hasRelative) return relativeToParent ? relative - axis.parentEdge : relative;
        if (!hasAbsolute) return 0;
        // In SAP Windows, an SAPGuiWindow stores its absolute value as the base and sits at 0. Any
        // other SAP object is placed at absolute minus that base, so abs_x 340 after a window at
        // 300 gives 40.
        if (environment == kSapWindows) {
            if (className != "SAPGuiWindow") return absolute - *axis.sapBase;
            *axis.sapBase = absolute;
            return 0;
        }
        if (environment == "Web" && className == "Page") return 0;
        return absolute;
    }

    MessageLog* log_;
    int sapBaseX_ = 0;
    int sapBaseY_ = 0;
};

template <class Job>
int RunOnUftConverter(MessageLog& log, Job job) {
    // Each job gets a new converter whose progress reports reach the given log through the
    // forwarding observer.
    Progress progress;
    ProgressLogForwarding forwarding(log);
    progress.AddObserver(&forwarding);
    CQTP converter(0, &progress);
    return job(converter);
}

}  // namespace

int RunUftRepositoryImport(const std::string& path, MessageLog& log) {
    return RunOnUftConverter(log, [&](CQTP& converter) { return converter.ImportRepository(path); });
}

int RunUftIdentificationSettings(int reset, MessageLog& log) {
    return RunOnUftConverter(log, [&](CQTP& converter) { return converter.ConfigureIdentification(reset); });
}

int CQTP::ImportRepository(std::string path) {
    if (!ConnectRepositoryUtil()) return 0;
    const std::string xmlPath = RepositoryXmlPath(path);
    bool text = false;
    // The export must succeed and also report text output; either failure is reported with the
    // source path.
    if (!automation_->ConvertTsrToXml(path, xmlPath, text).ok || !text) return Fail(kCouldNotExportAsXml, path);
    MessageLog* log = log_ ? &log_->Log() : nullptr;
    UftCompletion completion(log);
    return RunRepositoryImport(kFormatUft, xmlPath, log, completion);
}

// With reset 0, the geometry properties are added to the identifying properties of each matching
// class in each configured environment; otherwise they are removed. Any failed automation call
// ends the job with 0.
int CQTP::ConfigureIdentification(int reset) {
    CloseUftWhenDone();
    if (!LaunchUft()) return 0;
    bool found = false;
    if (!Called(automation_->OpenIdentificationSettings(found))) return 0;
    if (!found) return Fail(kNoIdentificationSettings);
    std::vector<UftEnvironment> loaded;
    if (!Called(automation_->GetEnvironments(loaded))) return 0;

    // Standard Windows comes first, followed by each environment whose status is "Active".
    std::vector<std::string> environments = {kStandardWindows};
    for (const UftEnvironment& environment : loaded)
        if (environment.status == "Active") environments.push_back(environment.name);
    for (const std::string& environment : environments) {
        // Siebel classes are left as they are, and only a message is logged.
        if (environment == "Siebel") {
            Log(FormatMessageId(kSiebelUnchangeable));
            continue;
        }
        Log(FormatMessageId(kConfiguringEnvironment, environment));
        for (const CQTPWndType& entry : GetUftClassTable()) {
            // Class table entries are matched through their tool environment name. Classes for
            // which HasIdentifiedClass finds nothing are skipped.
            if (GetToolEnvironmentName(entry.environment) != environment) continue;
            if (!Called(automation_->HasIdentifiedClass(entry.className, found))) return 0;
            if (!found) continue;
            for (const std::string_view property : kGeometryProperties) {
                const std::string name(property);
                // An index of -1 means the property was not found, and then nothing is added or
                // removed.
                long index = -1;
                if (!reset) {
                    // SAP's windows are placed by their absolute position alone.
                    if (entry.environment == kSapWindows && (name == "x" || name == "y")) continue;
                    if (!Called(automation_->FindOfferedProperty(entry.className, name, index))) return 0;
                    if (index != -1 && !Called(automation_->AddIdentifyingProperty(entry.className, name))) return 0;
                } else {
                    if (!Called(automation_->FindIdentifyingProperty(entry.className, name, index))) return 0;
                    if (index != -1 && !Called(automation_->RemoveIdentifyingProperty(entry.className, index))) return 0;
                }
            }
        }
    }
    Log(FormatMessageId(reset ? kSettingsReset : kSettingsConfigured));
    return 1;
}
