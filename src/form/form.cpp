#include "form/form.h"
#include "form/version.h"

#include "core/text.h"

namespace vk2 {
namespace {

constexpr Colour kPictureAreaColour = Rgb(0xE0, 0xE0, 0xE0);
// The cursor and the marker beside the frame are drawn large.
constexpr int kMarkPoints = 48;

// Rect moved down by dy.
constexpr Rect Lowered(Rect r, int dy) {
    return {r.left, r.top + dy, r.width, r.height};
}

// The design-time place of a slot's controls: the arrangement the layout gives a side of three,
// everyone in the front row, at 712 x 456; member s of a side stands s x 152 pixels lower.
// LayoutWindow takes over from the first layout on.
struct SlotDesign {
    Rect frame, box, cursor, bar, mode, marker, panel, numbers, hp, mp, message;
    int winChLeft; // inside the panel
};

// clang-format off
constexpr SlotDesign kSlotDesigns[2] = {
    // left side, position 1: frame at 184, panel at the window's left edge
    {.frame = {184, 0, 152, 152}, .box = {189, 5, 142, 142}, .cursor = {131, 16, 48, 64},
     .bar = {184, 0, 0, 5}, .mode = {291, 0, 45, 16}, .marker = {320, 21, 48, 64},
     .panel = {0, 0, 184, 152}, .numbers = {88, 16, 88, 32}, .hp = {112, 16, 64, 16},
     .mp = {112, 32, 64, 16}, .message = {0, 54, 184, 98}, .winChLeft = 2},
    // right side, position 2: panel at the window's right edge, frame beside it
    {.frame = {376, 0, 152, 152}, .box = {381, 5, 142, 142}, .cursor = {-21, 16, 48, 64},
     .bar = {376, 0, 0, 5}, .mode = {483, 0, 45, 16}, .marker = {360, 21, 48, 64},
     .panel = {528, 0, 184, 152}, .numbers = {544, 16, 88, 32}, .hp = {568, 16, 64, 16},
     .mp = {568, 32, 64, 16}, .message = {528, 54, 184, 98}, .winChLeft = 104},
};
// clang-format on
constexpr int kMemberHeight = 152;

// Inside a side panel (184 x 152, its title at the top): the switch in the band beside the HP/MP
// numbers, and below it the command list, the item list shown in its place, and the status sheet
// that slides inside its frame.
constexpr Rect kWinChRect{0, 20, 78, 26};
constexpr Rect kPanelListRect{2, 52, 180, 96};
constexpr Rect kSheetRect{0, 0, 180, 96};

void DesignSlots(Form& form) {
    for (SlotIndex s = 0; s < kBattleSlots; ++s) {
        const SlotDesign& d = kSlotDesigns[SideOf(s)];
        const int dy = (s % 3) * kMemberHeight;
        form.ViewFrame[s].rect = Lowered(d.frame, dy);
        form.ViewUnder[s].rect = Lowered(d.box, dy);
        form.View[s].rect = {0, 0, d.box.width, d.box.height};
        form.StPic[s].rect = {0, 0, 25, 25};
        form.Cursor[s].rect = d.cursor;
        form.TGage[s].rect = Lowered(d.bar, dy);
        form.Mode[s].rect = Lowered(d.mode, dy);
        form.CursorTail[s].rect = Lowered(d.marker, dy);
        form.Chara[s].rect = Lowered(d.panel, dy);
        form.WinCh[s].rect = {d.winChLeft, kWinChRect.top, kWinChRect.width, kWinChRect.height};
        form.Command[s].rect = kPanelListRect;
        form.Item[s].rect = kPanelListRect;
        form.StatusUnder[s].rect = kPanelListRect;
        form.Status[s].rect = kSheetRect;
        form.HPMP[s].rect = Lowered(d.numbers, dy);
        form.HP[s].rect = Lowered(d.hp, dy);
        form.MP[s].rect = Lowered(d.mp, dy);
        form.Message[s].rect = Lowered(d.message, dy);
    }
    // The preview stands over the first right-side slot, beside the entry panel at the left.
    form.ViewFrame[kPreviewSlot].rect = form.ViewFrame[3].rect;
    form.ViewUnder[kPreviewSlot].rect = form.ViewUnder[3].rect;
    form.View[kPreviewSlot].rect = form.View[3].rect;
}

// The entry panel, 356 x 456, its caption (the slot entered) at the top. The upper 224 pixels hold
// the browser, which is all that shows while a background is chosen; below them the candidate: its
// filters, chart and lists, random entry and the entry buttons. Lists are tall enough to browse
// (seven files, six folders at a 9-point font), buttons wide enough for their Japanese captions,
// and nothing comes within 6 pixels of the panel's right edge, where the status sheet of a
// right-side back-row slot may overlap it.
//
//   control              left  top  width height
//   LastUsed                6   20   344    24   recent files, full width for long paths
//   Drive1                  6   48   144    24
//   Dir1                    6   76   144   114
//   File1, TFiles         154   48   196   142   the search results in the file list's place
//   NoField                 6  194   144    24   background choice only
//   NextFile(0), (1)   154/222  194    64    24   "前へ", "次へ"
//   Groups, Levels       6/80  228    70    24
//   ChartLabel              6  256   149    16
//   Chart                   6  274   151   143   the 149 x 141 chart inside a border
//   PreviewListsLabel     162  230   188    16   "コマンド／アイテム"
//   Command(6)            162  248   188    82
//   ItemPrev              162  334   188    66
//   RandomLabel           162  408    52    16   "ランダム"
//   RandomScout           216  404   134    24
//   LetsClose               6  428    90    24
//   LetsOpen(0), (1)   199/272  430    73    24   lefts and widths follow the side and the random
//                                                mode (PlaceEntryButtons)
void DesignEntryPanel(Form& form) {
    // clang-format off
    form.Scouting.rect          = {0, 0, 356, kDesignClientHeight};
    form.LastUsed.rect          = {6, 20, 344, 24};
    form.Drive1.rect            = {6, 48, 144, 24};
    form.Dir1.rect              = {6, 76, 144, 114};
    form.File1.rect             = {154, 48, 196, 142};
    form.TFiles.rect            = form.File1.rect;
    form.NoField.rect           = {6, 194, 144, 24};
    form.NextFile[0].rect       = {154, 194, 64, 24};
    form.NextFile[1].rect       = {222, 194, 64, 24};
    form.Groups.rect            = {6, 228, 70, 24};
    form.Levels.rect            = {80, 228, 70, 24};
    form.ChartLabel.rect        = {6, 256, 149, 16};
    form.Chart.rect             = {6, 274, 151, 143};
    form.PreviewListsLabel.rect = {162, 230, 188, 16};
    form.Command[kPreviewSlot].rect = {162, 248, 188, 82};
    form.ItemPrev.rect          = {162, 334, 188, 66};
    form.RandomLabel.rect       = {162, 408, 52, 16};
    form.RandomScout.rect       = {216, 404, 134, 24};
    form.LetsClose.rect         = {6, 428, 90, 24};
    form.LetsOpen[0].rect       = {199, 430, 73, 24};
    form.LetsOpen[1].rect       = {272, 430, 73, 24};
    // Beside the panel: the preview's two sheet halves, side by side below a lone member's frame.
    form.StatusPrev.rect        = {366, 286, 160, 125};
    form.StatusPrev2.rect       = {528, 286, 160, 125};
    // clang-format on
}

// The rest, centred where the menus show them: the start button, the speed frame with its slider
// between "速" and "遅", and the version box; the scroll bars go along a frame when a picture
// needs them; Exi waits just outside the right edge.
void DesignWindow(Form& form) {
    // clang-format off
    form.Field.rect     = {0, 0, kDesignClientWidth, kDesignClientHeight};
    form.HScroll.rect   = {0, 0, 152, 16};
    form.VScroll.rect   = {0, 0, 16, 152};
    form.ReadyGo.rect   = {306, 208, 100, 40};
    form.Sokudo.rect    = {248, 195, 216, 66};
    form.FastLabel.rect = {8, 30, 16, 16};
    form.Idou.rect      = {28, 24, 160, 28};
    form.SlowLabel.rect = {192, 30, 16, 16};
    form.Version.rect   = {194, 186, 324, 84};
    form.Exi.rect       = {kDesignClientWidth, 0, 8, 8};
    // clang-format on
}

} // namespace

std::string_view ProgramVersion() {
    // VK2_VERSION is the project's version, set by the build.
    return VK2_VERSION;
}

Form::Form() {
    Field.style = FrameStyle::Image;
    Field.borderStyle = 0;
    Field.visible = false;
    for (SlotIndex s = 0; s < kSlots; ++s) {
        ViewFrame[s].style = FrameStyle::BorderedLabel;
        ViewFrame[s].borderColour = kButtonFace;
        ViewUnder[s].style = FrameStyle::PictureBox;
        ViewUnder[s].borderStyle = 0;
        ViewUnder[s].backColour = kPictureAreaColour;
        View[s].style = FrameStyle::Image;
        View[s].borderStyle = 0;
        // Every slot starts empty: no picture on the field.
        ViewUnder[s].visible = false;
        View[s].visible = false;
    }
    for (SlotIndex s = 0; s < kBattleSlots; ++s) {
        StPic[s].style = FrameStyle::PictureBox;
        StPic[s].borderStyle = 0;
        StatusUnder[s].style = FrameStyle::PictureBox;
        StatusUnder[s].borderStyle = 0;
        Cursor[s] = {"◆", false, kWhite};
        CursorTail[s] = {"◆", false};
        for (Label* mark : {&Cursor[s], &CursorTail[s]}) {
            mark->fontPoints = kMarkPoints;
            // Only the mark itself shows over the picture.
            mark->transparent = true;
        }
        Mode[s].text = "Manual";
        Mode[s].locked = true;
        // A side panel shows only while its fighter chooses an action.
        Chara[s].visible = false;
        HPMP[s].text = " HP\r\n MP\r\n";
        HPMP[s].multiLine = true;
        HPMP[s].locked = true;
        HP[s].alignRight = true;
        MP[s].alignRight = true;
        Status[s].multiLine = true;
        Status[s].locked = true;
        Message[s].multiLine = true;
        Message[s].locked = true;
        WinCh[s].caption = "ｽﾃｰﾀｽ参照";
        // Design-time colours of the tension bars.
        TGage[s].backColour = Rgb(0x80, 0xFF, 0x80);
    }
    TGage[0].backColour = Rgb(0x66, 0xDD, 0xFF);
    TGage[4].backColour = Rgb(0xFF, 0x66, 0x00);

    LastUsed.text = "最近使ったファイル";
    TFiles.visible = false;
    Groups.entries = {{"属性", 0}, {"無", 0}, {"炎", 0}, {"冷", 0}, {"雷", 0}, {"風", 0},
                      {"地", 0},   {"水", 0}, {"木", 0}, {"魔", 0}, {"聖", 0}};
    Groups.selected = 0;
    Levels.entries = {{"レベル", 0}, {"０", 0}, {"１", 0}, {"２", 0}, {"３", 0},
                      {"４", 0},     {"５", 0}, {"６", 0}, {"７", 0}};
    Levels.selected = 0;
    RandomScout.entries = {{"無効", 0}, {"ｻﾌﾞﾌｫﾙﾀﾞ無視", 0}, {"ｻﾌﾞﾌｫﾙﾀﾞ含む", 0}};
    RandomScout.selected = 0;
    Chart.style = FrameStyle::PictureBox;
    StatusPrev.multiLine = true;
    StatusPrev.locked = true;
    StatusPrev2.multiLine = true;
    StatusPrev2.locked = true;

    Sokudo.caption = "処理速度 （枠内をクリックで閉じる）";
    Sokudo.visible = false;
    Version.text = "Vellumark2 バージョン ";
    Version.text.append(ProgramVersion())
        .append(kCrLf)
        .append(kCrLf)
        .append("どんな画像も戦士になる対戦ゲーム");
    Version.multiLine = true;
    Version.locked = true;
    Version.visible = false;

    DesignSlots(*this);
    DesignEntryPanel(*this);
    DesignWindow(*this);
}

} // namespace vk2
