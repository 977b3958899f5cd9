#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "screen/main_window.h"
#include "sound/qt_audio.h"

int main(int argc, char** argv) {
    // The window keeps its design size in device-independent pixels and scales with the desktop.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    int result = 0;
    {
        QApplication app(argc, argv);
        // The game speaks Japanese, and so do the dialogs Qt draws for it (file dialog, message boxes).
        QTranslator dialogs;
        if (dialogs.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(&dialogs);
        vk2::MainWindow window;
        window.show();
        result = app.exec();
    }
    vk2::EndProcess(result);
}
