// What every Qt Multimedia user in the game shares: the choice of the GStreamer back end (the
// FFmpeg one crashes when there is no sound device), whether there is an output to play on,
// waiting for the media framework without taking the player's clicks, and a safe way out.
#pragma once

#include <functional>

namespace vk2 {

// Call before the first Qt Multimedia object is made; later calls do nothing.
void PrepareQtMultimedia();

// False on a machine without a sound device (a server, CI): everything then stays silent.
bool HaveAudioOutput();

// Ends the process with `code` once everything the program owns has been destroyed. Qt 6.4 tears
// its sound server connection down when its library unloads, without taking the lock that the
// connection's own thread holds while it works, so a process that has used sound now and then
// crashed on its way out; ending here leaves that connection for the system to close.
[[noreturn]] void EndProcess(int code);

// Runs the event loop, without user input, until `done` holds or `timeoutMs` has passed.
bool WaitFor(const std::function<bool()>& done, int timeoutMs);

} // namespace vk2
