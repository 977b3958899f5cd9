/*
 * Implements the recording platform the tests run the game on, plus helpers that put fighters on
 * the field, make one fall, and give a test a scratch folder. Each platform call is appended to a
 * public vector before any answer is chosen, so a test reads back what the rules asked, in order.
 * Answers come from maps or vectors the test filled beforehand, matched by key or by the call's
 * position in its sequence. Pictures are served from the in-memory map through one shared lookup,
 * used by both loadPicture and the search workers.
 */
#include "support/test_support.h"

#include <atomic>
#include <unistd.h>

namespace vk2::test {

namespace {

// Looks the picture up by exact path. An unknown path gives a default LoadedPicture whose error
// names the path, so a test sees which file the rules wanted.
LoadedPicture Served(const std::map<std::string, LoadedPicture>& pictures, const std::string& path) {
    const auto it = pictures.find(path);
    if (it != pictures.end()) return it->second;
    LoadedPicture missing;
    missing.error = "no such test picture: " + path;
    return missing;
}

} // namespace

// The pause is recorded before onPause runs, so a hook that reads pauses already sees this one.
void RecordingPlatform::pause(int ms) {
    pauses.push_back(ms);
    if (onPause) onPause();
}

void RecordingPlatform::playSound(int number) {
    sounds.push_back(number);
    if (onSound) onSound();
}

void RecordingPlatform::repaint() {
    if (onRepaint) onRepaint();
}

// Every command is recorded, whether it is listed or not. A command with no entry in musicAnswers
// answers an empty string.
std::string RecordingPlatform::musicCommand(const std::string& command) {
    musicCommands.push_back(command);
    const auto answer = musicAnswers.find(command);
    return answer == musicAnswers.end() ? std::string{} : answer->second;
}

LoadedPicture RecordingPlatform::loadPicture(const std::string& path) {
    loads.push_back(path);
    return Served(pictures, path);
}

// With no workers asked for, an empty PictureWorkers is returned. The lambda captures this, so the
// workers read the pictures map as it stands when they call, and they never add to loads.
PictureWorkers RecordingPlatform::pictureWorkers() {
    if (searchWorkers == 0) return {};
    return {[this](const std::string& path) { return Served(pictures, path); }, searchWorkers};
}

// While the folders map is empty, the call goes to Platform's own listing. Once any folder is
// given, only exact path keys match, and every other folder comes back as PathNotFound.
FolderListing RecordingPlatform::listFolder(const std::string& folder,
                                            std::span<const std::string_view> extensions) {
    if (folders.empty()) return Platform::listFolder(folder, extensions);
    const auto it = folders.find(folder);
    if (it != folders.end()) return it->second;
    FolderListing missing;
    missing.error = FolderError::PathNotFound;
    missing.reason = "not served";
    return missing;
}

// The filter is pushed first, so the vector's size is this dialog's number n, counting from 1, and
// the answer is chosenFiles[n-1]. With two chosen files, for example, a third dialog returns an
// empty string, which stands for a cancelled dialog.
std::string RecordingPlatform::chooseOpenFile(const std::string& filter) {
    fileDialogs.push_back(filter);
    if (fileDialogs.size() > chosenFiles.size()) return {};
    return chosenFiles[fileDialogs.size() - 1];
}

// Works like chooseOpenFile. Once the scripted answers run out, the answer is DeclinedAnswer built
// from this box's own buttons.
MessageAnswer RecordingPlatform::messageBox(const MessageRequest& box) {
    messageBoxes.push_back(box);
    if (messageBoxes.size() > answers.size()) return DeclinedAnswer(box.buttons);
    return answers[messageBoxes.size() - 1];
}

std::vector<std::string> RecordingPlatform::messageTexts() const {
    std::vector<std::string> texts;
    for (const MessageRequest& box : messageBoxes) texts.push_back(box.text);
    return texts;
}

// Replaces any picture already under the path. The status is set to Ok so the picture loads like a
// real one.
void RecordingPlatform::addSolidPicture(const std::string& path, int width, int height, Colour colour) {
    LoadedPicture picture;
    picture.status = LoadedPicture::Status::Ok;
    picture.width = width;
    picture.height = height;
    picture.samples = SampleImage(RgbImage(width, height, colour));
    pictures[path] = std::move(picture);
}

void PutOnField(Game& game, std::initializer_list<SlotIndex> fighters) {
    for (const SlotIndex s : fighters) {
        game.form.ViewUnder[static_cast<std::size_t>(s)].visible = true;
        game.form.View[static_cast<std::size_t>(s)].visible = true;
    }
}

void PutAllOnField(Game& game) {
    PutOnField(game, {0, 1, 2, 3, 4, 5});
}

void Fall(Game& game, SlotIndex s) {
    game.form.HP[s].text = "0";
    game.form.ViewUnder[s].visible = false;
    game.form.ViewFrame[s].borderStyle = 1;
}

// The name joins the process id and a per-process counter. Parallel test processes, and several
// TempDirs in one process, therefore get distinct folders.
TempDir::TempDir() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("vk2-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

// The error_code overload keeps the destructor from throwing; a removal that fails is dropped.
TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace vk2::test
