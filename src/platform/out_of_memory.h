#pragma once

#include <exception>
#include <optional>
#include <string>

// Running out of memory, which on the desktop is most often a limit on the address space (ulimit -v) too low for the
// software renderer's threads.
namespace zanto::platform {

// The address space that this process may use, in bytes; nothing when it has no limit.
std::optional<double> AddressSpaceLimit();

// Whether an error that ended the game means that memory ran out: a failed allocation, or a thread or a buffer that
// found no room under the limit.
bool IsOutOfMemory(const std::exception& error);
// What says so: a line for standard error, and the message window's text.
std::string OutOfMemoryLine();
std::string OutOfMemoryMessage();

// Under a limit on the address space, a library that finds no room for a thread or a buffer may go on without it and
// crash. From this call on, such a crash says in a message window that memory ran out before the game ends as it
// would. The save is whole whatever the moment: every frame's changes reach the disk together.
void SayWhenACrashRunsOutOfMemory();

} // namespace zanto::platform
