// Watching a battle record in the window: the record's battle plays with its animation on a surface
// over the window's own game, which waits untouched underneath. A bar below the field chooses the
// speed, pauses and stops, and says what the player did at each moment while a frame marks the
// control it was done on. The surface takes no input into the battle it shows.
#pragma once

#include <QFrame>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "replay/battle_record.h"
#include "replay/player.h"
#include "screen/form_view.h"

class QComboBox;
class QLabel;
class QMainWindow;
class QPushButton;
class QToolBar;

namespace vk2 {

// What a replay file is called: its ending, and the file dialogs' filter naming it.
inline constexpr const char* kReplayExtension = replay::kRecordExtension;
QString ReplayFileFilter();
bool IsReplayFile(const std::string& path);

// Reads a replay file; a file that cannot be read, or a record that is damaged or from another
// version, is refused with what is wrong.
replay::ReadOutcome ReadReplayFile(const std::string& path);

class ReplayView : public QWidget {
    Q_OBJECT
  public:
    // Plays `record` over `client`, the window's client area, with a bar at the foot of `window`;
    // pauses, repaints and sounds go to `shown`. Status icons come from the strip `icons`.
    ReplayView(QMainWindow& window, QWidget* client, replay::BattleRecord record, Platform& shown,
               const std::filesystem::path& icons);
    ~ReplayView() override;

    // Brings the surface up to date with the replayed game.
    void sync();
    Game& game() { return player_->game(); }
    // How the replay came out, once it has played to its end.
    const std::optional<replay::PlayOutcome>& outcome() const { return outcome_; }

    // The bar's controls and the mark, for tests.
    QComboBox& speedChoice() { return *speed_; }
    QPushButton& pauseButton() { return *pause_; }
    QPushButton& stopButton() { return *stop_; }
    QLabel& status() { return *status_; }
    const QFrame& mark() const { return *mark_; }

  Q_SIGNALS:
    // The player pressed 停止: the window goes back to its own game.
    void stopRequested();

  private:
    class PacedPlatform;

    void step();
    // 一時停止 and 再開: the clock stops and starts again; the replay's own game never sees it.
    void togglePause();
    // How many times the recorded speed the replay runs.
    int speedFactor() const;
    void scheduleNextStep();
    // Names in the bar the inputs delivered since the last call and marks the control of the
    // newest; during a step too, as soon as an input is delivered, before its action plays.
    void showInputs();
    void finish();

    replay::BattleRecord record_;
    std::unique_ptr<PacedPlatform> paced_;
    std::unique_ptr<replay::RecordPlayer> player_;
    InputRoute noRoute_; // the surface's handler runs nothing; the route is never taken
    FormView* view_ = nullptr;
    QFrame* mark_ = nullptr;
    QToolBar* bar_ = nullptr;
    QComboBox* speed_ = nullptr;
    QPushButton* pause_ = nullptr;
    QPushButton* stop_ = nullptr;
    QLabel* status_ = nullptr;
    QTimer clock_;
    QTimer markTimer_;
    std::size_t markedUpTo_ = 0; // the record's inputs before this one have been shown
    bool stepping_ = false;
    bool paused_ = false;
    std::optional<replay::PlayOutcome> outcome_;
};

} // namespace vk2
