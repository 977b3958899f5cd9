#include "game/layout.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/numbers.h"
#include "game/chart.h"
#include "game/game.h"
#include "game/panel.h"

namespace vk2 {
namespace {

// A side panel (Chara), and the distance a message box moves to clear one.
inline constexpr int kPanelWidth = 184;
inline constexpr int kPanelHeight = 152;
// The frame's coloured margin around the picture area.
inline constexpr int kFrameMargin = 5;
// A lone member's frame: W / 2 - 80 pixels on a side, 40 from its half's left, 10 from the top.
inline constexpr int kLoneFrameShrink = 80;
inline constexpr int kLoneFrameLeft = 40;
inline constexpr int kLoneFrameTop = 10;
// A side of two below a taller window: W / 2 - 230 pixels.
inline constexpr int kPairFrameShrink = 230;
// Beside a frame of a side of two or three, the panel's frame keeps 32 pixels from the window's edge.
inline constexpr int kEdgeGap = 32;
// A lone member's panel, away from the design height: 264 = 40 + 184 + 40 from the right edge.
inline constexpr int kLonePanelRoom = 264;
inline constexpr int kPairMessageHeight = 98;
// The Mode box fills the frame's top right corner; the tension bar runs up to it.
inline constexpr int kModeWidth = 45;
// The HP/MP numbers sit in the panel's band on the frame's side.
inline constexpr int kNumbersTop = 16;
inline constexpr int kNumbersLeftEven = 16;
inline constexpr int kNumbersLeftOdd = 88;
inline constexpr int kNumberBoxLeft = 24;
inline constexpr int kMpRowTop = 32;
// WinCh inside the panel: at its right for even positions, at its left otherwise.
inline constexpr int kWinChLeftEven = TwipsToPixels(1560);
inline constexpr int kWinChLeftOdd = TwipsToPixels(30);
// The marker beside the frame straddles its inner edge.
inline constexpr int kMarkerOverlap = 16;
inline constexpr int kMarkerDrop = 21;
// The start button's half size: centred in the window.
inline constexpr int kReadyGoHalfWidth = 50;
inline constexpr int kReadyGoHalfHeight = 20;

// The entry panel and the preview status sheets.
inline constexpr int kEntryPanelWidth = 356;
inline constexpr int kEntryPanelBackLeftGap = 549;
inline constexpr int kLoneSheetRightGap = 351;
inline constexpr int kSheetInset = 5;
inline constexpr int kLoneSheetHeight = 125;
inline constexpr int kSecondSheetOffset = 162;
inline constexpr int kSheetHeight = 245;
// The room a sheet beside the frame needs below its top, margin included.
inline constexpr int kSheetRoom = 248;
// The entry buttons, in twips inside the entry panel: "前列" and "後列" side by side, the wide
// "ランダム入場" in the place of both.
inline constexpr int kRowButtonTwips = 1095;
inline constexpr int kRandomButtonTwips = 2190;
inline constexpr int kButtonsLeftTwips = 2985;
inline constexpr int kFrontRightOfBackTwips = 4080;

inline constexpr int kMaxBackgroundSide = 5000;
inline constexpr std::string_view kBackgroundTooLarge = "画像が大きすぎます。";

int Half(double length) {
    return static_cast<int>(RoundHalfEven(length / 2));
}

int Round(double value) {
    return static_cast<int>(RoundHalfEven(value));
}

bool ResizingOn(const Game& game) {
    const MenuItem* resize = game.form.menus.find("mnuResize");
    return resize != nullptr && resize->checked;
}

int PartyOf(const Game& game, SlotIndex slot) {
    return game.partySize[SideOf(slot)];
}

// (-1)^side.
int SideSign(int side) {
    return side == 0 ? 1 : -1;
}

// The compact rules hold at the design height: lone panels at the side's edge, the entry panel at
// the top beside the middle.
bool AtDesignHeight(const Form& form) {
    return form.clientHeight == kDesignClientHeight;
}

int FrameSide(const Form& form, int members) {
    const int w = form.clientWidth;
    const int h = form.clientHeight;
    if (members == 1) return static_cast<int>(Int(w / 2.0 - kLoneFrameShrink));
    if (h == kDesignClientHeight || members == 3) return static_cast<int>(Int(h / 3.0));
    return Round(w / 2.0 - kPairFrameShrink);
}

int FrameTop(const Form& form, int members, int s, int side) {
    if (members == 1) return s * form.clientHeight + kLoneFrameTop;
    if (members == 2) return Round(((s + 0.5) * form.clientHeight - side) * 0.5);
    return s * side;
}

// Step 3 of the layout for one slot: the frame's size and top, and what hangs below it. A lone
// member's frame and panel are placed here too, since PlaceSlotPanels leaves them alone.
void PlaceSlot(Game& game, SlotIndex slot) {
    Form& form = game.form;
    const int members = PartyOf(game, slot);
    const int s = slot % 3;
    const int side = SideOf(slot);
    const int size = FrameSide(form, members);
    Rect& frame = form.ViewFrame[slot].rect;
    frame.width = size;
    frame.height = size;
    frame.top = FrameTop(form, members, s, size);
    Rect& panel = form.Chara[slot].rect;
    if (members == 1) {
        frame.left = Round(form.clientWidth / 2.0 * side + kLoneFrameLeft);
        panel.left = AtDesignHeight(form) ? side * (kDesignClientWidth - kPanelWidth)
                                          : (form.clientWidth - kLonePanelRoom) * side + kLoneFrameLeft;
    }
    form.Mode[slot].rect.top = frame.top;
    Rect& message = form.Message[slot].rect;
    message.height = members > 1 ? kPairMessageHeight : kPanelHeight;
    panel.top = frame.top + size - (members == 1 ? 0 : kPanelHeight);
    message.top = members == 1 ? panel.top : frame.top + size - kPairMessageHeight;
    form.HPMP[slot].rect.top = panel.top + kNumbersTop;
    form.HP[slot].rect.top = form.HPMP[slot].rect.top;
    form.MP[slot].rect.top = panel.top + kMpRowTop;
    form.CursorTail[slot].rect.top = frame.top + kMarkerDrop;
    Rect& bar = form.TGage[slot].rect;
    bar.width = Round((size - kModeWidth) * game.f.tension[slot] * 0.01);
    bar.top = frame.top;
    // A lone member's box stands beside its panel whatever its shift.
    if (members == 1) PlaceMessageBox(game, slot, game.f.messageOffset[slot]);
}

// The picture box fills the frame's picture area.
Rect PictureArea(const Rect& frame) {
    return {frame.left + kFrameMargin, frame.top + kFrameMargin, frame.width - 2 * kFrameMargin,
            frame.height - 2 * kFrameMargin};
}

// Where a length starts when centred on one axis of a frame. The half of an odd margin is rounded
// with the frame's own start, as the position is stored: 387 + 19.5 is 406, not 387 + 20.
int CentredStart(int frameStart, int frameSide, int length) {
    return Round(frameStart + (frameSide - length) / 2.0);
}

// On one axis of a picture shown at its natural size: centred in the frame when it fits the
// picture area, at the area's edge when it does not. Returns the offset inside the picture box.
int NaturalOffset(int frameSide, int size) {
    if (size > frameSide - 2 * kFrameMargin) return 0;
    return Half(frameSide - size) - kFrameMargin;
}

void PlaceSheetsBeside(Game& game, SlotIndex entering) {
    Form& form = game.form;
    const Rect& frame = form.ViewFrame[entering].rect;
    TextBox& first = form.StatusPrev;
    TextBox& second = form.StatusPrev2;
    const int exiLeft = form.Exi.rect.left;
    if (PartyOf(game, entering) == 1) {
        first.rect.left = SideOf(entering) * (exiLeft - kLoneSheetRightGap) + kSheetInset;
        first.rect.top = frame.top + frame.height;
        first.rect.height = kLoneSheetHeight;
        second.rect.left = first.rect.left + kSecondSheetOffset;
        second.rect.top = first.rect.top;
        second.rect.height = kLoneSheetHeight;
        return;
    }
    // Short of room below, the sheet rises to end level with the frame, as the entry panel does.
    const bool cramped = form.clientHeight - frame.top < kSheetRoom;
    first.rect.top = cramped ? frame.top + frame.height - kSheetRoom : frame.top;
    first.rect.height = kSheetHeight;
    first.rect.left = form.Chara[entering].rect.left + kSheetInset;
    second.rect.left = exiLeft;
}

int EntryPanelTop(const Form& form, const Rect& frame) {
    if (AtDesignHeight(form)) return 0;
    if (frame.top + frame.height >= kEntryPanelHeight) return frame.top - (kEntryPanelHeight - frame.height);
    return frame.top;
}

int EntryPanelLeft(const Game& game, SlotIndex entering) {
    const Rect& frame = game.form.ViewFrame[entering].rect;
    if (AtDesignHeight(game.form)) return (1 - SideOf(entering)) * kEntryPanelWidth;
    switch (game.f.position[entering]) {
    case 0:
        return frame.left + frame.width + kPanelWidth;
    case 1:
        return frame.left + frame.width;
    case 2:
        return frame.left - kEntryPanelWidth;
    default:
        return frame.left - kEntryPanelBackLeftGap;
    }
}

void ParkEntryPanel(Game& game) {
    Form& form = game.form;
    const int x = form.Exi.rect.left;
    form.Scouting.rect.left = x;
    form.StatusPrev.rect.left = x;
    form.StatusPrev2.rect.left = x;
    form.ViewFrame[kPreviewSlot].rect.left = x;
    form.ViewUnder[kPreviewSlot].rect.left = x;
    form.StatusPrev.text.clear();
    form.StatusPrev2.text.clear();
    form.ViewFrame[kPreviewSlot].borderStyle = 1;
    form.ViewFrame[kPreviewSlot].borderColour = kButtonFace;
}

} // namespace

void LayoutWindow(Game& game) {
    Form& form = game.form;
    if (form.clientHeight == 0) return;
    if (!game.backgroundPath.empty()) LoadBackground(game);
    form.Exi.rect.left = form.clientWidth;
    form.ReadyGo.rect.left = Round(form.clientWidth / 2.0 - kReadyGoHalfWidth);
    form.ReadyGo.rect.top = Round(form.clientHeight / 2.0 - kReadyGoHalfHeight);
    for (SlotIndex slot = 0; slot < kBattleSlots; ++slot) {
        PlaceSlot(game, slot);
        PlaceSlotPanels(game, slot);
        FitPicture(game, slot);
    }
    PlaceEntryPanel(game);
    // The preview takes the size of the slot it stands over, so that it covers that slot exactly.
    const SlotIndex entering = EnteringSlot(game.phase);
    const Rect& sized = form.ViewFrame[entering >= 0 ? entering : 0].rect;
    form.ViewFrame[kPreviewSlot].rect.width = sized.width;
    form.ViewFrame[kPreviewSlot].rect.height = sized.height;
    FitPicture(game, kPreviewSlot);
    form.HScroll.visible = false;
    form.VScroll.visible = false;
    ShowChart(game);
    GiveFocus(game, FocusControl::LetsClose);
}

void PlaceSlotPanels(Game& game, SlotIndex slot) {
    Form& form = game.form;
    Rect& frame = form.ViewFrame[slot].rect;
    Rect& panel = form.Chara[slot].rect;
    const int position = game.f.position[slot];
    const int size = frame.width;
    if (PartyOf(game, slot) != 1) {
        switch (position) {
        case 0:
            frame.left = kEdgeGap;
            panel.left = size + kEdgeGap;
            break;
        case 1:
            frame.left = kPanelWidth;
            panel.left = 0;
            break;
        case 2:
            panel.left = form.clientWidth - kPanelWidth;
            frame.left = panel.left - size;
            break;
        default:
            frame.left = form.clientWidth - size - kEdgeGap;
            panel.left = frame.left - kPanelWidth;
            break;
        }
        PlaceMessageBox(game, slot, game.f.messageOffset[slot]);
    }
    const bool even = position % 2 == 0;
    form.Mode[slot].rect.left = frame.left + size - kModeWidth;
    form.WinCh[slot].rect.left = even ? kWinChLeftEven : kWinChLeftOdd;
    form.HPMP[slot].rect.left = panel.left + (even ? kNumbersLeftEven : kNumbersLeftOdd);
    form.HP[slot].rect.left = form.HPMP[slot].rect.left + kNumberBoxLeft;
    form.MP[slot].rect.left = form.HP[slot].rect.left;
    form.TGage[slot].rect.left = frame.left;
    form.CursorTail[slot].rect.left = (1 - SideOf(slot)) * size + frame.left - kMarkerOverlap;
}

void FitPicture(Game& game, SlotIndex slot) {
    Form& form = game.form;
    const Rect& frame = form.ViewFrame[slot].rect;
    const int size = frame.width;
    const int w = game.f.pictureWidth[slot];
    const int h = game.f.pictureHeight[slot];
    Rect& box = form.ViewUnder[slot].rect;
    Rect& image = form.View[slot].rect;
    box = PictureArea(frame);
    image = {0, 0, box.width, box.height};
    // A slot without a picture size keeps the whole picture area rather than dividing by zero.
    if (w > 0 && h > 0) {
        if (ResizingOn(game)) {
            const int inner = size - 2 * kFrameMargin;
            box.width = w >= h ? inner : Round(inner * static_cast<double>(w) / h);
            box.height = w >= h ? Round(inner * static_cast<double>(h) / w) : inner;
            box.left = CentredStart(frame.left, size, box.width);
            box.top = CentredStart(frame.top, size, box.height);
            image = {0, 0, box.width, box.height};
        } else {
            image = {NaturalOffset(size, w), NaturalOffset(size, h), w, h};
        }
    }
    if (!IsBattleSlot(slot)) return;
    // The cursor inside the picture box and the marker beside the frame make one mark.
    const Rect& marker = form.CursorTail[slot].rect;
    form.Cursor[slot].rect.left = marker.left - box.left;
    form.Cursor[slot].rect.top = marker.top - box.top;
}

void PanPicture(Game& game) {
    const SlotIndex slot = game.scrollSlot;
    if (slot < 0 || slot >= kSlots) return;
    Form& form = game.form;
    Rect& picture = form.View[slot].rect;
    if (form.HScroll.visible)
        picture.left = -std::clamp(form.HScroll.value, 0, std::max(form.HScroll.max, 0));
    if (form.VScroll.visible) picture.top = -std::clamp(form.VScroll.value, 0, std::max(form.VScroll.max, 0));
}

void PlaceEntryPanel(Game& game) {
    Form& form = game.form;
    PlaceEntryButtons(game);
    form.Scouting.rect.height = kEntryPanelHeight;
    form.NoField.visible = false;
    const SlotIndex entering = EnteringSlot(game.phase);
    if (entering < 0) return ParkEntryPanel(game);

    // The preview overlays the slot being entered.
    form.ViewFrame[kPreviewSlot].rect = form.ViewFrame[entering].rect;
    form.ViewUnder[kPreviewSlot].rect = form.ViewUnder[entering].rect;
    form.View[kPreviewSlot].rect = form.View[entering].rect;
    form.ViewUnder[entering].visible = false;
    form.Mode[entering].visible = false;
    game.f.position[kPreviewSlot] = game.f.position[entering];
    const Rect& frame = form.ViewFrame[entering].rect;
    form.Scouting.rect.top = EntryPanelTop(form, frame);
    form.Scouting.rect.left = EntryPanelLeft(game, entering);
    PlaceSheetsBeside(game, entering);
}

void FitBackground(Game& game) {
    Form& form = game.form;
    const int pw = form.Field.source.width;
    const int ph = form.Field.source.height;
    if (pw <= 0 || ph <= 0 || pw > kMaxBackgroundSide || ph > kMaxBackgroundSide) {
        form.Field.visible = false;
        return;
    }
    const int w = form.clientWidth;
    const int h = form.clientHeight;
    Rect& field = form.Field.rect;
    if (static_cast<double>(pw) / ph > static_cast<double>(w) / h) {
        field.width = w;
        field.height = static_cast<int>(Int(static_cast<double>(w) * ph / pw));
        field.left = 0;
        field.top = Round((h - field.height) * 0.5);
    } else {
        field.height = h;
        field.width = static_cast<int>(Int(static_cast<double>(h) * pw / ph));
        field.top = 0;
        field.left = Round((w - field.width) * 0.5);
    }
}

BackgroundLoad LoadBackground(Game& game) {
    Frame& field = game.form.Field;
    field.visible = false;
    if (game.backgroundPath.empty()) return BackgroundLoad::Unreadable;
    const LoadedPicture picture = game.platform.loadPicture(game.backgroundPath);
    if (picture.status == LoadedPicture::Status::TooLarge || picture.width > kMaxBackgroundSide ||
        picture.height > kMaxBackgroundSide) {
        game.backgroundPath.clear();
        field.source = {};
        game.platform.messageBox({std::string(kBackgroundTooLarge)});
        return BackgroundLoad::TooLarge;
    }
    if (picture.status != LoadedPicture::Status::Ok) return BackgroundLoad::Unreadable;
    field.source = {game.backgroundPath, picture.width, picture.height, {}};
    FitBackground(game);
    field.visible = true;
    return BackgroundLoad::Shown;
}

void PlaceMessageBox(Game& game, SlotIndex slot, int shifted) {
    game.f.messageOffset[slot] = static_cast<std::uint8_t>(shifted);
    const int panelLeft = game.form.Chara[slot].rect.left;
    const int side = SideOf(slot);
    int left = 0;
    if (PartyOf(game, slot) == 1) {
        left = panelLeft + SideSign(side) * kPanelWidth;
    } else {
        const int sign = game.f.position[slot] % 2 == 0 ? 1 : -1; // (-1)^position
        left = panelLeft - sign * kPanelWidth * shifted;
    }
    game.form.Message[slot].rect.left = left;
}

void PlaceEntryButtons(Game& game) {
    Form& form = game.form;
    const SlotIndex entering = EnteringSlot(game.phase);
    const int side = entering >= 0 ? SideOf(entering) : 0;
    Button& front = form.LetsOpen[1];
    if (form.RandomScout.selected > 0) {
        front.caption = "ランダム入場";
        front.rect.width = TwipsToPixels(kRandomButtonTwips);
        front.rect.left = TwipsToPixels(kButtonsLeftTwips);
    } else {
        front.caption = "前列";
        front.rect.width = TwipsToPixels(kRowButtonTwips);
        front.rect.left = TwipsToPixels(kFrontRightOfBackTwips - side * kRowButtonTwips);
    }
    form.LetsOpen[0].rect.left = TwipsToPixels(side * kRowButtonTwips + kButtonsLeftTwips);
}

} // namespace vk2
