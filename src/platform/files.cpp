/*
 * Reads files whole and writes them through POSIX descriptors, telling of failure by the return
 * value and, when writing, by a warning in the log as well. AppendToFile and ReplaceFile share
 * WriteAll for the bytes and WarnNotWritten for the way out, which takes its reason from errno.
 */
#include "platform/files.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace zanto::platform {
namespace {

bool WriteAll(int descriptor, std::string_view contents)
{
    while (!contents.empty()) {
        // One call may take only part of the contents, or be interrupted by a signal before it
        // takes any; the loop goes on with what is left.
        const ssize_t written = write(descriptor, contents.data(), contents.size());
        if (written >= 0)
            contents.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

bool WarnNotWritten(const std::filesystem::path& file)
{
    spdlog::warn("Cannot write {}: {}", file.string(), std::generic_category().message(errno));
    return false;
}

} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file, std::size_t limit)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // The limit is tested before any memory is taken for the contents. A file of exactly `limit`
    // bytes still passes, and an empty file gives an empty string, not nullopt.
    if (error || size > limit)
        return std::nullopt;

    std::string contents(size, '\0');
    // A file that has shrunk since its size was taken ends the read early, which counts as a
    // failure.
    if (!std::ifstream(file, std::ios::binary).read(contents.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return contents;
}

bool AppendToFile(const std::filesystem::path& file, std::string_view contents)
{
    // Without waiting: a pipe in the file's place would wait for a reader, and is no file of ours anyway.
    const int descriptor = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return WarnNotWritten(file);
    struct stat status { };
    const bool written = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && WriteAll(descriptor, contents);
    const bool closed = close(descriptor) == 0;
    return (written && closed) || WarnNotWritten(file);
}

bool ReplaceFile(const std::filesystem::path& file, std::string_view contents, Durability durability)
{
    // The draft has a name of its own, since another machine may be writing to the same synced folder.
    std::string draft = file.string() + std::string(DraftMark) + std::string(DraftNameLength, 'X');
    // Writes the real name over the X's, so that rename and unlink below find the draft. The file
    // is created with mode 0600, which the replaced file then has too.
    const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0)
        return WarnNotWritten(file);

    // The sync has to come before the rename, so that the name never leads to contents that are
    // not yet on the disk.
    const bool written =
        WriteAll(descriptor, contents) && (durability == Durability::Relaxed || fsync(descriptor) == 0);
    const bool closed = close(descriptor) == 0;
    if (written && closed && rename(draft.c_str(), file.c_str()) == 0)
        return true;

    // Warns before the draft is removed, since unlink may change errno.
    WarnNotWritten(file);
    unlink(draft.c_str());
    return false;
}

bool MendReadOnly(const std::filesystem::path& file)
{
    struct stat status { };
    // lstat does not follow a symbolic link, so a link is turned down as no regular file. A file
    // that can be written already gives false too, as nothing was mended. Only the owner's right
    // is added: 0444 becomes 0644.
    if (lstat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != geteuid()
        || access(file.c_str(), W_OK) == 0 || chmod(file.c_str(), status.st_mode | S_IWUSR) != 0)
        return false;
    spdlog::warn("{} was read-only; it can be written again", file.string());
    return true;
}

std::filesystem::path NameForDamaged(const std::filesystem::path& file)
{
    std::error_code error;
    for (int number = 1;; ++number) {
        std::filesystem::path name = fmt::format("{}.damaged-{}", file.string(), number);
        if (!std::filesystem::exists(name, error))
            return name;
    }
}

} // namespace zanto::platform
