#include "tests/support/gui/ToolkitCriticals.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

#include <glib.h>

namespace {

std::mutex& Guard() {
    static std::mutex guard;
    return guard;
}

std::vector<std::string>& Criticals() {
    static std::vector<std::string> criticals;
    return criticals;
}

std::string FieldText(const GLogField* fields, gsize count, const char* key) {
    for (gsize i = 0; i < count; ++i) {
        if (std::strcmp(fields[i].key, key) != 0 || !fields[i].value) continue;
        const auto* text = static_cast<const char*>(fields[i].value);
        return fields[i].length < 0 ? std::string(text) : std::string(text, static_cast<std::size_t>(fields[i].length));
    }
    return {};
}

// The toolkit's own domains, whose warnings count as well: others (the settings store's, say) warn
// of the machine the tests run on.
bool IsToolkitDomain(const std::string& domain) { return domain == "Gtk" || domain == "Gdk"; }

// Every message of GLib's log passes here, whether logged as text or with fields: a critical and
// a warning of the toolkit are noted, then each is written as GLib would have.
GLogWriterOutput NoteCritical(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data) {
    const std::string domain = FieldText(fields, count, "GLIB_DOMAIN");
    const bool critical = level & G_LOG_LEVEL_CRITICAL;
    if (critical || ((level & G_LOG_LEVEL_WARNING) && IsToolkitDomain(domain))) {
        const std::lock_guard<std::mutex> lock(Guard());
        Criticals().push_back(domain + (critical ? ": " : " warning: ") + FieldText(fields, count, "MESSAGE"));
    }
    return g_log_writer_default(level, fields, count, data);
}

// Placed before the result printer, so that the test's line already says FAILED.
class CriticalsListener : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { FailOnToolkitCriticals("during the test"); }
};

}  // namespace

void WatchToolkitCriticals(::testing::TestEventListeners& listeners) {
    // GLib takes one writer function per process: the toolkit would set its own, and end the
    // process, when asked to hide its diagnostics.
    unsetenv("WXSUPPRESS_GTK_DIAGNOSTICS");
    g_log_set_writer_func(NoteCritical, nullptr, nullptr);
    ::testing::TestEventListener* printer = listeners.Release(listeners.default_result_printer());
    listeners.Append(new CriticalsListener);
    if (printer) listeners.Append(printer);
}

std::vector<std::string> TakeToolkitCriticals() {
    const std::lock_guard<std::mutex> lock(Guard());
    std::vector<std::string> taken;
    taken.swap(Criticals());
    return taken;
}

void FailOnToolkitCriticals(const char* when) {
    for (const std::string& critical : TakeToolkitCriticals())
        ADD_FAILURE() << "GTK complaint " << when << ": " << critical;
}
