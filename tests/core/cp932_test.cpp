#include <gtest/gtest.h>

#include <string>

#include "core/cp932.h"

namespace vk2 {
namespace {

// The characters plain Shift_JIS gets wrong, and the marks of equipped items.
TEST(Cp932, RoundTripsTheCharactersFighterFilesHold) {
    struct Case {
        std::string utf8;
        std::string cp932;
    };
    const Case cases[] = {
        {"～", "\x81\x60"},
        {"－", "\x81\x7C"},
        {"\\", "\x5C"},
        {"◆", "\x81\x9F"},
        {"★", "\x81\x9A"},
        {"ｶﾅ", "\xB6\xC5"},
        {"薬草", "\x96\xF2\x91\x90"},
        {"", ""},
    };
    for (const Case& c : cases) {
        const Conversion encoded = Utf8ToCp932(c.utf8);
        ASSERT_TRUE(encoded.ok) << c.utf8;
        EXPECT_EQ(encoded.text, c.cp932) << c.utf8;
        const Conversion decoded = Cp932ToUtf8(c.cp932);
        ASSERT_TRUE(decoded.ok) << c.utf8;
        EXPECT_EQ(decoded.text, c.utf8);
    }
}

TEST(Cp932, RefusesBytesThatAreNotCp932AndSaysWhere) {
    struct Case {
        std::string bytes;
        std::size_t badOffset;
    };
    const Case cases[] = {
        {"ab\x81", 2},        // a lead byte cut off at the end
        {"ab\x81\x20", 2},    // a lead byte without a valid trail byte
        {"\x96\xF2\xA0x", 2}, // 0xA0 is no character
        {"x\xFDy", 1},
    };
    for (const Case& c : cases) {
        const Conversion decoded = Cp932ToUtf8(c.bytes);
        EXPECT_FALSE(decoded.ok);
        EXPECT_EQ(decoded.badOffset, c.badOffset);
        EXPECT_TRUE(decoded.text.empty());
    }
}

// A reader decodes line after line into one buffer: each line replaces the last, and a line that
// is not CP932 leaves nothing of the one before.
TEST(Cp932, DecodesIntoABufferLineAfterLine) {
    std::string line;
    ASSERT_TRUE(Cp932ToUtf8("\x96\xF2\x91\x90\x96\xF2\x91\x90", line));
    EXPECT_EQ(line, "薬草薬草");
    ASSERT_TRUE(Cp932ToUtf8("ab", line));
    EXPECT_EQ(line, "ab");
    EXPECT_FALSE(Cp932ToUtf8("\x96\xF2\xA0", line));
    EXPECT_TRUE(line.empty());
}

// Look-alikes would read back as other characters, and a path as another file.
TEST(Cp932, RefusesCharactersItCannotHoldExactly) {
    struct Case {
        std::string text;
        std::size_t badOffset;
    };
    const Case cases[] = {
        {"/home/café/a.png", 9},
        {"😀", 0},
        {"/¥/a.png", 1},
        {"ab‖", 2},
    };
    for (const Case& c : cases) {
        const Conversion encoded = Utf8ToCp932(c.text);
        EXPECT_FALSE(encoded.ok) << c.text;
        EXPECT_EQ(encoded.badOffset, c.badOffset) << c.text;
    }
}

TEST(Cp932, TellsWellFormedUtf8) {
    EXPECT_TRUE(IsValidUtf8("素手 ascii"));
    EXPECT_TRUE(IsValidUtf8(""));
    EXPECT_FALSE(IsValidUtf8("\x91\x66\x8E\xE8")); // 素手 in CP932
    EXPECT_FALSE(IsValidUtf8("a\xC0\xAF"));        // overlong
    EXPECT_FALSE(IsValidUtf8("a\xED\xA0\x80"));    // a surrogate
    EXPECT_FALSE(IsValidUtf8("a\xE3\x81"));        // cut off
    EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80")); // beyond U+10FFFF
    EXPECT_FALSE(HasNonAscii("plain"));
    EXPECT_TRUE(HasNonAscii("素"));
}

} // namespace
} // namespace vk2
