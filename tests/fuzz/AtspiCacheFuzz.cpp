// libFuzzer harness of the read of a program's cache on the accessibility bus: the bytes make the
// items of a reply to GetItems, whatever their paths, counts, places and roles claim, and the
// windows read from it are walked as the spy walks them.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/atspi/AtspiCachedTree.h"
#include "platform/atspi/ReaderWire.h"
#include "tests/capture/atspi/CacheReply.h"

namespace {

// Few paths, so that items name each other as parents.
std::string PathOf(std::uint8_t number) {
    return number == 0 ? "/org/a11y/atspi/accessible/root" : "/" + std::to_string(number % 16);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider bytes(data, size);
    std::vector<CacheReplyItem> items;
    while (bytes.remaining_bytes() > 0) {
        CacheReplyItem item{.path = PathOf(bytes.ConsumeIntegral<std::uint8_t>()),
                            .parentPath = PathOf(bytes.ConsumeIntegral<std::uint8_t>()),
                            .indexInParent = bytes.ConsumeIntegral<std::int32_t>(),
                            .childCount = bytes.ConsumeIntegral<std::int32_t>(),
                            .component = bytes.ConsumeBool(),
                            .name = bytes.ConsumeRandomLengthString(16),
                            .role = bytes.ConsumeIntegral<std::uint32_t>(),
                            .states = {bytes.ConsumeIntegral<std::uint32_t>(), bytes.ConsumeIntegral<std::uint32_t>()}};
        items.push_back(std::move(item));
    }
    DBusMessage* reply = MakeCacheReply(items);
    AtspiCachedTree tree(reply);
    const WindowTreeSource windows = ReadAtspiWindows(tree, "fuzz", {});
    windows.WindowAtPoint(0, 0);
    WireWriter out;
    WriteWindowTree(windows, out);
    dbus_message_unref(reply);
    return 0;
}
