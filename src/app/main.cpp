#include <QApplication>

#include "screen/main_window.h"

int main(int argc, char** argv) {
    // The window keeps its design size in device-independent pixels and scales with the desktop.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    vk2::MainWindow window;
    window.show();
    return app.exec();
}
