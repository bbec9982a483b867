#pragma once
// The memory allocator's set-up for the program's start.
namespace platform {

// Lets the heap grow in one piece and asks the kernel to back it with huge pages where it
// offers them (transparent huge pages in "madvise" or "always" mode): the start fills tens
// of megabytes (the data files read, the windows' images), and taken 4 KiB page by 4 KiB
// page each first touch costs a page fault. Call first in main(), before anything
// allocates much; does nothing where the C library or the kernel cannot.
void PrepareHeap();

// Puts the allocator's trim threshold and top pad back to their defaults and hands the
// free memory the start kept back to the system: call once the main window is shown. Does
// nothing without PrepareHeap.
void EndStartHeap();

}  // namespace platform
