/*
 * Finds the asset folder from the program's own location and resolves relative paths against it,
 * so the working directory does not matter.
 */
#include "engine/base/assets.h"

#include "engine/base/asset_error.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zanto::Assets {
namespace {

namespace fs = std::filesystem;

const fs::path& Folder()
{
    // Looked up once, two steps up from the real executable: /opt/z/bin/game gives
    // /opt/z/share/zanto-taco.
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/zanto-taco";
    return folder;
}

} // namespace

std::string Path(std::string_view relative)
{
    return Folder() / relative;
}

bool Exists(std::string_view relative)
{
    std::error_code ignored;
    return fs::is_regular_file(Path(relative), ignored);
}

std::string Read(std::string_view relative)
{
    std::ifstream file(Path(relative), std::ios::binary);
    if (!file)
        throw AssetError(Path(relative) + ": cannot be read");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> List(std::string_view folder)
{
    std::vector<std::string> files;
    std::error_code ignored;
    // With the error code a missing folder yields an empty range instead of an exception.
    for (const auto& entry : fs::recursive_directory_iterator(Path(folder), ignored)) {
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(Folder()));
    }
    // The walk comes in no set order, so only the sort makes the list repeatable.
    std::ranges::sort(files);
    return files;
}

} // namespace zanto::Assets
