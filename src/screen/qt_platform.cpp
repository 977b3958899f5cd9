#include "screen/qt_platform.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMouseEvent>
#include <QShortcut>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <deque>

#include "core/work_pool.h"
#include "picture/picture_loader.h"
#include "sound/music_command.h"

namespace vk2 {

namespace {

// Tried again this often while the program is still inside the handler that paused, or in a
// dialog it opened.
constexpr int kReplayRetryMs = 20;

enum class HeldInput { Pass, Keep, Drop };

// What happens to an event that arrives while an action pauses or a search runs. The player's
// clicks, keys, shortcuts and wheel turns wait for the handler to end, as they would in a desktop
// window's queue; a mouse move is dropped (the next one replaces it), and so is a drag, whose data
// does not outlive it. Events the program sends itself pass, except the shortcut events that Qt
// makes from a key press.
HeldInput Classify(const QEvent& event) {
    switch (event.type()) {
    case QEvent::Shortcut:
        return HeldInput::Keep;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Close:
        return event.spontaneous() ? HeldInput::Keep : HeldInput::Pass;
    case QEvent::MouseMove:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return event.spontaneous() ? HeldInput::Drop : HeldInput::Pass;
    default:
        return HeldInput::Pass;
    }
}

// The widget a held click was aimed at: the widget itself, or what lies under the pointer when
// the click went to a window.
QWidget* ClickedWidget(QObject* receiver, const QMouseEvent& click) {
    if (receiver->isWidgetType()) return static_cast<QWidget*>(receiver);
    return QApplication::widgetAt(click.globalPosition().toPoint());
}

// True for the events of the dialog's own widgets and window.
bool BelongsTo(QObject* receiver, const QWidget* dialog) {
    if (dialog == nullptr) return false;
    if (receiver->isWidgetType()) return static_cast<QWidget*>(receiver)->window() == dialog;
    return receiver->isWindowType() && receiver == dialog->windowHandle();
}

// Qt moves the focus only for clicks that come from the window system; a held click is handed
// over later by the program, so it gives the focus as Qt would have.
void GiveClickFocus(QWidget* widget) {
    for (QWidget* w = widget; w != nullptr; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
            w->setFocus(Qt::MouseFocusReason);
            return;
        }
    }
}

} // namespace

class QtPlatform::InputQueue : public QObject {
  public:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (BelongsTo(receiver, answered_)) return false;
        switch (Classify(*event)) {
        case HeldInput::Keep:
            held_.push_back({receiver, std::unique_ptr<QEvent>(event->clone())});
            return true;
        case HeldInput::Drop:
            return true;
        case HeldInput::Pass:
            return false;
        }
        return false;
    }

    bool empty() const { return held_.empty(); }
    // The input of `dialog` is answered while the rest waits.
    void answer(QWidget* dialog) { answered_ = dialog; }

    // Hands every held event to its receiver, oldest first; a handler that pauses on the way holds
    // the input of its own pause behind the rest.
    void replay() {
        while (!held_.empty()) {
            Held next = std::move(held_.front());
            held_.pop_front();
            if (next.receiver.isNull()) continue;
            if (next.event->type() == QEvent::MouseButtonPress)
                GiveClickFocus(ClickedWidget(next.receiver, static_cast<const QMouseEvent&>(*next.event)));
            if (IsDisabledShortcut(next.receiver)) continue;
            QCoreApplication::sendEvent(next.receiver, next.event.get());
        }
    }

  private:
    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };

    // A menu item or shortcut disabled while its key waited takes no key, as it would take no click.
    static bool IsDisabledShortcut(QObject* receiver) {
        if (const auto* action = qobject_cast<QAction*>(receiver)) return !action->isEnabled();
        if (const auto* shortcut = qobject_cast<QShortcut*>(receiver)) return !shortcut->isEnabled();
        return false;
    }

    std::deque<Held> held_;
    QPointer<QWidget> answered_;
};

QtPlatform::QtPlatform(QWidget* window) : window_(window), input_(std::make_unique<InputQueue>()) {
    replayTimer_.setSingleShot(true);
    QObject::connect(&replayTimer_, &QTimer::timeout, [this] { replayHeldInput(); });
}

