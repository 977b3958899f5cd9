// What the window does for the player beside the rules' controls: clicks, keys and menu shortcuts
// made while an action pauses wait, in order, and are handled once the handler that paused has
// ended; a music file that cannot be played is said so; an empty music slot reads as empty.
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/turn.h"
#include "screen/main_window.h"
#include "support/test_support.h"

namespace vk2 {
namespace {

namespace fs = std::filesystem;

class PauseInputTest : public ::testing::Test {
  protected:
    PauseInputTest() {
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dir.file("config")));
        qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(dir.file("cache")));
    }
    ~PauseInputTest() override {
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CACHE_HOME");
    }
    void SetUp() override {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget* Widget(std::string_view name, int index = -1) { return window.view().widget({name, index}); }
    QAction* Menu(const char* name) { return window.findChild<QAction*>(name); }
    void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }
    void EnterSample(const std::string& picture) {
        auto* files = static_cast<QListWidget*>(Widget("File1"));
        const QList<QListWidgetItem*> found =
            files->findItems(QString::fromStdString(picture), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << picture;
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(found[0]).center());
        Click(Widget("LetsOpen", 1));
    }
    // Runs `act` once, from inside the first pause of an action that comes.
    void DuringThePause(const std::function<void()>& act) {
        auto* poll = new QTimer(&window);
        QObject::connect(poll, &QTimer::timeout, [this, poll, act] {
            if (!window.platform().holdingInput()) return;
            poll->stop();
            poll->deleteLater();
            act();
        });
        poll->start(1);
    }

    test::TempDir dir;
    MainWindow window{fs::path(VK2_BUILD_DATA)};
    Game& game = window.game();
};

// During an automatic battle nearly all the time is inside the actions' pauses: one click on ポーズ
// made then pauses the battle as soon as that action ends.
TEST_F(PauseInputTest, AClickOnPauseDuringAnActionPausesTheBattleWhenTheActionEnds) {
    Menu("mnuAuto0")->trigger();
    Menu("mnuAuto4")->trigger();
    Click(Widget("ViewFrame", 0));
    EnterSample("炎の竜.png");
    Menu("mnuOpen5")->trigger();
    EnterSample("氷の精.png");
    ASSERT_TRUE(OnField(game, 0) && OnField(game, 3));
    game.form.ATB.intervalMs = 20;
    Click(Widget("ReadyGo"));

    const MenuBar& menus = game.form.menus;
    std::string captionJustAfterTheClick;
    bool clicked = false;
    DuringThePause([&] {
        QMenuBar* bar = window.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(Menu("mnuPause")).center());
        captionJustAfterTheClick = menus.findMenu("mnuPause")->caption;
        clicked = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return menus.findMenu("mnuPause")->caption == "再開"; }, 20000));
    EXPECT_TRUE(clicked);
    EXPECT_EQ(captionJustAfterTheClick, "ポーズ") << "the click was handled inside the action's pause";
    EXPECT_FALSE(window.platform().holdingInput());
    EXPECT_FALSE(game.form.ATB.enabled);
}

// A click, a key and a menu shortcut made during one pause are handled after it in the order made:
// the click opens the first slot's entry, "0" cancels it, Ctrl+Q hands the slot to the automatic
// player. Mouse moves are dropped.
TEST_F(PauseInputTest, ClicksKeysAndShortcutsMadeDuringAPauseAreHandledInOrderAfterIt) {
    const std::int16_t before = game.phase;
    QTimer::singleShot(20, &window, [this] {
        Click(Widget("ViewFrame", 0));
        QTest::keyClick(Widget("File1"), Qt::Key_0);
        QTest::keyClick(Widget("File1"), Qt::Key_Q, Qt::ControlModifier);
        QTest::mouseMove(Widget("ViewFrame", 3));
    });
    window.platform().pause(200);
    EXPECT_EQ(game.phase, before) << "input was handled during the pause";
    EXPECT_FALSE(game.form.menus.find("mnuAuto", 0)->checked);

    QApplication::processEvents();
    EXPECT_EQ(game.phase, kPhaseNoBattle) << "the entry was not opened and cancelled in that order";
    EXPECT_TRUE(game.form.menus.find("mnuAuto", 0)->checked);
}

TEST_F(PauseInputTest, AMusicFileThatCannotPlayIsSaidSoAndEmptySlotsReadAsEmpty) {
    EXPECT_EQ(Menu("mnuBGM2")->text(), QStringLiteral("（空き）"));
    EXPECT_EQ(game.form.menus.find("mnuBGM", 2)->caption, "");
    EXPECT_EQ(Menu("mnuBGM0")->text(), QStringLiteral("なし"));

    const std::string noise = dir.file("noise.mp3");
    std::ofstream(noise) << "not music at all";
    window.view().drop(QPoint(1, 1), noise); // onto the window: the first empty music slot
    EXPECT_EQ(game.form.menus.find("mnuBGM", 1)->caption, "noise.mp3");
    EXPECT_EQ(Menu("mnuBGM1")->text(), QStringLiteral("noise.mp3"));
    const auto* box = window.findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("音楽として再生できません: noise.mp3"));
    EXPECT_FALSE(box->isModal()) << "the drop waits for nobody";
}

} // namespace
} // namespace vk2
