// A fresh player's window on the offscreen platform: no settings yet (so two fighters a side), its
// folders in a temporary directory, shown and active before each test begins.
#pragma once

#include <QTest>
#include <gtest/gtest.h>

#include <string_view>

#include "screen/main_window.h"
#include "support/test_support.h"

namespace vk2::test {

class FreshWindowTest : public ::testing::Test {
  protected:
    TempDir dir;
    // Set before the window reads its settings.
    bool folders = qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dir.file("config"))) &&
                   qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(dir.file("cache")));
    MainWindow window{VK2_BUILD_DATA};
    Game& game = window.game();

    void SetUp() override {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void TearDown() override {
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CACHE_HOME");
    }

    QWidget* Widget(std::string_view name, int index = -1) { return window.view().widget({name, index}); }
};

} // namespace vk2::test
