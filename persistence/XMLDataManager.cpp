#include "persistence/XMLDataManager.h"

#include <expat.h>
#include <malloc.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "model/ApplicationKav.h"
#include "model/FileKav.h"
#include "persistence/ExpatMemory.h"
#include "persistence/HugePageHint.h"
#include "platform/MessageBuffer.h"
#include "platform/MessageLog.h"
#include "platform/TextUtil.h"

namespace {

// Only this exact spelling is recognised. It counts at the start of the file only, where a
// declaration stands: elsewhere it is the text of a comment or a value.
constexpr std::string_view kLatin2Declaration = "<?xml version=\"1.0\" encoding=\"iso-8859-2\" ?>";

constexpr int kErrorWhileParsing = 45110;  // [W1110]
constexpr int kCouldNotRead = 44857;       // [W0857]

// expat takes int lengths: a longer text goes in pieces.
constexpr std::size_t kMaxPiece = INT_MAX / 2;
constexpr int kLongText = 1 << 20;
constexpr std::size_t kFirstPiece = std::size_t{1} << 16;

// Case folding keeps ASCII and the rest apart, and an ASCII name's equals are of its length:
// the length tells most names apart before they are compared.
bool IsNamed(std::string_view name, std::string_view asciiName) {
    return name.size() == asciiName.size() && EqualsNoCase(name, asciiName);
}

}  // namespace

bool IsReadAsLatin1(std::string_view fileText) { return fileText.starts_with(kLatin2Declaration); }

CXMLDataManager::CXMLDataManager() = default;

CXMLDataManager::~CXMLDataManager() = default;

bool CXMLDataManager::ParseFile(CFileKav* file, const std::string& encoding, const XmlHandlers& handlers) {
    currentFile_ = file;
    openCount_ = 0;
    if (!file) {
        SetMessage(kCouldNotRead, "");
        return false;
    }
    std::string pathUsed;
    const std::string path = file->GetFullPath();
    if (!OpenProjectFile(path, false, pathUsed)) return false;
    if (pathUsed != path) {
        file->SetPath(pathUsed);
        file->SetFullPath(pathUsed);
    }

    // The parse reads the file as it goes: a file that a handler opens meanwhile is another one.
    ReadableFile opened(std::move(openedFile_));
    std::string effectiveEncoding = encoding;
    if (IsReadAsLatin1(opened.Peek(kLatin2Declaration.size()))) effectiveEncoding = "ISO-8859-1";

    ClearGlobalMessage();
    HintHugePagesForFile(pathUsed);
    ParseOutcome outcome = Parse(
        effectiveEncoding, handlers,
        [&](XML_ParserStruct* parser) { return FeedOpenedFile(parser, opened, pathUsed); }, ExpatBuffer::Heap);
    if (outcome.status != ParseStatus::Failed) return true;
    if (GetGlobalMessageBuffer().empty()) SetMessage(kErrorWhileParsing, pathUsed, outcome.line, outcome.errorText);
    return false;
}

CXMLDataManager::ParseOutcome CXMLDataManager::ParseText(std::string_view text, const std::string& encoding,
                                                         const XmlHandlers& handlers) {
    return Parse(encoding, handlers, [this, text](XML_ParserStruct* parser) { return FeedPieces(parser, text); });
}

CXMLDataManager::ParseOutcome CXMLDataManager::ParseOwnText(std::string text, const std::string& encoding,
                                                            const XmlHandlers& handlers) {
    return Parse(encoding, handlers, [this, &text](XML_ParserStruct* parser) -> int {
        if (text.empty() || text.size() > kMaxPiece) {
            const int status = FeedPieces(parser, text);
            std::string().swap(text);
            return status;
        }
        // expat keeps what it parses in a buffer of its own: the text goes there whole and is let
        // go before the parse, so that one copy of it is held.
        const int size = static_cast<int>(text.size());
        void* buffer = XML_GetBuffer(parser, size);
        if (!buffer) return XML_STATUS_ERROR;
        std::memcpy(buffer, text.data(), text.size());
        std::string().swap(text);
        // The heap would keep a long text's room for itself.
        if (size >= kLongText) malloc_trim(0);
        return XML_ParseBuffer(parser, size, XML_TRUE);
    });
}

// Pieces keep expat's buffer small. expat scans a token that a piece leaves unfinished (a long
// tag, value or comment) again from its start with the next piece: a piece in which nothing was
// reported is followed by one twice as large, so that a long token costs a few scans, not one
// per piece.
int CXMLDataManager::FeedPieces(XML_ParserStruct* parser, std::string_view text) {
    std::size_t piece = kFirstPiece;
    std::size_t done = 0;
    XML_Status status = XML_STATUS_OK;
    do {
        const std::size_t size = std::min(piece, text.size() - done);
        const bool last = done + size == text.size();
        const std::size_t eventsBefore = events_;
        status = XML_Parse(parser, text.data() + done, static_cast<int>(size), last ? XML_TRUE : XML_FALSE);
        done += size;
        piece = events_ != eventsBefore ? kFirstPiece : std::min(2 * piece, kMaxPiece);
    } while (status == XML_STATUS_OK && done < text.size());
    return status;
}

