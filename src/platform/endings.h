#pragma once

namespace zanto::platform {

// The desktop asks a game to end with a signal: SIGTERM or SIGINT, SIGHUP when its terminal closes, SIGQUIT from the
// quit key. From the first call on, each of them only raises a flag, so that the frame loop ends the game as closing
// its window does; a second one ends it at once. A signal that the game was started ignoring (as nohup does) stays
// ignored.
void CatchEndRequests();
bool IsEndRequested();
// From then on a signal ends the game as it would any program: once nothing is left to save, while a message waits.
void StopCatchingEndRequests();

} // namespace zanto::platform
