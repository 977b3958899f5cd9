// Replays in the real window on the offscreen platform: a battle played by keys is recorded as it
// goes, saved from the セーブ menu's item, read back and watched in the window to the same end,
// while the window's own game waits untouched; a damaged record is refused with its reason.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/text_file.h"
#include "files/settings_file.h"
#include "game/turn.h"
#include "screen/fresh_window.h"
#include "screen/main_window.h"
#include "support/test_support.h"

namespace vk2 {
namespace {

namespace fs = std::filesystem;

class ReplayWindowTest : public test::FreshWindowTest {
  protected:
    // Into the entry panel opened by `open`, the sample `picture`, in the front row.
    void EnterSample(const std::function<void()>& open, const std::string& picture) {
        open();
        auto* files = static_cast<QListWidget*>(Widget("File1"));
        const QList<QListWidgetItem*> found =
            files->findItems(QString::fromStdString(picture), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << picture;
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(found[0]).center());
        QTest::mouseClick(Widget("LetsOpen", 1), Qt::LeftButton);
    }
    // The left by keys ("1" takes the command, Enter the marked target), the right by itself, to the end.
    void PlayABattleByKeys() {
        EnterSample([&] { QTest::mouseClick(Widget("ViewFrame", 0), Qt::LeftButton); }, "炎の竜.png");
        EnterSample([&] { window.findChild<QAction*>("mnuOpen5")->trigger(); }, "氷の精.png");
        ASSERT_TRUE(OnField(game, 0) && OnField(game, 3));
        window.findChild<QAction*>("mnuAuto4")->trigger();
        game.form.ATB.intervalMs = 20;
        game.form.Idou.value = game.form.Idou.min;
        game.form.HP[3].text = "40";
        QTest::mouseClick(Widget("ReadyGo"), Qt::LeftButton);
        ASSERT_TRUE(BattleRuns(game.phase));
        for (int turn = 0; turn < 40 && game.phase != kPhaseNoBattle; ++turn) {
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return ActingSlot(game.phase) == 0 || game.phase == kPhaseNoBattle; }, 30000));
            if (game.phase == kPhaseNoBattle) break;
            QTest::keyClick(Widget("Command", 0), Qt::Key_1);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return game.phase == kPhaseNoBattle; }, 30000));
    }
    // Runs `open`, answering the message box it shows; returns the box's text.
    QString BoxTextOf(const std::function<void()>& open) {
        QString text;
        QTimer::singleShot(50, [&text] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                box->accept();
            }
        });
        open();
        return text;
    }
};

TEST_F(ReplayWindowTest, ABattlePlayedByKeysIsSavedAndWatchedToTheSameEnd) {
    QAction* save = window.findChild<QAction*>("saveReplayAction");
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->isEnabled());
    PlayABattleByKeys();
    ASSERT_TRUE(window.recorder().last().has_value());
    EXPECT_TRUE(save->isEnabled());
    const auto& recorded = *window.recorder().last();
    EXPECT_GT(recorded.inputs.size(), 2u); // the start and the keys of the left's turns

    const std::string path = dir.file("battle.vk2r");
    ASSERT_TRUE(window.saveReplay(path));
    const replay::ReadOutcome read = ReadReplayFile(path);
    ASSERT_TRUE(read.record) << read.error;
    EXPECT_EQ(read.record->outcome, recorded.outcome);

    const std::string ownHp = game.form.HP[0].text;
    const std::string settings = ReadSmallFile(SettingsPath(), 1 << 20).bytes;
    const int ownPhase = game.phase;
    ASSERT_TRUE(window.playReplay(path));
    ReplayView* shown = window.replayView();
    ASSERT_NE(shown, nullptr);
    shown->speedChoice().setCurrentIndex(shown->speedChoice().count() - 1);
    // The mark comes and goes inside the steps' animations, where the watch still runs.
    bool markedAnInput = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout,
                     [&] { markedAnInput = markedAnInput || shown->mark().isVisible(); });
    watch.start(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown->outcome().has_value(); }, 60000));
    EXPECT_TRUE(shown->outcome()->matches) << shown->outcome()->difference;
    EXPECT_EQ(shown->outcome()->outcome.survivors, recorded.outcome.survivors);
    EXPECT_TRUE(markedAnInput);
    EXPECT_TRUE(shown->status().text().startsWith(QStringLiteral("再生終了")));
    // The window's own game waited; no click reached it.
    QTest::mouseClick(Widget("ReadyGo"), Qt::LeftButton);
    EXPECT_EQ(game.phase, ownPhase);

    QTest::mouseClick(&shown->stopButton(), Qt::LeftButton);
    EXPECT_EQ(window.replayView(), nullptr);
    EXPECT_EQ(game.form.HP[0].text, ownHp);
    EXPECT_EQ(game.phase, ownPhase);
    // The replay wrote no settings.
    EXPECT_EQ(ReadSmallFile(SettingsPath(), 1 << 20).bytes, settings);
}

TEST_F(ReplayWindowTest, PauseHoldsTheReplayUntilResumed) {
    PlayABattleByKeys();
    const std::string path = dir.file("battle.vk2r");
    ASSERT_TRUE(window.saveReplay(path));
    ASSERT_TRUE(window.playReplay(path));
    ReplayView* shown = window.replayView();
    QTest::mouseClick(&shown->pauseButton(), Qt::LeftButton);
    EXPECT_EQ(shown->pauseButton().text(), QStringLiteral("再開"));
    const std::string hp = shown->game().form.HP[3].text;
    const int phase = shown->game().phase;
    QTest::qWait(300);
    EXPECT_EQ(shown->game().phase, phase);
    EXPECT_EQ(shown->game().form.HP[3].text, hp);
    EXPECT_FALSE(shown->outcome().has_value());
    QTest::mouseClick(&shown->pauseButton(), Qt::LeftButton);
    shown->speedChoice().setCurrentIndex(shown->speedChoice().count() - 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown->outcome().has_value(); }, 60000));
    EXPECT_TRUE(shown->outcome()->matches) << shown->outcome()->difference;
}

// A record cut short, or one from another version of the game, is refused with what is wrong, and
// the window's game goes on as it was.
TEST_F(ReplayWindowTest, ADamagedOrForeignRecordIsRefusedWithItsReason) {
    PlayABattleByKeys();
    const std::string good = replay::WriteRecord(*window.recorder().last());
    const std::string version = good.substr(
        good.find("\ngame ") + 6, good.find('\n', good.find("\ngame ") + 1) - good.find("\ngame ") - 6);
    std::string foreign = good;
    foreign.replace(good.find("\ngame ") + 6, version.size(), "0.0.1");
    const std::pair<std::string, std::string> cases[] = {
        {good.substr(0, good.size() / 2), replay::ReadRecord(good.substr(0, good.size() / 2)).error},
        {foreign, replay::ReadRecord(foreign).error},
    };
    for (const auto& [text, reason] : cases) {
        ASSERT_FALSE(reason.empty());
        const std::string path = dir.file("damaged.vk2r");
        std::ofstream(path, std::ios::binary) << text;
        bool played = true;
        const QString box = BoxTextOf([&] { played = window.playReplay(path); });
        EXPECT_FALSE(played);
        EXPECT_TRUE(box.contains(QString::fromStdString(reason))) << box.toStdString();
        EXPECT_EQ(window.replayView(), nullptr);
    }
    EXPECT_NE(replay::ReadRecord(foreign).error.find("0.0.1"), std::string::npos);
}

} // namespace
} // namespace vk2
