// The real window on the offscreen platform: fighters entered by clicks, a battle started with its
// button, turns played with keys and with the mouse, and after every step each widget showing its
// control exactly as the model has it.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <type_traits>

#include "battle/targeting.h"
#include "files/browser.h"
#include "files/entry.h"
#include "form/control_walk.h"
#include "game/elements.h"
#include "game/turn.h"
#include "picture/png_save.h"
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
    // Two manual sample fighters, the left's first slot against the right's, and a fast clock.
    void StartBattle() {
        Click(Widget("ViewFrame", 0));
        EnterSample("炎の竜.png");
        Menu("mnuOpen5")->trigger();
        EnterSample("氷の精.png");
        game.form.ATB.intervalMs = 20;
        Click(Widget("ReadyGo"));
        ASSERT_TRUE(BattleRuns(game.phase));
    }
    bool Paused() { return game.form.menus.findMenu("mnuPause")->caption == "再開"; }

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
    ASSERT_EQ(game.phase, EntryPhase(0));
    EXPECT_TRUE(Widget("Scouting")->isVisible());
    EnterSample("炎の竜.png");
    ExpectWidgetsShowTheModel();
    ASSERT_TRUE(OnField(game, 0));

    // The right side's first slot through its menu item, as F5 would.
    Menu("mnuOpen5")->trigger();
    ASSERT_EQ(game.phase, EntryPhase(3));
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
    EXPECT_EQ(game.phase, EntryPhase(3));
}

// A file dropped onto an empty frame opens that slot's entry with the file as its candidate; only
// the first of several files counts. The drag ends first: whatever the file brings comes after it.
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
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_NE(game.phase, EntryPhase(4));
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.phase == EntryPhase(4); }));
    EXPECT_EQ(game.f.filePath[kPreviewSlot], dragon.string());
    ExpectWidgetsShowTheModel();
}

// A search shows a progress bar for as long as it runs (what the player does meanwhile waits, as
// during a pause: pause_input_test.cpp).
TEST_F(GameWindowTest, SearchesShowTheirProgress) {
    Click(Widget("ViewFrame", 0));
    ASSERT_EQ(game.phase, EntryPhase(0));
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

// The bar's 中止 is answered while the rest of the player's input waits: the search stops at its
// next report and the bar goes.
TEST_F(GameWindowTest, ASearchStopsAtItsBarsButton) {
    Click(Widget("ViewFrame", 0));
    EXPECT_TRUE(window.platform().progress(1, 3));
    auto* bar = window.findChild<QProgressDialog*>();
    ASSERT_NE(bar, nullptr);
    bar->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bar));
    auto* stop = bar->findChild<QPushButton*>();
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->text(), "中止");
    // Through the window system, as the player's click comes.
    QTest::mouseClick(bar->windowHandle(), Qt::LeftButton, {}, stop->mapTo(bar, stop->rect().center()));
    EXPECT_FALSE(window.platform().progress(2, 3));
    EXPECT_EQ(window.findChild<QProgressDialog*>(), nullptr);
    EXPECT_FALSE(window.platform().holdingInput());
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

// An Esc that a drop-down list or a dialog takes closes that, never the game.
TEST_F(GameWindowTest, EscapeInADropDownOrADialogLeavesTheGameRunning) {
    Click(Widget("ViewFrame", 0));
    for (const char* box : {"Drive1", "Groups", "RandomScout"}) {
        auto* combo = qobject_cast<QComboBox*>(Widget(box));
        ASSERT_NE(combo, nullptr) << box;
        combo->showPopup();
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr) << box;
        QTest::keyClick(popup, Qt::Key_Escape);
        EXPECT_FALSE(game.quitRequested) << box;
        combo->hidePopup();
    }
    QTimer::singleShot(50, [] {
        if (QWidget* dialog = QApplication::activeModalWidget()) QTest::keyClick(dialog, Qt::Key_Escape);
    });
    window.platform().messageBox({"テスト", "エラー", MessageIcon::Error});
    EXPECT_FALSE(game.quitRequested);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(game.phase, EntryPhase(0));
}

