// The game window: one widget per control of the form, synced from the core; every widget event
// is handed to the core's handler.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/data_folder.h"
#include "core/random.h"
#include "game/game.h"
#include "replay/recorder.h"
#include "replay/recording_platform.h"
#include "screen/form_view.h"
#include "screen/qt_platform.h"
#include "screen/recorded_route.h"
#include "screen/replay_view.h"

class QAction;
class QMenu;

namespace vk2 {

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // The game's own files (the sample pictures a first game browses, the icons) come from
    // `dataFolder`.
    explicit MainWindow(const std::filesystem::path& dataFolder = DataFolder(), QWidget* parent = nullptr);
    Game& game() { return game_; }
    QtPlatform& platform() { return platform_; }

    // Runs a core handler for a widget event, then shows what it changed. An event that arrives
    // while another handler is still running (a clock tick during an action's pause, or inside a
    // dialog it opened) is dropped: the rules run one event to its end before the next. While a
    // replay plays, the game waits as it was and takes no event.
    void handle(const std::function<void()>& handler);
    // The route every input of the player takes to the game: the recorder hears it on the way.
    InputRoute& route() { return route_; }
    // The record of every battle is kept as it is played; last() holds the last one finished.
    const replay::BattleRecorder& recorder() const { return recorder_; }

    // Writes the last finished battle's record to `path`, safely; a failure is said in a box.
    // Returns whether it was written.
    bool saveReplay(const std::string& path);
    // Plays the record in the file `path` over the game; a file that is no record, or one from
    // another version, is refused in a box naming what is wrong. Returns whether it plays.
    bool playReplay(const std::string& path);
    // Plays `record` over the game, as a file's (the one on show, if any, stops first).
    void playRecord(replay::BattleRecord record);
    // Back to the game as it was before the replay.
    void stopReplay();
    // The replay on show, nullptr for none.
    ReplayView* replayView() { return replay_; }
    // Brings every widget up to date with the model.
    void sync();

    // The widgets of the form's controls.
    FormView& view() { return *view_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // A key that reaches the window itself: no control has the focus.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // A menu bar entry and the model's item (or top-level menu, index -1 with no item) it shows.
    struct MenuAction {
        QAction* action;
        std::string name;
        int index;
        bool topLevel;
    };

    void buildMenus();
    // "リプレイを保存…" and "リプレイを再生…" at the end of the セーブ menu: items of the window
    // alone, beside the form's menus that the rules and the scripts read.
    void addReplayMenuItems();
    void chooseReplayToSave();
    void chooseReplayToPlay();
    // Runs a menu item's (or a top-level menu's) Click, then gives the keys back to the player.
    void clickMenu(const std::string& name, int index);
    void syncMenus();
    void syncClock();
    void tick();

    std::filesystem::path icons_;
    QtPlatform platform_;
    replay::RecordingPlatform recording_;
    SeededRandom random_;
    Game game_;
    replay::BattleRecorder recorder_;
    RecordedRoute route_;
    std::vector<MenuAction> menuActions_;
    QAction* saveReplay_ = nullptr;
    QAction* playReplay_ = nullptr;
    FormView* view_ = nullptr;
    QPointer<ReplayView> replay_;
    QTimer clock_;
    bool handling_ = false;
};

} // namespace vk2
