#include "screen/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QTimer>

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

MainWindow::MainWindow(const std::filesystem::path& dataFolder, QWidget* parent)
    : QMainWindow(parent), platform_(this),
      random_(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch())), game_(platform_, random_) {
    setWindowTitle(Text(game_.form.caption));
    setAttribute(Qt::WA_WindowPropagation);
    setFont(QFont(QString::fromLatin1(kFontFamily), kFontPoints));
    setWindowIcon(QIcon(QString::fromStdString((dataFolder / "icons" / "vellumark2.png").string())));
    auto* client = new QWidget(this);
    client->setFixedSize(game_.form.clientWidth, game_.form.clientHeight);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    setAcceptDrops(true);
    buildMenus();
    AddLeagueMenuItem(*this);
    // A fixed single border: the window keeps its design size.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(&clock_, &QTimer::timeout, this, &MainWindow::tick);
    StartSession(game_, SettingsPath(), (dataFolder / "samples").string());
    view_ = new FormView(client, game_, dataFolder / "icons" / "status.png",
                         [this](const std::function<void()>& handler) { handle(handler); });
    platform_.setSync([this] { sync(); });
    sync();
}

void MainWindow::handle(const std::function<void()>& handler) {
    if (handling_) return;
    handling_ = true;
    handler();
    handling_ = false;
    sync();
    if (game_.quitRequested) close();
}

void MainWindow::sync() {
    if (view_ != nullptr) view_->sync();
    setWindowTitle(Text(game_.form.caption));
    QPalette ground = centralWidget()->palette();
    const Colour back = game_.form.backColour;
    ground.setColor(QPalette::Window, QColor(RedOf(back), GreenOf(back), BlueOf(back)));
    centralWidget()->setPalette(ground);
    syncMenus();
    syncClock();
}

void MainWindow::tick() {
    handle([this] { BattleClockTick(game_); });
}

void MainWindow::syncClock() {
    const Timer& atb = game_.form.ATB;
    if (clock_.interval() != atb.intervalMs) clock_.setInterval(atb.intervalMs);
    if (atb.enabled && !clock_.isActive()) clock_.start();
    if (!atb.enabled && clock_.isActive()) clock_.stop();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the window is one more way out: the settings are kept as "終了" keeps them.
    if (!game_.quitRequested) {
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
    const QPoint at = centralWidget()->mapFrom(this, event->position().toPoint());
    const std::string path = QFile::encodeName(urls.front().toLocalFile()).toStdString();
    event->acceptProposedAction();
    // The drag ends now; whatever the file brings (a message box among others) comes after it.
    QTimer::singleShot(0, this, [this, at, path] { view_->drop(at, path); });
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (!view_->typeKey(kMainForm, this, event)) QMainWindow::keyPressEvent(event);
}

void MainWindow::clickMenu(const std::string& name, int index) {
    handle([this, &name, index] { ClickMenuItem(game_, name, index); });
    view_->restoreKeyboard();
}

void MainWindow::buildMenus() {
    for (const Menu& menu : game_.form.menus.menus) {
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
        connect(qmenu, &QMenu::aboutToShow, this,
                [this, name = menu.name] { handle([this, name] { OpenMenu(game_, name); }); });
        // The menu gives the focus back as it closes; the keys then go where the rules want them.
        connect(qmenu, &QMenu::aboutToHide, this,
                [this] { QTimer::singleShot(0, this, [this] { view_->restoreKeyboard(); }); });
        for (const MenuItem& item : menu.items) {
            if (item.isSeparator()) {
                qmenu->addSeparator();
                continue;
            }
            QAction* action = qmenu->addAction(Text(item.caption));
            action->setObjectName(Text(item.index < 0 ? item.name : item.name + std::to_string(item.index)));
            if (!item.shortcut.empty()) action->setShortcut(QKeySequence(Text(item.shortcut)));
            menuActions_.push_back({action, item.name, item.index, false});
            connect(action, &QAction::triggered, this,
                    [this, name = item.name, index = item.index] { clickMenu(name, index); });
        }
    }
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
        const MenuItem* item = bar.find(entry.name, entry.index);
        if (item == nullptr) continue;
        entry.action->setText(ShownCaption(entry.name, *item));
        // The core owns the check marks; an action shows one only while the model says so.
        entry.action->setCheckable(item->checked);
        entry.action->setChecked(item->checked);
        entry.action->setEnabled(item->enabled);
    }
}

} // namespace vk2
