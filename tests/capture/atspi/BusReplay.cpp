// Plays a program's part on the accessibility bus from a recording of how the program answered,
// so that tests read real programs' trees without the programs (GTK 4, Firefox, ...).
//   play <fixture>           joins the bus as the recorded program, prints "ready" and answers each
//                            call with the recorded reply, until its input ends
//   record <pcap> <name>...  turns what dbus-monitor --pcap saw into a fixture: every call to the
//                            program's bus names with the program's reply
//   name <pid>               prints the bus name of the process's application, then those of the
//                            processes it started (WebKit shows its pages from one of them), then
//                            "<name>=<owner>" for each other name one of these owns
//   read <pid> <what>...     reads the process's windows or pages as the spy's reader does, so that
//                            a recording holds what the tests ask: "cached" and "plain" read its
//                            windows, "page:<x>,<y>" the page of its browser view at that point;
//                            "at:<x>,<y>" prints the window that the spy finds there: of the cached
//                            read, placed where the display shows the program's top windows, in the
//                            one that the display shows there
// A fixture is text, one entry per line: "name <bus name>" for each of the program's names, the
// application's first, and "own <name> <bus name>" for each other name one of them owns (WebKit's
// web process is known by one); then "call <bus name> <path> <interface> <member> <arguments>"
// followed by "reply <body>" or "error <name> <message>", arguments and bodies as GVariant text.
// A "delay <ms>" line before a call keeps the program busy that long before it answers, as a
// program does that builds a big reply; lines beginning with # are comments. Calls come out in
// the order they were made; a call made again gets the next reply recorded for it, the last one
// again when there are no more. A call that was not recorded about an object the program's cache
// holds (the library had what it asks from the program's signals then) is answered from what the
// cache's replies say of it.
#include <gio/gio.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/atspi/AtspiHtmlSource.h"
#include "platform/atspi/AtspiWindowSource.h"
#include "platform/atspi/TopWindowPlacement.h"

namespace {

constexpr const char* kRootPath = "/org/a11y/atspi/accessible/root";

struct Answer {
    bool error = false;
    // The body as GVariant text, or the error's name and message.
    std::string body;
    std::string errorName;
    int delayMs = 0;
};

std::string CallKey(const char* destination, const char* path, const char* interface, const char* member,
                    GVariant* arguments) {
    gchar* text = arguments ? g_variant_print(arguments, TRUE) : g_strdup("()");
    std::string key = std::string(destination ? destination : "-") + " " + (path ? path : "-") + " " +
                      (interface ? interface : "-") + " " + (member ? member : "-") + " " + text;
    g_free(text);
    return key;
}

GDBusConnection* AccessibilityBus() {
    GError* error = nullptr;
    GDBusConnection* session = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!session) {
        std::cerr << "no session bus: " << error->message << "\n";
        return nullptr;
    }
    GVariant* reply = g_dbus_connection_call_sync(session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                                  nullptr, G_VARIANT_TYPE("(s)"), G_DBUS_CALL_FLAGS_NONE, 20000, nullptr,
                                                  &error);
    g_object_unref(session);
    if (!reply) {
        std::cerr << "no accessibility bus: " << error->message << "\n";
        return nullptr;
    }
    const gchar* address = nullptr;
    g_variant_get(reply, "(&s)", &address);
    GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
        address,
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    g_variant_unref(reply);
    if (!bus) std::cerr << "cannot join the accessibility bus: " << error->message << "\n";
    return bus;
}

// ---- play

