/*
 * Checks what a freshly built main window shows, namely its title, design size, top-level menu
 * captions and the shortcuts and initial states of chosen menu items, and how the rules'
 * file-dialog filters become Qt filter strings.
 */
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "screen/main_window.h"
#include "screen/qt_platform.h"

namespace vk2 {
namespace {

TEST(MainWindow, OpensAtItsDesignSizeWithTheGamesMenuBar) {
    MainWindow window;
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vellumark2"));
    // The design size is checked on the central widget, since the menu bar sits outside it.
    EXPECT_EQ(window.centralWidget()->size(), QSize(712, 456));

    QStringList captions;
    for (QAction* action : window.menuBar()->actions()) captions << action->text();
    // The comparison is order-sensitive, so the menu bar must list the captions left to right
    // exactly so.
    EXPECT_EQ(captions, (QStringList{"入場", "退場", "セーブ", "回復", "オート", "人数", "設定", "表示",
                                     "ＢＧＭ", "ポーズ"}));
}

TEST(MainWindow, MenuItemsCarryTheirShortcutsAndStates) {
    MainWindow window;
    const auto* enterRight2 = window.findChild<QAction*>("mnuOpen6");
    ASSERT_NE(enterRight2, nullptr);
    EXPECT_EQ(enterRight2->text(), QStringLiteral("右 ２"));
    EXPECT_EQ(enterRight2->shortcut(), QKeySequence("F6"));

    const auto* healAll = window.findChild<QAction*>("mnuRecover10");
    ASSERT_NE(healAll, nullptr);
    EXPECT_EQ(healAll->shortcut(), QKeySequence("Ctrl+Shift+F9"));
    EXPECT_FALSE(healAll->isEnabled());

    const auto* fourHerbs = window.findChild<QAction*>("mnuFiritem2");
    ASSERT_NE(fourHerbs, nullptr);
    EXPECT_TRUE(fourHerbs->isChecked());
}

// The rules write a dialog's filter as "description|patterns;..."; Qt lists the patterns in
// parentheses, apart by blanks, one filter a line.
TEST(QtFileFilter, TurnsTheRulesFiltersIntoQts) {
    const std::pair<std::string, QString> cases[] = {
        {"音楽ファイル（mid,mp3）|*.mid;*.MID;*.mp3", "音楽ファイル（mid,mp3） (*.mid *.MID *.mp3)"},
        {"a|*.a|b|*.b;*.c", "a (*.a);;b (*.b *.c)"},
        {"", ""},
    };
    // Streaming the input names the failing case.
    for (const auto& [rules, qt] : cases) EXPECT_EQ(QtFileFilter(rules), qt) << rules;
}

} // namespace
} // namespace vk2
