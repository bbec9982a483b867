#include "platform/Heap.h"

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

namespace {
bool prepared = false;
}  // namespace

void PrepareHeap() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE) && defined(M_TOP_PAD)
    // Measured side by side with this set-up turned off alone (41 starts of each, interleaved,
    // as an ordinary user, on one core of a virtual machine where a page fault costs 15-25 us
    // of processor time): with the benchmarks' large data folder a start takes 2,200 page
    // faults instead of 6,500 and 431 ms instead of 546 ms (median; 359 instead of 468 ms of
    // processor time); with an empty folder 2,300 instead of 3,300 faults and 406 instead of
    // 429 ms (317 instead of 343 ms of processor time). The instructions run are the same.
    // Its cost is resident memory: 49.7 MiB instead of 44.5 MiB at the peak while the start
    // runs, and 45.4 instead of 44.5 MiB once the window is shown and the free room handed
    // back. Where a fault costs 0.5 us it would buy only a few milliseconds.
    // Blocks up to 32 MiB (a data file's bytes, a canvas) come from the heap rather than
    // from a mapping of their own; freed room is kept during the start, not given back
    // and asked for again; the heap grows by 64 MiB beyond each request that makes it grow.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
    // One block larger than the free room at the heap's top, freed at once, makes the heap
    // grow now (volatile, so the pair is not left out).
    void* const before = sbrk(0);
    void* volatile block = std::malloc(mallinfo2().keepcost + 1);
    if (!block) return;
    std::free(block);
    void* const after = sbrk(0);
    if (before == reinterpret_cast<void*>(-1) || after <= before) return;
    // One advice over the heap's new room: the kernel backs each whole 2 MiB of it with a
    // huge page at its first touch.
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(before) + page - 1) & ~(page - 1);
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(after);
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
    prepared = true;
#endif
}

void EndStartHeap() {
#if defined(__GLIBC__) && defined(M_TOP_PAD)
    if (!prepared) return;
    prepared = false;
    // The C library's own defaults (128 KiB each), then the free room given back. Blocks
    // up to 32 MiB stay in the heap, as the library's own sliding threshold would have
    // them once a canvas of that size was freed, so a canvas made anew takes memory in
    // place.
    mallopt(M_TRIM_THRESHOLD, 128 << 10);
    mallopt(M_TOP_PAD, 128 << 10);
    malloc_trim(0);
#endif
}

}  // namespace platform
