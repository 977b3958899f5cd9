// A picture browser over a real temporary folder: the files exist on disk (so folders list them
// and the sample cache sees their times), and the platform serves a picture for each.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "files/browser.h"
#include "files/entry.h"
#include "game/game.h"
#include "support/test_support.h"

namespace vk2::test {

class BrowserTest : public ::testing::Test {
  protected:
    TestGame t;
    Game& game = t.game;
    TempDir dir;

    std::string Folder(const std::string& relative) {
        const std::filesystem::path path = dir.path() / relative;
        std::filesystem::create_directories(path);
        return path.string();
    }

    // A file on disk holding `bytes`, in folders created as needed.
    std::string AddFile(const std::string& relative, const std::string& bytes = "data") {
        const std::filesystem::path path = dir.path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    // A picture file whose content the platform serves as one colour.
    std::string AddPicture(const std::string& relative, Colour colour, int width = 40, int height = 30) {
        const std::string path = AddFile(relative);
        t.platform.addSolidPicture(path, width, height, colour);
        return path;
    }

    std::vector<std::string> Names(const ListBox& list) const {
        std::vector<std::string> names;
        for (const ListEntry& entry : list.entries) names.push_back(entry.text);
        return names;
    }

    // The entry panel open for `item` over the folder.
    void OpenOver(int item, const std::string& folder) {
        ASSERT_TRUE(MoveToFolder(game, folder));
        OpenEntry(game, item);
    }
};

} // namespace vk2::test
