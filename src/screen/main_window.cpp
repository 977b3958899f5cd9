/*
 * Builds the game window around the core game and routes every player input into it. Every widget
 * event, menu click and clock tick goes through handle(), which runs one core handler at a time,
 * lets the recorder note it, then calls sync() to push the model into the widgets, the menus, the
 * title and the battle clock. While a replay view lies over the client area, handle() takes no
 * event, the clock stops and the form's menu items are disabled. Dropped files and the two replay
 * menu items both end in playReplay(), or in the form view's drop.
 */
#include "screen/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QTimer>

#include "core/safe_file.h"
#include "files/settings_file.h"
#include "play/turns.h"
#include "screen/league_dialog.h"
#include "window/control_events.h"
#include "window/menu_handlers.h"
#include "window/session.h"

namespace vk2 {
namespace {

// Japanese captions need a CJK font; controls use it at 9 points.
constexpr const char* kFontFamily = "Noto Sans CJK JP";
constexpr int kFontPoints = 9;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// An empty music slot keeps the empty caption the rules read; the menu shows it as empty.
QString ShownCaption(const std::string& name, const MenuItem& item) {
    if (name == "mnuBGM" && item.caption.empty()) return QStringLiteral("（空き）");
    return Text(item.caption);
}

} // namespace

// Members are built in the order the header declares them, which this list follows: each one takes
// a reference to one built before it. The random source is seeded from the current time in
// milliseconds, so each run plays differently.
MainWindow::MainWindow(const std::filesystem::path& dataFolder, QWidget* parent)
    : QMainWindow(parent), icons_(dataFolder / "icons"), platform_(this), recording_(platform_),
      random_(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch())), game_(recording_, random_),
      recorder_(recording_), route_(recorder_) {
    setWindowTitle(Text(game_.form.caption));
    setAttribute(Qt::WA_WindowPropagation);
    setFont(QFont(QString::fromLatin1(kFontFamily), kFontPoints));
    setWindowIcon(QIcon(QString::fromStdString((dataFolder / "icons" / "vellumark2.png").string())));
    auto* client = new QWidget(this);
    // The client area takes the form's design size; with the fixed size constraint below, the
    // window cannot be resized around it.
    client->setFixedSize(game_.form.clientWidth, game_.form.clientHeight);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    setAcceptDrops(true);
    buildMenus();
    AddLeagueMenuItem(*this);
    // The replay items look up the menu that buildMenus() named "mnuSaves", so they must be added
    // after it.
    addReplayMenuItems();
    // A fixed single border: the window keeps its design size.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(&clock_, &QTimer::timeout, this, &MainWindow::tick);
    StartSession(game_, SettingsPath(), (dataFolder / "samples").string());
    // The view's widgets hand their events back through handle(), so they obey the same
    // one-at-a-time rule as menus and the clock.
    view_ = new FormView(
        client, game_, icons_ / "status.png",
        [this](const std::function<void()>& handler) { handle(handler); }, route_);
    // The platform calls this to repaint in the middle of a handler, during a pause or a progress
    // bar.
    platform_.setSync([this] { sync(); });
    sync();
}

void MainWindow::handle(const std::function<void()>& handler) {
    // Drops a nested event instead of queueing it; the handler that is running finishes first.
    if (handling_ || replay_) return;
    handling_ = true;
    handler();
    recorder_.handled(game_);
    handling_ = false;
    sync();
    // close() then finds quitRequested set, so closeEvent() does not save the settings a second
    // time.
    if (game_.quitRequested) close();
}

void MainWindow::sync() {
    if (view_ != nullptr) view_->sync();
    if (replay_) replay_->sync();
    setWindowTitle(Text(game_.form.caption));
    syncMenus();
    syncClock();
}

void MainWindow::tick() {
    handle([this] {
        recorder_.tick();
        BattleClockTick(game_);
    });
}

