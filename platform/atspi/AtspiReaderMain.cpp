// The reader of the accessibility bus for the GUI spy: requests come line by line on standard
// input, replies go to standard output (see AtspiReaderProcess). Between requests the bus's
// messages are handled by the main loop, so that the library's knowledge of the programs on it
// keeps up; the reader ends when its input does. A read of windows tells its progress as it goes.
#include <glib.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>
#include <string>

#include "platform/atspi/AtspiHtmlSource.h"
#include "platform/atspi/AtspiReaderProcess.h"
#include "platform/atspi/AtspiWindowSource.h"
#include "platform/atspi/ReaderWire.h"

namespace {

struct Reader {
    GMainLoop* loop = nullptr;
    int replies = -1;
    std::string pending;
    AtspiHtmlSource pages;
};

bool WriteAll(int output, const std::string& data) {
    for (std::size_t written = 0; written < data.size();) {
        const ssize_t count = ::write(output, data.data() + written, data.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        written += static_cast<std::size_t>(count);
    }
    return true;
}

std::string Answer(Reader& reader, const std::string& request) {
    std::istringstream words(request);
    std::string word;
    words >> word;
    WireWriter out;
    if (word == kAskWindows) {
        pid_t process = 0;
        const AtspiReadProgress progress = [&reader](const ReadSoFar& soFar) {
            const bool waiting = soFar.secondsWaited > 0;
            WriteAll(reader.replies, (waiting ? AtspiReaderProcess::kWaitingMark : AtspiReaderProcess::kProgressMark) +
                                         std::to_string(waiting ? soFar.secondsWaited : soFar.controls) + "\n");
        };
        if (words >> process) {
            const AtspiWindowSource windows(process, AtspiRead::Cached, progress);
            WriteWindowsReply(windows.Result(), windows, out);
        }
    } else if (word == kAskConnect) {
        out.Number(reader.pages.Connect());
    } else if (word == kAskPage) {
        BrowserWindow window;
        if (words >> window.process >> window.topWindow >> window.screenX >> window.screenY) {
            const PageCounts before = CountPages(reader.pages);
            HtmlDocument document = 0;
            out.Number(static_cast<int>(reader.pages.FindDocument(window, document)));
            out.Number(static_cast<std::int64_t>(document));
            WritePagesSince(reader.pages, before, out);
        }
    } else if (word == kAskForget) {
        reader.pages.Forget();
    }
    return out.Data();
}

bool Reply(int output, const std::string& payload) {
    return WriteAll(output, std::to_string(payload.size()) + "\n" + payload);
}

gboolean OnInput(GIOChannel*, GIOCondition, gpointer data) {
    Reader& reader = *static_cast<Reader*>(data);
    char buffer[4096];
    const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) return TRUE;
    if (count <= 0) {
        g_main_loop_quit(reader.loop);
        return FALSE;
    }
    reader.pending.append(buffer, static_cast<std::size_t>(count));
    for (std::size_t end = reader.pending.find('\n'); end != std::string::npos; end = reader.pending.find('\n')) {
        const std::string request = reader.pending.substr(0, end);
        reader.pending.erase(0, end + 1);
        if (!Reply(reader.replies, Answer(reader, request))) {
            g_main_loop_quit(reader.loop);
            return FALSE;
        }
    }
    return TRUE;
}

}  // namespace

int main() {
    Reader reader;
    // Replies own standard output: what the libraries print goes to standard error.
    reader.replies = ::dup(STDOUT_FILENO);
    if (reader.replies < 0 || ::dup2(STDERR_FILENO, STDOUT_FILENO) < 0) return 1;
    reader.loop = g_main_loop_new(nullptr, FALSE);
    GIOChannel* input = g_io_channel_unix_new(STDIN_FILENO);
    g_io_add_watch(input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), OnInput, &reader);
    g_main_loop_run(reader.loop);
    g_io_channel_unref(input);
    g_main_loop_unref(reader.loop);
    return 0;
}