class Player {
public:
    bool Load(const std::string& file) {
        std::ifstream in(file);
        if (!in) {
            std::cerr << "cannot read " << file << "\n";
            return false;
        }
        std::string line, key;
        int delayMs = 0;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            const std::size_t space = line.find(' ');
            const std::string word = line.substr(0, space);
            const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
            if (word == "name") {
                names_.push_back({rest, ""});
            } else if (word == "own") {
                const std::size_t split = rest.find(' ');
                owned_.emplace_back(rest.substr(0, split), split == std::string::npos ? "" : rest.substr(split + 1));
            } else if (word == "delay") {
                delayMs = std::stoi(rest);
            } else if (word == "call") {
                key = rest;
            } else if (word == "reply" || word == "error") {
                Answer answer{.error = word == "error", .body = rest, .errorName = {}, .delayMs = delayMs};
                if (answer.error) {
                    const std::size_t nameEnd = rest.find(' ');
                    answer.errorName = rest.substr(0, nameEnd);
                    answer.body = nameEnd == std::string::npos ? "" : rest.substr(nameEnd + 1);
                }
                answers_[key].push_back(std::move(answer));
                delayMs = 0;
            }
        }
        for (const auto& [key, answers] : answers_) {
            if (key.ends_with(" /org/a11y/atspi/cache org.a11y.atspi.Cache GetItems ()")) {
                for (const Answer& answer : answers) LearnItems(key.substr(0, key.find(' ')), answer);
            }
        }
        return !names_.empty();
    }

    int Run() {
        // One connection for each of the program's names.
        for (auto& [recorded, own] : names_) {
            GDBusConnection* bus = AccessibilityBus();
            if (!bus) return 1;
            own = g_dbus_connection_get_unique_name(bus);
            connections_.push_back(bus);
            g_dbus_connection_add_filter(bus, Intercept, this, nullptr);
        }
        GError* error = nullptr;
        for (const auto& [name, owner] : owned_) {
            GVariant* owning = g_dbus_connection_call_sync(
                Connection(OwnName(owner).c_str()), "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                "RequestName", g_variant_new("(su)", name.c_str(), 0u), G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE,
                20000, nullptr, &error);
            if (!owning) {
                std::cerr << "cannot own " << name << ": " << error->message << "\n";
                return 1;
            }
            g_variant_unref(owning);
        }
        const std::string& application = names_.front().second;
        GVariant* embedded = g_dbus_connection_call_sync(
            connections_.front(), "org.a11y.atspi.Registry", kRootPath, "org.a11y.atspi.Socket", "Embed",
            g_variant_new("((so))", application.c_str(), kRootPath), nullptr, G_DBUS_CALL_FLAGS_NONE, 20000, nullptr,
            &error);
        if (!embedded) {
            std::cerr << "the registry refused the application: " << error->message << "\n";
            return 1;
        }
        g_variant_unref(embedded);
        std::cout << "ready " << application << std::endl;
        // Ends when the input does: the test that started the player is gone or done with it.
        std::thread([] {
            char c;
            while (::read(STDIN_FILENO, &c, 1) > 0) {
            }
            _exit(0);
        }).detach();
        // One call after the other, as a program's one thread answers them.
        for (;;) {
            auto* call = static_cast<GDBusMessage*>(g_async_queue_pop(calls_));
            Respond(call);
            g_object_unref(call);
        }
    }

