#include "core/LargeArrays.h"

#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace pinsync {

namespace {
constexpr std::size_t kHugePage = std::size_t(2) << 20;

bool IsLarge(std::size_t bytes) noexcept
{
    return bytes >= kHugePage;
}
} // namespace

void* AllocateLarge(std::size_t bytes, std::size_t alignment)
{
    if (!IsLarge(bytes))
        return ::operator new(bytes, std::align_val_t(alignment));
    void* memory = ::operator new(bytes, std::align_val_t(kHugePage));
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Only advice: where huge pages are off, or none is free, the memory stays as it is.
    madvise(memory, bytes, MADV_HUGEPAGE);
#endif
    return memory;
}

void FreeLarge(void* memory, std::size_t bytes, std::size_t alignment) noexcept
{
    ::operator delete(memory, std::align_val_t(IsLarge(bytes) ? kHugePage : alignment));
}

} // namespace pinsync