// A manual fighter aiming at a grey mark: the click does nothing, and "0" (wherever the focus is)
// or a right click on the field goes back to the commands.
TEST_F(GameWindowTest, AGreyMarkIsLeftByZeroOrByARightClick) {
    StartBattle();
    const SlotIndex actor = WaitForTurn();
    const SlotIndex target = Opponent(actor);
    QWidget* picture = Widget("View", target);
    const auto aimAtGreyMark = [&] {
        ClickEntry("Command", "たたかう", actor);
        game.actionCode = 21; // poison, on a fighter already poisoned
        game.f.counter(target, 21) = 1;
        QTest::mouseMove(picture, picture->rect().topLeft() + QPoint(4, 4));
        QTest::mouseMove(picture, picture->rect().center());
        ASSERT_EQ(CursorState(game, target), kMarkGrey);
        QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
        ASSERT_EQ(ActingSlot(game.phase), actor);
        // The player is told why, at once, and the picture keeps saying it.
        EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000));
        EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("右クリック")));
        EXPECT_EQ(picture->toolTip(), QToolTip::text());
    };
    const auto expectBackAtTheCommands = [&](const char* how) {
        EXPECT_EQ(CursorState(game, target), kMarkNone) << how;
        EXPECT_TRUE(game.form.Chara[actor].visible) << how;
        EXPECT_EQ(QApplication::focusWidget(), Widget("Command", actor)) << how;
        EXPECT_EQ(ActingSlot(game.phase), actor) << how;
        ExpectWidgetsShowTheModel();
    };

    aimAtGreyMark();
    picture->setFocus(); // the clicked picture holds the keys
    QTest::keyClick(picture, Qt::Key_0);
    expectBackAtTheCommands("0 on the picture");

    aimAtGreyMark();
    QTest::keyClick(Widget("Command", actor), Qt::Key_0);
    expectBackAtTheCommands("0 in the command list");

    aimAtGreyMark();
    QWidget* field = window.centralWidget();
    QTest::mouseClick(field, Qt::RightButton, {}, QPoint(game.form.clientWidth / 2, 5));
    expectBackAtTheCommands("right click");
}

// Space pauses and resumes wherever the focus is, and a menu's pause leaves the keys with the
// fighter whose turn it is.
TEST_F(GameWindowTest, SpaceResumesAndTheKeysSurviveTheMenus) {
    StartBattle();
    const SlotIndex actor = WaitForTurn();
    QWidget* commands = Widget("Command", actor);
    ASSERT_EQ(QApplication::focusWidget(), commands);
    QTest::keyClick(commands, Qt::Key_Space);
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(game.form.ATB.enabled);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(game.form.ATB.enabled);

    Menu("mnuPause")->trigger();
    ASSERT_TRUE(Paused());
    QTest::keyClick(Widget("Message", actor), Qt::Key_Space);
    EXPECT_FALSE(Paused());

    for (const char* item : {"mnuPause", "mnuPause", "mnuAuto4", "mnuAuto4"}) {
        Menu(item)->trigger();
        EXPECT_EQ(QApplication::focusWidget(), commands) << item;
    }
    const int before = game.form.Command[actor].selected;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
    EXPECT_EQ(game.form.Command[actor].selected, before + 1);
}

