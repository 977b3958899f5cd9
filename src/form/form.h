// Every control the rules touch, owned by the game for its whole life.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/slots.h"
#include "form/controls.h"
#include "form/menus.h"

namespace vk2 {

// The controls that take the keyboard focus during a battle.
enum class FocusControl {
    None,
    Command,
    Item,
    Status,
    WinCh,
    ViewUnder,
    Mode,
    LetsClose,
    ReadyGo,
    // The entry panel's controls that its keys reach.
    NoField,
    LetsOpenBack,
    LetsOpenFront,
    Drive1,
};

struct Focus {
    FocusControl control = FocusControl::None;
    int slot = -1;
    bool operator==(const Focus&) const = default;
};

// The hit animation in progress, for the window to draw: the frame reached, the blink of the
// frames between two colours (the marker 1 blinks by transparency instead) and how far each
// picture stands shaken from its place.
struct ActionEffect {
    bool running = false;
    int frame = 0;
    int frames = 0;
    int halfPeriod = 0;
    Colour colourA = 0;
    Colour colourB = 0;
    PerSlot<bool> animated{};
    PerSlot<bool> transparent{};
    PerSlot<int> shakeLeft{};
    PerSlot<int> shakeTop{};
};

// The client area at the window's design size. The window keeps this size (its border is fixed)
// and scales with the desktop instead of laying itself out anew.
inline constexpr int kDesignClientWidth = 712;
inline constexpr int kDesignClientHeight = 456;

// Every control of the window, each under its own name (the rules' names: ViewFrame(3), LetsOpen(1),
// Scouting). Form() gives each its design-time rect; the layout of game/layout.h places the slots
// and the entry panel from then on. form/control_walk.h walks them all with their identities and
// containers.
struct Form {
    Form();

    // The client area the layout works with: W and H of the layout rules.
    int clientWidth = kDesignClientWidth;
    int clientHeight = kDesignClientHeight;

    // The window itself: its caption, its background colour (the marker of a field effect) and
    // the background picture, stretched and hidden while there is none.
    std::string caption = "Vellumark2";
    Colour backColour = kButtonFace;
    Frame Field{};

    // --- The battle slots (0-5) and the preview slot 6 ---

    // The picture frame of each slot; its face is the fighter's element colour.
    PerSlot<Frame> ViewFrame{};
    // The picture area inside the frame, and the picture in it; "on the field" is the area's
    // visibility.
    PerSlot<Frame> ViewUnder{};
    PerSlot<Frame> View{};
    // The status icon box inside the picture area.
    PerBattleSlot<Frame> StPic{};
    // Target cursors ("◆", white while valid) over the picture, and the markers beside the frames.
    PerBattleSlot<Label> Cursor{};
    PerBattleSlot<Label> CursorTail{};
    // The tension bar; its width shows the tension, its colour the tension band.
    PerBattleSlot<Label> TGage{};
    // "Manual" or "Auto".
    PerBattleSlot<TextBox> Mode{};
    // The side panel holding the command and item lists, the status view and its switch.
    PerBattleSlot<Frame> Chara{};
    PerBattleSlot<Button> WinCh{};
    // Per-slot lists: commands (cost code per entry) and items (item code per entry). Command(6)
    // and ItemPrev are the preview candidate's, in the entry panel.
    PerSlot<ListBox> Command{};
    PerBattleSlot<ListBox> Item{};
    ListBox ItemPrev;
    PerBattleSlot<Frame> StatusUnder{};
    PerBattleSlot<TextBox> Status{};
    // The labels of the HP and MP numbers; a window-text background hides the numbers for good.
    PerBattleSlot<TextBox> HPMP{};
    // Current HP and MP are the texts of these boxes.
    PerBattleSlot<TextBox> HP{};
    PerBattleSlot<TextBox> MP{};
    // Each battle slot's message box: battle text and item descriptions.
    PerBattleSlot<TextBox> Message{};

    // Pan a picture shown at its natural size.
    ScrollBar HScroll{};
    ScrollBar VScroll{};

    // --- The entry panel and the preview's status sheets beside it ---

    Frame Scouting{}; // 224 high while a background is chosen
    // The recent-files box, newest first; nothing selected shows "最近使ったファイル".
    ComboBox LastUsed{};
    // The picture browser: drives, the folders of the folder shown (browserFolder), its pictures
    // and fighter files, and the search results shown in the file list's place.
    ComboBox Drive1{};
    ListBox Dir1{};
    ListBox File1{};
    ListBox TFiles{};
    std::array<Button, 2> NextFile{Button{"前へ"}, Button{"次へ"}}; // previous, next
    // Clears the background picture; shown only while a background is being chosen.
    Button NoField{"背景なし", false};
    // The search filters: element ("属性" for any, then 無 ... 聖) and level ("レベル", then ０ ... ７).
    ComboBox Groups{};
    ComboBox Levels{};
    // The title over the entry panel's chart; it also keeps the summoner's accessory while a
    // summoned fighter acts.
    Label ChartLabel{"チャート"};
    // The preview candidate's ability chart, as the rules draw it.
    Frame Chart{};
    Label PreviewListsLabel{"コマンド／アイテム"};
    // Random entry: 0 "無効" (off), 1 "ｻﾌﾞﾌｫﾙﾀﾞ無視" (this folder), 2 "ｻﾌﾞﾌｫﾙﾀﾞ含む" (and its subfolders).
    Label RandomLabel{"ランダム"};
    ComboBox RandomScout{};
    Button LetsClose{"キャンセル"};
    std::array<Button, 2> LetsOpen{Button{"後列"}, Button{"前列"}}; // back row, front row
    // The battle clock.
    Timer ATB{};
    TextBox StatusPrev;
    TextBox StatusPrev2;

    // --- The rest of the window ---

    Button ReadyGo{"戦闘開始！", false};
    // The processing-speed frame and its slider between "速" and "遅".
    Frame Sokudo{};
    Label FastLabel{"速"};
    Slider Idou{};
    Label SlowLabel{"遅"};
    TextBox Version{};
    // The tiny cancel button at the right edge; its caption and visibility also carry flags
    // between commands.
    Button Exi{};
    // The paths of the music slots 1-10 (entries 0-9), empty for an empty slot; never shown.
    ListBox BGMList{std::vector<ListEntry>(10), -1, false};

    // --- State of the window that is not a control ---

    MenuBar menus = InitialMenuBar();
    // Moved only while the game window is the active window.
    Focus focus{};
    ActionEffect actionEffect{};
    // The folder the picture browser shows.
    std::string browserFolder{};
    // The folder each entry of Drive1 stands for.
    std::vector<std::string> drivePaths{};
    // Set when a key asks for the drive list to drop down; the window opens it and clears this.
    bool dropDownDrives = false;
};

} // namespace vk2
