#include "platform/Heap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

void PrepareHeap() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE) && defined(M_TOP_PAD)
    constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
    // The heap grows by this much beyond each request that makes it grow.
    constexpr int kRoom = 64 << 20;
    // Blocks up to this size come from the heap rather than from a mapping of their own.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // Freed room at the heap's top is kept, not given back and asked for again.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, kRoom);
    // Every thread takes its blocks from this one heap: a thread of its own heap (an arena)
    // would fill fresh small pages where the prepared heap has its room in place.
    mallopt(M_ARENA_MAX, 1);
    void* const before = sbrk(0);
    // One block, freed at once, makes the heap grow by itself and the room above (volatile,
    // so the pair is not left out).
    void* volatile block = std::malloc(kHugePage);
    void* const after = sbrk(0);
    std::free(block);
    if (before == reinterpret_cast<void*>(-1) || after <= before) return;
    const std::uintptr_t start =
        (reinterpret_cast<std::uintptr_t>(before) + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(after);
    if (start < end) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#endif
}

}  // namespace platform