// A fighter entering a slot that a larger party opened empty can be handed to the automatic player.
TEST_F(GameWindowTest, AutoItemsServeFightersEnteredAfterThePartyGrew) {
    Menu("mnuNinzu2")->trigger(); // 左 ３人, every slot empty
    EXPECT_FALSE(Menu("mnuAuto2")->isEnabled());
    Menu("mnuOpen2")->trigger();
    EnterSample("炎の竜.png");
    ASSERT_TRUE(OnField(game, 2));
    EXPECT_TRUE(Menu("mnuAuto2")->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(game.form.Mode[2].text, "Auto");
    EXPECT_FALSE(Menu("mnuAuto1")->isEnabled()); // still empty
}

// The end of a battle shows who won; もう一度 brings every fighter back for the next battle, whose
// start button then starts it.
TEST_F(GameWindowTest, ABannerTellsTheOutcomeAndOffersTheNextBattle) {
    Menu("mnuAuto4")->trigger(); // the right plays itself
    StartBattle();
    auto* banner = window.findChild<QWidget*>("ResultBanner");
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->isVisible());
    game.form.HP[3].text = "1";
    game.form.Idou.value = game.form.Idou.min; // the fastest animations
    // The left attacks until its blow lands and fells the right.
    for (int turn = 0; turn < 20 && game.phase != kPhaseNoBattle; ++turn) {
        if (!QTest::qWaitFor([&] { return ActingSlot(game.phase) == 0 || game.phase == kPhaseNoBattle; },
                             20000))
            break;
        if (game.phase == kPhaseNoBattle) break;
        ClickEntry("Command", "たたかう", 0);
        QTest::keyClick(Widget("Command", 0), Qt::Key_1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    ASSERT_EQ(game.phase, kPhaseNoBattle);
    ASSERT_TRUE(banner->isVisible());
    const auto* text = banner->findChild<QLabel*>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("左の勝ち！\n炎の竜"));
    Screenshot("result-banner");

    Click(banner->findChild<QPushButton*>("BannerAgain"));
    EXPECT_FALSE(banner->isVisible());
    EXPECT_TRUE(OnField(game, 0));
    EXPECT_TRUE(OnField(game, 3));
    ASSERT_TRUE(Widget("ReadyGo")->isVisible());
    ExpectWidgetsShowTheModel();
    Click(Widget("ReadyGo"));
    EXPECT_TRUE(BattleRuns(game.phase));
}

// A file the preview refuses leaves nothing of the candidate before it: no picture, no lists, no
// chart, only the reason.
TEST_F(GameWindowTest, ARefusedFileClearsThePreview) {
    test::TempDir dir;
    ASSERT_EQ(SavePng(dir.file("good.png"), RgbImage(60, 40, Rgb(200, 40, 40))), "");
    ASSERT_EQ(SavePng(dir.file("huge.png"), RgbImage(5001, 1, Rgb(200, 40, 40))), "");
    { std::ofstream(dir.file("bad.png")) << "not a picture"; }
    Click(Widget("ViewFrame", 0));
    window.handle([&] { ChangeFolder(game, dir.path().string()); });
    const std::vector<std::uint8_t> bare = game.form.Chart.source.image.rgb;
    for (const char* refused : {"bad.png", "huge.png"}) {
        ClickEntry("File1", "good.png");
        ASSERT_TRUE(Widget("ViewUnder", kPreviewSlot)->isVisible());
        ASSERT_NE(game.form.Chart.source.image.rgb, bare);
        ClickEntry("File1", refused);
        EXPECT_FALSE(Widget("ViewUnder", kPreviewSlot)->isVisible()) << refused;
        EXPECT_FALSE(Widget("LetsOpen", kFrontRow)->isVisible()) << refused;
        EXPECT_EQ(game.form.Command[kPreviewSlot].count(), 0) << refused;
        EXPECT_EQ(game.form.Chart.source.image.rgb, bare) << refused;
        EXPECT_FALSE(game.form.StatusPrev.text.empty()) << refused;
        ExpectWidgetsShowTheModel();
    }
    // The next entry's panel opens without the last candidate's chart.
    ClickEntry("File1", "good.png");
    Click(Widget("LetsOpen", kFrontRow));
    Menu("mnuOpen5")->trigger();
    EXPECT_EQ(game.form.Chart.source.image.rgb, bare);
}

} // namespace
} // namespace vk2
