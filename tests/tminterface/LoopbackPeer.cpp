/*
 * Implements the test peer's listening socket, its one accepted connection to the tool, and a
 * plain client socket, all on POSIX calls. Every read goes through ReadSome, which polls against a
 * deadline and appends to buffer_. The public readers only take bytes from that buffer, so bytes
 * read past a mark stay there for the next call. Accept must come before any read: it replaces the
 * connection and resets the buffer and the closed flag. The two free functions build one tool
 * message and split a stream into messages with the product's framer.
 */
#include "LoopbackPeer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <thread>

#include "tminterface/VornakFramer.h"
#include "tminterface/VornakSocket.h"

namespace {

// The remainder is clamped at 0: a deadline already passed makes poll return at once, because a
// negative timeout would make poll wait without end.
int MillisecondsUntil(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// On EINTR the wait repeats, with the time left computed again from the same deadline, so
// interruptions never lengthen the total wait. It returns false on timeout or any other poll
// error. It returns true as soon as poll reports anything, including a hang-up, which the
// following recv then sees as 0 or an error.
bool WaitFor(int descriptor, short events, std::chrono::steady_clock::time_point deadline) {
    pollfd wanted{descriptor, events, 0};
    for (;;) {
        const int ready = ::poll(&wanted, 1, MillisecondsUntil(deadline));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

}  // namespace

// SO_REUSEADDR lets a run bind a port still held in TIME_WAIT. With port 0 the system picks a free
// port, and getsockname reads back the port actually bound.
LoopbackPeer::LoopbackPeer(std::uint16_t port, int backlog) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int reuse = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address = LoopbackAddress(port);
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, backlog) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("the test peer cannot listen");
    // The port is converted from network to host byte order.
    port_ = ntohs(address.sin_port);
}

// The option is set on the listener because accepted sockets inherit its receive buffer size, so
// only connections accepted afterwards are limited.
void LoopbackPeer::LimitReceiveBuffer(int bytes) { ::setsockopt(listener_, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes); }

// The connection is closed before the listener.
LoopbackPeer::~LoopbackPeer() {
    CloseConnection();
    ::close(listener_);
}

// The previous connection and any unread bytes are dropped, and the closed flag is reset, so reads
// apply to the new connection only. On timeout or a failed accept4, connection_ stays negative and
// every later read returns false.
bool LoopbackPeer::Accept(std::chrono::milliseconds limit) {
    CloseConnection();
    buffer_.clear();
    closedByTool_ = false;
    if (!WaitFor(listener_, POLLIN, std::chrono::steady_clock::now() + limit)) return false;
    socklen_t length = sizeof toolAddress_;
    connection_ = ::accept4(listener_, reinterpret_cast<sockaddr*>(&toolAddress_), &length, SOCK_CLOEXEC);
    return connection_ >= 0;
}

// Returns false without reading when there is no connection, when the tool has already closed, or
// when the deadline passes. A recv of 0 (orderly end) or an error sets closedByTool_, and from
// then on every read fails until the next Accept.
bool LoopbackPeer::ReadSome(std::chrono::steady_clock::time_point deadline, std::size_t most) {
    if (connection_ < 0 || closedByTool_ || !WaitFor(connection_, POLLIN, deadline)) return false;
    char piece[65536];
    // At most 64 KiB, and never more than most, so Skip never pulls bytes beyond its count out of
    // the socket.
    const ssize_t received = ::recv(connection_, piece, std::min(most, sizeof piece), 0);
    if (received <= 0) {
        closedByTool_ = true;
        return false;
    }
    buffer_.append(piece, static_cast<size_t>(received));
    return true;
}

// The whole buffer is searched on each round, so a mark split across two reads is found once its
// last byte arrives. Example: buffer "abc</X>def" with mark "</X>" returns "abc</X>" and keeps
// "def".
std::optional<std::string> LoopbackPeer::ReadThrough(std::string_view mark, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (const size_t at = buffer_.find(mark); at != std::string::npos) {
            std::string bytes = buffer_.substr(0, at + mark.size());
            buffer_.erase(0, at + mark.size());
            return bytes;
        }
        // On deadline or close, nothing is returned and the partial bytes stay buffered.
        if (!ReadSome(deadline)) return std::nullopt;
    }
}

