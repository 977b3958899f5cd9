/*
 * Runs the steps that close a fighter's action, in the order FinishAction calls them. Watchers
 * learn the command and reflections repeat. A time bomb may explode, accessories regenerate and
 * the proposition is judged. MP or a summon is settled, falls are resolved and hidden members
 * return. Mimicry grants another turn, booty may be taken, and the turn passes. The steps share
 * the Game: its form's boxes and lists, the fighter table's counters and gauges, and the
 * platform's pauses and repaints that pace what the player sees. The HP changes from the bomb,
 * regeneration and the proposition come before ResolveFalls, so falls they cause are resolved in
 * the same action.
 */
#include "battle/after_action.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "battle/action_effect.h"
#include "battle/after_action_steps.h"
#include "battle/clock.h"
#include "battle/counters.h"
#include "battle/item_transfer.h"
#include "battle/messages.h"
#include "battle/skills/execute_skill.h"
#include "battle/targeting.h"
#include "core/numbers.h"
#include "core/text.h"
#include "game/boxes.h"
#include "game/commands.h"
#include "game/control_state.h"
#include "game/game.h"
#include "game/layout.h"
#include "game/mp_cost.h"
#include "game/panel.h"
#include "game/stats.h"
#include "model/accessories.h"
#include "model/types.h"