QtPlatform::~QtPlatform() {
    if (blocking_ > 0) qApp->removeEventFilter(input_.get());
}

void QtPlatform::blockInput(bool block) {
    if (block && blocking_++ == 0) {
        handlerLoopLevel_ = QThread::currentThread()->loopLevel();
        qApp->installEventFilter(input_.get());
    }
    if (!block && --blocking_ == 0) {
        qApp->removeEventFilter(input_.get());
        if (!input_->empty()) replayTimer_.start(0);
    }
}

// The held input goes to the window once the handler that paused has returned to the event loop
// it was called from, and no dialog or other pause is open.
void QtPlatform::replayHeldInput() {
    if (blocking_ > 0) return; // the pause's end starts the timer again
    if (QThread::currentThread()->loopLevel() > handlerLoopLevel_) {
        replayTimer_.start(kReplayRetryMs);
        return;
    }
    input_->replay();
}

void QtPlatform::syncAndPaint() {
    if (sync_) sync_();
    if (window_) window_->repaint();
}

void QtPlatform::pause(int ms) {
    syncAndPaint();
    if (ms <= 0) return;
    // Paint events keep flowing while the action pauses; clicks and keys wait for the handler to
    // end, and the battle clock's tick, a handler itself, is dropped while one runs.
    blockInput(true);
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    blockInput(false);
}

void QtPlatform::repaint() {
    syncAndPaint();
}

namespace {

QMessageBox::Icon QtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons QtButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

} // namespace

MessageAnswer QtPlatform::messageBox(const MessageRequest& box) {
    QMessageBox dialog(QtIcon(box.icon), QString::fromStdString(box.title), QString::fromStdString(box.text),
                       QtButtons(box.buttons), window_);
    switch (dialog.exec()) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        // Closed by Esc or the title bar: the box is declined.
        return DeclinedAnswer(box.buttons);
    }
}

bool QtPlatform::isOwnWindowActive() {
    return window_ && window_->isActiveWindow();
}

void QtPlatform::closeProgress() {
    if (progress_) {
        delete progress_;
        blockInput(false);
    }
    syncAndPaint();
}

bool QtPlatform::progress(int done, int total) {
    if (done >= total) {
        closeProgress();
        return true;
    }
    if (!progress_) {
        blockInput(true);
        progress_ = new QProgressDialog(window_);
        progress_->setWindowTitle(QStringLiteral("Vellumark2"));
        progress_->setLabelText(QStringLiteral("検索中…"));
        progress_->setCancelButtonText(QStringLiteral("中止"));
        progress_->setMinimumDuration(400);
        input_->answer(progress_);
    }
    progress_->setMaximum(total);
    progress_->setValue(done);
    if (sync_) sync_();
    // Only the bar's own 中止 (a click, Esc) is answered now; the rest of the input is held.
    QCoreApplication::processEvents();
    if (!progress_->wasCanceled()) return true;
    closeProgress();
    return false;
}

std::string QtPlatform::musicCommand(const std::string& command) {
    std::string answer = sound_.musicCommand(command);
    const std::optional<MusicCommand> parsed = ParseMusicCommand(command);
    if (parsed && parsed->verb == MusicVerb::Open && !sound_.musicOpen()) {
        const QString name = QFileInfo(QString::fromStdString(parsed->path)).fileName();
        auto* box =
            new QMessageBox(QMessageBox::Warning, QStringLiteral("Vellumark2"),
                            QStringLiteral("音楽として再生できません: ") + name, QMessageBox::Ok, window_);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        box->show();
    }
    return answer;
}

std::string QtPlatform::chooseOpenFile(const std::string& filter) {
    const QString path =
        QFileDialog::getOpenFileName(window_, QStringLiteral("開く"), QDir::homePath(), QtFileFilter(filter));
    return path.toStdString();
}

LoadedPicture QtPlatform::loadPicture(const std::string& path) {
    return LoadPicture(path);
}

PictureWorkers QtPlatform::pictureWorkers() {
    return {&LoadPicture, DefaultWorkers()};
}

DisplayPicture QtPlatform::loadDisplayPicture(const std::string& path, int maxWidth, int maxHeight) {
    return LoadDisplayPicture(path, maxWidth, maxHeight);
}

QString QtFileFilter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns =
            parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        filters << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace vk2