private:
    static GDBusMessage* Intercept(GDBusConnection*, GDBusMessage* message, gboolean incoming, gpointer data) {
        if (!incoming || g_dbus_message_get_message_type(message) != G_DBUS_MESSAGE_TYPE_METHOD_CALL) return message;
        g_async_queue_push(static_cast<Player*>(data)->calls_, message);
        return nullptr;
    }

    // Recorded texts name the recording's processes; these stand in for them.
    std::string OwnNames(std::string text) const {
        for (const auto& [recorded, own] : names_) {
            // Copied over, not replaced in place: a cache's reply names the program thousands of times.
            const std::string from = "'" + recorded + "'", to = "'" + own + "'";
            std::string named;
            std::size_t done = 0;
            for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, done)) {
                named.append(text, done, at - done).append(to);
                done = at + from.size();
            }
            text = named.append(text, done);
        }
        return text;
    }

    // The recorded bus name a call was sent to, by this one's name or another it owns.
    std::string RecordedName(const char* destination) const {
        for (const auto& [name, owner] : owned_) {
            if (destination && name == destination) return owner;
        }
        for (const auto& [recorded, stand] : names_) {
            if (destination && stand == destination) return recorded;
        }
        return "-";
    }

    std::string OwnName(const std::string& recorded) const {
        for (const auto& [name, stand] : names_) {
            if (name == recorded) return stand;
        }
        return "";
    }

    GDBusConnection* Connection(const char* destination) const {
        const std::string own = OwnName(RecordedName(destination));
        for (std::size_t i = 0; i < names_.size(); ++i) {
            if (names_[i].second == own) return connections_[i];
        }
        return connections_.front();
    }

    // What the cache says of each object, by the recorded bus name and the path.
    struct CachedItem {
        std::string interfaces;
        std::string name;
        guint32 role = 0;
        std::string states;
        gint32 childCount = 0;
    };

    void LearnItems(const std::string& name, const Answer& answer) {
        if (answer.error) return;
        GVariant* body = g_variant_parse(nullptr, answer.body.c_str(), nullptr, nullptr, nullptr);
        if (!body || !g_variant_is_of_type(body, G_VARIANT_TYPE("(a((so)(so)(so)iiassusau))"))) {
            if (body) g_variant_unref(body);
            return;
        }
        GVariant* items = g_variant_get_child_value(body, 0);
        for (gsize i = 0; i < g_variant_n_children(items); ++i) {
            GVariant* item = g_variant_get_child_value(items, i);
            const gchar* path = nullptr;
            const gchar* text = nullptr;
            CachedItem cached;
            g_variant_get_child(item, 0, "(&s&o)", nullptr, &path);
            g_variant_get_child(item, 4, "i", &cached.childCount);
            cached.interfaces = Printed(g_variant_get_child_value(item, 5));
            g_variant_get_child(item, 6, "&s", &text);
            cached.name = text;
            g_variant_get_child(item, 7, "u", &cached.role);
            cached.states = Printed(g_variant_get_child_value(item, 9));
            cached_[name + " " + path] = std::move(cached);
            g_variant_unref(item);
        }
        g_variant_unref(items);
        g_variant_unref(body);
    }

    // The value's text; the value is let go.
    static std::string Printed(GVariant* value) {
        gchar* text = g_variant_print(value, TRUE);
        std::string printed = text;
        g_free(text);
        g_variant_unref(value);
        return printed;
    }

    // The reply body that the cache gives to the call, or "".
    std::string FromCache(GDBusMessage* call, const std::string& recordedName) const {
        const char* member = g_dbus_message_get_member(call);
        const char* path = g_dbus_message_get_path(call);
        const auto found = cached_.find(recordedName + " " + (path ? path : ""));
        if (!member || found == cached_.end()) return "";
        const CachedItem& item = found->second;
        if (std::strcmp(member, "GetInterfaces") == 0) return "(" + item.interfaces + ",)";
        if (std::strcmp(member, "GetRole") == 0) return "(uint32 " + std::to_string(item.role) + ",)";
        if (std::strcmp(member, "GetState") == 0) return "(" + item.states + ",)";
        GVariant* arguments = g_dbus_message_get_body(call);
        if (std::strcmp(member, "Get") != 0 || !arguments || !g_variant_is_of_type(arguments, G_VARIANT_TYPE("(ss)"))) {
            return "";
        }
        const gchar* property = nullptr;
        g_variant_get(arguments, "(&s&s)", nullptr, &property);
        if (std::strcmp(property, "ChildCount") == 0) return "(<" + std::to_string(item.childCount) + ">,)";
        if (std::strcmp(property, "Name") == 0) return "(<" + Printed(g_variant_ref_sink(g_variant_new_string(item.name.c_str()))) + ">,)";
        return "";
    }

    GDBusMessage* Reply(GDBusMessage* call, const std::string& key) {
        const auto found = answers_.find(key);
        if (found == answers_.end()) {
            // The library tells each application the number it gave it.
            if (std::strcmp(g_dbus_message_get_member(call), "Set") == 0) return g_dbus_message_new_method_reply(call);
            const std::string cached = FromCache(call, key.substr(0, key.find(' ')));
            if (!cached.empty()) {
                GDBusMessage* reply = g_dbus_message_new_method_reply(call);
                g_dbus_message_set_body(reply, g_variant_parse(nullptr, cached.c_str(), nullptr, nullptr, nullptr));
                return reply;
            }
            std::cerr << "bus replay: no recorded reply to " << key << "\n";
            return g_dbus_message_new_method_error_literal(call, "org.freedesktop.DBus.Error.UnknownMethod", "not recorded");
        }
        std::size_t& next = used_[key];
        const Answer& answer = found->second[std::min(next, found->second.size() - 1)];
        ++next;
        if (answer.delayMs > 0) g_usleep(static_cast<gulong>(answer.delayMs) * 1000);
        if (answer.error) {
            gchar* message = g_strcompress(answer.body.c_str());
            GDBusMessage* reply = g_dbus_message_new_method_error_literal(call, answer.errorName.c_str(), message);
            g_free(message);
            return reply;
        }
        GError* error = nullptr;
        GVariant* body = g_variant_parse(nullptr, OwnNames(answer.body).c_str(), nullptr, nullptr, &error);
        if (!body) {
            std::cerr << "bus replay: bad reply to " << key << ": " << error->message << "\n";
            g_error_free(error);
            return g_dbus_message_new_method_error_literal(call, "org.freedesktop.DBus.Error.Failed", "bad fixture");
        }
        GDBusMessage* reply = g_dbus_message_new_method_reply(call);
        g_dbus_message_set_body(reply, body);
        return reply;
    }

    void Respond(GDBusMessage* call) {
        const char* destination = g_dbus_message_get_destination(call);
        const std::string key = CallKey(RecordedName(destination).c_str(), g_dbus_message_get_path(call),
                                        g_dbus_message_get_interface(call), g_dbus_message_get_member(call),
                                        g_dbus_message_get_body(call));
        GDBusMessage* reply = Reply(call, key);
        g_dbus_connection_send_message(Connection(destination), reply, G_DBUS_SEND_MESSAGE_FLAGS_NONE, nullptr, nullptr);
        g_object_unref(reply);
    }

    // The recorded names with the names that stand in for them.
    std::vector<std::pair<std::string, std::string>> names_;
    // Other names, with the recorded name that owns them.
    std::vector<std::pair<std::string, std::string>> owned_;
    std::vector<GDBusConnection*> connections_;
    GAsyncQueue* calls_ = g_async_queue_new();
    std::map<std::string, std::vector<Answer>> answers_;
    std::map<std::string, std::size_t> used_;
    std::map<std::string, CachedItem> cached_;
};

