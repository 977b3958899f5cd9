/*
 * Checks the helpers that read small files and take their text apart: a read capped at a byte
 * limit that tells a missing path from one it cannot read, splitting into lines, spotting binary
 * bytes, lenient number parsing, and file names and extensions. The tests call the helpers on
 * fixed inputs or on files in a temporary folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/file_paths.h"
#include "core/text_file.h"
#include "support/test_support.h"

namespace vk2 {
namespace {

// Binary mode writes the bytes unchanged, with no newline translation.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(TextFile, ReadsUpToItsLimitAndTellsMissingFromUnreadable) {
    const test::TempDir dir;
    WriteBytes(dir.file("four"), "abcd");

    const FileBytes whole = ReadSmallFile(dir.file("four"), 4);
    EXPECT_EQ(whole.status, FileBytes::Status::Ok);
    EXPECT_EQ(whole.bytes, "abcd");
    EXPECT_FALSE(whole.truncated);

    // Truncated means bytes remain past the limit: a limit of 4 on the 4-byte file leaves it
    // false, and a limit of 3 gives "abc" with it set.
    const FileBytes cut = ReadSmallFile(dir.file("four"), 3);
    EXPECT_EQ(cut.bytes, "abc");
    EXPECT_TRUE(cut.truncated);

    EXPECT_EQ(ReadSmallFile(dir.file("none"), 10).status, FileBytes::Status::Missing);
    // A path below a missing folder counts as missing too, while the folder itself exists but
    // cannot be read as a file.
    EXPECT_EQ(ReadSmallFile(dir.file("none/deeper"), 10).status, FileBytes::Status::Missing);
    EXPECT_EQ(ReadSmallFile(dir.path().string(), 10).status, FileBytes::Status::Unreadable);
}

TEST(TextFile, SplitsCrLfAndLfLinesAlike) {
    using Lines = std::vector<std::string_view>;
    EXPECT_EQ(SplitLines("a\r\nb\r\n"), (Lines{"a", "b"}));
    EXPECT_EQ(SplitLines("a\nb"), (Lines{"a", "b"}));
    // A lone trailing carriage return is dropped, and an empty line between two CR LF pairs is
    // kept.
    EXPECT_EQ(SplitLines("a\r\n\r\nb\r"), (Lines{"a", "", "b"}));
    EXPECT_EQ(SplitLines("a\rb\n"), (Lines{"a\rb"}));
    EXPECT_EQ(SplitLines(""), Lines{});
}

TEST(TextFile, TellsBinaryFromText) {
    // A tab is text; NUL, a lone carriage return and 0x1A each count as control bytes.
    EXPECT_FALSE(HoldsControlBytes("素手\tsword"));
    EXPECT_TRUE(HoldsControlBytes(std::string("a\0b", 3)));
    EXPECT_TRUE(HoldsControlBytes("a\rb"));
    EXPECT_TRUE(HoldsControlBytes("\x1A"));
}

TEST(TextFile, ParsesNumbersAsTheFilesWriteThem) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> value;
    };
    // Fractions are cut toward zero, surrounding blanks are allowed, overflow clamps to plus or
    // minus the int64 maximum, and a point needs a digit before it.
    const Case cases[] = {
        {"12", 12},
        {" 7 ", 7},
        {"12.9", 12},
        {"-3.7", -3},
        {"+5", 5},
        {"99999999999999999999999", std::numeric_limits<std::int64_t>::max()},
        {"-99999999999999999999999", -std::numeric_limits<std::int64_t>::max()},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {".5", std::nullopt},
        {"1.2.3", std::nullopt},
        {"-", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseDecimal(c.text), c.value) << c.text;
}

TEST(FilePaths, NameAndExtensionLookOnlyAtTheFileName) {
    struct Case {
        const char* path;
        const char* name;
        const char* vk2;
    };
    const Case cases[] = {
        {"/pictures/a.jpg", "a.jpg", "/pictures/a.vk2"},
        {"C:\\絵\\赤い花.png", "赤い花.png", "C:\\絵\\赤い花.vk2"},
        {"/dotted.folder/photo", "photo", "/dotted.folder/photo.vk2"},
        {"/pictures/a.b.jpeg", "a.b.jpeg", "/pictures/a.b.vk2"},
        {"photo", "photo", "photo.vk2"},
        {"/music/", "", "/music/.vk2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileNameOf(c.path), c.name) << c.path;
        EXPECT_EQ(WithExtension(c.path, "vk2"), c.vk2) << c.path;
    }
}

} // namespace
} // namespace vk2
