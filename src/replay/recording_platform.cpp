/*
 * Keeps the platform's answers and gives them back. RecordingPlatform asks the real platform each
 * question whose answer the rules read, adds the answer to its list and returns it unchanged.
 * ReplayingPlatform walks the recorded list with next(), which checks each answer's kind. An
 * answer with a count is given that many times before next() moves on. Before start() and after
 * the first mismatch, every question gets a fixed default answer instead.
 */
#include "replay/recording_platform.h"

namespace vk2::replay {
namespace {

// Indexed by the Kind's numeric value, so its order must follow the enumerators of
// PlatformAnswer::Kind.
constexpr std::string_view kKindNames[] = {"a message box",     "a file dialog",    "a picture",
                                           "the active window", "the music device", "the progress bar"};

std::string_view KindName(PlatformAnswer::Kind kind) {
    return kKindNames[static_cast<int>(kind)];
}

} // namespace

template <typename Value>
Value RecordingPlatform::keep(PlatformAnswer::Kind kind, Value PlatformAnswer::*field, Value value) {
    PlatformAnswer answer;
    answer.kind = kind;
    answer.*field = value;
    AddAnswer(answers_, std::move(answer));
    return value;
}

bool RecordingPlatform::progress(int done, int total) {
    return keep(PlatformAnswer::Kind::Progress, &PlatformAnswer::goOn, inner_.progress(done, total));
}

std::string RecordingPlatform::musicCommand(const std::string& command) {
    return keep(PlatformAnswer::Kind::Music, &PlatformAnswer::text, inner_.musicCommand(command));
}

MessageAnswer RecordingPlatform::messageBox(const MessageRequest& box) {
    return keep(PlatformAnswer::Kind::MessageBox, &PlatformAnswer::button, inner_.messageBox(box));
}

bool RecordingPlatform::isOwnWindowActive() {
    return keep(PlatformAnswer::Kind::ActiveWindow, &PlatformAnswer::active, inner_.isOwnWindowActive());
}

std::string RecordingPlatform::chooseOpenFile(const std::string& filter) {
    return keep(PlatformAnswer::Kind::OpenFile, &PlatformAnswer::text, inner_.chooseOpenFile(filter));
}

LoadedPicture RecordingPlatform::loadPicture(const std::string& path) {
    return keep(PlatformAnswer::Kind::Picture, &PlatformAnswer::picture, inner_.loadPicture(path));
}

const PlatformAnswer* ReplayingPlatform::next(PlatformAnswer::Kind kind) {
    // Nothing is read before start() or once a mismatch is noted, so used_ stays put and the
    // caller falls back to its default.
    if (!started_ || !mismatch_.empty()) return nullptr;
    if (used_ == answers_.size()) {
        mismatch_ =
            "the replay asked " + std::string(KindName(kind)) + " for an answer the record does not hold";
        return nullptr;
    }
    const PlatformAnswer& answer = answers_[used_];
    // A question of another kind than the next answer stops the replay's answers for good, since
    // mismatch_ is now set.
    if (answer.kind != kind) {
        mismatch_ = "the replay asked " + std::string(KindName(kind)) + " where the record answered " +
                    std::string(KindName(answer.kind));
        return nullptr;
    }
    // An answer with count 3 is returned on three calls; the third moves used_ on and resets the
    // count.
    if (++usedOfNext_ == answer.count) {
        ++used_;
        usedOfNext_ = 0;
    }
    return &answer;
}

bool ReplayingPlatform::progress(int done, int total) {
    // The bar is forwarded even when the record holds no answer.
    shown_.progress(done, total);
    const PlatformAnswer* answer = next(PlatformAnswer::Kind::Progress);
    // With no answer the work goes on.
    return answer == nullptr || answer->goOn;
}

std::string ReplayingPlatform::musicCommand(const std::string& command) {
    shown_.musicCommand(command);
    const PlatformAnswer* answer = next(PlatformAnswer::Kind::Music);
    return answer != nullptr ? answer->text : std::string();
}

MessageAnswer ReplayingPlatform::messageBox(const MessageRequest& box) {
    const PlatformAnswer* answer = next(PlatformAnswer::Kind::MessageBox);
    // Without an answer the box counts as declined for its buttons.
    return answer != nullptr ? answer->button : DeclinedAnswer(box.buttons);
}

bool ReplayingPlatform::isOwnWindowActive() {
    const PlatformAnswer* answer = next(PlatformAnswer::Kind::ActiveWindow);
    // Without an answer the window counts as active.
    return answer == nullptr || answer->active;
}

std::string ReplayingPlatform::chooseOpenFile(const std::string& filter) {
    (void)filter;
    const PlatformAnswer* answer = next(PlatformAnswer::Kind::OpenFile);
    return answer != nullptr ? answer->text : std::string();
}

LoadedPicture ReplayingPlatform::loadPicture(const std::string& path) {
    (void)path;
    const PlatformAnswer* answer = next(PlatformAnswer::Kind::Picture);
    return answer != nullptr ? answer->picture : LoadedPicture{};
}

} // namespace vk2::replay