// ---- record

std::string Unwrapped(GDBusMessage* message) {
    GVariant* body = g_dbus_message_get_body(message);
    gchar* text = body ? g_variant_print(body, TRUE) : g_strdup("()");
    std::string result = text;
    g_free(text);
    return result;
}

int Record(const std::string& pcapFile, const std::vector<std::string>& arguments) {
    // Bus names, and other names with their owners ("name=owner").
    std::vector<std::string> names;
    std::map<std::string, std::string> owners;
    for (const std::string& argument : arguments) {
        const std::size_t split = argument.find('=');
        if (split == std::string::npos) names.push_back(argument);
        else owners[argument.substr(0, split)] = argument.substr(split + 1);
    }
    std::ifstream in(pcapFile, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    constexpr std::size_t kFileHeader = 24, kRecordHeader = 16;
    if (data.size() < kFileHeader) {
        std::cerr << "no capture in " << pcapFile << "\n";
        return 1;
    }
    struct Pending {
        std::string key;
        std::string answer;
    };
    // Calls in the order made, answered or not, by their caller and serial.
    std::vector<Pending> calls;
    std::map<std::pair<std::string, guint32>, std::size_t> open;
    // The program's bus name a message names, or null.
    const auto program = [&](const char* name) -> const char* {
        if (!name) return nullptr;
        if (const auto owner = owners.find(name); owner != owners.end()) return owner->second.c_str();
        return std::find(names.begin(), names.end(), name) != names.end() ? name : nullptr;
    };
    for (std::size_t at = kFileHeader; at + kRecordHeader <= data.size();) {
        guint32 length = 0;
        std::memcpy(&length, data.data() + at + 8, sizeof length);
        at += kRecordHeader;
        if (at + length > data.size()) break;
        GError* error = nullptr;
        GDBusMessage* message = g_dbus_message_new_from_blob(reinterpret_cast<guchar*>(data.data() + at), length,
                                                             G_DBUS_CAPABILITY_FLAGS_NONE, &error);
        at += length;
        if (!message) {
            g_error_free(error);
            continue;
        }
        const char* sender = g_dbus_message_get_sender(message);
        const char* destination = g_dbus_message_get_destination(message);
        const GDBusMessageType type = g_dbus_message_get_message_type(message);
        if (type == G_DBUS_MESSAGE_TYPE_METHOD_CALL && program(destination) && sender) {
            open[{std::string(sender) + " " + program(destination), g_dbus_message_get_serial(message)}] = calls.size();
            calls.push_back({CallKey(program(destination), g_dbus_message_get_path(message),
                                     g_dbus_message_get_interface(message), g_dbus_message_get_member(message),
                                     g_dbus_message_get_body(message)),
                             ""});
        } else if ((type == G_DBUS_MESSAGE_TYPE_METHOD_RETURN || type == G_DBUS_MESSAGE_TYPE_ERROR) && program(sender) &&
                   destination) {
            const auto call = open.find({std::string(destination) + " " + sender, g_dbus_message_get_reply_serial(message)});
            if (call != open.end()) {
                std::string& answer = calls[call->second].answer;
                if (type == G_DBUS_MESSAGE_TYPE_METHOD_RETURN) {
                    answer = "reply " + Unwrapped(message);
                } else {
                    const gchar* text = nullptr;
                    GVariant* body = g_dbus_message_get_body(message);
                    if (body && g_variant_is_of_type(body, G_VARIANT_TYPE("(s)"))) g_variant_get(body, "(&s)", &text);
                    gchar* escaped = g_strescape(text ? text : "", nullptr);
                    answer = std::string("error ") + g_dbus_message_get_error_name(message) + " " + escaped;
                    g_free(escaped);
                }
                open.erase(call);
            }
        }
        g_object_unref(message);
    }
    // A call answered alike each time is written once.
    std::map<std::string, std::vector<std::string>> answers;
    for (const Pending& call : calls) {
        if (!call.answer.empty()) answers[call.key].push_back(call.answer);
    }
    for (const std::string& name : names) std::cout << "name " << name << "\n";
    for (const auto& [name, owner] : owners) std::cout << "own " << name << " " << owner << "\n";
    for (const Pending& call : calls) {
        if (call.answer.empty()) continue;
        std::vector<std::string>& alike = answers[call.key];
        const bool once = std::all_of(alike.begin(), alike.end(), [&](const std::string& a) { return a == alike.front(); });
        if (once && alike.empty()) continue;
        std::cout << "call " << call.key << "\n" << call.answer << "\n";
        if (once) alike.clear();
    }
    return 0;
}

// ---- name

// The process that started the process, or 0.
guint32 ParentProcess(guint32 pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // After the program's name in parentheses: the state, then the parent.
    const std::size_t close = text.rfind(')');
    guint32 parent = 0;
    return close != std::string::npos && std::sscanf(text.c_str() + close + 1, " %*c %u", &parent) == 1 ? parent : 0;
}

bool StartedBy(guint32 pid, guint32 ancestor) {
    for (int depth = 0; pid > 1 && depth < 64; ++depth) {
        pid = ParentProcess(pid);
        if (pid == ancestor) return true;
    }
    return false;
}

guint32 OwnerOf(GDBusConnection* bus, const gchar* name) {
    GVariant* owner = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                                                  g_variant_new("(s)", name), G_VARIANT_TYPE("(u)"),
                                                  G_DBUS_CALL_FLAGS_NONE, 20000, nullptr, nullptr);
    guint32 pid = 0;
    if (owner) {
        g_variant_get(owner, "(u)", &pid);
        g_variant_unref(owner);
    }
    return pid;
}

