#pragma once
// How the program's helper threads share the processor with the windows.
#include <pthread.h>

namespace platform {

// Lets the calling thread run only while nothing else on its processor wants to (the
// kernel's idle scheduling class), so work done ahead of need never holds up the windows.
// Does nothing where the system refuses.
void RunThisThreadWhenIdle();

// Gives a thread that runs when idle its normal share of the processor again, for when the
// main thread waits for its work: that work must then not wait for an idle processor.
// Does nothing where the system refuses.
void RunThreadNormally(pthread_t thread);

}  // namespace platform
