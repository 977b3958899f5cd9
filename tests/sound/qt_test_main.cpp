// The sound back ends need an application object and its event loop.
#include <QCoreApplication>

#include <gtest/gtest.h>

#include "sound/qt_audio.h"

int main(int argc, char** argv) {
    int result = 0;
    {
        QCoreApplication app(argc, argv);
        testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    vk2::EndProcess(result);
}
