/*
 * Sets SIGPIPE to ignored on the first call only.
 */
#include "submission/SigPipe.h"

#include <csignal>
#include <mutex>

void IgnoreSigPipeOnce() {
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
}
