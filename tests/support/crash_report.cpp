#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <initializer_list>

// A test program that crashes prints where every thread was, when gdb is there to ask: a fault that shows only now
// and then, on a loaded machine, is otherwise gone with the process.
namespace {

// The sanitizers report a crash themselves.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
const bool Installed = false;
#else
void ReportAndDie(int signal)
{
    char pid[16];
    std::snprintf(pid, sizeof pid, "%d", static_cast<int>(getpid()));
    char line[80];
    const int length = std::snprintf(line, sizeof line, "\nsignal %d in thread LWP %d; the threads:\n", signal,
                                     static_cast<int>(gettid()));
    [[maybe_unused]] const auto written = write(STDERR_FILENO, line, static_cast<std::size_t>(length));
    prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY);
    if (const pid_t child = fork(); child == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execlp("gdb", "gdb", "-batch", "-nx", "-p", pid, "-ex", "set print frame-arguments none", "-ex",
               "set filename-display basename", "-ex", "thread apply all bt 24", nullptr);
        _exit(127);
    } else if (child > 0) {
        waitpid(child, nullptr, 0);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

const bool Installed = [] {
    for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, ReportAndDie);
    return true;
}();
#endif

} // namespace

// Referenced by the fixture, so that every test program links this in.
bool CrashReportInstalled()
{
    return Installed;
}
