#include "persistence/HugePageHint.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
// The heap a project's objects fill for each byte of its file: about three and a half in a file of
// many small elements; less only in a file of long texts or much blank room.
constexpr std::uintmax_t kSureHeapPerFileByte = 3;

}  // namespace

// Each page the heap touches first costs a page fault, and on virtual machines with dear page
// faults (about 30 us each) those faults cost as much as the parse: a huge page takes one fault
// for 512 pages. A huge page comes whole, so only what the objects surely fill is asked for,
// and the peak memory stays what the objects take (were the guess too high, by at most one huge
// page).
void HintHugePagesForFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t fileSize = std::filesystem::file_size(path, error);
    if (error) return;
    const auto brk = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    // The main arena's free top chunk ends at the break; its first bytes hold its header.
    const std::size_t topSize = mallinfo2().keepcost;
    if (brk == static_cast<std::uintptr_t>(-1) || topSize == 0 || topSize > brk) return;
    const std::uintptr_t top = brk - topSize;
    const std::uintptr_t begin = (top + kHugePage) & ~(kHugePage - 1);
    const std::uintmax_t sure = fileSize >= topSize / kSureHeapPerFileByte ? topSize : kSureHeapPerFileByte * fileSize;
    const std::uintptr_t end = (top + static_cast<std::uintptr_t>(sure)) & ~(kHugePage - 1);
    if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}
