#include <gtest/gtest.h>

#include <string>

#include "form/control_walk.h"
#include "game/chart.h"
#include "game/layout.h"
#include "support/test_support.h"

namespace vk2 {
namespace {

struct Box {
    int left;
    int top;
    int width;
    int height;
};

void ExpectRect(const Rect& actual, const Box& expected, const std::string& what) {
    EXPECT_EQ(actual.left, expected.left) << what << " left";
    EXPECT_EQ(actual.top, expected.top) << what << " top";
    EXPECT_EQ(actual.width, expected.width) << what << " width";
    EXPECT_EQ(actual.height, expected.height) << what << " height";
}

class LayoutTest : public ::testing::Test {
  protected:
    void Window(int width, int height) {
        game.form.clientWidth = width;
        game.form.clientHeight = height;
    }
    void Party(int left, int right) {
        game.partySize = {static_cast<std::uint8_t>(left), static_cast<std::uint8_t>(right)};
    }

    test::TestGame t;
    Game& game = t.game;
};

// One slot of the window at 712 pixels wide, by hand from the layout rules (F the frame's side,
// s = slot mod 3; "panel" is Chara):
//   lone member:  F = Int(712/2 - 80) = 276, top = s*H + 10, frame left = 356*side + 40,
//                 panel left = side*528 at H 456, else (712-264)*side + 40 = 0 or 488 ... +40;
//                 panel top = top + F; message at panel left +184 (left) / -184 (right), panel top,
//                 152 high.
//   two or three: F = Int(H/3) = 152 at H 456 or for three, else 712/2 - 230 = 126;
//                 two: top = ((s + 0.5)*H - F)*0.5; three: top = s*F;
//                 by position: 0 frame 32, panel F+32; 1 frame 184, panel 0;
//                 2 panel 712-184 = 528, frame 528-F; 3 frame 712-F-32, panel frame-184;
//                 panel top = top + F - 152; message at panel left - (-1)^position*184*shift,
//                 top + F - 98, 98 high.
//   always:       Mode left = frame left + F - 45; WinCh 1560 twips = 104 (even position) or
//                 30 twips = 2; HP/MP labels at panel left + 16 (even) or + 88, top panel top + 16;
//                 MP at panel top + 32; marker at (1-side)*F + frame left - 16, top + 21;
//                 tension bar (F - 45)*tension*0.01, rounded half to even.
struct SlotCase {
    const char* name;
    int height;
    int members;
    SlotIndex slot;
    int position;
    int shifted;
    int tension;
    Box frame; // left, top, side, side
    int panelLeft, panelTop;
    Box message; // left, top, width unused (0), height
    int modeLeft;
    int winChLeft;
    int numbersLeft, numbersTop, mpTop;
    int markerLeft, markerTop;
    int barWidth;
};

// clang-format off
const SlotCase kSlotCases[] = {
    // name                                   H  n  slot pos sh ten  frame               panel     message             mode WinCh numbers       mp   marker    bar
    {"lone left member",                    456, 1, 0,   1,  0, 70, {40, 10, 276, 276},   0, 286, {184, 286, 0, 152}, 271,   2,  88, 302, 318, 300,  31, 162},
    {"lone right member",                   456, 1, 3,   2,  0, 20, {396, 10, 276, 276}, 528, 286, {344, 286, 0, 152}, 627, 104, 544, 302, 318, 380,  31,  46},
    {"lone member's second slot off screen",456, 1, 4,   2,  0,  0, {396, 466, 276, 276},528, 742, {344, 742, 0, 152}, 627, 104, 544, 758, 774, 380, 487,   0},
    {"lone left member, taller window",     600, 1, 0,   1,  0, 70, {40, 10, 276, 276},  40, 286, {224, 286, 0, 152}, 271,   2, 128, 302, 318, 300,  31, 162},
    {"lone right member, taller window",    600, 1, 3,   2,  1,100, {396, 10, 276, 276}, 488, 286, {304, 286, 0, 152}, 627, 104, 504, 302, 318, 380,  31, 231},
    {"two, back row on the left",           456, 2, 0,   0,  0, 35, {32, 38, 152, 152},  184,  38, {184,  92, 0,  98}, 139, 104, 200,  54,  70, 168,  59,  37},
    {"two, front row, shifted message",     456, 2, 1,   1,  1,100, {184, 266, 152, 152},  0, 266, {184, 320, 0,  98}, 291,   2,  88, 282, 298, 320, 287, 107},
    {"three, front row on the right",       456, 3, 4,   2,  0, 60, {376, 152, 152, 152},528, 152, {528, 206, 0,  98}, 483, 104, 544, 168, 184, 360, 173,  64},
    {"three, back row right, shifted",      456, 3, 5,   3,  1, 10, {528, 304, 152, 152},344, 304, {528, 358, 0,  98}, 635,   2, 432, 320, 336, 512, 325,  11},
    {"two in a taller window",              600, 2, 3,   2,  0, 40, {402, 87, 126, 126}, 528,  61, {528, 115, 0,  98}, 483, 104, 544,  77,  93, 386, 108,  32},
    {"three in a taller window",            600, 3, 2,   0,  0, 80, {32, 400, 200, 200}, 232, 448, {232, 502, 0,  98}, 187, 104, 248, 464, 480, 216, 421, 124},
};
// clang-format on

TEST_F(LayoutTest, PlacesEachSlotsFramePanelAndNumbers) {
    for (const SlotCase& c : kSlotCases) {
        test::TestGame fresh;
        Game& g = fresh.game;
        g.form.clientWidth = 712;
        g.form.clientHeight = c.height;
        g.partySize = {static_cast<std::uint8_t>(c.members), static_cast<std::uint8_t>(c.members)};
        g.f.position[c.slot] = static_cast<std::uint8_t>(c.position);
        g.f.messageOffset[c.slot] = static_cast<std::uint8_t>(c.shifted);
        g.f.tension[c.slot] = static_cast<std::uint8_t>(c.tension);
        LayoutWindow(g);

        const Form& form = g.form;
        const SlotIndex s = c.slot;
        ExpectRect(form.ViewFrame[s].rect, c.frame, std::string(c.name) + ": frame");
        EXPECT_EQ(form.Chara[s].rect.left, c.panelLeft) << c.name;
        EXPECT_EQ(form.Chara[s].rect.top, c.panelTop) << c.name;
        EXPECT_EQ(form.Message[s].rect.left, c.message.left) << c.name;
        EXPECT_EQ(form.Message[s].rect.top, c.message.top) << c.name;
        EXPECT_EQ(form.Message[s].rect.height, c.message.height) << c.name;
        EXPECT_EQ(g.f.messageOffset[s], c.shifted) << c.name;
        EXPECT_EQ(form.Mode[s].rect.left, c.modeLeft) << c.name;
        EXPECT_EQ(form.Mode[s].rect.top, c.frame.top) << c.name;
        EXPECT_EQ(form.WinCh[s].rect.left, c.winChLeft) << c.name;
        EXPECT_EQ(form.HPMP[s].rect.left, c.numbersLeft) << c.name;
        EXPECT_EQ(form.HPMP[s].rect.top, c.numbersTop) << c.name;
        EXPECT_EQ(form.HP[s].rect.left, c.numbersLeft + 24) << c.name;
        EXPECT_EQ(form.HP[s].rect.top, c.numbersTop) << c.name;
        EXPECT_EQ(form.MP[s].rect.left, c.numbersLeft + 24) << c.name;
        EXPECT_EQ(form.MP[s].rect.top, c.mpTop) << c.name;
        EXPECT_EQ(form.CursorTail[s].rect.left, c.markerLeft) << c.name;
        EXPECT_EQ(form.CursorTail[s].rect.top, c.markerTop) << c.name;
        EXPECT_EQ(form.TGage[s].rect.left, c.frame.left) << c.name;
        EXPECT_EQ(form.TGage[s].rect.top, c.frame.top) << c.name;
        EXPECT_EQ(form.TGage[s].rect.width, c.barWidth) << c.name;
    }
}

// Slot 0 of a side of two in the back row at 712 x 456: frame (32, 38), side F = 152, picture
// area 142 = F - 10 at (37, 43); marker at (168, 59).
//   resizing on: the long side 142, the short one 142*short/long rounded half to even; the box
//                at frame + (F - size)/2 on each axis (5 on the long axis).
//   resizing off: the box is the picture area; the image keeps its size, at
//                (F - size)/2 - 5 inside the box on an axis where it fits 142, else at 0.
//   the cursor inside the box stands where the marker is: marker - box.
struct PictureCase {
    const char* name;
    bool resizing;
    int width, height;
    Box box;
    Box image;
};

// clang-format off
const PictureCase kPictureCases[] = {
    // 142*200/300 = 94.67 -> 95 high, top 38 + (152-95)/2 = 38 + 28.5 -> 28
    {"wide picture scaled",          true,  300, 200, {37, 66, 142, 95},  {0, 0, 142, 95}},
    // 142*100/400 = 35.5 -> 36 wide, left 32 + (152-36)/2 = 90
    {"tall picture scaled",          true,  100, 400, {90, 43, 36, 142},  {0, 0, 36, 142}},
    {"square picture scaled",        true,   64,  64, {37, 43, 142, 142}, {0, 0, 142, 142}},
    // (152-100)/2 - 5 = 21; (152-61)/2 = 45.5 -> 46, - 5 = 41
    {"small picture, natural size",  false, 100,  61, {37, 43, 142, 142}, {21, 41, 100, 61}},
    // wider than 142: at the box's left; (152-90)/2 - 5 = 26
    {"wide picture, natural size",   false, 400,  90, {37, 43, 142, 142}, {0, 26, 400, 90}},
    // (152-120)/2 - 5 = 11; taller than 142: at the top
    {"tall picture, natural size",   false, 120, 500, {37, 43, 142, 142}, {11, 0, 120, 500}},
    {"slot without a picture size",  true,    0,   0, {37, 43, 142, 142}, {0, 0, 142, 142}},
};
// clang-format on

TEST_F(LayoutTest, FitsThePictureInItsFrame) {
    for (const PictureCase& c : kPictureCases) {
        test::TestGame fresh;
        Game& g = fresh.game;
        g.form.menus.find("mnuResize")->checked = c.resizing;
        g.f.position[0] = 0;
        g.f.pictureWidth[0] = static_cast<std::int16_t>(c.width);
        g.f.pictureHeight[0] = static_cast<std::int16_t>(c.height);
        LayoutWindow(g);
        ExpectRect(g.form.ViewUnder[0].rect, c.box, std::string(c.name) + ": box");
        ExpectRect(g.form.View[0].rect, c.image, std::string(c.name) + ": image");
        EXPECT_EQ(g.form.Cursor[0].rect.left, 168 - c.box.left) << c.name;
        EXPECT_EQ(g.form.Cursor[0].rect.top, 59 - c.box.top) << c.name;
    }
}

// The wide picture at its natural size (400 x 90 in a 142-pixel area, at 0, 26 in its box): the
// shown horizontal bar pans it, within 0 to 400 - 142 = 258; the hidden vertical bar, whatever its
// stale value, leaves it centred.
TEST_F(LayoutTest, TheScrollBarsPanAPictureLargerThanItsFrame) {
    game.form.menus.find("mnuResize")->checked = false;
    game.f.position[0] = 0;
    game.f.pictureWidth[0] = 400;
    game.f.pictureHeight[0] = 90;
    LayoutWindow(game);
    game.scrollSlot = 0;
    ScrollBar& h = game.form.HScroll;
    h = {.visible = true, .max = 258, .value = 40};
    game.form.VScroll.value = 30;
    struct Step {
        int value;
        int left;
    };
    for (const Step step : {Step{40, -40}, Step{258, -258}, Step{900, -258}, Step{-5, 0}}) {
        h.value = step.value;
        PanPicture(game);
        EXPECT_EQ(game.form.View[0].rect.left, step.left) << step.value;
        EXPECT_EQ(game.form.View[0].rect.top, 26) << step.value;
    }
    game.scrollSlot = -1;
    h.value = 10;
    PanPicture(game);
    EXPECT_EQ(game.form.View[0].rect.left, 0);
}

// The entry panel at 712 pixels wide while slot e is entered (its frame as in the slot table):
//   top: 0 at H 456; else the frame's top, less (456 - F) when the frame reaches 456.
//   left: (1 - side)*356 at H 456; else by position 0: frame + F + 184, 1: frame + F,
//         2: frame - 356, 3: frame - 549.
//   sheets, lone member: StatusPrev at side*(712 - 351) + 5, below the frame, 125 high, StatusPrev2
//         162 to its right; otherwise StatusPrev at the panel's left + 5, 245 high at the frame's
//         top, or ending level with the frame (frame top + F - 248) when under 248 pixels remain
//         below that top; StatusPrev2 parked at Exi's left, 712.
struct EntryCase {
    const char* name;
    int height;
    int left, right; // party sizes
    SlotIndex entering;
    int position;
    int panelLeft, panelTop;
    Box sheet; // StatusPrev; its width is the design width and is not checked
    int secondLeft;
    Box preview; // ViewFrame(6): the entered slot's frame
};

// clang-format off
const EntryCase kEntryCases[] = {
    //  name                                 H  sizes  e pos  panel     StatusPrev            2nd  preview frame
    {"back row of two",                    456, 2, 2, 0, 0, 356,   0, {189,  38, 0, 245}, 712, {32, 38, 152, 152}},
    {"third of three, sheet rises",        456, 3, 3, 2, 0, 356,   0, {189, 208, 0, 245}, 712, {32, 304, 152, 152}},
    {"one against three, right front",     456, 1, 3, 4, 2,   0,   0, {533, 152, 0, 245}, 712, {376, 152, 152, 152}},
    {"lone left member",                   456, 1, 1, 0, 1, 356,   0, {5, 286, 0, 125},   167, {40, 10, 276, 276}},
    {"lone right member",                  456, 1, 1, 3, 2,   0,   0, {366, 286, 0, 125}, 528, {396, 10, 276, 276}},
    // F 126, top (1.5*600 - 126)/2 = 387; 387 + 126 >= 456: 387 - 330 = 57; 600 - 387 < 248: 387 + 126 - 248
    {"two, taller window, front row",      600, 2, 2, 1, 1, 310,  57, {5, 265, 0, 245},   712, {184, 387, 126, 126}},
    {"two, taller window, right front",    600, 2, 2, 3, 2,  46,  87, {533, 87, 0, 245},  712, {402, 87, 126, 126}},
    {"three, taller window, back row",     600, 3, 3, 0, 0, 416,   0, {237, 0, 0, 245},   712, {32, 0, 200, 200}},
    // 400 - (456 - 200) = 144; 480 - 549 = -69: off the window, which is why it keeps its design size
    {"three, taller window, right back",   600, 3, 3, 5, 3, -69, 144, {301, 352, 0, 245}, 712, {480, 400, 200, 200}},
};
// clang-format on

TEST_F(LayoutTest, PlacesTheEntryPanelBesideTheSlotBeingEntered) {
    for (const EntryCase& c : kEntryCases) {
        test::TestGame fresh;
        Game& g = fresh.game;
        g.form.clientHeight = c.height;
        g.partySize = {static_cast<std::uint8_t>(c.left), static_cast<std::uint8_t>(c.right)};
        g.f.position[c.entering] = static_cast<std::uint8_t>(c.position);
        g.phase = EntryPhase(c.entering);
        LayoutWindow(g);
        const Form& form = g.form;
        EXPECT_EQ(form.Scouting.rect.left, c.panelLeft) << c.name;
        EXPECT_EQ(form.Scouting.rect.top, c.panelTop) << c.name;
        EXPECT_EQ(form.Scouting.rect.height, 456) << c.name;
        EXPECT_EQ(form.StatusPrev.rect.left, c.sheet.left) << c.name;
        EXPECT_EQ(form.StatusPrev.rect.top, c.sheet.top) << c.name;
        EXPECT_EQ(form.StatusPrev.rect.height, c.sheet.height) << c.name;
        EXPECT_EQ(form.StatusPrev2.rect.left, c.secondLeft) << c.name;
        ExpectRect(form.ViewFrame[kPreviewSlot].rect, c.preview, std::string(c.name) + ": preview");
        // The sheet never runs past the bottom of the window.
        EXPECT_LE(form.StatusPrev.rect.top + form.StatusPrev.rect.height, c.height) << c.name;
    }
}

TEST_F(LayoutTest, ThePreviewStandsInPlaceOfTheSlotBeingEntered) {
    Party(1, 3);
    game.f.position[4] = 3;
    game.form.ViewUnder[4].visible = true;
    game.phase = EntryPhase(4);
    game.form.NoField.visible = true;
    game.form.Scouting.rect.height = 224;
    LayoutWindow(game);

    const Form& form = game.form;
    EXPECT_EQ(game.f.position[kPreviewSlot], 3);
    EXPECT_FALSE(form.ViewUnder[4].visible);
    EXPECT_FALSE(form.Mode[4].visible);
    EXPECT_FALSE(form.NoField.visible);
    EXPECT_EQ(form.Scouting.rect.height, 456);
    // The preview box fills the entered frame, not the larger lone frame of the other side, which
    // would run past the window's right edge from there.
    const Rect& box = form.ViewUnder[kPreviewSlot].rect;
    EXPECT_EQ(box.left, 533);
    EXPECT_EQ(box.width, 142);
    EXPECT_LE(box.left + box.width, 712);
}

TEST_F(LayoutTest, OutsideAnEntryTheEntryPanelWaitsOutsideTheWindow) {
    game.phase = kPhaseNoBattle;
    game.form.StatusPrev.text = "炎属性";
    game.form.StatusPrev2.text = "弱点";
    game.form.ViewFrame[kPreviewSlot].borderStyle = 0;
    game.form.ViewFrame[kPreviewSlot].borderColour = kBlack;
    LayoutWindow(game);

    const Form& form = game.form;
    EXPECT_EQ(form.Exi.rect.left, 712);
    for (const int left : {form.Scouting.rect.left, form.StatusPrev.rect.left, form.StatusPrev2.rect.left,
                           form.ViewFrame[kPreviewSlot].rect.left})
        EXPECT_GE(left, 712);
    EXPECT_EQ(form.StatusPrev.text, "");
    EXPECT_EQ(form.StatusPrev2.text, "");
    EXPECT_EQ(form.ViewFrame[kPreviewSlot].borderStyle, 1);
    EXPECT_EQ(form.ViewFrame[kPreviewSlot].borderColour, kButtonFace);
}

TEST_F(LayoutTest, EntryButtonsFollowTheRandomEntryModeAndTheSide) {
    struct Case {
        int randomMode;
        SlotIndex entering;
        const char* frontCaption;
        int frontLeft, frontWidth, backLeft;
    };
    // Twips / 15: 4080 -> 272, 2985 -> 199, 1095 -> 73, 2190 -> 146.
    const Case cases[] = {
        {0, 0, "前列", 272, 73, 199},
        {0, 3, "前列", 199, 73, 272},
        {1, 0, "ランダム入場", 199, 146, 199},
        {2, 4, "ランダム入場", 199, 146, 272},
    };
    for (const Case& c : cases) {
        test::TestGame fresh;
        Game& g = fresh.game;
        g.form.RandomScout.selected = c.randomMode;
        g.phase = EntryPhase(c.entering);
        LayoutWindow(g);
        const std::string name =
            "mode " + std::to_string(c.randomMode) + ", slot " + std::to_string(c.entering);
        EXPECT_EQ(g.form.LetsOpen[1].caption, c.frontCaption) << name;
        EXPECT_EQ(g.form.LetsOpen[1].rect.left, c.frontLeft) << name;
        EXPECT_EQ(g.form.LetsOpen[1].rect.width, c.frontWidth) << name;
        EXPECT_EQ(g.form.LetsOpen[0].rect.left, c.backLeft) << name;
    }
}

TEST_F(LayoutTest, LayingOutTheWindowResetsWhatOnlyLastsUntilTheNextLayout) {
    game.form.HScroll.visible = true;
    game.form.VScroll.visible = true;
    LayoutWindow(game);
    EXPECT_FALSE(game.form.HScroll.visible);
    EXPECT_FALSE(game.form.VScroll.visible);
    EXPECT_EQ(game.form.focus.control, FocusControl::LetsClose);
    EXPECT_EQ(game.form.Chart.source.image.width, kChartWidth);
    EXPECT_EQ(game.form.Chart.source.image.height, kChartHeight);
    // The start button is centred: 712/2 - 50, 456/2 - 20.
    EXPECT_EQ(game.form.ReadyGo.rect.left, 306);
    EXPECT_EQ(game.form.ReadyGo.rect.top, 208);
}

TEST_F(LayoutTest, AWindowWithoutHeightIsLeftAlone) {
    Window(712, 0);
    game.form.HScroll.visible = true;
    game.form.Exi.rect.left = 5;
    LayoutWindow(game);
    EXPECT_TRUE(game.form.HScroll.visible);
    EXPECT_EQ(game.form.Exi.rect.left, 5);
    EXPECT_EQ(game.form.focus.control, FocusControl::None);
}

// pw/ph against W/H: wider pictures span the width, Int(W*ph/pw) high, centred by (H - h)*0.5
// rounded half to even; the others span the height.
TEST_F(LayoutTest, FitsTheBackgroundKeepingItsProportions) {
    struct Case {
        int width, height, pw, ph;
        Box field;
    };
    const Case cases[] = {
        {712, 456, 1000, 500, {0, 50, 712, 356}},
        {712, 456, 300, 400, {185, 0, 342, 456}},
        // Int(712*456/713) = Int(455.36) = 455; (456 - 455)*0.5 = 0.5 -> 0
        {712, 456, 713, 456, {0, 0, 712, 455}},
        {712, 600, 800, 600, {0, 33, 712, 534}},
    };
    for (const Case& c : cases) {
        test::TestGame fresh;
        Game& g = fresh.game;
        g.form.clientWidth = c.width;
        g.form.clientHeight = c.height;
        g.form.Field.source.width = c.pw;
        g.form.Field.source.height = c.ph;
        FitBackground(g);
        ExpectRect(g.form.Field.rect, c.field, std::to_string(c.pw) + "x" + std::to_string(c.ph));
    }
}

TEST_F(LayoutTest, LayoutReloadsTheBackgroundAndRefusesOneTooLarge) {
    t.platform.addSolidPicture("/bg/wide.png", 1000, 500, kWhite);
    game.backgroundPath = "/bg/wide.png";
    LayoutWindow(game);
    EXPECT_TRUE(game.form.Field.visible);
    EXPECT_EQ(game.form.Field.source.path, "/bg/wide.png");
    ExpectRect(game.form.Field.rect, {0, 50, 712, 356}, "background");

    LoadedPicture huge;
    huge.status = LoadedPicture::Status::TooLarge;
    huge.width = 5001;
    huge.height = 10;
    t.platform.pictures["/bg/wide.png"] = huge;
    LayoutWindow(game);
    EXPECT_FALSE(game.form.Field.visible);
    EXPECT_EQ(game.backgroundPath, "");
    EXPECT_EQ(t.platform.messageTexts(), std::vector<std::string>{"画像が大きすぎます。"});
}

TEST_F(LayoutTest, AnUnreadableBackgroundKeepsItsPathButIsNotShown) {
    game.backgroundPath = "/mnt/away/bg.png";
    game.form.Field.visible = true;
    EXPECT_EQ(LoadBackground(game), BackgroundLoad::Unreadable);
    EXPECT_FALSE(game.form.Field.visible);
    EXPECT_EQ(game.backgroundPath, "/mnt/away/bg.png");
}

// What the rules deliberately put outside the window: Exi at its right edge, the entry panel and
// the preview parked beside it while nobody is entered, the second sheet parked there beside a side
// of two or three, and the slots beyond a side's party size (below the window).
bool MayLieOutside(const Game& game, const ControlPlace& place) {
    const ControlId& id = place.id;
    if (id.name == "Exi") return true;
    const bool parked = id.name == "Scouting" || place.container == ControlId{"Scouting"} ||
                        id.name == "StatusPrev" || id.name == "StatusPrev2" ||
                        (id.index == kPreviewSlot && place.container != ControlId{"Scouting"});
    if (parked && EnteringSlot(game.phase) < 0) return true;
    if (id.name == "StatusPrev2" && game.form.StatusPrev2.rect.left == game.form.Exi.rect.left) return true;
    const ControlId& slotOwner = place.container == kMainForm ? id : place.container;
    const ControlId owner = slotOwner.name == "StatusUnder" ? ControlId{"Chara", slotOwner.index} : slotOwner;
    return IsBattleSlot(owner.index) && owner.index % 3 >= game.partySize[SideOf(owner.index)];
}

std::vector<std::string> ControlsOutside(const Game& game) {
    std::vector<std::string> outside;
    ForEachControl(game.form, [&](const ControlPlace& place, const auto& control) {
        if constexpr (PlacedControl<std::remove_cvref_t<decltype(control)>>) {
            if (MayLieOutside(game, place)) return;
            const Rect r = *ClientRect(game.form, place.id);
            if (r.left < 0 || r.top < 0 || r.left + r.width > 712 || r.top + r.height > 456)
                outside.push_back(ControlText(place.id));
        }
    });
    return outside;
}

TEST_F(LayoutTest, TheDesignTimeLayoutLiesInsideTheWindow) {
    EXPECT_EQ(ControlsOutside(game), std::vector<std::string>{});
}

// Every party size, every slot entered (or none), front and back rows, shifted and unshifted
// message boxes, resizing on and off with a picture that fits.
TEST_F(LayoutTest, EveryControlStaysInsideTheWindowAtEveryPartySizeAndEntry) {
    for (int left = 1; left <= 3; ++left) {
        for (int right = 1; right <= 3; ++right) {
            for (int entering = -1; entering < kBattleSlots; ++entering) {
                if (entering >= 0 && entering % 3 >= (entering < 3 ? left : right)) continue;
                for (const bool back : {false, true}) {
                    test::TestGame fresh;
                    Game& g = fresh.game;
                    g.partySize = {static_cast<std::uint8_t>(left), static_cast<std::uint8_t>(right)};
                    g.form.menus.find("mnuResize")->checked = !back;
                    for (SlotIndex s = 0; s < kBattleSlots; ++s) {
                        const bool lone = g.partySize[SideOf(s)] == 1;
                        g.f.position[s] =
                            static_cast<std::uint8_t>(back && !lone ? SideBase(s) : SideOf(s) + 1);
                        g.f.messageOffset[s] = back ? 1 : 0;
                        g.f.tension[s] = 100;
                        g.f.pictureWidth[s] = 90;
                        g.f.pictureHeight[s] = 120;
                    }
                    g.phase = entering >= 0 ? static_cast<std::int16_t>(entering) : kPhaseNoBattle;
                    LayoutWindow(g);
                    const std::string name = std::to_string(left) + " v " + std::to_string(right) +
                                             (back ? ", back rows" : ", front rows") + ", entering " +
                                             std::to_string(entering);
                    EXPECT_EQ(ControlsOutside(g), std::vector<std::string>{}) << name;
                }
            }
        }
    }
}

// The form's design-time rects for the slots are the layout of a side of three, all in the front
// row, at the design size: the first layout moves nothing that a player would see jump.
TEST_F(LayoutTest, TheDesignTimeSlotsAreTheLayoutOfThreeInTheFrontRow) {
    const Form design;
    Party(3, 3);
    for (SlotIndex s = 0; s < kBattleSlots; ++s)
        game.f.position[s] = static_cast<std::uint8_t>(SideOf(s) + 1);
    LayoutWindow(game);
    std::vector<std::pair<ControlId, Rect>> designed;
    ForEachControl(design, [&](const ControlPlace& place, const auto& control) {
        if constexpr (PlacedControl<std::remove_cvref_t<decltype(control)>>)
            if (IsBattleSlot(place.id.index) && place.container != ControlId{"Scouting"})
                designed.emplace_back(place.id, control.rect);
    });
    ASSERT_FALSE(designed.empty());
    for (const auto& [id, rect] : designed) {
        const Rect laidOut = *ClientRect(game.form, id);
        const Rect expected = *ClientRect(design, id);
        EXPECT_EQ(laidOut.left, expected.left) << ControlText(id);
        EXPECT_EQ(laidOut.top, expected.top) << ControlText(id);
        EXPECT_EQ(laidOut.width, expected.width) << ControlText(id);
        EXPECT_EQ(laidOut.height, expected.height) << ControlText(id);
    }
}

} // namespace
} // namespace vk2
