/*
 * Tests the walk over a default Form and the lookups built on it. Walk records each control's
 * place and address in visiting order, and the first test uses that list to check that names and
 * objects are unique, that each container comes before its contents, and how many controls there
 * are. The other tests check where single controls sit (FindPlace), which kind they are found as
 * (FindControl's variant), how ClientRect adds container offsets, how ShownOnScreen depends on the
 * containers' visibility, and the text form of control names.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "form/control_walk.h"

namespace vk2 {
namespace {

struct Visited {
    ControlPlace place;
    // The address is stored as const void* so that controls of different kinds can be compared for
    // identity.
    const void* address;
};

std::vector<Visited> Walk(const Form& form) {
    std::vector<Visited> visited;
    // The lambda is generic because the control passed in has a different type for each kind of
    // control.
    ForEachControl(form, [&](const ControlPlace& place, const auto& control) {
        visited.push_back({place, &control});
    });
    return visited;
}

TEST(ControlWalk, VisitsEveryControlOnceAfterItsContainer) {
    const Form form;
    const std::vector<Visited> visited = Walk(form);
    std::set<std::string> names;
    std::set<const void*> addresses;
    for (const Visited& v : visited) {
        const std::string name = ControlText(v.place.id);
        // A name is only in the set once it has been visited, so a container must appear earlier
        // in the walk to pass the check three lines down.
        EXPECT_TRUE(names.insert(name).second) << name << " visited twice";
        EXPECT_TRUE(addresses.insert(v.address).second) << name << " shares its control with another name";
        const bool inWindow = v.place.container == kMainForm;
        EXPECT_TRUE(inWindow || names.count(ControlText(v.place.container)) == 1)
            << name << " sits in " << ControlText(v.place.container) << ", which comes later or not at all";
    }
    // 7 slots x 3 (frame, box, picture) + 6 battle slots x 15 more + 22 in the entry panel
    // (Command(6) among them) + 2 sheets + Field, 2 scroll bars, ReadyGo, Sokudo and its 3, Version,
    // Exi, BGMList.
    EXPECT_EQ(visited.size(), 7u * 3 + 6 * 15 + 22 + 2 + 11);
}

TEST(ControlWalk, ControlsSitWhereTheRulesPutThem) {
    const Form form;
    struct Case {
        ControlId id;
        ControlId container;
    };
    const Case cases[] = {
        {{"Command", 2}, {"Chara", 2}},
        {{"Item", 5}, {"Chara", 5}},
        {{"WinCh", 0}, {"Chara", 0}},
        {{"StatusUnder", 3}, {"Chara", 3}},
        {{"Status", 4}, {"StatusUnder", 4}},
        {{"View", 6}, {"ViewUnder", 6}},
        {{"StPic", 1}, {"ViewUnder", 1}},
        {{"Cursor", 5}, {"ViewUnder", 5}},
        {{"Command", 6}, {"Scouting"}},
        {{"ItemPrev"}, {"Scouting"}},
        {{"LetsOpen", 1}, {"Scouting"}},
        {{"NextFile", 0}, {"Scouting"}},
        {{"ATB"}, {"Scouting"}},
        {{"Idou"}, {"Sokudo"}},
        {{"StatusPrev"}, kMainForm},
        {{"Message", 0}, kMainForm},
        {{"CursorTail", 2}, kMainForm},
        {{"Exi"}, kMainForm},
    };
    for (const Case& c : cases) {
        // FindPlace returns an empty optional for an id the form does not have, which the second
        // loop relies on.
        const std::optional<ControlPlace> place = FindPlace(form, c.id);
        ASSERT_TRUE(place) << ControlText(c.id);
        EXPECT_EQ(place->container, c.container) << ControlText(c.id);
    }
    // Slot 6 has only its frame, its box and its picture; Command(6) is the preview list.
    for (const ControlId missing : {ControlId{"Chara", 6}, ControlId{"Item", 6}, ControlId{"ViewFrame", 7},
                                    ControlId{"LetsOpen", 2}, ControlId{"Scan"}})
        EXPECT_FALSE(FindPlace(form, missing)) << ControlText(missing);
}

TEST(ControlWalk, FindsEachControlAsItsOwnKind) {
    Form form;
    const ControlPointer front = FindControl(form, {"LetsOpen", 1});
    ASSERT_TRUE(std::holds_alternative<Button*>(front));
    EXPECT_EQ(std::get<Button*>(front), &form.LetsOpen[1]);
    // A combo box is a list box too, but is found as a combo box.
    EXPECT_TRUE(std::holds_alternative<ComboBox*>(FindControl(form, {"LastUsed"})));
    // std::get throws if the variant holds another alternative, so this line checks the kind as
    // well as the address.
    EXPECT_EQ(std::get<ListBox*>(FindControl(form, {"Command", 6})), &form.Command[kPreviewSlot]);
    EXPECT_EQ(std::get<Timer*>(FindControl(form, {"ATB"})), &form.ATB);
    // An id with no control gives std::monostate rather than a null pointer.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(FindControl(form, {"Command", 7})));
}

TEST(ControlWalk, ClientRectsAddUpTheContainersAndVisibilityFollowsThem) {
    Form form;
    form.Chara[0].rect = {10, 100, 184, 152};
    form.StatusUnder[0].rect = {2, 52, 180, 96};
    // Offsets add up through Chara and StatusUnder: the left is 10 + 2 - 2 = 10 and the top is 100
    // + 52 - 77 = 75. The height is the control's own.
    form.Status[0].rect = {-2, -77, 180, 246};
    const std::optional<Rect> sheet = ClientRect(form, {"Status", 0});
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->left, 10);
    EXPECT_EQ(sheet->top, 75);
    EXPECT_EQ(sheet->height, 246);
    // A timer has no rectangle, and an unknown name finds nothing. Both give an empty optional.
    EXPECT_FALSE(ClientRect(form, {"ATB"}));
    EXPECT_FALSE(ClientRect(form, {"Nowhere"}));

    form.Chara[0].visible = true;
    form.Chara[1].visible = true;
    form.WinCh[0].visible = true;
    EXPECT_TRUE(ShownOnScreen(form, {"WinCh", 0}));
    // Hiding Chara(0) hides WinCh(0) even though its own flag stays true. WinCh(1) is unaffected
    // because its container, Chara(1), is still visible.
    form.Chara[0].visible = false;
    EXPECT_FALSE(ShownOnScreen(form, {"WinCh", 0}));
    EXPECT_TRUE(ShownOnScreen(form, {"WinCh", 1}));
}

// Cursor and CursorTail sit in different containers, so their rectangles are compared in client
// coordinates, and the top-left corners must meet for every battle slot.
TEST(ControlWalk, ACursorAndTheMarkerBesideItsFrameMakeOneMark) {
    const Form form;
    for (SlotIndex s = 0; s < kBattleSlots; ++s) {
        const std::optional<Rect> cursor = ClientRect(form, {"Cursor", s});
        const std::optional<Rect> marker = ClientRect(form, {"CursorTail", s});
        ASSERT_TRUE(cursor && marker);
        EXPECT_EQ(cursor->left, marker->left) << s;
        EXPECT_EQ(cursor->top, marker->top) << s;
    }
}

TEST(ControlWalk, NamesReadAsTheRulesWriteThem) {
    // An indexed control prints as its name with the index in parentheses, and a single control
    // prints as its name alone.
    EXPECT_EQ(ControlText({"ViewFrame", 3}), "ViewFrame(3)");
    EXPECT_EQ(ControlText({"Scouting"}), "Scouting");
    EXPECT_EQ(ControlText({"LetsOpen", 0}), "LetsOpen(0)");
}

} // namespace
} // namespace vk2
