// Files named on the game's command line (or handed over by the desktop) open in the real window as
// files dropped onto the empty frames do.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/entry.h"
#include "game/turn.h"
#include "screen/fresh_window.h"
#include "screen/main_window.h"
#include "support/test_support.h"
#include "window/command_line.h"

namespace vk2 {
namespace {

namespace fs = std::filesystem;

fs::path Sample(const std::string& name) {
    return fs::path(VK2_BUILD_DATA) / "samples" / name;
}

// A fresh player (no settings, so two fighters a side) with a window on the build's samples.
class CommandLineFilesTest : public test::FreshWindowTest {
  protected:
    std::vector<std::string> Open(const std::vector<std::string>& files) {
        std::vector<std::string> refused;
        window.handle([&] { refused = OpenFilesGiven(game, files); });
        return refused;
    }
    void Drop(SlotIndex slot, const std::string& path) {
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
        QWidget* frame = window.view().widget({"ViewFrame", slot});
        const QPointF at = window.mapFromGlobal(frame->mapToGlobal(frame->rect().center()));
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &drop);
        // The window takes the file once the drag has ended.
        ASSERT_TRUE(QTest::qWaitFor([&] { return EnteringSlot(game.phase) == slot; }));
    }
    QString PreviewText() {
        return static_cast<QTextEdit*>(window.view().widget({"StatusPrev", -1}))->toPlainText();
    }
    std::string Unreadable(const std::string& name) {
        std::ofstream(dir.path() / name) << "no picture";
        return dir.file(name);
    }
};

// One picture, named as a player types it (relative to the working folder), becomes the candidate
// of the first frame's entry and shows in the preview, ready for its row to be chosen.
TEST_F(CommandLineFilesTest, OnePictureBecomesTheFirstFramesCandidate) {
    const fs::path dragon = Sample("炎の竜.png");
    const fs::path working = fs::current_path();
    fs::current_path(dragon.parent_path());
    const std::vector<std::string> refused = Open({"炎の竜.png"});
    fs::current_path(working);

    EXPECT_TRUE(refused.empty());
    EXPECT_EQ(game.phase, EntryPhase(0));
    EXPECT_EQ(game.f.filePath[kPreviewSlot], dragon.string());
    EXPECT_EQ(game.previewPicturePath, dragon.string());
    EXPECT_TRUE(window.view().widget({"Scouting", -1})->isVisible());
    EXPECT_TRUE(window.view().widget({"LetsOpen", 1})->isVisible());
    EXPECT_FALSE(PreviewText().isEmpty());
}

// Several files fill the frames in order, the left side first: each enters in turn, and the last
// stays the candidate. A file that cannot be opened leaves its frame to the next and is named with
// its reason.
TEST_F(CommandLineFilesTest, SeveralFilesFillTheFramesLeftSideFirst) {
    const std::string broken = Unreadable("壊れた.png");
    const std::string notes = Unreadable("notes.txt");
    const std::string missing = dir.file("ない.png");
    const std::vector<std::string> refused =
        Open({Sample("炎の竜.png"), broken, Sample("氷の精.png"), missing, notes, Sample("石の番人.png"),
              Sample("炎の竜.png")});

    ASSERT_EQ(refused.size(), 3u);
    EXPECT_TRUE(refused[0].starts_with(broken + ": ")) << refused[0];
    EXPECT_EQ(refused[1], missing + ": No such file or directory");
    EXPECT_EQ(refused[2], notes + ": not a picture or a fighter file");
    EXPECT_EQ(game.f.filePath[0], Sample("炎の竜.png").string());
    EXPECT_EQ(game.f.filePath[1], Sample("氷の精.png").string());
    EXPECT_EQ(game.f.filePath[3], Sample("石の番人.png").string());
    EXPECT_TRUE(window.view().widget({"View", 3})->isVisible());
    EXPECT_EQ(game.phase, EntryPhase(4));
    EXPECT_EQ(game.f.filePath[kPreviewSlot], Sample("炎の竜.png").string());

    // The player places the last one; then every frame in use is taken.
    window.handle([&] { EnterFighter(game, kFrontRow); });
    ASSERT_TRUE(HoldsFighter(game, 4));
    EXPECT_EQ(Open({Sample("氷の精.png")}),
              (std::vector<std::string>{Sample("氷の精.png").string() + ": no empty frame left"}));
}

// A picture that cannot be read says why in the entry, exactly as the same file dropped onto the
// same frame does, and the command line names it with the entry's text.
TEST_F(CommandLineFilesTest, AnUnreadablePictureSaysWhyAsADropDoes) {
    const std::string broken = Unreadable("壊れた.png");
    Drop(0, broken);
    ASSERT_EQ(game.phase, EntryPhase(0));
    const QString dropped = PreviewText();
    ASSERT_FALSE(dropped.isEmpty());
    window.handle([&] { CancelEntry(game); });

    const std::vector<std::string> refused = Open({broken});
    EXPECT_EQ(game.phase, EntryPhase(0));
    EXPECT_TRUE(game.f.filePath[kPreviewSlot].empty());
    EXPECT_EQ(PreviewText(), dropped);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(QString::fromStdString(refused[0]),
              QString::fromStdString(broken + ": ") + QString(dropped).replace('\n', ' '));
}

} // namespace
} // namespace vk2
