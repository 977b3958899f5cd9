// The head-to-head matrix of a league as a heat map: the cell of row i and column j shows how
// often entrant i beat entrant j (red all wins, blue all losses, grey not yet played). A double click
// on a cell, or its menu, asks for the pairing's battles.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "league/league.h"

namespace vk2 {

class LeagueHeatMap : public QWidget {
    Q_OBJECT
  public:
    explicit LeagueHeatMap(QWidget* parent = nullptr);

    // Rows and columns in the order of `table` (best first); `names` by entrant.
    void show(const league::Standings& table, const std::vector<std::string>& names);
    // Called with the two entrants of a double-clicked cell: the row's, then the column's.
    std::function<void(std::size_t, std::size_t)> onPairingChosen;
    // Called with the two entrants of a cell asked for its menu, and where the menu goes on the screen.
    std::function<void(std::size_t, std::size_t, QPoint)> onPairingMenu;

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    int cell() const;
    // The entrants of the row and the column of a cell off the diagonal under `position`.
    std::optional<std::pair<std::size_t, std::size_t>> pairingAt(QPoint position) const;

    league::Standings table_;
    std::vector<std::string> names_;
};

} // namespace vk2
