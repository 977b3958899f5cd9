// What every Qt Multimedia user in the game shares: the choice of the GStreamer back end (the
// FFmpeg one crashes when there is no sound device), whether there is an output to play on, and
// waiting for the media framework without taking the player's clicks.
#pragma once

#include <functional>

namespace vk2 {

// Call before the first Qt Multimedia object is made; later calls do nothing.
void PrepareQtMultimedia();

// False on a machine without a sound device (a server, CI): everything then stays silent.
bool HaveAudioOutput();

// Runs the event loop, without user input, until `done` holds or `timeoutMs` has passed.
bool WaitFor(const std::function<bool()>& done, int timeoutMs);

} // namespace vk2