// A file was read whole: after its first piece, in which a header read stops, the rest goes to
// expat in one final call. expat counts the lines of every text but a final one, which here
// would be a second pass over the file. Its buffer then holds the rest at once, from the heap:
// pages mapped afresh for every file would cost more than the count.
int CXMLDataManager::FeedFile(XML_ParserStruct* parser, std::string_view text) {
    const std::size_t first = std::min(kFirstPiece, text.size());
    const std::string_view rest = text.substr(first);
    if (rest.empty() || rest.size() > kMaxPiece) return FeedPieces(parser, text);
    const auto status = XML_Parse(parser, text.data(), static_cast<int>(first), XML_FALSE);
    if (status != XML_STATUS_OK) return status;
    return XML_Parse(parser, rest.data(), static_cast<int>(rest.size()), XML_TRUE);
}

// The file is read straight into expat's buffer, a piece at a time, as FeedPieces feeds a text:
// the buffer stays the size of a piece or two instead of the file's, which a large project would
// otherwise have in memory twice while its objects are made. A file that grew since it was
// opened is read to its end all the same.
int CXMLDataManager::FeedOpenedFile(XML_ParserStruct* parser, ReadableFile& file, const std::string& path) {
    auto readFailed = [&] {
        SetMessage(kCouldNotRead, path);
        return XML_STATUS_ERROR;
    };
    if (keepFileText_) return file.ReadRest(fileBuffer_) ? FeedFile(parser, fileBuffer_) : readFailed();
    std::size_t piece = kFirstPiece;
    for (;;) {
        auto* buffer = static_cast<char*>(XML_GetBuffer(parser, static_cast<int>(piece)));
        if (!buffer) return XML_STATUS_ERROR;
        const long long read = file.Read(buffer, piece);
        if (read < 0) return readFailed();
        const bool last = static_cast<std::size_t>(read) < piece;
        const std::size_t eventsBefore = events_;
        const XML_Status status = XML_ParseBuffer(parser, static_cast<int>(read), last ? XML_TRUE : XML_FALSE);
        if (status != XML_STATUS_OK || last) return status;
        piece = events_ != eventsBefore ? kFirstPiece : std::min(2 * piece, kMaxPiece);
    }
}

CXMLDataManager::ParseOutcome CXMLDataManager::Parse(const std::string& encoding, const XmlHandlers& handlers,
                                                     const std::function<int(XML_ParserStruct*)>& feed,
                                                     ExpatBuffer buffer) {
    openCount_ = 0;
    collectedText_.clear();
    collectingText_ = false;
    halted_ = false;
    // What an earlier parse left current may be gone by now.
    projectElementRead_ = false;
    current_ = CurrentObjects{};
    currentGuiBuilder_ = nullptr;
    openXmlElements_.clear();
    exchangeTaskIds_.clear();
    taskIdsProject_ = nullptr;
    taskIds_.clear();

    ParseOutcome outcome;
    XML_Parser parser = XML_ParserCreate_MM(encoding.empty() ? nullptr : encoding.c_str(),
                                            buffer == ExpatBuffer::Mapped ? &ExpatMemory() : nullptr, nullptr);
    if (!parser) {
        outcome.errorText = XML_ErrorString(XML_ERROR_NO_MEMORY);
        return outcome;
    }
    parser_ = parser;
    handlers_ = &handlers;
    XML_SetUserData(parser, this);
    XML_SetElementHandler(parser, handlers.start ? ExpatStart : nullptr, handlers.end ? ExpatEnd : nullptr);
    if (handlers.characterData) XML_SetCharacterDataHandler(parser, ExpatCharacterData);

    const int status = feed(parser);
    if (status == XML_STATUS_ERROR) {
        outcome.status = ParseStatus::Failed;
        outcome.line = static_cast<int>(std::min<XML_Size>(XML_GetCurrentLineNumber(parser), INT_MAX));
        outcome.errorText = XML_ErrorString(XML_GetErrorCode(parser));
    } else {
        outcome.status = status == XML_STATUS_SUSPENDED ? ParseStatus::Suspended : ParseStatus::Finished;
    }
    XML_ParserFree(parser);
    parser_ = nullptr;
    handlers_ = nullptr;
    currentAttributes_ = nullptr;
    collectingText_ = false;
    if (outcome.status != ParseStatus::Finished) openCount_ = 0;
    return outcome;
}

void CXMLDataManager::LogMessage(std::string_view text, bool log) const {
    if (log && messageLog_) messageLog_->AddMessage(text);
}

std::pair<std::size_t, std::size_t> CXMLDataManager::CurrentTagBytes() const {
    if (!parser_) return {0, 0};
    const XML_Index at = XML_GetCurrentByteIndex(parser_);
    const int count = XML_GetCurrentByteCount(parser_);
    return {at < 0 ? 0 : static_cast<std::size_t>(at), count < 0 ? 0 : static_cast<std::size_t>(count)};
}

