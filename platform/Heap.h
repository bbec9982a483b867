#pragma once
// The memory allocator's set-up for the program's start.
namespace platform {

// Gives the heap room to grow in one piece and asks the kernel to back it with huge pages
// where it offers them (transparent huge pages in "madvise" or "always" mode), from the
// program's first blocks on. The start
// fills tens of megabytes with the data files' values, the windows' pictures and the
// lists' canvases; taken 4 KiB page by 4 KiB page, each first touch costs a page fault,
// which is a large part of the start on many machines. Large blocks stay in the heap too,
// so a canvas freed and made again reuses memory already in place. Call first in main(),
// before anything allocates much; does nothing where the C library or the kernel cannot.
void PrepareHeap();

}  // namespace platform
