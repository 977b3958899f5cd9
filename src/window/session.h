// The game's start and end: the settings read when the window opens and written when it closes.
#pragma once

#include <string>

namespace vk2 {

struct Game;

// The window opens: the settings file at `settingsPath` is read (LoadSettings) and the browser
// shows the folder it names. On the first start (no settings file yet), or when that folder is
// gone, the browser shows `samplesFolder`, so a new player finds fighters to enter at once. Then
// the window is laid out. Returns what went wrong reading the settings, empty when nothing did.
std::string StartSession(Game& game, const std::string& settingsPath, const std::string& samplesFolder);

// A game about to be shown for the first time: the frames laid out for its party sizes, and
// nothing beside an empty frame (no numbers, no messages). The window's own game at the start, and
// a replay's game before its first step.
void ShowFreshGame(Game& game);

// Exi (the Esc key), "終了" and closing the window: the music stops and closes, the settings are
// written safely to `settingsPath`, and the game asks the window to close (quitRequested). A
// settings file that cannot be written is reported in a message box before the window closes; the
// old file stays whole.
void SaveSettingsAndQuit(Game& game, const std::string& settingsPath);

} // namespace vk2
