// Widget tests need one QApplication for the whole run; the offscreen platform needs no display.
#include <QApplication>
#include <gtest/gtest.h>

#include "sound/qt_audio.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    int result = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    vk2::EndProcess(result);
}
