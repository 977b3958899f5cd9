// The league dialog on the offscreen platform: opened from its menu item, it plays the sample
// pictures and shows their ranking; a double click enters a fighter, or replays a pairing's battle
// from the heat map.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <iostream>

#include <filesystem>

#include "game/game.h"
#include "game/turn.h"
#include "screen/league_dialog.h"
#include "screen/league_heat_map.h"
#include "screen/main_window.h"
#include "screen/replay_view.h"
#include "support/test_support.h"

namespace vk2 {
namespace {

class LeagueDialogTest : public ::testing::Test {
  protected:
    LeagueDialogTest() {
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home.file("config")));
        qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(home.file("cache")));
    }
    ~LeagueDialogTest() override {
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CACHE_HOME");
    }

    // A league of the build's sample pictures, one battle a side per pairing.
    LeagueDialog& playSamples() {
        QAction* item = window.findChild<QAction*>(QStringLiteral("leagueAction"));
        EXPECT_NE(item, nullptr);
        item->trigger();
        LeagueDialog* dialog = window.findChild<LeagueDialog*>();
        EXPECT_NE(dialog, nullptr);
        dialog->folder().setText(
            QString::fromStdString((std::filesystem::path(VK2_BUILD_DATA) / "samples").string()));
        dialog->seeds().setValue(1);
        QTest::mouseClick(&dialog->startButton(), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return dialog->idle(); }, 120000));
        return *dialog;
    }

    test::TempDir home;
    MainWindow window{std::filesystem::path(VK2_BUILD_DATA)};
};

TEST_F(LeagueDialogTest, ShowsTheRankingAndADoubleClickPutsTheFighterInTheEntryPanel) {
    LeagueDialog& dialog = playSamples();
    QTableWidget& ranking = dialog.ranking();
    ASSERT_EQ(ranking.rowCount(), 30);
    for (int row = 0; row < 30; ++row)
        EXPECT_EQ(ranking.item(row, 0)->data(Qt::DisplayRole).toInt(), row + 1);
    EXPECT_TRUE(dialog.status().text().startsWith(QString::fromUtf8("完了しました。870戦")));

    const QString best = ranking.item(0, 2)->text();
    // A view takes a double click on the cell its first click pressed.
    const QPoint cell = ranking.visualItemRect(ranking.item(0, 2)).center();
    QTest::mouseClick(ranking.viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(ranking.viewport(), Qt::LeftButton, {}, cell);
    const Game& game = window.game();
    EXPECT_EQ(EnteringSlot(game.phase), 0) << "the entry panel of 左１ is open";
    const ListEntry* chosen = game.form.File1.selectedEntry();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(QString::fromStdString(chosen->text).section('.', 0, 0), best);
}

// The words a record's outcome uses for the league's ending letters.
std::string RecordedEnding(char ending) {
    return ending == league::kLeftWins    ? "left"
           : ending == league::kRightWins ? "right"
           : ending == league::kTurnLimit ? "turn-limit"
                                          : "none";
}

// A double click on a cell plays the pairing's battle of seed 1, the row's entrant on the left, in
// the window's replay view to the end the league counted, the dialog aside until 停止; the cell's
// menu offers every seed and still enters both sides.
TEST_F(LeagueDialogTest, DoubleClickOnTheHeatMapReplaysThePairingsBattle) {
    LeagueDialog& dialog = playSamples();
    ASSERT_NE(dialog.league(), nullptr);
    const league::League& league = *dialog.league();
    const league::Standings table = league.standings();
    // Row 1 (the second best) against column 0 (the best).
    const std::size_t left = table.rows[1].entrant, right = table.rows[0].entrant;
    LeagueHeatMap& map = dialog.heatMap();
    ASSERT_GT(map.width(), 0);
    const int cell = map.width() / 30;
    QTest::mouseDClick(&map, Qt::LeftButton, {}, QPoint(cell / 2, cell + cell / 2));
    ReplayView* shown = window.replayView();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(shown->game().form.Chara[0].caption, league.entrants()[left].name);
    EXPECT_EQ(shown->game().form.Chara[3].caption, league.entrants()[right].name);
    shown->speedChoice().setCurrentIndex(shown->speedChoice().count() - 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown->outcome().has_value(); }, 120000));
    const league::LeagueBattle battle = league.battleOf(left, right, 1);
    const std::optional<replay::BattleRecord> recorded = league.recordBattle(battle);
    ASSERT_TRUE(recorded);
    // A battle recorded without a window plays in one exactly, to the record's verdict.
    EXPECT_TRUE(shown->outcome()->matches) << shown->outcome()->difference;
    EXPECT_EQ(shown->outcome()->outcome.survivors, recorded->outcome.survivors);
    EXPECT_EQ(shown->outcome()->outcome.ending,
              RecordedEnding(league.endings(battle.pairing)[EndingIndex(battle)]));
    QTest::mouseClick(&shown->stopButton(), Qt::LeftButton);
    EXPECT_EQ(window.replayView(), nullptr);
    EXPECT_TRUE(dialog.isVisible());

    QMenu menu;
    dialog.fillPairingMenu(menu, left, right);
    QStringList texts;
    for (const QAction* action : menu.actions()) texts << action->text();
    ASSERT_EQ(texts.size(), 3) << texts.join('|').toStdString(); // the one seed, a separator, entering
    EXPECT_TRUE(texts[0].startsWith(QString::fromUtf8("シード1を再生（"))) << texts[0].toStdString();
    menu.actions()[2]->trigger();
    const Game& game = window.game();
    EXPECT_EQ(game.form.Chara[0].caption, league.entrants()[left].name);
    EXPECT_EQ(game.form.Chara[3].caption, league.entrants()[right].name);
}

} // namespace
} // namespace vk2
