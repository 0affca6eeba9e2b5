/*
 * Turns the signals that ask a program to end into a flag that can be polled. CatchEndRequests
 * installs the handler, IsEndRequested reads what it has noted, and StopCatchingEndRequests
 * restores the default action.
 */
#include "platform/endings.h"

#include <csignal>

namespace zanto::platform {
namespace {

volatile std::sig_atomic_t s_EndRequested = 0;

// A second request, while the game is still ending, ends it at once.
extern "C" void RequestEnd(int signal)
{
    if (s_EndRequested) {
        std::signal(signal, SIG_DFL);
        // A signal is blocked while its own handler runs, so this one strikes, with the default
        // action, as the handler returns.
        std::raise(signal);
    }
    s_EndRequested = 1;
}

constexpr int Requests[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

} // namespace

void CatchEndRequests()
{
    for (const int signal : Requests) {
        struct sigaction before { };
        sigaction(signal, nullptr, &before);
        if (before.sa_handler == SIG_IGN)
            continue;
        struct sigaction catching { };
        catching.sa_handler = RequestEnd;
        sigemptyset(&catching.sa_mask);
        sigaction(signal, &catching, nullptr);
    }
}

bool IsEndRequested()
{
    return s_EndRequested != 0;
}

void StopCatchingEndRequests()
{
    for (const int signal : Requests) {
        struct sigaction now { };
        sigaction(signal, nullptr, &now);
        // A signal that was left ignored fails this test and stays so.
        if (now.sa_handler == RequestEnd)
            std::signal(signal, SIG_DFL);
    }
}

} // namespace zanto::platform
