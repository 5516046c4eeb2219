/*
 * Command numbers index a table that gives each command's element name, whether the tool waits for
 * an answer after sending it, and what its send request puts inside COMMAND. Every lookup goes
 * through FindCommand, so a number outside the table or without a name is unknown to all the
 * queries. The builders assemble a message from the shared header, the COMMAND element and the end
 * tag, and BuildCommandMessage is BuildCommandEnvelope with the payload set between the two
 * halves.
 */
#include "tminterface/VornakCommands.h"

#include <array>

namespace {

// What a send request of the command puts inside COMMAND.
enum class Body {
    Refused,       // the tool never sends it
    EmptyElement,  // the command's element, empty, on a line of its own
    Payload,       // the payload text of the request
    Nothing,       // an empty COMMAND
    WholeMessage,  // the payload is the whole message
};

struct CommandEntry {
    std::string_view name;
    Body body;
    // What VornakCommandAwaitsAnswer reports: for example true for CMD_PING (11) and false for
    // CMD_PING_OK (12).
    bool awaitsAnswer;
};

// Indexed by number; 8 has no command.
constexpr std::array<CommandEntry, 18> kCommands = {{
    {"CMD_NONE", Body::Refused, false},
    {"CMD_CHANGED_TASKLIST", Body::Payload, true},
    {"CMD_DATA_KAVRO", Body::Payload, true},
    {"CMD_DATA_LIB", Body::Nothing, false},
    {"CMD_DATA_LIBLIST", Body::Nothing, false},
    {"CMD_DATA_TS", Body::WholeMessage, true},
    {"CMD_EXIT", Body::EmptyElement, true},
    {"CMD_FAIL", Body::Payload, false},
    {{}, Body::Refused, false},
    {"CMD_LOCK", Body::EmptyElement, true},
    {"CMD_OK", Body::EmptyElement, false},
    {"CMD_PING", Body::EmptyElement, true},
    {"CMD_PING_OK", Body::EmptyElement, false},
    {"CMD_REQUEST_DATA", Body::EmptyElement, true},
    {"CMD_REQUEST_LIB", Body::Payload, true},
    {"CMD_REQUEST_LIBLIST", Body::EmptyElement, true},
    {"CMD_SHOW_TASK", Body::Nothing, false},
    {"CMD_UNLOCK", Body::EmptyElement, true},
}};

// Null for a negative number, for 18 or above, and for 8, whose entry has no name.
const CommandEntry* FindCommand(int command) {
    if (command < 0 || command >= static_cast<int>(kCommands.size())) return nullptr;
    const CommandEntry& entry = kCommands[static_cast<size_t>(command)];
    return entry.name.empty() ? nullptr : &entry;
}

}  // namespace

std::string_view VornakCommandName(int command) {
    const CommandEntry* entry = FindCommand(command);
    return entry ? entry->name : std::string_view("Error: Unknown command");
}

bool VornakCommandAwaitsAnswer(int command) {
    const CommandEntry* entry = FindCommand(command);
    return entry && entry->awaitsAnswer;
}

bool VornakCommandHasPayload(int command) {
    const CommandEntry* entry = FindCommand(command);
    // True for 1, 2, 7 and 14 (Payload) and for 5 (WholeMessage).
    return entry && (entry->body == Body::Payload || entry->body == Body::WholeMessage);
}

std::string BuildEnvelopeHeader(std::string_view processId) {
    std::string header = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<VORNAK_KAVRO_INTERFACE InterfaceVersion=\"3.0\" "
                         "Tool=\"KAVRO\" ToolVersion=\"16.7\" ProcessID=\"";
    header += processId;
    header += "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xsi:noNamespaceSchemaLocation=\"Protocol.xsd\">\n";
    return header;
}

std::optional<VornakEnvelope> BuildCommandEnvelope(int command, std::string_view processId) {
    const CommandEntry* entry = FindCommand(command);
    // CMD_NONE (0) is in the table but refused; 8 and unknown numbers already fail the lookup.
    if (!entry || entry->body == Body::Refused) return std::nullopt;
    VornakEnvelope envelope;
    envelope.carriesPayload = entry->body == Body::Payload || entry->body == Body::WholeMessage;
    // For CMD_DATA_TS both halves stay empty, so the payload goes out unchanged as the whole
    // message.
    if (entry->body == Body::WholeMessage) return envelope;
    envelope.before = BuildEnvelopeHeader(processId);
    envelope.before += "<COMMAND>\n";
    // For example, 6 puts "<CMD_EXIT/>\n" inside COMMAND. Nothing (3, 4, 16) and Payload add
    // nothing here, so COMMAND is either empty or holds just the payload.
    if (entry->body == Body::EmptyElement) {
        envelope.before += '<';
        envelope.before += entry->name;
        envelope.before += "/>\n";
    }
    envelope.after = "</COMMAND>\n";
    envelope.after += kVornakEndTag;
    envelope.after += '\n';
    return envelope;
}

std::optional<std::string> BuildCommandMessage(int command, std::string_view processId, std::string_view payload) {
    std::optional<VornakEnvelope> envelope = BuildCommandEnvelope(command, processId);
    if (!envelope) return std::nullopt;
    std::string message = std::move(envelope->before);
    // A payload passed with a command that carries none is dropped.
    if (envelope->carriesPayload) message += payload;
    message += envelope->after;
    return message;
}

std::string BuildPingAnswer(std::string_view processId) {
    std::string answer = BuildEnvelopeHeader(processId);
    answer += "\t<COMMAND>\n\t\t<CMD_PING_OK/>\n\t</COMMAND>\n";
    answer += kVornakEndTag;
    return answer;
}