void MainWindow::syncClock() {
    const Timer& atb = game_.form.ATB;
    // Setting the interval of a running QTimer restarts it, so it is set only when it changed;
    // otherwise every sync would push the next tick back.
    if (clock_.interval() != atb.intervalMs) clock_.setInterval(atb.intervalMs);
    const bool runs = atb.enabled && !replay_;
    if (runs && !clock_.isActive()) clock_.start();
    if (!runs && clock_.isActive()) clock_.stop();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the window is one more way out: the settings are kept as "終了" keeps them.
    if (!game_.quitRequested) {
        // Refused while a handler runs, for example inside a dialog it opened, so the settings are
        // not saved halfway through a rule.
        if (handling_) {
            event->ignore();
            return;
        }
        SaveSettingsAndQuit(game_, SettingsPath());
    }
    clock_.stop();
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    // Only the first dropped file counts.
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.front().isLocalFile()) return;
    // The drop position is taken into client coordinates now, because the event no longer exists
    // when the deferred call runs.
    const QPoint at = centralWidget()->mapFrom(this, event->position().toPoint());
    // encodeName gives the file name in the local 8-bit encoding that the std::string paths use.
    const std::string path = QFile::encodeName(urls.front().toLocalFile()).toStdString();
    event->acceptProposedAction();
    // The drag ends now; whatever the file brings (a message box among others) comes after it.
    if (IsReplayFile(path)) {
        QTimer::singleShot(0, this, [this, path] { playReplay(path); });
        return;
    }
    QTimer::singleShot(0, this, [this, at, path] { view_->drop(at, path); });
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (!view_->typeKey(kMainForm, this, event)) QMainWindow::keyPressEvent(event);
}

void MainWindow::clickMenu(const std::string& name, int index) {
    // Capturing name by reference holds because handle() runs the lambda before it returns. The
    // keyboard is restored even when handle() dropped the click.
    handle([this, &name, index] { route_.menu(game_, name, index); });
    view_->restoreKeyboard();
}

void MainWindow::buildMenus() {
    for (const Menu& menu : game_.form.menus.menus) {
        // A menu with no items becomes a bar entry that is clicked directly, with index -1.
        if (menu.items.empty()) {
            QAction* action = menuBar()->addAction(Text(menu.caption));
            action->setObjectName(Text(menu.name));
            menuActions_.push_back({action, menu.name, -1, true});
            connect(action, &QAction::triggered, this, [this, name = menu.name] { clickMenu(name, -1); });
            continue;
        }
        QMenu* qmenu = menuBar()->addMenu(Text(menu.caption));
        qmenu->setObjectName(Text(menu.name));
        menuActions_.push_back({qmenu->menuAction(), menu.name, -1, true});
        // Before the menu opens, the rules may change its items; going through handle() makes
        // sync() show those changes.
        connect(qmenu, &QMenu::aboutToShow, this,
                [this, name = menu.name] { handle([this, name] { route_.openMenu(game_, name); }); });
        // The menu gives the focus back as it closes; the keys then go where the rules want them.
        connect(qmenu, &QMenu::aboutToHide, this,
                [this] { QTimer::singleShot(0, this, [this] { view_->restoreKeyboard(); }); });
        for (const MenuItem& item : menu.items) {
            if (item.isSeparator()) {
                qmenu->addSeparator();
                continue;
            }
            QAction* action = qmenu->addAction(Text(item.caption));
            // An item in an indexed set gets its index appended, so item "mnuBGM" with index 2 is
            // found as "mnuBGM2".
            action->setObjectName(Text(item.index < 0 ? item.name : item.name + std::to_string(item.index)));
            if (!item.shortcut.empty()) action->setShortcut(QKeySequence(Text(item.shortcut)));
            menuActions_.push_back({action, item.name, item.index, false});
            connect(action, &QAction::triggered, this,
                    [this, name = item.name, index = item.index] { clickMenu(name, index); });
        }
    }
    // On this first call the replay actions do not exist yet; syncMenus() checks for that.
    syncMenus();
}

