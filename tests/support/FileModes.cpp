#include "tests/support/FileModes.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace {

// Capabilities belong to a thread. They go from the permitted set as well as the effective one,
// as access(2) checks a root process with its permitted set.
std::string DropCapabilitiesOverFileModes() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, sets) != 0) return std::string("capget: ") + std::strerror(errno);
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        const unsigned bit = 1u << (capability % 32);
        __user_cap_data_struct& set = sets[capability / 32];
        set.effective &= ~bit;
        set.permitted &= ~bit;
        set.inheritable &= ~bit;
    }
    if (::syscall(SYS_capset, &header, sets) != 0) return std::string("capset: ") + std::strerror(errno);
    return {};
}

}  // namespace

void BoundByFileModes(const std::function<void()>& part) {
    std::string failure;
    std::thread bound([&] {
        failure = DropCapabilitiesOverFileModes();
        if (failure.empty()) part();
    });
    bound.join();
    if (!failure.empty()) ADD_FAILURE() << "file modes cannot be made to bind the test: " << failure;
}