// The end tag of the interface's root element is the mark, so one call yields one whole message.
std::optional<std::string> LoopbackPeer::ReadMessage(std::chrono::milliseconds limit) {
    std::optional<std::string> message = ReadThrough("</VORNAK_KAVRO_INTERFACE>", limit);
    // The line feed after the end tag goes out in the same write.
    if (message && !buffer_.empty() && buffer_.front() == '\n') {
        *message += '\n';
        buffer_.erase(0, 1);
    }
    // A line feed not yet read is not waited for; it would then begin the bytes of the next read.
    return message;
}

// The bytes before the mark are discarded. With a rate, the skipping is throttled by sleeping
// until the start time plus dropped bytes divided by the rate. For example, 500 bytes dropped at
// 1000 bytes per second means sleeping until 0.5 s after the start.
bool LoopbackPeer::SkipThrough(std::string_view mark, std::size_t bytesPerSecond, std::chrono::milliseconds limit) {
    const auto started = std::chrono::steady_clock::now();
    const auto deadline = started + limit;
    std::size_t skipped = 0;
    for (;;) {
        if (const size_t at = buffer_.find(mark); at != std::string::npos) {
            buffer_.erase(0, at + mark.size());
            return true;
        }
        // What may begin the mark stays.
        if (buffer_.size() >= mark.size()) {
            // The last mark.size()-1 bytes are kept so that a mark split across reads is still
            // found. Example: a 4-byte mark and 10 buffered bytes without it drop 7 and keep 3.
            const std::size_t dropped = buffer_.size() - (mark.size() - 1);
            buffer_.erase(0, dropped);
            skipped += dropped;
        }
        if (bytesPerSecond > 0)
            std::this_thread::sleep_until(started + std::chrono::microseconds(skipped * 1000000 / bytesPerSecond));
        // Returns false when the deadline passes or the tool closes before the mark appears.
        if (!ReadSome(deadline)) return false;
    }
}

// The remaining count is passed to ReadSome as its most, so no byte past the count is read from
// the socket. Bytes already buffered beyond the count stay. A count of 0 returns true at once.
bool LoopbackPeer::Skip(std::size_t count, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const std::size_t dropped = std::min(count, buffer_.size());
        buffer_.erase(0, dropped);
        count -= dropped;
        if (count == 0) return true;
        if (!ReadSome(deadline, count)) return false;
    }
}

bool LoopbackPeer::WaitForClose(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (ReadSome(deadline)) buffer_.clear();
    return closedByTool_;
}

// Sends repeat until every byte is out, since send may take only part of them. MSG_NOSIGNAL makes
// a write to a closed connection fail with an error instead of raising SIGPIPE in the test
// process. EINTR is retried; any other failure or a send of 0 gives false, after part of the bytes
// may already have gone out.
bool LoopbackPeer::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Does nothing without a connection. Setting connection_ to -1 keeps a later call or the
// destructor from closing the descriptor again; the buffer and closedByTool_ are left as they are.
void LoopbackPeer::CloseConnection(bool reset) {
    if (connection_ < 0) return;
    if (reset) {
        // Linger on with a zero timeout makes close send a reset instead of the orderly end.
        const linger abort{1, 0};
        ::setsockopt(connection_, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    }
    ::close(connection_);
    connection_ = -1;
}

// Connects in the constructor and throws if the connection fails, so a constructed client is
// always connected.
LoopbackClient::LoopbackClient(std::uint16_t port) : descriptor_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const sockaddr_in address = LoopbackAddress(port);
    if (::connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("the test client cannot connect");
}

LoopbackClient::~LoopbackClient() { ::close(descriptor_); }

// Builds the XML declaration, the root element with the process ID, and COMMAND around the
// element, with line feeds between them and none after the end tag. For example,
// VornakMessage("<CMD_OK/>") uses the process ID "4711".
std::string VornakMessage(std::string_view commandElement, std::string_view processId) {
    std::string message = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<VORNAK_KAVRO_INTERFACE ProcessID=\"";
    message += processId;
    message += "\">\n<COMMAND>\n";
    message += commandElement;
    message += "\n</COMMAND>\n</VORNAK_KAVRO_INTERFACE>";
    return message;
}

// One framer is fed the pieces in order. After each piece, every message it can complete is
// drained, so a message split over several pieces appears once its last piece is appended.
std::vector<std::string> Frame(const std::vector<std::string>& pieces) {
    VornakFramer framer;
    std::vector<std::string> messages;
    for (const std::string& piece : pieces) {
        framer.Append(piece);
        while (std::optional<std::string> message = framer.NextMessage()) messages.push_back(*message);
    }
    return messages;
}
