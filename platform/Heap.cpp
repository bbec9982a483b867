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

namespace {
// The block that takes up the heap's room below its first huge page; never used, never freed.
void* below = nullptr;
}  // namespace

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
    // One block a little larger than the room left at the top, freed at once, makes the heap
    // grow by itself and the room above (volatile, so the pair is not left out).
    void* volatile block = std::malloc(mallinfo2().keepcost + (64 << 10));
    if (!block) return;
    // Where the block ended the heap wrote the header of the room above it: that page is in
    // use already, and a 2 MiB stretch holding a page in use is never made a huge page.
    const std::uintptr_t blockEnd =
        reinterpret_cast<std::uintptr_t>(block) + malloc_usable_size(block) + 2 * sizeof(size_t);
    std::free(block);
    const std::uintptr_t after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    if (before == reinterpret_cast<void*>(-1) || after <= reinterpret_cast<std::uintptr_t>(before))
        return;
    const std::uintptr_t top = after - mallinfo2().keepcost;  // where the free room starts
    const std::uintptr_t start = (blockEnd + 64 + kHugePage - 1) & ~(kHugePage - 1);
    if (start >= after || start < top + 64) return;
    madvise(reinterpret_cast<void*>(start), after - start, MADV_HUGEPAGE);
    // The room below the first huge page is taken by a block that is never touched, so the
    // program's blocks come from the huge pages from the first on, instead of from 4 KiB pages
    // faulted in one by one up to there.
    below = std::malloc(start - top - sizeof(size_t));
#endif
}

}  // namespace platform
