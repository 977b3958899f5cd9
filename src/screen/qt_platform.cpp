#include "screen/qt_platform.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

#include "picture/picture_loader.h"

namespace vk2 {

void QtPlatform::pause(int ms) {
    if (ms <= 0) return;
    // Paint events keep flowing while the action pauses, but clicks, keys and the battle clock
    // wait until it is over.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void QtPlatform::repaint() {
    if (window_) window_->repaint();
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

LoadedPicture QtPlatform::loadPicture(const std::string& path) {
    return LoadPicture(path);
}

DisplayPicture QtPlatform::loadDisplayPicture(const std::string& path, int maxWidth, int maxHeight) {
    return LoadDisplayPicture(path, maxWidth, maxHeight);
}

} // namespace vk2
