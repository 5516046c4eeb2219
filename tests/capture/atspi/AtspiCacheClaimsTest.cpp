// The read of a program's cache on the accessibility bus takes nothing the program claims as a
// size: the reader asks for no more memory than the items sent need. This program watches every
// request for memory and refuses those beyond what any test here needs.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "CacheReply.h"
#include "platform/atspi/AtspiCachedTree.h"

namespace {

constexpr std::size_t kLargestAllowed = std::size_t{64} << 20;
std::atomic<std::size_t> largestRequest{0};

}  // namespace

void* operator new(std::size_t size) {
    for (std::size_t seen = largestRequest; size > seen && !largestRequest.compare_exchange_weak(seen, size);) {
    }
    if (size > kLargestAllowed) throw std::bad_alloc();
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

constexpr int kRoleOther = 9;
constexpr std::array<std::uint32_t, 2> kShowing{1u << ATSPI_STATE_SHOWING | 1u << ATSPI_STATE_SENSITIVE, 0};
const std::string kRoot = "/org/a11y/atspi/accessible/root";

// The windows read from the reply, and whether the reply held the whole tree.
WindowTreeSource Read(const std::vector<CacheReplyItem>& items, bool& complete) {
    DBusMessage* reply = MakeCacheReply(items);
    AtspiCachedTree tree(reply);
    WindowTreeSource windows = ReadAtspiWindows(tree, "fuzz", {});
    complete = tree.Complete();
    dbus_message_unref(reply);
    return windows;
}

}  // namespace

// A root that claims 2^31 - 1 children gets places for no more than the items sent, which leaves
// its children to be asked for (here, with no bus, the read is not complete).
TEST(AtspiCacheClaims, AChildCountSizesNothing) {
    largestRequest = 0;
    bool complete = true;
    const WindowTreeSource windows = Read({{.path = kRoot, .parentPath = "/", .indexInParent = -1, .childCount = INT_MAX},
                                           {.path = "/1", .parentPath = kRoot, .indexInParent = 0, .childCount = 0,
                                            .role = ATSPI_ROLE_FRAME, .states = kShowing}},
                                          complete);
    EXPECT_FALSE(complete);
    EXPECT_TRUE(windows.GetTopWindows().empty());
    EXPECT_LT(largestRequest, std::size_t{1} << 20);
}

// A deep chain of objects is read as far as the read goes deep; a role number that no role has is
// read as a custom window, named by its program (here, with no bus, not at all).
TEST(AtspiCacheClaims, ADeepChainAndUnknownRolesAreReadSafely) {
    std::vector<CacheReplyItem> chain{{.path = kRoot, .parentPath = "/", .indexInParent = -1, .childCount = 1}};
    for (int i = 1; i <= 3000; ++i) {
        chain.push_back({.path = "/" + std::to_string(i), .parentPath = i == 1 ? kRoot : "/" + std::to_string(i - 1),
                         .indexInParent = 0, .childCount = i < 3000 ? 1 : 0, .name = "level",
                         .role = i == 1 ? std::uint32_t{ATSPI_ROLE_FRAME} : 49344u, .states = kShowing});
    }
    bool complete = false;
    const WindowTreeSource deep = Read(chain, complete);
    EXPECT_TRUE(complete);
    ASSERT_EQ(deep.GetTopWindows().size(), 1u);
    std::size_t depth = 0;
    WindowHandle last = 0;
    for (WindowHandle window = deep.GetTopWindows()[0]; window; window = deep.GetFirstChild(window), ++depth) last = window;
    EXPECT_GE(depth, 100u);
    EXPECT_LT(depth, 3000u);
    EXPECT_EQ(deep.GetRole(last), kRoleOther);
    EXPECT_EQ(deep.GetClassName(last), "fuzz:");
}