void MainWindow::syncMenus() {
    MenuBar& bar = game_.form.menus;
    for (const MenuAction& entry : menuActions_) {
        if (entry.topLevel) {
            if (const Menu* menu = bar.findMenu(entry.name)) {
                entry.action->setText(Text(menu->caption));
                entry.action->setEnabled(menu->enabled);
            }
            continue;
        }
        // An item the model no longer has is skipped; its action keeps its last state.
        const MenuItem* item = bar.find(entry.name, entry.index);
        if (item == nullptr) continue;
        entry.action->setText(ShownCaption(entry.name, *item));
        // The core owns the check marks; an action shows one only while the model says so.
        entry.action->setCheckable(item->checked);
        entry.action->setChecked(item->checked);
        entry.action->setEnabled(item->enabled && !replay_);
    }
    // Both replay actions are made together, so checking one covers both.
    if (saveReplay_ != nullptr) {
        saveReplay_->setEnabled(recorder_.last().has_value());
        playReplay_->setEnabled(!replay_);
    }
}

void MainWindow::addReplayMenuItems() {
    QMenu* saves = menuBar()->findChild<QMenu*>(QStringLiteral("mnuSaves"));
    if (saves == nullptr) return;
    saves->addSeparator();
    saveReplay_ = saves->addAction(QStringLiteral("リプレイを保存…"));
    saveReplay_->setObjectName(QStringLiteral("saveReplayAction"));
    playReplay_ = saves->addAction(QStringLiteral("リプレイを再生…"));
    playReplay_->setObjectName(QStringLiteral("playReplayAction"));
    connect(saveReplay_, &QAction::triggered, this, &MainWindow::chooseReplayToSave);
    connect(playReplay_, &QAction::triggered, this, &MainWindow::chooseReplayToPlay);
}

void MainWindow::chooseReplayToSave() {
    // The dialog proposes "battle" followed by the replay extension.
    QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("リプレイを保存"),
        QStringLiteral("battle%1").arg(QLatin1String(kReplayExtension)), ReplayFileFilter());
    if (path.isEmpty()) return;
    // A name typed without the extension gets it, so "final" is written as "final" followed by
    // kReplayExtension.
    if (!IsReplayFile(QFile::encodeName(path).toStdString())) path += QLatin1String(kReplayExtension);
    saveReplay(QFile::encodeName(path).toStdString());
}

void MainWindow::chooseReplayToPlay() {
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("リプレイを再生"), QString(), ReplayFileFilter());
    if (!path.isEmpty()) playReplay(QFile::encodeName(path).toStdString());
}

bool MainWindow::saveReplay(const std::string& path) {
    // With no finished battle there is nothing to write, and no box is shown.
    if (!recorder_.last()) return false;
    const std::string problem = WriteFileSafely(path, replay::WriteRecord(*recorder_.last()));
    // An empty message from WriteFileSafely means the file was written.
    if (problem.empty()) return true;
    platform_.messageBox(
        {"リプレイを保存できません：" + path + "\n" + problem, "Vellumark2", MessageIcon::Error});
    return false;
}

bool MainWindow::playReplay(const std::string& path) {
    // While a replay is on show, a new file is refused; playRecord() itself replaces the one on
    // show.
    if (replay_) return false;
    replay::ReadOutcome read = ReadReplayFile(path);
    if (!read.record) {
        platform_.messageBox(
            {"リプレイを開けません：" + path + "\n" + read.error, "Vellumark2", MessageIcon::Error});
        return false;
    }
    playRecord(std::move(*read.record));
    return true;
}

void MainWindow::playRecord(replay::BattleRecord record) {
    stopReplay();
    replay_ = new ReplayView(*this, centralWidget(), std::move(record), platform_, icons_ / "status.png");
    connect(replay_, &ReplayView::stopRequested, this, &MainWindow::stopReplay);
    sync();
}

void MainWindow::stopReplay() {
    if (!replay_) return;
    // The replay may be inside one of its steps; it goes once that step has ended.
    replay_->hide();
    // The pointer is cleared at once, so the sync() below, and handle(), already see no replay.
    replay_->deleteLater();
    replay_ = nullptr;
    sync();
    view_->restoreKeyboard();
}

} // namespace vk2
