// The game window: one widget per control of the form, synced from the core; every widget event
// is handed to the core's handler.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/data_folder.h"
#include "core/random.h"
#include "game/game.h"
#include "screen/form_view.h"
#include "screen/qt_platform.h"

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
    // dialog it opened) is dropped: the rules run one event to its end before the next.
    void handle(const std::function<void()>& handler);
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
    // Runs a menu item's (or a top-level menu's) Click, then gives the keys back to the player.
    void clickMenu(const std::string& name, int index);
    void syncMenus();
    void syncClock();
    void tick();

    QtPlatform platform_;
    SeededRandom random_;
    Game game_;
    std::vector<MenuAction> menuActions_;
    FormView* view_ = nullptr;
    QTimer clock_;
    bool handling_ = false;
};

} // namespace vk2
