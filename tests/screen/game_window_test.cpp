// The real window on the offscreen platform: fighters entered by clicks, a battle started with its
// button, turns played with keys and with the mouse, and after every step each widget showing its
// control exactly as the model has it.
#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <type_traits>

#include "form/control_walk.h"
#include "game/elements.h"
#include "game/turn.h"
#include "screen/main_window.h"
#include "support/test_support.h"

namespace vk2 {
namespace {

namespace fs = std::filesystem;

// The data folder the build draws: its sample pictures and icons.
fs::path BuildData() {
    return fs::path(VK2_BUILD_DATA);
}

QString Lines(const std::string& text) {
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A player's own folders, fresh for each test: no settings yet, no cache.
class PlayerFolders {
  public:
    PlayerFolders() {
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dir_.file("config")));
        qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(dir_.file("cache")));
    }
    ~PlayerFolders() {
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CACHE_HOME");
    }
    fs::path config() const { return dir_.path() / "config" / "vellumark2"; }

  private:
    test::TempDir dir_;
};

class GameWindowTest : public ::testing::Test {
  protected:
    PlayerFolders folders;
    MainWindow window{BuildData()};
    Game& game = window.game();

    void SetUp() override {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget* Widget(std::string_view name, int index = -1) {
        QWidget* widget = window.view().widget({name, index});
        EXPECT_NE(widget, nullptr) << name << " " << index;
        return widget;
    }
    QAction* Menu(const char* name) { return window.findChild<QAction*>(name); }

    void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }
    void ClickEntry(std::string_view list, const std::string& text, int index = -1) {
        auto* shown = static_cast<QListWidget*>(Widget(list, index));
        const QList<QListWidgetItem*> found =
            shown->findItems(QString::fromStdString(text), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text;
        QTest::mouseClick(shown->viewport(), Qt::LeftButton, {}, shown->visualItemRect(found[0]).center());
    }
    void EnterSample(const std::string& picture) {
        ClickEntry("File1", picture);
        ASSERT_EQ(game.f.filePath[kPreviewSlot], (BuildData() / "samples" / picture).string());
        Click(Widget("LetsOpen", 1));
    }
    // Waits for the clock to hand a turn out; returns the acting slot.
    SlotIndex WaitForTurn() {
        EXPECT_TRUE(QTest::qWaitFor([&] { return IsBattleSlot(ActingSlot(game.phase)); }, 20000));
        return ActingSlot(game.phase);
    }
    static SlotIndex Opponent(SlotIndex actor) { return actor < 3 ? 3 : 0; }

    // The client area as the player sees it, kept as build/.../screenshots/NAME.png.
    QImage Screenshot(const std::string& name) {
        QApplication::processEvents();
        const QImage shot = window.centralWidget()->grab().toImage();
        fs::create_directories(VK2_SCREENSHOTS);
        EXPECT_TRUE(window.grab().save(QString::fromStdString(fs::path(VK2_SCREENSHOTS) / (name + ".png"))));
        return shot;
    }
    static Colour PixelAt(const QImage& shot, int x, int y) {
        const QColor c = shot.pixelColor(x, y);
        return Rgb(c.red(), c.green(), c.blue());
    }

    // One check over the whole walk: every widget stands where its control's rect says, shows or
    // hides as the control does, and shows the control's text, entries and selection.
    void ExpectWidgetsShowTheModel() {
        ForEachControl(game.form, [&](const ControlPlace& place, const auto& control) {
            using Kind = std::remove_cvref_t<decltype(control)>;
            if constexpr (!std::is_same_v<Kind, Timer>) {
                const std::string name = ControlText(place.id);
                QWidget* shown = window.view().widget(place.id);
                ASSERT_NE(shown, nullptr) << name;
                const Rect& r = control.rect;
                EXPECT_EQ(shown->geometry(), QRect(r.left, r.top, r.width, r.height)) << name;
                EXPECT_EQ(shown->isVisibleTo(shown->parentWidget()), control.visible) << name;
                EXPECT_EQ(shown->isEnabled(), control.enabled) << name;
                if constexpr (std::is_same_v<Kind, TextBox>) {
                    const auto* line = qobject_cast<QLineEdit*>(shown);
                    const QString text =
                        line != nullptr ? line->text() : static_cast<QTextEdit*>(shown)->toPlainText();
                    EXPECT_EQ(text, Lines(control.text)) << name;
                } else if constexpr (std::is_same_v<Kind, Button>) {
                    EXPECT_EQ(static_cast<QPushButton*>(shown)->text(),
                              QString::fromStdString(control.caption))
                        << name;
                } else if constexpr (std::is_same_v<Kind, ListBox>) {
                    const auto* list = static_cast<QListWidget*>(shown);
                    const int lead = list->count() - control.count();
                    ASSERT_TRUE(lead == 0 || (lead == 1 && place.id.name == "Dir1")) << name;
                    for (int i = 0; i < control.count(); ++i)
                        EXPECT_EQ(list->item(i + lead)->text(),
                                  QString::fromStdString(control.entries[static_cast<std::size_t>(i)].text))
                            << name;
                    EXPECT_EQ(list->currentRow(), control.selectedEntry() ? control.selected + lead : -1)
                        << name;
                }
            }
        });
    }
};

TEST_F(GameWindowTest, TwoSampleFightersEnterByClicksAndFightTurnsByKeysAndByMouse) {
    // A first start browses the sample fighters.
    auto* files = static_cast<QListWidget*>(Widget("File1"));
    ASSERT_GE(files->count(), 20);
    EXPECT_EQ(game.form.browserFolder, (BuildData() / "samples").string());
    ExpectWidgetsShowTheModel();

    // A click on the empty first frame opens its entry; a file click analyses it; 前列 enters it.
    Click(Widget("ViewFrame", 0));
    ASSERT_EQ(game.phase, 0);
    EXPECT_TRUE(Widget("Scouting")->isVisible());
    EnterSample("炎の竜.png");
    ExpectWidgetsShowTheModel();
    ASSERT_TRUE(OnField(game, 0));

    // The right side's first slot through its menu item, as F5 would.
    Menu("mnuOpen5")->trigger();
    ASSERT_EQ(game.phase, 3);
    EnterSample("氷の精.png");
    ASSERT_TRUE(OnField(game, 3));
    ExpectWidgetsShowTheModel();

    ASSERT_TRUE(Widget("ReadyGo")->isVisible());
    game.form.ATB.intervalMs = 20; // the test's clock runs fast
    Click(Widget("ReadyGo"));
    EXPECT_EQ(game.form.ATB.intervalMs, 20);

    // A turn by keys: "1" confirms the command, Enter clicks the marked target.
    SlotIndex actor = WaitForTurn();
    ExpectWidgetsShowTheModel();
    EXPECT_TRUE(Widget("Chara", actor)->isVisible());
    const std::string before = game.form.HP[Opponent(actor)].text;
    // The keys go where a player's keys go: to the control the turn gave the focus.
    ASSERT_EQ(QApplication::focusWidget(), Widget("Command", actor));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    EXPECT_EQ(game.targetSlot, Opponent(actor));
    EXPECT_TRUE(game.form.Cursor[Opponent(actor)].visible);
    ExpectWidgetsShowTheModel();
    // The keys now point at the target's picture.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_EQ(focused, Widget("ViewUnder", Opponent(actor)));
    QTest::keyClick(focused, Qt::Key_Return);
    EXPECT_NE(ActingSlot(game.phase), actor);
    EXPECT_TRUE(game.form.HP[Opponent(actor)].text != before ||
                !game.form.Message[Opponent(actor)].text.empty() || !game.form.Message[actor].text.empty());
    ExpectWidgetsShowTheModel();

    // A turn by the mouse: the basic attack clicked in the list, the target pointed at and clicked.
    actor = WaitForTurn();
    const SlotIndex target = Opponent(actor);
    ClickEntry("Command", "たたかう", actor);
    EXPECT_EQ(game.form.Command[actor].selected, 0);
    EXPECT_FALSE(game.form.Message[actor].text.empty()); // the command's description
    QWidget* picture = Widget("View", target);
    QTest::mouseMove(picture, picture->rect().center());
    EXPECT_EQ(game.targetSlot, target);
    EXPECT_TRUE(game.form.Cursor[target].visible);
    ExpectWidgetsShowTheModel();
    QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
    EXPECT_NE(ActingSlot(game.phase), actor);
    ExpectWidgetsShowTheModel();
}

// The menus' keys reach their items wherever the focus is, a list of the entry panel included.
TEST_F(GameWindowTest, MenuShortcutsWorkWhateverControlHasTheFocus) {
    Widget("File1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(game.form.menus.find("mnuAuto", 0)->checked);
    EXPECT_EQ(game.form.Mode[0].text, "Auto");
    // "Auto" stands in white on black.
    const QImage mode = Widget("Mode", 0)->grab().toImage();
    int light = 0;
    for (int y = 0; y < mode.height(); ++y)
        for (int x = 0; x < mode.width(); ++x) light += qGray(mode.pixel(x, y)) > 160 ? 1 : 0;
    EXPECT_GT(light, 20);
    EXPECT_LT(light, mode.width() * mode.height() / 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_EQ(game.phase, 3);
}

// A file dropped onto an empty frame opens that slot's entry with the file as its candidate; only
// the first of several files counts.
TEST_F(GameWindowTest, AFileDroppedOntoAFrameBecomesItsCandidate) {
    QMimeData files;
    const fs::path dragon = BuildData() / "samples" / "炎の竜.png";
    files.setUrls(
        {QUrl::fromLocalFile(QString::fromStdString(dragon.string())),
         QUrl::fromLocalFile(QString::fromStdString((BuildData() / "samples" / "氷の精.png").string()))});
    QWidget* frame = Widget("ViewFrame", 4);
    const QPointF at = window.mapFromGlobal(frame->mapToGlobal(frame->rect().center()));
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    EXPECT_EQ(game.phase, 4);
    EXPECT_EQ(game.f.filePath[kPreviewSlot], dragon.string());
    ExpectWidgetsShowTheModel();
}

// A search shows a progress bar for as long as it runs (what the player does meanwhile waits, as
// during a pause: pause_input_test.cpp).
TEST_F(GameWindowTest, SearchesShowTheirProgress) {
    Click(Widget("ViewFrame", 0));
    ASSERT_EQ(game.phase, 0);
    QWidget* files = Widget("File1");

    window.platform().progress(1, 3);
    const auto* bar = window.findChild<QProgressDialog*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->maximum(), 3);
    EXPECT_EQ(bar->value(), 1);
    window.platform().progress(3, 3);
    EXPECT_EQ(window.findChild<QProgressDialog*>(), nullptr);
    QTest::keyClick(files, Qt::Key_0);
    EXPECT_EQ(game.phase, kPhaseNoBattle); // keys work again
}

// Esc presses the hidden button Exi: the settings are written and the window closes.
TEST_F(GameWindowTest, EscapeKeepsTheSettingsAndCloses) {
    Menu("mnuNinzu6")->trigger();
    EXPECT_EQ(game.partySize[1], 3);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(game.quitRequested);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(fs::exists(folders.config() / "log.txt"));
}

// The window in each party size, full of fighters at the start of a battle, and during an entry:
// frames in their fighters' element colours, the tension bars in theirs, the field colour around
// them. The shots are kept for people to look at.
TEST_F(GameWindowTest, ScreenshotsShowFramesTensionBarsAndTheField) {
    const std::vector<std::string> samples{"炎の竜.png", "氷の精.png", "雷鳴の鷲.png",
                                           "風の精.png", "水の精.png", "闇の騎士.png"};
    for (int members = 3; members >= 1; --members) {
        SCOPED_TRACE(members);
        Menu(("mnuNinzu" + std::to_string(members - 1)).c_str())->trigger();
        Menu(("mnuNinzu" + std::to_string(members + 3)).c_str())->trigger();
        for (SlotIndex s = 0; s < kBattleSlots; ++s) {
            if (s % 3 >= members || OnField(game, s)) continue;
            Menu(("mnuOpen" + std::to_string(MenuIndexOfSlot(s))).c_str())->trigger();
            EnterSample(samples[static_cast<std::size_t>(s)]);
        }
        // The entry panel beside the first slot, a candidate analysed, before it is cancelled.
        Menu("mnuOpen0")->trigger();
        ClickEntry("File1", "白銀の騎士.png");
        const QImage entry = Screenshot("entry-" + std::to_string(members));
        const Rect& preview = game.form.ViewFrame[kPreviewSlot].rect;
        EXPECT_EQ(PixelAt(entry, preview.left + 2, preview.top + preview.height / 2),
                  ElementColour(game.f.element[kPreviewSlot]));
        Click(Widget("LetsClose"));
        ASSERT_TRUE(OnField(game, 0));
        game.form.ATB.intervalMs = 1000000; // no turn comes while the shot is taken
        if (game.form.ReadyGo.visible) Click(Widget("ReadyGo"));
        ExpectWidgetsShowTheModel();
        const QImage shot = Screenshot("party-" + std::to_string(members));
        for (SlotIndex s = 0; s < kBattleSlots; ++s) {
            if (!OnField(game, s)) continue;
            const Rect& frame = game.form.ViewFrame[s].rect;
            EXPECT_EQ(PixelAt(shot, frame.left + 2, frame.top + frame.height / 2),
                      ElementColour(game.f.element[s]))
                << s;
            const Label& bar = game.form.TGage[s];
            ASSERT_TRUE(bar.visible && bar.rect.width > 2) << s;
            EXPECT_EQ(PixelAt(shot, bar.rect.left + 1, bar.rect.top + 2), bar.backColour) << s;
        }
        // Between the two sides, above the frames, the field shows.
        EXPECT_EQ(PixelAt(shot, game.form.clientWidth / 2, 3), game.form.backColour);
    }
}

} // namespace
} // namespace vk2
