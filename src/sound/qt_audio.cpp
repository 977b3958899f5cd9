/*
 * Holds the process-wide Qt Multimedia setup: the back end is chosen once, output detection runs
 * only after that choice, and waiting pumps a local event loop polled against a deadline.
 */
#include "sound/qt_audio.h"

#include <cstdio>
#include <cstdlib>

#include <QAudioDevice>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>
#include <QtGlobal>

namespace vk2 {

void PrepareQtMultimedia() {
    static const bool prepared = [] {
        // A back end already named in the environment is left as it is.
        if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
        return true;
    }();
    (void)prepared;
}

bool HaveAudioOutput() {
    PrepareQtMultimedia();
    return !QMediaDevices::defaultAudioOutput().isNull();
}

void EndProcess(int code) {
    std::fflush(nullptr);
    // _Exit skips atexit handlers and static destructors, hence the flush of all C streams first.
    std::_Exit(code);
}

bool WaitFor(const std::function<bool()>& done, int timeoutMs) {
    constexpr int kPollMs = 10;
    QEventLoop loop;
    QTimer poll;
    bool timedOut = false;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    if (done()) return true;
    poll.start(kPollMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return !timedOut || done();
}

} // namespace vk2
