// The names of a league's record files: whatever a fighter's name holds, each part is one any file
// system takes, cut on a character's boundary, and the entrants' numbers keep the files apart.
#include <gtest/gtest.h>

#include "league/record_files.h"

namespace vk2::league {
namespace {

TEST(RecordFilesTest, NamePartsAreSafeOnAnyFileSystem) {
    const struct {
        std::string name;
        std::size_t maxBytes;
        std::string safe;
    } cases[] = {
        {"炎の竜", 48, "炎の竜"},
        {"a/b\\c:d*e?f\"g<h>i|j", 48, "a_b_c_d_e_f_g_h_i_j"},
        {"tab\there new\nline\x7f", 48, "tab_here_new_line_"},
        {"\xff\xfe"
         "bad",
         48, "__bad"},
        {"cut\xe7\x82", 48, "cut__"},
        {"\xc0\xafslash", 48, "__slash"}, // an overlong "/"
        {"rtl\u202etxt\u200b\ufeff", 48, "rtl_txt__"},
        {"全角\u3000空白", 48, "全角_空白"},
        {"", 48, "_"},
        {"竜竜竜竜", 11, "竜竜竜"},
        {"竜竜竜竜", 12, "竜竜竜竜"},
        {"ab竜", 4, "ab"},
    };
    for (const auto& c : cases) EXPECT_EQ(SafeNamePart(c.name, c.maxBytes), c.safe) << c.name;
}

TEST(RecordFilesTest, FileNamesNameBothSidesAndTheSeed) {
    EXPECT_EQ(RecordFileName({3, "炎の竜"}, {12, "a b"}, 2, 120), "003-炎の竜_vs_012-a_b_seed-2.vk2r");
    EXPECT_EQ(RecordFileName({1, "x"}, {2, "x"}, 1, 2), "1-x_vs_2-x_seed-1.vk2r");
    // Two long names still leave the whole name well inside the 255 bytes a file system allows.
    const std::string longName(600, 'n');
    EXPECT_LE(RecordFileName({1, longName}, {2, longName}, 1000, 1000).size(), 140u);
}

} // namespace
} // namespace vk2::league