void CXMLDataManager::StopParser() { HaltParser(false); }

void CXMLDataManager::SuspendParser() { HaltParser(true); }

void CXMLDataManager::HaltParser(bool resumable) {
    if (!parser_ || halted_) return;
    halted_ = true;
    XML_StopParser(parser_, resumable ? XML_TRUE : XML_FALSE);
}

std::string CXMLDataManager::ParentElementName() const {
    return openCount_ < 2 ? std::string() : openElements_[openCount_ - 2].name;
}

// expat may still deliver an event or two after a stop (the end of an empty element); a halted
// parse ignores them, so no handler runs after the one that stopped it.

void CXMLDataManager::ExpatStart(void* data, const char* name, const char** attributes) {
    auto& reader = *static_cast<CXMLDataManager*>(data);
    ++reader.events_;
    if (reader.halted_) return;
    // Only the attributes written in the file, not defaults a DTD would add.
    const int specified = XML_GetSpecifiedAttributeCount(reader.parser_);
    // The list of the last element lends its room; a parse started from a handler makes its own.
    XmlAttributeList list = std::move(reader.spareAttributes_);
    reader.ListAttributes(attributes, specified, list);
    // A handler uses the name before it runs anything that may parse again.
    reader.handlers_->start(reader, reader.OpenElementNamed(name), list);
    reader.indexedAttributes_ = nullptr;
    reader.spareAttributes_ = std::move(list);
}

void CXMLDataManager::ExpatEnd(void* data, const char* name) {
    auto& reader = *static_cast<CXMLDataManager*>(data);
    ++reader.events_;
    if (reader.halted_) return;
    // The innermost open element is the one that ends, unless a parse started from a handler
    // emptied the list of open elements.
    if (reader.openCount_ == 0) {
        reader.handlers_->end(reader, name);
        return;
    }
    reader.handlers_->end(reader, reader.openElements_[reader.openCount_ - 1].name);
    if (reader.openCount_ > 0) --reader.openCount_;
}

void CXMLDataManager::ExpatCharacterData(void* data, const char* text, int length) {
    auto& reader = *static_cast<CXMLDataManager*>(data);
    ++reader.events_;
    if (reader.halted_) return;
    reader.handlers_->characterData(reader, std::string_view(text, static_cast<size_t>(length)));
}

void CXMLDataManager::StartElement(CXMLDataManager& reader, const std::string& name,
                                   const XmlAttributeList& attributes) {
    reader.collectedText_.clear();
    reader.collectingText_ = true;
    reader.SetCurrentAttributes(&attributes);
    reader.OnStartElement(name, attributes);
    reader.SetCurrentAttributes(nullptr);
}

void CXMLDataManager::EndElement(CXMLDataManager& reader, const std::string& name) {
    // A child's end stops the collecting, so only an element without child elements reports
    // its text.
    bool hasText = reader.collectingText_ && !reader.collectedText_.empty();
    reader.collectingText_ = false;
    // Asked before the text is handed on, which may parse again.
    const bool toolData = IsNamed(name, "XML_ELEMENT");
    const bool package = IsNamed(name, "TP");
    if (hasText) reader.OnEndElement(name, reader.collectedText_);
    if (toolData) reader.CloseXmlElement();
    // Only a package put its task on the stack: the end of a test case or test set inside one
    // must not take the package's task away from the texts and packages that follow.
    if (package && !reader.exchangeTaskIds_.empty()) reader.exchangeTaskIds_.pop_back();
}

void CXMLDataManager::HeaderEndElement(CXMLDataManager& reader, const std::string& name) {
    reader.collectingText_ = false;
    if (IsNamed(name, "PROJECT")) reader.SuspendParser();
}

const std::string& CXMLDataManager::OpenElementNamed(const char* name) {
    if (openCount_ == openElements_.size()) openElements_.emplace_back();
    OpenElement& element = openElements_[openCount_++];
    // One pass measures the name and tells whether it is written in upper case.
    std::size_t length = 0;
    bool upper = true;
    for (; name[length] != '\0'; ++length) {
        const char c = name[length];
        if ((c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80) upper = false;
    }
    element.name.assign(name, length);
    element.upperName.clear();
    if (!upper) element.upperName = ToUpperText(element.name);
    return element.name;
}

void CXMLDataManager::OnCharacterData(CXMLDataManager& reader, std::string_view text) {
    if (reader.collectingText_) reader.collectedText_.append(text);
}

XmlHandlers CXMLDataManager::StandardHandlers() {
    XmlHandlers handlers;
    handlers.start = StartElement;
    handlers.end = EndElement;
    handlers.characterData = OnCharacterData;
    return handlers;
}

XmlHandlers CXMLDataManager::HeaderHandlers() {
    XmlHandlers handlers = StandardHandlers();
    handlers.end = HeaderEndElement;
    return handlers;
}
