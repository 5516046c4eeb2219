#pragma once
// The name of an attribute that a reader asks for. The names the program's files use are known:
// a name written in the code finds its place among them when it is compiled, and the attributes
// of each starting element are filed under those places as expat lists them, so that asking for
// a known name costs no hash and at most one comparison. Any other name is compared with each
// attribute. Names compare without regard to the case of ASCII letters.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace attribute_names {

inline constexpr std::string_view kKnown[] = {
    "ActionID",   "AllowNewParameters", "BBDapiID",     "BBName",        "BaseStepID",   "BaseType",
    "Caption",    "Class",              "Cmds",         "Comment",       "Config",       "Criticality",
    "DataSetID",  "DataSource",         "DefRange",     "Default",       "DefaultValue", "Delay",
    "Depth",      "Descr",              "DestStepID",   "DestWndID",     "DocPath",      "EffectID",
    "ErrorCase",  "ErrorCode",          "ErrorMessage", "Event",         "ExStyle",      "ExeDir",
    "ExeParams",  "ExePath",            "Extra1",       "FieldID",       "FileID",       "FixedValue",
    "Format",     "GuiID",              "HelpText",     "Hierarchy",     "HtmlPath",     "ID",
    "ImportTool", "Input",              "Instruction",  "Keyboard",      "LoopCount",    "LoopMode",
    "LoopSetID",  "MainWndID",          "MasterProjectID", "Max",        "Method",       "Min",
    "Name",       "NumID",              "OldTaskMode",  "OptimizeWait",  "Optional",     "OutputFormat",
    "OwnScript",  "PageWndID",          "ParentID",     "Path",          "Pay",          "PosB",
    "PosL",       "PosR",               "PosT",         "PostCnd",       "PreCnd",       "PreDef",
    "Priority",   "ProcessID",          "QuVornakTask", "Rate",          "ReadOnly",     "ReqID",
    "RestoreFromFile", "Result",        "ResultValue",  "RootPath",      "SaveDistributed", "ScriptPath",
    "Since",      "Source",             "StartID",      "StartWndID",    "StepID",       "Style",
    "SubTaskID",  "SumTC",              "TC_No",        "TabNr",         "Tag",          "TaskID",
    "TestGoal",   "TestLevel",          "TestType",     "Tester",        "Text",         "Timeout",
    "Title",      "TransID",            "Type",         "Valid",         "Value",        "Version",
    "VornakPath", "WebTest",            "WinRunnerVariables", "WndID",   "addcaps",      "capname",
    "document",   "test_category",      "user_defined_id",
};
inline constexpr std::size_t kKnownCount = std::size(kKnown);
inline constexpr int kUnknown = -1;

constexpr bool EqualsAsciiNoCase(std::string_view written, std::string_view asked) {
    if (written.size() != asked.size()) return false;
    for (std::size_t i = 0; i < asked.size(); ++i) {
        char a = written[i];
        char b = asked[i];
        if (a == b) continue;
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a + 32);
        if (b >= 'A' && b <= 'Z') b = static_cast<char>(b + 32);
        if (a != b) return false;
    }
    return true;
}

constexpr int CompiledPlace(std::string_view name) {
    for (std::size_t i = 0; i < kKnownCount; ++i)
        if (EqualsAsciiNoCase(kKnown[i], name)) return static_cast<int>(i);
    return kUnknown;
}

// The place of a name met at run time (an attribute of the file, a name the code computed).
int PlaceOf(std::string_view name);

}  // namespace attribute_names

class AttributeName {
public:
    template <std::size_t N>
    consteval AttributeName(const char (&text)[N])
        : text_(text), size_(N - 1), place_(attribute_names::CompiledPlace(std::string_view(text, N - 1))) {}
    AttributeName(std::string_view text)
        : text_(text.data()), size_(static_cast<std::uint32_t>(text.size())), place_(attribute_names::PlaceOf(text)) {}
    AttributeName(const std::string& text) : AttributeName(std::string_view(text)) {}

    std::string_view Text() const { return {text_, size_}; }
    // The place among the known names, or kUnknown.
    int Place() const { return place_; }

private:
    const char* text_;
    std::uint32_t size_;
    std::int32_t place_;
};