int PrintNames(guint32 pid) {
    GDBusConnection* bus = AccessibilityBus();
    if (!bus) return 1;
    GError* error = nullptr;
    GVariant* children = g_dbus_connection_call_sync(bus, "org.a11y.atspi.Registry", kRootPath,
                                                     "org.a11y.atspi.Accessible", "GetChildren", nullptr,
                                                     G_VARIANT_TYPE("(a(so))"), G_DBUS_CALL_FLAGS_NONE, 20000, nullptr,
                                                     &error);
    if (!children) {
        std::cerr << "the registry lists no applications: " << error->message << "\n";
        return 1;
    }
    GVariantIter* list = nullptr;
    const gchar* name = nullptr;
    const gchar* path = nullptr;
    std::string application;
    g_variant_get(children, "(a(so))", &list);
    while (application.empty() && g_variant_iter_next(list, "(&s&o)", &name, &path)) {
        if (OwnerOf(bus, name) == pid) application = name;
    }
    g_variant_iter_free(list);
    g_variant_unref(children);
    if (application.empty()) return 1;
    std::cout << application << "\n";
    GVariant* names = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus", "ListNames", nullptr, G_VARIANT_TYPE("(as)"),
                                                  G_DBUS_CALL_FLAGS_NONE, 20000, nullptr, nullptr);
    if (!names) return 0;
    std::vector<std::string> program{application}, others;
    g_variant_get(names, "(as)", &list);
    while (g_variant_iter_next(list, "&s", &name)) {
        if (name[0] != ':') others.push_back(name);
        else if (StartedBy(OwnerOf(bus, name), pid)) program.push_back(name);
    }
    g_variant_iter_free(list);
    g_variant_unref(names);
    for (std::size_t i = 1; i < program.size(); ++i) std::cout << program[i] << "\n";
    for (const std::string& other : others) {
        GVariant* owner = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                      "org.freedesktop.DBus", "GetNameOwner", g_variant_new("(s)", other.c_str()),
                                                      G_VARIANT_TYPE("(s)"), G_DBUS_CALL_FLAGS_NONE, 20000, nullptr, nullptr);
        if (!owner) continue;
        const gchar* unique = nullptr;
        g_variant_get(owner, "(&s)", &unique);
        if (std::find(program.begin(), program.end(), unique) != program.end()) std::cout << other << "=" << unique << "\n";
        g_variant_unref(owner);
    }
    return 0;
}

