/*
 * A square matrix of coloured cells, one row and one column per entrant, drawn in the standings'
 * row order. Each cell shows how often the row's entrant beat the column's entrant. Cell size
 * depends on the number of entrants, and the widget's size is fixed to match. Mouse events are
 * mapped back to an entrant pair through pairingAt() and passed to the onPairingChosen and
 * onPairingMenu callbacks.
 */
#include "screen/league_heat_map.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace vk2 {
namespace {

// Cell size is kPreferredSide divided by the entrant count, kept between 3 and 24 px: 10 entrants
// give 24 px, 100 give 6 px, and 400 give 3 px, a 1200 px square that scrolls.
constexpr int kLargestCell = 24;
constexpr int kSmallestCell = 3;
constexpr int kPreferredSide = 640;

// Blue at no wins, white at half, red at all wins.
QColor ShareColour(double share) {
    // Distance from an even share, scaled to 0 to 255. A share of 0.75 gives 127 and so (255, 128,
    // 128); a share of 0 gives pure blue.
    const int fromWhite = static_cast<int>(255 * std::abs(share - 0.5) * 2);
    return share >= 0.5 ? QColor(255, 255 - fromWhite, 255 - fromWhite)
                        : QColor(255 - fromWhite, 255 - fromWhite, 255);
}

QString Name(const std::string& name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

LeagueHeatMap::LeagueHeatMap(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
}

// Copies the snapshot and fixes the widget's size to the whole matrix; an empty table gives 0 × 0.
void LeagueHeatMap::show(const league::Standings& table, const std::vector<std::string>& names) {
    table_ = table;
    names_ = names;
    const int side = cell() * static_cast<int>(table_.rows.size());
    setFixedSize(side, side);
    update();
}

int LeagueHeatMap::cell() const {
    const int n = std::max<int>(1, static_cast<int>(table_.rows.size()));
    return std::clamp(kPreferredSide / n, kSmallestCell, kLargestCell);
}

QSize LeagueHeatMap::sizeHint() const {
    const int side = cell() * static_cast<int>(table_.rows.size());
    return {side, side};
}

void LeagueHeatMap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int n = static_cast<int>(table_.rows.size());
    const int c = cell();
    for (int r = 0; r < n; ++r) {
        const std::size_t i = table_.rows[static_cast<std::size_t>(r)].entrant;
        for (int k = 0; k < n; ++k) {
            const std::size_t j = table_.rows[static_cast<std::size_t>(k)].entrant;
            const int met = table_.met[i][j];
            // The diagonal is dark grey, pairings not yet met are light grey, and the rest are
            // coloured by the row entrant's wins over the column entrant divided by their
            // meetings.
            const QColor colour = i == j     ? QColor(60, 60, 60)
                                  : met == 0 ? QColor(200, 200, 200)
                                             : ShareColour(static_cast<double>(table_.winsOver[i][j]) / met);
            painter.fillRect(k * c, r * c, c, c, colour);
        }
    }
    // Grid lines are drawn only when cells are at least 8 px, so small cells keep their colour.
    if (c >= 8) {
        painter.setPen(QColor(255, 255, 255));
        for (int k = 0; k <= n; ++k) {
            painter.drawLine(0, k * c, n * c, k * c);
            painter.drawLine(k * c, 0, k * c, n * c);
        }
    }
}

void LeagueHeatMap::mouseMoveEvent(QMouseEvent* event) {
    const auto pairing = pairingAt(event->position().toPoint());
    if (!pairing) return QToolTip::hideText();
    const auto [i, j] = *pairing;
    // Losses are the column entrant's wins over the row entrant, and draws are what remains of
    // their meetings.
    const int wins = table_.winsOver[i][j], losses = table_.winsOver[j][i];
    QToolTip::showText(
        event->globalPosition().toPoint(),
        QString::fromUtf8("%1 対 %2\n%3勝 %4敗 %5分\nダブルクリックで再生（右クリックでシードを選択）")
            .arg(Name(names_[i]), Name(names_[j]))
            .arg(wins)
            .arg(losses)
            .arg(table_.met[i][j] - wins - losses),
        this);
}

std::optional<std::pair<std::size_t, std::size_t>> LeagueHeatMap::pairingAt(QPoint position) const {
    const int n = static_cast<int>(table_.rows.size());
    const int row = position.y() / cell(), column = position.x() / cell();
    // Negative coordinates are checked on their own because integer division truncates toward
    // zero: y = −5 with 24 px cells would otherwise give row 0. The diagonal gives no pairing.
    if (position.x() < 0 || position.y() < 0 || row >= n || column >= n || row == column) return std::nullopt;
    return std::pair{table_.rows[static_cast<std::size_t>(row)].entrant,
                     table_.rows[static_cast<std::size_t>(column)].entrant};
}

void LeagueHeatMap::mouseDoubleClickEvent(QMouseEvent* event) {
    const auto pairing = pairingAt(event->position().toPoint());
    if (pairing && onPairingChosen) onPairingChosen(pairing->first, pairing->second);
}

void LeagueHeatMap::contextMenuEvent(QContextMenuEvent* event) {
    const auto pairing = pairingAt(event->pos());
    if (pairing && onPairingMenu) onPairingMenu(pairing->first, pairing->second, event->globalPos());
}

} // namespace vk2