namespace vk2 {
namespace {

inline constexpr std::string_view kMimicCommand = "ものまね";
inline constexpr std::string_view kChartCaption = "チャート";

// Learned commands go in at index 2 of the command list, or at its end when it holds fewer than
// two entries.
inline constexpr std::size_t kLearnedPosition = 2;
// At most ten random draws are made for a fallen fighter that carries something.
inline constexpr int kBootyDraws = 10;
inline constexpr int kBombBase = 7800;
inline constexpr int kBombSound = 112;
inline constexpr std::uint8_t kSeparatedMiddle = 1;
inline constexpr std::uint8_t kSeparationUndone = 0;

inline constexpr int kBeforeBombPauseMs = 200;
inline constexpr int kPropositionClearedPauseMs = 300;
inline constexpr int kPropositionBrokenPauseMs = 400;
inline constexpr int kPanelPauseMs = 500;
inline constexpr int kBeforeBootyPauseMs = 300;
inline constexpr int kBootyPauseMs = 1000;

void ClearMessages(Game& game) {
    for (TextBox& box : game.form.Message) box.text.clear();
}

// Members of both sides, left side first.
template <typename Visit> void ForEachMember(const Game& game, Visit visit) {
    // Side 0 is slots 0 up to SideLast of slot 0; side 1 starts at slot 3.
    for (int side = 0; side < 2; ++side)
        for (SlotIndex s = 3 * side; s <= SideLast(game, 3 * side); ++s) visit(s);
}

// Plain attacks and the item commands are not worth learning.
bool Learnable(std::string_view command) {
    return !command.empty() && command != "たたかう" && command != kUseItemCommand &&
           command != kHandItemCommand;
}

void Learn(Game& game, SlotIndex learner, const ListEntry& command) {
    AppendLine(game, learner, "「" + command.text + "」");
    AppendLine(game, learner, "をラーニング。");
    ListBox& list = game.form.Command[learner];
    // Example: a list of one entry takes the new command at index 1; a list of five takes it at
    // index 2.
    list.insert(std::min(kLearnedPosition, list.entries.size()), command.text, command.number);
    // The learner's own choice stays chosen.
    if (list.selected >= static_cast<int>(kLearnedPosition)) ++list.selected;
    // The sum goes through ToByte.
    game.f.learnedCount[learner] = ToByte(game.f.learnedCount[learner] + 1);
}

// Fighters watching with ラーニング pick up the command that was used on them; then every mark
// but the actor's goes.
void LearnByWatching(Game& game, SlotIndex actor) {
    const ListEntry* chosen = game.form.Command[actor].selectedEntry();
    // With nothing chosen, the empty entry fails Learnable, so no one learns, but every watcher's
    // mark is still hidden.
    const ListEntry command = chosen != nullptr ? *chosen : ListEntry{};
    ForEachMember(game, [&](SlotIndex j) {
        if (j == actor) return;
        // The mark first: most watchers carry none, and it is one flag where the command is a text.
        if (HasValidMark(game, j) && SelectedCommand(game, j) == kLearningCommand && Learnable(command.text))
            Learn(game, j, command);
        // Every member but the actor loses its mark, whether or not it learned.
        HideMark(game, j);
    });
    game.platform.repaint();
}

void RepeatReflections(Game& game, FinishedAction& action) {
    // The tens digit counts extra runs of the skill; the units digit names the slot whose cursor
    // shows. Example: 23 shows slot 3's cursor and runs the skill twice more. Values 0 to 9 repeat
    // nothing.
    if (action.reflections <= 9) return;
    for (SlotIndex s = 0; s < kBattleSlots; ++s) game.form.Cursor[s].visible = s == action.reflections % 10;
    for (int run = 0; run < action.reflections / 10; ++run)
        ExecuteSkill(game, action.actor, action.target, action.key);
    game.form.Cursor[action.target].visible = false;
}

void ExplodeBomb(Game& game, SlotIndex actor) {
    std::uint8_t& bomb = game.f.counter(actor, kTimeBombCounter);
    // Only a counter at exactly 1 explodes; any other value is left as it is here.
    if (bomb != 1) return;
    game.form.Cursor[actor].visible = true;
    // Both colours are the marker, so BlinkFrame shows no blink. The 23 frames only shake the
    // picture when the action is physical.
    PlayActionEffect(game, actor, 23, 3, kBlinkMarker, kBlinkMarker, kBombSound);
    // Example: a time gauge of 150 deals 7950 damage.
    const std::int64_t damage = kBombBase + game.f.timeGauge[actor];
    game.form.Message[actor].text += "爆発！" + Str(damage) + " のダメージ！";
    SetHp(game, actor, static_cast<double>(HpOf(game, actor) - damage));
    bomb = 0;
    RefreshStatusIconVisibility(game, actor);
}

void Regenerate(Game& game, SlotIndex actor) {
    // Only one accessory applies, and the HP one wins. Example: max HP 3000 gains 150. Without it,
    // max MP 200 gains 1 + 10 = 11.
    if (Wears(game.f, actor, kHpAfterAction))
        SetHp(game, actor, static_cast<double>(HpOf(game, actor) + Int(game.f.maxHp[actor] * 0.05)));
    else if (Wears(game.f, actor, kMpAfterAction))
        SetMp(game, actor, static_cast<double>(MpOf(game, actor) + 1 + Int(game.f.maxMp[actor] * 0.05)));
}

// The tens digit of counter 12 names the task: 2 and 3 have been met, 1 and 4 broken.
void JudgeProposition(Game& game, SlotIndex actor) {
    std::uint8_t& proposition = game.f.counter(actor, kPropositionCounter);
    // Only these exact values count. A met task clears the counter. A broken one leaves the
    // counter and sets HP to 0, for ResolveFalls to handle later in FinishAction.
    if (proposition == 20 || proposition == 30) {
        AppendLine(game, actor, "天の命題クリア。");
        proposition = 0;
        game.platform.pause(kPropositionClearedPauseMs);
    } else if (proposition == 10 || proposition == 40) {
        AppendLine(game, actor, "天の命題に背いた！");
        SetHp(game, actor, 0);
        game.platform.pause(kPropositionBrokenPauseMs);
    }
}

void PutItemListAway(Game& game, SlotIndex actor) {
    if (game.form.Item[actor].visible) ToggleStatusView(game, actor);
    HideMark(game, actor);
    game.platform.repaint();
    game.platform.pause(kPanelPauseMs);
}

// The effects of these commands settle their MP themselves.
bool PaysByItself(std::string_view command) {
    // The summon and エミ commands are matched by their first two characters; 神の見えざる手 is matched
    // whole.
    const std::string key = Left(command, 2);
    return command == "神の見えざる手" || key == kSummonCommand || key == "エミ";
}

// The summoned fighter has acted: the summoner gets its own equipment back, and a borrowed item
// that its use did not consume goes back where it came from.
void CompleteSummon(Game& game, SlotIndex actor) {
    Form& form = game.form;
    // The menu entry is re-enabled only if it exists.
    if (Menu* entry = form.menus.findMenu("mnuOpens")) entry->enabled = true;
    EndSummonPreview(game);
    if (ListEntry* chosen = game.form.Command[actor].selectedEntry())
        *chosen = {std::string(kSummonCommand), 0};
    game.f.weapon[actor] = SummonerWeapon(game);
    game.f.accessory[actor] = SummonerAccessory(game);
    form.ChartLabel.caption = kChartCaption;
    RecomputeStats(game, actor);
    ListBox& items = form.Item[actor];
    // a lent tool that was not used up goes back to its owner
    if (SummonMarker(game) == kLentToolMarker && items.count() > 0)
        items.entries.erase(items.entries.begin());
    // The settled marker sends the next SettleMp call to its second branch, which clears it again.
    form.Exi.caption = kSummonSettledMarker;
}

void SettleMp(Game& game, SlotIndex actor) {
    // Only one branch runs: pay the actor's own MP, clear a summon already settled, or complete a
    // pending summon.
    if (PaysOwnMp(game)) {
        if (!PaysByItself(SelectedCommand(game, actor))) PayMpCost(game, actor);
    } else if (SummonMarker(game) == kSummonSettledMarker) {
        game.form.Exi.caption.clear();
    } else if (SummonPending(game)) {
        CompleteSummon(game, actor);
    }
}

void ClosePanel(Game& game, SlotIndex actor) {
    // The panel is switched back from the command view before the item list is hidden.
    if (game.form.WinCh[actor].caption == kShowCommandsCaption) ToggleStatusView(game, actor);
    ClearMessages(game);
    game.form.Item[actor].visible = false;
}

// A separation that left the middle member alone ends with the action that made it.
void ReturnHiddenMembers(Game& game) {
    for (int side = 0; side < 2; ++side) {
        if (game.separatedMember[side] != kSeparatedMiddle) continue;
        // Only living members are shown again; fallen ones stay hidden. The side's marker then
        // goes back to kSeparationUndone.
        for (SlotIndex s = 3 * side; s <= SideLast(game, 3 * side); ++s)
            if (HpOf(game, s) > 0) game.form.ViewUnder[s].visible = true;
        game.separatedMember[side] = kSeparationUndone;
    }
}

// A copied command does not cost the turn: the actor acts again at once.
void EndMimicry(Game& game, SlotIndex actor) {
    if (!MimicInProgress(game)) return;
    if (ListEntry* chosen = game.form.Command[actor].selectedEntry()) chosen->text = kMimicCommand;
    // PassTurn later takes kTurnCost off a non-zero gauge, so the two cancel and the actor keeps
    // its place on the clock.
    game.f.timeGauge[actor] = ToInt16(game.f.timeGauge[actor] + kTurnCost);
    game.form.Exi.visible = true;
}

bool BootyRuleOn(Game& game) {
    const MenuItem* rule = game.form.menus.find("mnuBooty");
    return rule != nullptr && rule->checked;
}

// A fallen member of the target's side that carries something, drawn at random.
SlotIndex FindBootySource(Game& game, SlotIndex target) {
    bool anyFallen = false;
    // Checking first for any fallen member saves the random draws when there is none.
    for (SlotIndex s = SideBase(target); s <= SideLast(game, target); ++s)
        anyFallen = anyFallen || ShowsFallenLine(game, s);
    if (!anyFallen) return -1;
    for (int draw = 0; draw < kBootyDraws; ++draw) {
        game.random.reseed();
        // Example: with a party of 3, a draw of 0.7 gives Int(2.1) = 2, so the slot is base + 2. A
        // fallen member with an empty item list is drawn and passed over.
        const SlotIndex c = SideBase(target) +
                            static_cast<SlotIndex>(Int(game.random.next() * game.partySize[SideOf(target)]));
        if (ShowsFallenLine(game, c) && game.form.Item[c].count() > 0) return c;
    }
    return -1;
}

std::string WithoutEquipMark(const std::string& text) {
    // A weapon or accessory mark is the text's first two characters, and only they are dropped.
    return StartsWith(text, kWeaponMark) || StartsWith(text, kAccessoryMark) ? Mid(text, 2) : text;
}

void TakeBooty(Game& game, SlotIndex actor, SlotIndex target) {
    // No booty when the rule is off, the actor's item list is full, or the actor's frame has a
    // border style other than 0. RemoveFromField sets border style 1, so a removed actor takes
    // nothing.
    if (!BootyRuleOn(game) || game.form.Item[actor].count() >= kItemLimit ||
        game.form.ViewFrame[actor].borderStyle != 0)
        return;
    const SlotIndex source = FindBootySource(game, target);
    // Read in place: the lists change only once the booty is taken.
    const std::string& command = SelectedCommand(game, actor);
    // Booty comes only from the other side, and never for 通電心肺蘇生 or a mimicked command.
    if (source < 0 || SideOf(source) == SideOf(actor) || command == "通電心肺蘇生" ||
        command == kMimicCommand)
        return;
    ListBox& items = game.form.Item[source];
    game.random.reseed();
    // The item is drawn at random, and its text is read for the message before TransferItem moves
    // it.
    items.selected = static_cast<int>(Int(game.random.next() * items.count()));
    game.form.Message[source].text.clear();
    game.form.Message[actor].text = "戦利品" + std::string(kCrLf) + std::string(kCrLf) +
                                    WithoutEquipMark(items.entries[items.selected].text);
    TransferItem(game, source, actor);
    PlaceMessageBox(game, source, 1);
    game.form.Message[source].visible = false;
    game.platform.repaint();
    game.platform.pause(kBootyPauseMs);
}

void PassTurn(Game& game, SlotIndex actor) {
    ClearMessages(game);
    for (int side = 0; side < 2; ++side) {
        bool present = false;
        for (SlotIndex s = 3 * side; s <= SideLast(game, 3 * side); ++s)
            present = present || OnField(game, s);
        // A side counts as present when any of its members is still on the field.
        game.sidePresent[side] = present ? 1 : 0;
    }
    std::int16_t& gauge = game.f.timeGauge[actor];
    if (gauge != 0) gauge = ToInt16(gauge - kTurnCost);
    // The clock runs again only while both sides have someone on the field. Otherwise the battle
    // ends and the music stops.
    if (game.sidePresent[0] == 1 && game.sidePresent[1] == 1) {
        game.phase = kPhaseClockRuns;
    } else {
        game.phase = kPhaseNoBattle;
        game.platform.musicCommand("Stop bgm");
        game.musicPlaying = 0;
    }
    GiveFocus(game, FocusControl::LetsClose);
}

} // namespace

bool ShowsFallenLine(const Game& game, SlotIndex slot) {
    // A fall is known by this text alone. MarkFalls writes it, and ResolveFalls and
    // FindBootySource look for it.
    return game.form.Message[slot].text == kFallenLine;
}

void EndSummonPreview(Game& game) {
    Form& form = game.form;
    // The preview slot is hidden and its frame is given the same border that RemoveFromField gives
    // a fallen fighter.
    form.ViewUnder[kPreviewSlot].visible = false;
    form.ViewFrame[kPreviewSlot].borderStyle = 1;
    form.ViewFrame[kPreviewSlot].borderColour = kButtonFace;
    form.StatusPrev.text.clear();
    form.StatusPrev2.text.clear();
}

void FinishAction(Game& game, FinishedAction& action) {
    const SlotIndex actor = action.actor;
    // The actor's own timed effects are skipped while a summon is pending.
    if (!SummonPending(game)) RunOwnTimedEffects(game, actor);
    LearnByWatching(game, actor);
    ReleaseOleanderSmoke(game, actor, action.target);
    RepeatReflections(game, action);
    game.platform.pause(kBeforeBombPauseMs);
    ExplodeBomb(game, actor);
    Regenerate(game, actor);
    JudgeProposition(game, actor);
    PutItemListAway(game, actor);
    SettleMp(game, actor);
    ClosePanel(game, actor);
    ResolveFalls(game, actor, action.target);
    ReturnHiddenMembers(game);
    EndMimicry(game, actor);
    game.platform.pause(kBeforeBootyPauseMs);
    // Booty comes after ResolveFalls, which has written the fallen lines that FindBootySource
    // looks for.
    TakeBooty(game, actor, action.target);
    PassTurn(game, actor);
}

} // namespace vk2
