#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The careful file handling that the platform's services share.
namespace zanto::platform {

enum class Durability {
    Relaxed, // survives a crash of the game
    OnDisk,  // survives a power cut, at the price of waiting for the disk
};

// The whole of a regular file; nothing when it cannot be read or is longer than `limit` bytes.
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::size_t limit);

// Adds to the end of a regular file, creating it if need be; false when it cannot, or is no regular file.
bool AppendToFile(const std::filesystem::path& file, std::string_view contents);

// A file's draft is named by what follows its name: "prefs.good.db.draft-x7Tq2A".
inline constexpr std::string_view DraftMark = ".draft-";
inline constexpr std::size_t DraftNameLength = 6;

// Replaces a file in one step: whatever happens, it holds either all of the old contents or all of the new.
bool ReplaceFile(const std::filesystem::path& file, std::string_view contents, Durability durability);

// Gives a regular file of the player's own back the right to be written, which a copy, a backup tool or an earlier
// refused start may have taken away. True when it was mended.
bool MendReadOnly(const std::filesystem::path& file);

// The first of "<file>.damaged-1", "<file>.damaged-2"... that is not taken.
std::filesystem::path NameForDamaged(const std::filesystem::path& file);

} // namespace zanto::platform
