/*
 * Reads the battle's message boxes into the current turn record. At each look the acting fighter
 * is noted once per turn, and then the text each slot's box gained since the last look is split
 * into lines at CR LF. Fighter names are cached per slot. Line strings reuse the spare texts'
 * buffers, so recording many turns allocates little.
 */
#include "headless/turn_capture.h"

#include "core/text.h"
#include "files/entry.h"
#include "game/panel.h"
#include "play/manual_input.h"

namespace vk2::headless {

const std::string& TurnCapture::nameOf(SlotIndex slot) {
    const auto s = static_cast<std::size_t>(slot);
    const std::string& path = game_->f.filePath[s];
    // Both arrays start empty, so a slot whose path is still empty keeps an empty name without
    // FighterName being called.
    if (path != namedPaths_[s]) {
        namedPaths_[s] = path;
        names_[s] = FighterName(path);
    }
    return names_[s];
}

void TurnCapture::noteActor() {
    const Game& game = *game_;
    const SlotIndex actor = ActingSlot(game.phase);
    // Before a turn is handed out no battle slot acts; the actor stays -1, and the next look tries
    // again.
    if (!IsBattleSlot(actor)) return;
    current_.actor = actor;
    current_.actorName = nameOf(actor);
    current_.command = SelectedCommand(game, actor);
    const ListEntry* item = game.form.Item[actor].selectedEntry();
    // An item command carries the selected item's text after a space, so two item uses differ in
    // the record.
    if (IsItemCommand(current_.command) && item != nullptr) current_.command += " " + item->text;
    current_.target = game.targetSlot;
    if (IsBattleSlot(current_.target)) current_.targetName = nameOf(current_.target);
}

void TurnCapture::addLine(SlotIndex slot, std::string_view text) {
    std::string line;
    // A spare string brings its buffer along, and assign then overwrites whatever text it held.
    if (!spareTexts_.empty()) {
        line = std::move(spareTexts_.back());
        spareTexts_.pop_back();
    }
    line.assign(text);
    current_.lines.emplace_back(slot, std::move(line));
}

void TurnCapture::capture() {
    if (game_ == nullptr) return;
    noteActorOnce();
    for (SlotIndex s = 0; s < kBattleSlots; ++s) {
        const std::string& text = game_->form.Message[s].text;
        std::string& seen = seen_[static_cast<std::size_t>(s)];
        if (text == seen) continue;
        // A box that grew shows its new lines; a box that was emptied or replaced shows all of it.
        const std::string_view fresh =
            std::string_view(text).substr(StartsWith(text, seen) ? seen.size() : 0);
        // For example, seen "A\r\nB" and text "A\r\nB\r\nC" leave fresh "\r\nC". The empty piece
        // before the first CR LF is skipped, so only "C" is added.
        std::size_t from = 0;
        while (from < fresh.size()) {
            std::size_t end = fresh.find(kCrLf, from);
            if (end == std::string::npos) end = fresh.size();
            if (end > from) addLine(s, fresh.substr(from, end - from));
            from = end + kCrLf.size();
        }
        // Keeping the whole text lets the next look take only what was appended.
        seen = text;
    }
}

} // namespace vk2::headless
