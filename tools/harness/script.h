#pragma once

#include "harness/driver.h"

#include <iosfwd>

namespace zanto::harness {

// Carries out one line of the playtest language and writes its answer. Throws DriverError when it fails. A relative
// `include` is looked for in the working folder and then in `folder`.
void RunCommand(Driver& driver, std::string_view line, std::ostream& out, const std::filesystem::path& folder = {});

// Runs a script up to its first failure.
void RunScript(Driver& driver, std::istream& script, std::ostream& out, const std::filesystem::path& folder = {});

// Blank lines and comments are not commands.
bool IsCommand(std::string_view line);

} // namespace zanto::harness
