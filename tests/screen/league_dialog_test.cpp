// The league dialog on the offscreen platform: opened from its menu item, it plays the sample
// pictures and shows their ranking; a double click enters a fighter, or a pairing from the heat map.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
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

TEST_F(LeagueDialogTest, DoubleClickOnTheHeatMapEntersBothSides) {
    LeagueDialog& dialog = playSamples();
    LeagueHeatMap& map = dialog.heatMap();
    ASSERT_GT(map.width(), 0);
    const int cell = map.width() / 30;
    // Row 1 (the second best) against column 0 (the best).
    QTest::mouseDClick(&map, Qt::LeftButton, {}, QPoint(cell / 2, cell + cell / 2));
    const Game& game = window.game();
    const QString second = dialog.ranking().item(1, 2)->text(), first = dialog.ranking().item(0, 2)->text();
    EXPECT_EQ(QString::fromStdString(game.form.Chara[0].caption), second);
    EXPECT_EQ(QString::fromStdString(game.form.Chara[3].caption), first);
}

} // namespace
} // namespace vk2
