#pragma once

#include <string>
#include <string_view>
#include <vector>

// The game's read-only files. Paths are relative to the asset folder: "balance/carnes.toml".
namespace zanto::Assets {

// The full path. The folder is share/zanto-taco beside the program's bin folder, in a build and once installed.
std::string Path(std::string_view relative);

bool Exists(std::string_view relative);

// The file's bytes; throws AssetError when it cannot be read.
std::string Read(std::string_view relative);

// The relative paths of the files in a folder and below it, sorted. Empty when there is no such folder.
std::vector<std::string> List(std::string_view folder);

} // namespace zanto::Assets
