#include "screen/qt_platform.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include "picture/picture_loader.h"

namespace vk2 {

// Swallows the player's input while an action pauses or a search runs: what the player does then
// is dropped, not queued up for later.
class QtPlatform::InputBlocker : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::Close:
            return true;
        default:
            return false;
        }
    }
};

QtPlatform::QtPlatform(QWidget* window) : window_(window), blocker_(std::make_unique<InputBlocker>()) {}
QtPlatform::~QtPlatform() {
    if (blocking_ > 0) qApp->removeEventFilter(blocker_.get());
}

void QtPlatform::blockInput(bool block) {
    if (block && blocking_++ == 0) qApp->installEventFilter(blocker_.get());
    if (!block && --blocking_ == 0) qApp->removeEventFilter(blocker_.get());
}

void QtPlatform::syncAndPaint() {
    if (sync_) sync_();
    if (window_) window_->repaint();
}

void QtPlatform::pause(int ms) {
    syncAndPaint();
    if (ms <= 0) return;
    // Paint events keep flowing while the action pauses; clicks and keys are dropped, and the
    // battle clock's tick, a handler itself, waits for the running handler to end.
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

void QtPlatform::progress(int done, int total) {
    if (done >= total) {
        if (progress_) {
            delete progress_;
            blockInput(false);
        }
        syncAndPaint();
        return;
    }
    if (!progress_) {
        blockInput(true);
        progress_ = new QProgressDialog(window_);
        progress_->setWindowTitle(QStringLiteral("Vellumark2"));
        progress_->setLabelText(QStringLiteral("検索中…"));
        // The search cannot be stopped half-way: it would leave the preview on a file it skipped.
        progress_->setCancelButton(nullptr);
        progress_->setMinimumDuration(400);
    }
    progress_->setMaximum(total);
    progress_->setValue(done);
    if (sync_) sync_();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

std::string QtPlatform::chooseOpenFile(const std::string& filter) {
    const QString path =
        QFileDialog::getOpenFileName(window_, QStringLiteral("開く"), QDir::homePath(), QtFileFilter(filter));
    return path.toStdString();
}

LoadedPicture QtPlatform::loadPicture(const std::string& path) {
    return LoadPicture(path);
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
