// The route of the player's input in the window: each input is told to the recorder just before
// the rules get it, so that the window's record holds every input of a battle at its clock tick.
#pragma once

#include "replay/recorder.h"
#include "window/input_route.h"

namespace vk2 {

class RecordedRoute final : public InputRoute {
  public:
    explicit RecordedRoute(replay::BattleRecorder& recorder) : recorder_(recorder) {}

    bool control(Game& game, const ControlId& id, ControlEvent event, const EventArgs& args) override;
    void menu(Game& game, const std::string& name, int index) override;
    void openMenu(Game& game, const std::string& name) override;

  private:
    replay::BattleRecorder& recorder_;
};

} // namespace vk2
