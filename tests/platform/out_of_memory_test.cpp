/*
 * Checks which exceptions count as memory running out, first on ones made by hand, then in a
 * forked child that uses up a limited address space. The child answers by its exit status: 0 if
 * the refusal was recognized, 1 if not, 2 if no thread was refused.
 */
#include "platform/out_of_memory.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zanto::platform {
namespace {

std::system_error Failed(std::errc code)
{
    return std::system_error(std::make_error_code(code));
}

TEST(OutOfMemoryTest, TellsMemoryThatRanOutFromOtherFailures)
{
    EXPECT_TRUE(IsOutOfMemory(std::bad_alloc()));
    EXPECT_TRUE(IsOutOfMemory(Failed(std::errc::not_enough_memory)));
    EXPECT_FALSE(IsOutOfMemory(std::runtime_error("cannot open the save")));
    EXPECT_FALSE(IsOutOfMemory(Failed(std::errc::permission_denied)));
    // The next check needs this: a refused thread counts as memory running out only under such a
    // limit.
    ASSERT_FALSE(AddressSpaceLimit());
    EXPECT_FALSE(IsOutOfMemory(Failed(std::errc::resource_unavailable_try_again))) << "another limit refused a thread";
    EXPECT_EQ(OutOfMemoryLine(), "memory ran out");

    // Under a limit, threads are refused once their stacks have used up the room that is left.
    long pages = 0;
    // The first number is the process's whole size in pages: 51200 pages of 4096 bytes are 200 MB,
    // which makes the limit 264 MB.
    std::ifstream("/proc/self/statm") >> pages;
    const long megabytes = pages * sysconf(_SC_PAGESIZE) / (1 << 20) + 64;
    const pid_t child = fork();
    if (child == 0) {
        const rlimit limit{static_cast<rlim_t>(megabytes) << 20, RLIM_INFINITY};
        setrlimit(RLIMIT_AS, &limit);
        std::vector<std::jthread> threads;
        try {
            for (int thread = 0; thread < 1000; ++thread)
                threads.emplace_back([] { pause(); });
        } catch (const std::system_error& refused) {
            const bool said = IsOutOfMemory(refused)
                && OutOfMemoryLine().find(fmt::format("only {} MB of address space", megabytes)) != std::string::npos;
            // Leaving by _exit skips the destructors, which would wait forever to join the paused
            // threads.
            _exit(said ? 0 : 1);
        }
        _exit(2);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

} // namespace
} // namespace zanto::platform