// ---- read

int Read(pid_t pid, const std::vector<std::string>& requests) {
    AtspiHtmlSource pages;
    for (const std::string& request : requests) {
        if (request == "cached" || request == "plain") {
            const AtspiWindowSource windows(pid, request == "cached" ? AtspiRead::Cached : AtspiRead::Plain);
            std::cout << request << ": " << windows.GetTopWindows().size() << " top windows, read "
                      << (windows.ReadBy() == AtspiRead::Cached ? "cached" : "plainly") << "\n";
        } else if (int x = 0, y = 0; std::sscanf(request.c_str(), "at:%d,%d", &x, &y) == 2) {
            AtspiWindowSource windows(pid, AtspiRead::Cached);
            const std::vector<ShownTopWindow> shown = FindTopWindowsOf(pid);
            const TopWindowsOnScreen placed = PlaceTopWindowsOnScreen(windows, shown);
            const std::optional<WindowHandle> found =
                WindowAtPointShownBy(windows, shown, placed, FindTopWindowAt(x, y).window, x, y);
            const ScreenRect r = found && *found ? windows.GetRect(*found) : ScreenRect{};
            std::cout << request << ": "
                      << (!found    ? std::string("a window of the display that shows none read")
                          : *found ? windows.GetClassName(*found) + " '" + windows.GetText(*found) + "' at " +
                                         std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
                                         "," + std::to_string(r.bottom)
                                   : std::string("nothing"))
                      << "\n";
        } else if (std::sscanf(request.c_str(), "page:%d,%d", &x, &y) == 2) {
            HtmlDocument document = 0;
            const BrowserLookup lookup = pages.Connect() ? pages.FindDocument({pid, 0, x, y}, document) : BrowserLookup::NoBrowsers;
            std::cout << request << ": lookup " << static_cast<int>(lookup) << ", "
                      << (document ? pages.GetAllElements(document).size() : 0) << " elements\n";
        } else {
            std::cerr << "unknown request " << request << "\n";
            return 2;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "play" && argc == 3) {
        Player player;
        return player.Load(argv[2]) ? player.Run() : 1;
    }
    if (mode == "record" && argc > 3) return Record(argv[2], {argv + 3, argv + argc});
    if (mode == "name" && argc == 3) return PrintNames(static_cast<guint32>(std::stoul(argv[2])));
    if (mode == "read" && argc > 3) return Read(static_cast<pid_t>(std::stoi(argv[2])), {argv + 3, argv + argc});
    std::cerr << "usage: " << argv[0] << " play <fixture> | record <pcap> <bus name>... | name <pid> | read <pid> <what>...\n";
    return 2;
}
