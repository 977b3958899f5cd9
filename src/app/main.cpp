#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "screen/main_window.h"

int main(int argc, char** argv) {
    // The window keeps its design size in device-independent pixels and scales with the desktop.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    // The game speaks Japanese, and so do the dialogs Qt draws for it (file dialog, message boxes).
    QTranslator dialogs;
    if (dialogs.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&dialogs);
    vk2::MainWindow window;
    window.show();
    return app.exec();
}
