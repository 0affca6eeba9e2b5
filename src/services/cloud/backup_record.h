#pragma once

#include <string>
#include <string_view>

namespace zanto {

// The save string inside the backup that earlier versions kept in the cloud (see LegacySaveData). Empty when the record
// is not JSON of that shape, or its text is not Base64 of ASCII.
std::string ReadBackupRecord(std::string_view record);

} // namespace zanto
