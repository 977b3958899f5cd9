// The league in the window, beside the rules: a folder's fighters play every pairing off the
// window's thread while the game goes on. The ranking (sortable, with each entrant's rating bar)
// and the head-to-head heat map refresh every second from a snapshot; cancel keeps what is done.
// A double click on a row enters its fighter as a drop onto the slot would; a double click on a cell
// of the heat map plays that pairing's battle in the window's replay view, and the cell's menu
// chooses the seed or enters both sides.
#pragma once

#include <QDialog>
#include <QString>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "core/image.h"
#include "league/setup.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace vk2 {

class LeagueHeatMap;
class MainWindow;

class LeagueDialog : public QDialog {
    Q_OBJECT
  public:
    explicit LeagueDialog(MainWindow& window);
    ~LeagueDialog() override;

    // The controls, for tests.
    QLineEdit& folder() { return *folder_; }
    QSpinBox& seeds() { return *seeds_; }
    QPushButton& startButton() { return *start_; }
    QPushButton& cancelButton() { return *cancel_; }
    QTableWidget& ranking() { return *ranking_; }
    LeagueHeatMap& heatMap() { return *heatMap_; }
    QLabel& status() { return *status_; }
    // Whether no league is being prepared or played.
    bool idle() const { return !preparing_.joinable() && !running_ && !pendingTable_.valid(); }
    // The league shown, nullptr before the first; for tests.
    const league::League* league() const { return preparing_.joinable() ? nullptr : prepared_.league.get(); }

    // Plays the battle of `seed` with entrant `left` on the left and `right` on the right in the
    // window's replay view, recorded anew: the league's battles are fixed by their fighters, sides
    // and seed. The dialog steps aside until the replay stops. False, saying why, when the pairing
    // has not been played yet or its battle cannot be recorded.
    bool replayBattle(std::size_t left, std::size_t right, int seed);
    // The menu of a heat map cell: each seed's battle with the row's entrant on the left, and
    // entering both sides.
    void fillPairingMenu(QMenu& menu, std::size_t left, std::size_t right);

  private:
    void start();
    void cancel();
    void poll();
    void finishPreparing();
    void finishLeague(bool cancelled);
    void showFinalTable();
    void refreshTable();
    void showTable(const league::Standings& table);
    void showLeftOut();
    // Into the slots from firstSlot on; `confirm` enters them, otherwise the first waits in the entry panel.
    void enterEntrant(std::size_t entrant, int firstSlot, bool confirm);
    void setRunning(bool running);

    MainWindow& window_;
    QLineEdit* folder_;
    QCheckBox* recursive_;
    QComboBox* size_;
    QSpinBox* seeds_;
    QPushButton* start_;
    QPushButton* cancel_;
    QProgressBar* progress_;
    QLabel* status_;
    QTableWidget* ranking_;
    LeagueHeatMap* heatMap_;
    QListWidget* leftOut_;
    QTimer poll_;

    // Making the fighters runs on a thread of its own; the league then runs on its pool.
    std::thread preparing_;
    std::atomic<bool> prepared_ready_{false};
    std::atomic<bool> stopPreparing_{false};
    std::atomic<std::size_t> made_{0};
    std::atomic<std::size_t> toMake_{0};
    league::PreparedLeague prepared_;
    std::vector<RgbImage> thumbnails_; // by fighter, made with the fighters
    std::future<league::Standings> pendingTable_;
    std::chrono::steady_clock::time_point started_;
    bool running_ = false;
    QString finalStatus_; // shown with the final table
};

// Adds "リーグ戦…" at the end of the 入場 menu. The item lives in the window only: the form's
// menus, which the rules and the scripts read by name and index, stay as they are.
void AddLeagueMenuItem(MainWindow& window);

} // namespace vk2
