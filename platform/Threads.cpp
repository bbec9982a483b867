#include "platform/Threads.h"

#include <sched.h>

namespace platform {

void RunThisThreadWhenIdle() {
    sched_param param{};
    param.sched_priority = 0;
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &param);
}

void RunThreadNormally(pthread_t thread) {
    // Allowed without privileges as long as the thread's nice value stays where it is.
    sched_param param{};
    param.sched_priority = 0;
    pthread_setschedparam(thread, SCHED_OTHER, &param);
}

}  // namespace platform
