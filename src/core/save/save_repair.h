#pragma once

// A few keys decide how the whole save is read. Where one of them is damaged, the rest of the save says what it held.
namespace zanto {

// Keeps a played game from being taken for a new or a first-format one, both of which are wiped, and from going back
// to first lessons that it can no longer finish.
void RepairSave();

} // namespace zanto
