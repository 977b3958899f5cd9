#include "model/fighter_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace vk2 {
namespace {

struct Span {
    std::size_t offset;
    std::size_t bytes;
    std::string_view name;
};

std::vector<Span> SpansInTable() {
    const FighterTable table;
    const auto* base = reinterpret_cast<const char*>(&table);
    std::vector<Span> spans;
    for (const FighterField& field : FighterFields())
        spans.push_back({static_cast<std::size_t>(static_cast<const char*>(field.address(table)) - base),
                         field.bytes, field.name});
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.offset < b.offset; });
    return spans;
}

// The smallest field the fighter table can have: a byte for each battle slot. A gap between two
// rows at least this large is a field the table lacks.
constexpr std::size_t kSmallestField = kBattleSlots;

TEST(FighterFields, CoverTheFighterTableOnceEach) {
    const std::vector<Span> spans = SpansInTable();
    std::size_t end = 0;
    for (const Span& span : spans) {
        EXPECT_GE(span.offset, end) << span.name << " overlaps the row before it: listed twice?";
        EXPECT_LT(span.offset - std::min(span.offset, end), kSmallestField)
            << "a field of the fighter table before " << span.name << " has no row";
        end = span.offset + span.bytes;
    }
    EXPECT_LT(sizeof(FighterTable) - end, kSmallestField)
        << "a field at the end of the fighter table has no row";
}

TEST(FighterFields, NamesAreUniqueAndFoundByKind) {
    std::set<std::string_view> names;
    for (const FighterField& field : FighterFields()) {
        EXPECT_TRUE(names.insert(field.name).second) << field.name;
        EXPECT_EQ(FindFighterField(field.name, field.kind), &field);
        EXPECT_EQ(FindFighterField(field.name), &field);
    }
    EXPECT_EQ(FindFighterField("level", FieldKind::Text), nullptr);
    EXPECT_EQ(FindFighterField("levels"), nullptr);
}

TEST(FighterFields, ProfileComesFromThePreviewSlot) {
    for (const FighterField& field : FighterFields()) {
        if (field.in(kProfileField)) {
            EXPECT_EQ(field.slots, kSlots) << field.name;
        }
        if (field.in(kBattleModifier)) {
            EXPECT_EQ(field.kind, FieldKind::Number) << field.name;
        }
    }
}

// The fighter file holds the fields on lines 11 (the weapon) to 32 (the blue sum), between the
// items and the commands: each line is one field's, and no field is written over another.
TEST(FighterFields, SaveEachLineOfTheFighterFileOnce) {
    constexpr int kFirstFieldLine = 11;
    constexpr int kLastFieldLine = 32;
    std::vector<int> writers(kLastFieldLine + 1, 0);
    for (const FighterField& field : FighterFields()) {
        if (field.file.line == 0) continue;
        const int lines = field.kind == FieldKind::Bytes ? field.size : 1;
        ASSERT_GE(field.file.line, kFirstFieldLine) << field.name;
        ASSERT_LE(field.file.line + lines - 1, kLastFieldLine) << field.name;
        for (int k = 0; k < lines; ++k) ++writers[static_cast<std::size_t>(field.file.line + k)];
    }
    for (int line = kFirstFieldLine; line <= kLastFieldLine; ++line)
        EXPECT_EQ(writers[static_cast<std::size_t>(line)], 1) << "line " << line;
}

// A saved field the preview slot lacks is read into one the preview slot has, of the same kind; a
// field the preview slot has is read into itself.
TEST(FighterFields, ASavedFieldIsReadIntoAFieldOfThePreviewSlot) {
    for (const FighterField& field : FighterFields()) {
        if (field.file.line == 0) continue;
        if (!field.file.preview.empty()) {
            ASSERT_NE(FindFighterField(field.file.preview, field.kind), nullptr) << field.name;
        }
        const FighterField& held = PreviewField(field);
        EXPECT_EQ(held.slots, kSlots) << field.name;
        EXPECT_EQ(held.kind, field.kind) << field.name;
        EXPECT_EQ(&held == &field, field.slots == kSlots) << field.name;
        if (field.kind == FieldKind::Number) {
            EXPECT_LE(field.file.highest, std::min(field.max, held.max)) << field.name;
        }
    }
}

// A key of the profile names one field of its section.
TEST(FighterFields, ProfileKeysAreUniqueInTheirSection) {
    std::set<std::pair<ProfileSection, std::string_view>> keys;
    for (const FighterField& field : FighterFields()) {
        if (field.profile.section == ProfileSection::None) continue;
        EXPECT_FALSE(field.profile.key.empty()) << field.name;
        EXPECT_TRUE(keys.insert({field.profile.section, field.profile.key}).second) << field.name;
    }
}

TEST(FighterFields, CopySlotCopiesEveryFieldThePreviewSlotHas) {
    FighterTable from;
    FighterTable to;
    for (const FighterField& field : FighterFields()) {
        if (field.slots != kSlots) continue;
        if (field.kind == FieldKind::Number) field.set(from, kPreviewSlot, 3);
        if (field.kind == FieldKind::Bytes) field.values(from, kPreviewSlot)[0] = 3;
    }
    from.filePath[kPreviewSlot] = "a.png";
    CopySlot(to, from, kPreviewSlot);
    for (const FighterField& field : FighterFields()) {
        if (field.kind == FieldKind::Number && field.slots == kSlots) {
            EXPECT_EQ(field.get(to, kPreviewSlot), 3) << field.name;
        } else if (field.kind == FieldKind::Bytes) {
            EXPECT_EQ(field.values(to, kPreviewSlot)[0], 3) << field.name;
        }
    }
    EXPECT_EQ(to.filePath[kPreviewSlot], "a.png");
}

} // namespace
} // namespace vk2
