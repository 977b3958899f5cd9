// Shared fixtures for the tests: a platform that serves pictures and folders from memory, records
// what the rules asked of it and lets a test look at the game at each pause, sound and repaint, and
// a temporary folder removed at the end of a test.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/platform.h"
#include "core/random.h"
#include "game/game.h"

namespace vk2::test {

class RecordingPlatform : public Platform {
  public:
    std::map<std::string, LoadedPicture> pictures; // served by loadPicture
    // The folders listFolder serves, by path, as given; any other folder is not found. While none
    // is given, folders are read from the disk.
    std::map<std::string, FolderListing> folders;
    std::vector<int> pauses;
    std::vector<int> sounds;
    std::vector<std::string> musicCommands;
    std::vector<MessageRequest> messageBoxes;
    std::vector<MessageAnswer> answers;   // the answers of the next boxes; declined when used up
    std::vector<std::string> fileDialogs; // the filter of every open-file dialog shown
    std::vector<std::string> chosenFiles; // the answers of the next dialogs; cancelled when used up
    std::vector<std::string> loads;       // every path asked for by loadPicture
    std::vector<std::pair<int, int>> progressReports;
    int stopAt = 0;        // the player stops a search when this many files are done
    int searchWorkers = 0; // a search's picture workers; 0: it reads through loadPicture
    // The music device's answer to each question; a question not listed is answered with nothing.
    std::map<std::string, std::string> musicAnswers;
    bool ownWindowActive = true;
    // Called after each pause, sound and repaint is recorded, while the rules wait for it.
    std::function<void()> onPause, onSound, onRepaint;

    void pause(int ms) override;
    void playSound(int number) override;
    void repaint() override;
    std::string musicCommand(const std::string& command) override;
    bool isOwnWindowActive() override { return ownWindowActive; }
    MessageAnswer messageBox(const MessageRequest& box) override;
    // The texts of the boxes shown.
    std::vector<std::string> messageTexts() const;
    std::string chooseOpenFile(const std::string& filter) override;
    // Goes on until `stopAt` files are done (never when it is 0).
    bool progress(int done, int total) override {
        progressReports.emplace_back(done, total);
        return done != stopAt;
    }
    LoadedPicture loadPicture(const std::string& path) override;
    // The workers read the same pictures without recording them.
    PictureWorkers pictureWorkers() override;
    FolderListing listFolder(const std::string& folder,
                             std::span<const std::string_view> extensions) override;

    // A picture of one colour served under `path`.
    void addSolidPicture(const std::string& path, int width, int height, Colour colour);
};

// Shows the pictures of the given slots: those fighters stand on the field.
void PutOnField(Game& game, std::initializer_list<SlotIndex> fighters);
// Every battle slot on the field.
void PutAllOnField(Game& game);
// Slot s as a fallen fighter is left: no HP, its picture gone and its frame drawn as fallen.
void Fall(Game& game, SlotIndex s);

// A game with a recording platform and a scripted random source.
struct TestGame {
    RecordingPlatform platform;
    ScriptedRandom random;
    Game game{platform, random};

    // As new again, for a caller that runs many cases on one game. The pictures and folders the
    // platform serves are the world the game plays in and stay; what it recorded goes.
    void reset() {
        std::map<std::string, LoadedPicture> served = std::move(platform.pictures);
        std::map<std::string, FolderListing> servedFolders = std::move(platform.folders);
        platform = RecordingPlatform{};
        platform.pictures = std::move(served);
        platform.folders = std::move(servedFolders);
        // The numbers still to be drawn are all a scripted source holds; a new one would take
        // its memory anew.
        if (random.unused() != 0) random = ScriptedRandom{};
        game.reset();
    }
};

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

} // namespace vk2::test
