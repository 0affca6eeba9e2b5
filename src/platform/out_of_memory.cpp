#include "platform/out_of_memory.h"

#include "platform/message_window.h"

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/resource.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace zanto::platform {
namespace {

constexpr double Megabyte = 1024.0 * 1024.0;
// A library that fails for want of room has asked for more than was left: a thread's stack, or a buffer of its own.
constexpr double RoomOfAFailedRequest = 128 * Megabyte;

// The most address space that this process has used so far, from the kernel's account. Reads no more than it must and
// allocates nothing, so that a crash can call it.
double PeakAddressSpace()
{
    const int file = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return 0;
    static char status[4096];
    const ssize_t length = read(file, status, sizeof status - 1);
    close(file);
    if (length <= 0)
        return 0;
    status[length] = '\0';
    const char* peak = std::strstr(status, "VmPeak:");
    if (!peak)
        return 0;
    double kilobytes = 0;
    for (peak += 7; *peak == ' ' || *peak == '\t'; ++peak) { }
    for (; *peak >= '0' && *peak <= '9'; ++peak)
        kilobytes = kilobytes * 10 + (*peak - '0');
    return kilobytes * 1024;
}

bool HasRunOutOf(double limit)
{
    return PeakAddressSpace() + RoomOfAFailedRequest >= limit;
}

// Prepared while there is memory, for a crash to use.
struct CrashReport {
    std::string line;
    std::array<std::string, 3> arguments;
    char* argv[5]{};
    double limit = 0;
    volatile std::sig_atomic_t isMade = 0;
};

CrashReport& Report()
{
    static CrashReport report;
    return report;
}

constexpr int Crashes[] = {SIGSEGV, SIGBUS, SIGABRT, SIGTRAP, SIGILL, SIGFPE};

// Only calls that a signal handler may make: the message window is a fresh run of the program, which has memory of its
// own and none of this process's locks.
void OnCrash(int signal)
{
    CrashReport& report = Report();
    if (!report.isMade && HasRunOutOf(report.limit)) {
        report.isMade = 1;
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, report.line.data(), report.line.size());
        const pid_t child = _Fork();
        if (child == 0) {
            execve("/proc/self/exe", report.argv, environ);
            _exit(127);
        }
        if (child > 0)
            while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) { }
    }
    // The handler is gone by now: the signal ends the game as it would have.
    raise(signal);
}

} // namespace

std::optional<double> AddressSpaceLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    return static_cast<double>(limit.rlim_cur);
}

bool IsOutOfMemory(const std::exception& error)
{
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return true;
    const auto* failed = dynamic_cast<const std::system_error*>(&error);
    if (!failed)
        return false;
    // A thread is refused for want of room for its stack, or for a limit on the number of threads.
    return failed->code() == std::errc::not_enough_memory
        || (failed->code() == std::errc::resource_unavailable_try_again && AddressSpaceLimit()
            && HasRunOutOf(*AddressSpaceLimit()));
}

std::string OutOfMemoryLine()
{
    const auto limit = AddressSpaceLimit();
    if (!limit)
        return "memory ran out";
    return fmt::format("memory ran out: the game may use only {:.0f} MB of address space here (ulimit -v)",
                       *limit / Megabyte);
}

std::string OutOfMemoryMessage()
{
    const auto limit = AddressSpaceLimit();
    return fmt::format("Zanto Taco has run out of memory and stopped.{} The save is as it was a moment before.",
                       limit ? fmt::format(" It may use only {:.0f} MB of address space here (ulimit -v), which is too "
                                           "little for it.",
                                           *limit / Megabyte)
                             : "");
}

void SayWhenACrashRunsOutOfMemory()
{
    const auto limit = AddressSpaceLimit();
    if (!limit)
        return;
    CrashReport& report = Report();
    report.limit = *limit;
    const std::string line = OutOfMemoryLine();
    report.line = "zanto-taco: " + line + "\n";
    report.arguments = MessageWindowArguments(MessageKind::Error, OutOfMemoryMessage());
    report.argv[0] = report.argv[1] = report.arguments[0].data();
    report.argv[2] = report.arguments[1].data();
    report.argv[3] = report.arguments[2].data();

    // A crash for want of room may come from a stack that has none left either.
    static char alternateStack[64 * 1024];
    const stack_t stack{.ss_sp = alternateStack, .ss_flags = 0, .ss_size = sizeof alternateStack};
    sigaltstack(&stack, nullptr);
    struct sigaction action { };
    action.sa_handler = OnCrash;
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int signal : Crashes)
        sigaction(signal, &action, nullptr);
}

} // namespace zanto::platform
