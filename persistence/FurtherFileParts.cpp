/*
 * Reads a project file only to collect parts of it as found. It takes the PROJECT attributes, each
 * FILE entry's attributes, the first root task's ID, and the exact source text of root tasks and
 * of TC, TS and GUIBUILDER elements. Start notes where a kept top element begins. End cuts the
 * bytes from there through its end tag out of the file text kept by KeepFileText.
 * ReadFurtherFileParts resets the parts before each read.
 */
#include "persistence/FurtherFileParts.h"

#include <filesystem>

#include "model/FileKav.h"
#include "persistence/XMLDataManager.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"

namespace {

constexpr int kCouldNotRead = 44857;      // [W0857]
constexpr int kNoProjectElement = 44798;  // [W0798]

// A file read as Latin-1 keeps its elements in UTF-8 once it is written again.
std::string Latin1ToUtf8(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            // Each byte of 0x80 and above becomes two bytes: 0xE9, for example, gives 0xC3
            // (0xC0|3) and 0xA9 (0x80|0x29).
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

class FurtherFileReader : public CXMLDataManager {
public:
    explicit FurtherFileReader(FurtherFileParts& parts) : parts_(parts) { KeepFileText(); }

    bool Read(const std::string& path) {
        // Saving never asks for a file that is gone, as reading a missing file would.
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) {
            SetMessage(kCouldNotRead, path);
            return false;
        }
        // This file object exists only for the parse, with the path given for both of its last two
        // arguments.
        CFileKav file("", path, path);
        // Only Start and End are passed; the third handler is null.
        if (!ParseFile(&file, "UTF-8", {Start, End, nullptr})) return false;
        if (!projectRead_) {
            SetMessage(kNoProjectElement, path);
            return false;
        }
        parts_.text = FileText();
        // Only the kept element texts are converted; parts_.text stays as it was read.
        if (IsReadAsLatin1(parts_.text)) {
            for (std::string& element : parts_.rootTasks) element = Latin1ToUtf8(element);
            for (std::string& element : parts_.unread) element = Latin1ToUtf8(element);
        }
        return true;
    }

private:
    static FurtherFileParts::Attributes Copy(const XmlAttributeList& attributes) {
        FurtherFileParts::Attributes copy;
        for (const XmlAttribute& attribute : attributes) copy.emplace_back(attribute.name, attribute.value);
        return copy;
    }

    static std::string_view Find(const XmlAttributeList& attributes, std::string_view name) {
        for (const XmlAttribute& attribute : attributes)
            if (EqualsNoCase(attribute.name, name)) return attribute.value;
        return {};
    }

    // Top elements are children of the root; FILE is a child of PROJECT.
    static void Start(CXMLDataManager& base, const std::string& name, const XmlAttributeList& attributes) {
        auto& reader = static_cast<FurtherFileReader&>(base);
        FurtherFileParts& parts = reader.parts_;
        // The count includes the element being started: the root is 1, its children 2, and a FILE
        // under PROJECT 3.
        const std::size_t depth = reader.OpenElementCount();
        if (depth == 3 && EqualsNoCase(name, "FILE") && EqualsNoCase(reader.ParentElementName(), "PROJECT"))
            parts.files.push_back(Copy(attributes));
        if (depth != 2) return;
        if (EqualsNoCase(name, "PROJECT")) {
            parts.project = Copy(attributes);
            reader.projectRead_ = true;
            return;
        }
        const bool rootTask = EqualsNoCase(name, "TASK") && Find(attributes, "ParentID").empty();
        // Only the first root task gives rootTaskId, but every root task is kept. A task with a
        // ParentID is not kept at all.
        if (rootTask && parts.rootTaskId.empty()) parts.rootTaskId = Find(attributes, "ID");
        if (rootTask || EqualsNoCase(name, "TC") || EqualsNoCase(name, "TS") || EqualsNoCase(name, "GUIBUILDER")) {
            reader.kept_ = rootTask ? &parts.rootTasks : &parts.unread;
            // These are the start tag's offset and length in the file text. The kept text begins
            // at the offset, and startTagEnd_ serves an element that has no end tag.
            const auto [at, length] = reader.CurrentTagBytes();
            reader.keptFrom_ = at;
            reader.startTagEnd_ = at + length;
        }
    }

    static void End(CXMLDataManager& base, const std::string&) {
        auto& reader = static_cast<FurtherFileReader&>(base);
        // A depth of 2 means a top element is closing. kept_ is null unless Start chose that
        // element, so the end of PROJECT, for example, is passed over.
        if (reader.OpenElementCount() != 2 || !reader.kept_) return;
        const auto [at, length] = reader.CurrentTagBytes();
        // An element written as an empty tag ends with its start tag.
        const std::size_t end = length == 0 ? reader.startTagEnd_ : at + length;
        // The cut runs from the start tag through the end tag. A start at 100 and an end tag at
        // 180 of length 7 give 87 bytes.
        reader.kept_->push_back(reader.FileText().substr(reader.keptFrom_, end - reader.keptFrom_));
        // Clearing kept_ stops the next top element that is not kept from being cut.
        reader.kept_ = nullptr;
    }

    FurtherFileParts& parts_;
    bool projectRead_ = false;
    std::vector<std::string>* kept_ = nullptr;  // where the element being passed over goes
    std::size_t keptFrom_ = 0;
    std::size_t startTagEnd_ = 0;
};

}  // namespace

bool ReadFurtherFileParts(const std::string& path, FurtherFileParts& parts) {
    // Resetting first drops what an earlier read gathered, so after a failure only this read's
    // findings remain.
    parts = FurtherFileParts{};
    return FurtherFileReader(parts).Read(path);
}
