// The only door from the rules to the outside world: pauses, repaints, sounds, music commands,
// message boxes, the active window, picture files and the folders that hold them.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/folders.h"
#include "core/picture_source.h"

namespace vk2 {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// A message box: its text, its title bar, its icon and the buttons it offers.
struct MessageRequest {
    std::string text;
    std::string title = "Vellumark2";
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

// The answer of a box nobody can answer (no window): the button that changes nothing, OK, Cancel
// or No.
constexpr MessageAnswer DeclinedAnswer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OkCancel:
        return MessageAnswer::Cancel;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    default:
        return MessageAnswer::Ok;
    }
}

// How long work (a search) reads pictures on threads of its own: the reader they call, safe to
// call from several threads at once, and how many threads. No reader: the work reads through
// loadPicture, one file after another on the calling thread.
struct PictureWorkers {
    std::function<LoadedPicture(const std::string& path)> read;
    int count = 0;
};

class Platform {
  public:
    virtual ~Platform() = default;
    // Blocks for ms milliseconds; the window keeps painting but handles no input meanwhile.
    virtual void pause(int ms) { (void)ms; }
    virtual void repaint() {}
    // Whether anyone sees the frames of a hit animation. Where nobody does, an animation waits once
    // and lays its last frame at once.
    virtual bool showsFrames() { return true; }
    virtual void playSound(int number) { (void)number; }
    // Sends a command string to the music device and returns its answer.
    virtual std::string musicCommand(const std::string& command) {
        (void)command;
        return {};
    }
    // Shows a modal message box and returns the button pressed. Headless: declined at once.
    virtual MessageAnswer messageBox(const MessageRequest& box) { return DeclinedAnswer(box.buttons); }
    virtual bool isOwnWindowActive() { return true; }
    // Whether pauses, repaints, sounds and music commands show and play nothing and are kept
    // nowhere, and music commands and isOwnWindowActive always give the same answers: play that
    // asks only these of the outside world then depends on the game alone.
    virtual bool showsAndKeepsNothing() const { return false; }
    // Long work (a search through a folder) reports after each of `total` steps that `done` are
    // finished, so the window can show how far it is and keep painting; the answer is false when
    // the player asked to stop the work there.
    virtual bool progress(int done, int total) {
        (void)done, (void)total;
        return true;
    }
    // The open-file dialog. `filter` reads "description|*.a;*.b" (the patterns the dialog lists);
    // returns the chosen path, or an empty string when the player cancels. Headless: cancelled.
    virtual std::string chooseOpenFile(const std::string& filter) {
        (void)filter;
        return {};
    }
    // Reads a picture file's size and its sixteen sample pixels, all that the analysis needs;
    // pictures over kMaxPictureSide are refused from their header.
    virtual LoadedPicture loadPicture(const std::string& path) = 0;
    virtual PictureWorkers pictureWorkers() { return {}; }
    // The subfolders of a folder and its files with one of the extensions, read from the disk.
    virtual FolderListing listFolder(const std::string& folder,
                                     std::span<const std::string_view> extensions) {
        return ListFolder(folder, extensions);
    }
    // Reads a picture for showing, scaled down to fit maxWidth x maxHeight with its proportions
    // kept (0 for either: the whole picture). A platform that shows nothing reads nothing.
    virtual DisplayPicture loadDisplayPicture(const std::string& path, int maxWidth, int maxHeight) {
        (void)path, (void)maxWidth, (void)maxHeight;
        DisplayPicture nothing;
        nothing.error = "pictures are not shown here";
        return nothing;
    }
};

} // namespace vk2
