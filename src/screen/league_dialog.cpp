/*
 * A dialog that runs a league of fighters from a folder beside the game and shows its ranking,
 * head-to-head map and refused files. start() launches a thread that fills prepared_ with the
 * league and thumbnails. The poll_ timer then drives everything else on the window's thread: it
 * joins that thread, has finishPreparing() start the league on its pool, shows progress, and has
 * refreshTable() compute standings in a std::async task held in pendingTable_. finishLeague()
 * keeps the results and queues the final standings, which showFinalTable() shows. The atomics are
 * the only state the preparing thread shares while it runs, so prepared_ is read only once the
 * thread has been joined.
 */
#include "screen/league_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "core/work_pool.h"
#include "files/browser.h"
#include "game/elements.h"
#include "game/turn.h"
#include "picture/picture_loader.h"
#include "screen/league_heat_map.h"
#include "screen/main_window.h"
#include "screen/pictures.h"
#include "window/control_events.h"

namespace vk2 {
namespace {

// Thumbnail side in pixels: it sets the shrink target on the preparing thread, the table's icon
// size, its row height (kThumb + 4) and the picture column's width.
constexpr int kThumb = 32;
// One poll drives the progress bar, the status line and the table refresh.
constexpr auto kPollEvery = std::chrono::milliseconds(200);
// refreshTable() sleeps kTableEvery - kPollEvery (800 ms) in its task, so with the 200 ms poll a
// new standings snapshot is shown about once a second.
constexpr auto kTableEvery = std::chrono::seconds(1);

// Order of the table's columns, matching the header labels set in the constructor; kColumns is
// their count.
enum Column { kRank, kPicture, kName, kElement, kLevel, kBattles, kWins, kLosses, kDraws, kRating, kColumns };
// The rating column keeps the interval and the bar's scale beside the rating it sorts by.
constexpr int kHalfWidthRole = Qt::UserRole + 1;
// These roles hold the scale shared by every rating bar, taken from the lowest and highest
// interval ends of the table.
constexpr int kLowRole = Qt::UserRole + 2;
constexpr int kHighRole = Qt::UserRole + 3;
// Holds the entrant's index on the rank item, so a double click finds the entrant even after the
// rows have been re-sorted.
constexpr int kEntrantRole = Qt::UserRole + 4;

// Takes the length from the std::string rather than stopping at the first NUL.
QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor ToQColor(Colour c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

// The rating as a bar from the left edge, its 95 % interval as a line, and the number over it.
class RatingDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Maps a value onto the cell linearly between the shared low and high. Example: low 1420, high
    // 1640, rating 1530 and a 200 px bar area give left + 100. max(…, 1.0) avoids dividing by zero
    // when low equals high, and the clamp keeps the bar and line inside the cell.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const double rating = index.data(Qt::DisplayRole).toDouble();
        const double half = index.data(kHalfWidthRole).toDouble();
        const double low = index.data(kLowRole).toDouble(), high = index.data(kHighRole).toDouble();
        // Inset of 4 px at the sides and 6 px top and bottom, so the bar does not touch the grid.
        const QRect r = option.rect.adjusted(4, 6, -4, -6);
        const auto x = [&](double value) {
            return r.left() +
                   static_cast<int>(std::clamp((value - low) / std::max(high - low, 1.0), 0.0, 1.0) *
                                    r.width());
        };
        painter->save();
        // Painting the cell here replaces the default background, so the selection highlight has
        // to be drawn by hand.
        if (option.state & QStyle::State_Selected) painter->fillRect(option.rect, option.palette.highlight());
        painter->fillRect(QRect(r.left(), r.top(), x(rating) - r.left(), r.height()), QColor(120, 150, 210));
        painter->setPen(QPen(Qt::black, 2));
        // The interval line spans rating ± half at the cell's vertical centre, drawn over the bar.
        painter->drawLine(x(rating - half), r.center().y(), x(rating + half), r.center().y());
        painter->setPen(option.palette.text().color());
        // Both numbers are rounded to whole points, e.g. 1530.4 and 27.6 show as "1530 ±28".
        painter->drawText(option.rect.adjusted(6, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          QString::fromUtf8("%1 ±%2").arg(std::lround(rating)).arg(std::lround(half)));
        painter->restore();
    }
};

QTableWidgetItem* NumberItem(double value) {
    auto* item = new QTableWidgetItem;
    item->setData(Qt::DisplayRole, value);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// How a battle ended, as the result banner says it.
QString EndingText(char ending) {
    // Any ending other than the two wins and the turn limit is shown as a plain draw.
    switch (ending) {
    case league::kLeftWins:
        return QString::fromUtf8("左の勝ち");
    case league::kRightWins:
        return QString::fromUtf8("右の勝ち");
    case league::kTurnLimit:
        return QString::fromUtf8("時間切れで引き分け");
    default:
        return QString::fromUtf8("引き分け");
    }
}

// Rounds to whole seconds before splitting: 125.4 gives 2 min 5 s, and 59.6 rounds to 60 and so
// takes the minutes form (1 min 0 s).
QString Remaining(double seconds) {
    const long long whole = std::llround(seconds);
    return whole >= 60 ? QString::fromUtf8("残り約%1分%2秒").arg(whole / 60).arg(whole % 60)
                       : QString::fromUtf8("残り約%1秒").arg(whole);
}

} // namespace

// Builds the controls and the layout. The folder field starts at the folder the game's file
// browser shows.
LeagueDialog::LeagueDialog(MainWindow& window) : QDialog(&window), window_(window) {
    setWindowTitle(QString::fromUtf8("リーグ戦"));
    folder_ = new QLineEdit(QFile::decodeName(window.game().form.browserFolder.c_str()));
    auto* browse = new QPushButton(QString::fromUtf8("参照…"));
    recursive_ = new QCheckBox(QString::fromUtf8("サブフォルダを含む"));
    size_ = new QComboBox;
    // start() turns index 1 into teams of three and index 0 into single fighters.
    size_->addItems({QString::fromUtf8("１対１"), QString::fromUtf8("３対３（チームは抽選）")});
    seeds_ = new QSpinBox;
    // Battles per side of a pairing, between 1 and 100 with 3 as the default.
    seeds_->setRange(1, 100);
    seeds_->setValue(3);
    start_ = new QPushButton(QString::fromUtf8("開始"));
    cancel_ = new QPushButton(QString::fromUtf8("中止"));
    progress_ = new QProgressBar;
    status_ = new QLabel;

    ranking_ = new QTableWidget(0, kColumns);
    ranking_->setHorizontalHeaderLabels({QString::fromUtf8("順位"),
                                         {},
                                         QString::fromUtf8("名前"),
                                         QString::fromUtf8("属性"),
                                         QString::fromUtf8("レベル"),
                                         QString::fromUtf8("戦闘"),
                                         QString::fromUtf8("勝"),
                                         QString::fromUtf8("負"),
                                         QString::fromUtf8("分"),
                                         QString::fromUtf8("強さ（95%区間）")});
    ranking_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ranking_->setSelectionBehavior(QAbstractItemView::SelectRows);
    ranking_->setIconSize(QSize(kThumb, kThumb));
    ranking_->verticalHeader()->hide();
    ranking_->verticalHeader()->setDefaultSectionSize(kThumb + 4);
    for (const auto& [column, width] : {std::pair{kRank, 48},
                                        {kPicture, kThumb + 8},
                                        {kElement, 44},
                                        {kLevel, 56},
                                        {kBattles, 56},
                                        {kWins, 48},
                                        {kLosses, 48},
                                        {kDraws, 48}})
        ranking_->setColumnWidth(column, width);
    // The rating column takes all the width the fixed columns leave.
    ranking_->horizontalHeader()->setSectionResizeMode(kRating, QHeaderView::Stretch);
    ranking_->setItemDelegateForColumn(kRating, new RatingDelegate(ranking_));
    // The first table shows by rank; showTable() afterwards keeps whatever column and order the
    // user picked.
    ranking_->setSortingEnabled(true);
    ranking_->sortByColumn(kRank, Qt::AscendingOrder);
    heatMap_ = new LeagueHeatMap;
    // The heat map has a fixed size that can exceed the tab, so it sits in a scroll area.
    auto* heatScroll = new QScrollArea;
    heatScroll->setWidget(heatMap_);
    leftOut_ = new QListWidget;
    auto* tabs = new QTabWidget;
    tabs->addTab(ranking_, QString::fromUtf8("順位表"));
    tabs->addTab(heatScroll, QString::fromUtf8("対戦表"));
    tabs->addTab(leftOut_, QString::fromUtf8("除外"));

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folder_, 1);
    folderRow->addWidget(browse);
    auto* form = new QFormLayout;
    form->addRow(QString::fromUtf8("フォルダ"), folderRow);
    form->addRow(QString(), recursive_);
    form->addRow(QString::fromUtf8("人数"), size_);
    form->addRow(QString::fromUtf8("対戦回数（左右それぞれ）"), seeds_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(progress_, 1);
    buttons->addWidget(start_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(status_);
    layout->addWidget(tabs, 1);
    resize(900, 680);
    setRunning(false);

    // An empty result means the folder dialog was dismissed, which leaves the field unchanged.
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString chosen =
            QFileDialog::getExistingDirectory(this, QString::fromUtf8("フォルダの選択"), folder_->text());
        if (!chosen.isEmpty()) folder_->setText(chosen);
    });
    connect(start_, &QPushButton::clicked, this, &LeagueDialog::start);
    connect(cancel_, &QPushButton::clicked, this, &LeagueDialog::cancel);
    connect(&poll_, &QTimer::timeout, this, &LeagueDialog::poll);
    connect(ranking_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        // A row without a rank item has no entrant to enter.
        const QTableWidgetItem* item = ranking_->item(row, kRank);
        if (item == nullptr) return;
        const std::size_t entrant = item->data(kEntrantRole).toULongLong();
        // A fighter waits in the entry panel, as a click in the browser leaves it; a team is entered.
        enterEntrant(entrant, 0, prepared_.league->entrants()[entrant].members.size() > 1);
    });
    // A double click on a cell replays seed 1 of the pairing.
    heatMap_->onPairingChosen = [this](std::size_t left, std::size_t right) { replayBattle(left, right, 1); };
    heatMap_->onPairingMenu = [this](std::size_t left, std::size_t right, QPoint where) {
        // The menu lives on the stack: exec() blocks until it closes.
        QMenu menu;
        fillPairingMenu(menu, left, right);
        menu.exec(where);
    };
}

// Stops the preparing thread first and joins it before touching prepared_. It then cancels the
// league and waits for its workers, and waits out a standings task that still reads the league.
LeagueDialog::~LeagueDialog() {
    stopPreparing_ = true;
    if (preparing_.joinable()) preparing_.join();
    if (prepared_.league) {
        prepared_.league->cancel();
        prepared_.league->wait();
        // running_ is still true only when finishLeague() has not run, and so has not already kept
        // the results.
        if (running_) league::KeepResults(*prepared_.league, *prepared_.results);
    }
    if (pendingTable_.valid()) pendingTable_.wait();
}

// Locks the league's settings while one is prepared or played, so they cannot change under it.
void LeagueDialog::setRunning(bool running) {
    start_->setEnabled(!running);
    cancel_->setEnabled(running);
    folder_->setEnabled(!running);
    recursive_->setEnabled(!running);
    size_->setEnabled(!running);
    seeds_->setEnabled(!running);
}

void LeagueDialog::start() {
    // Nothing starts while a thread, a running league or a pending table exists (see idle()).
    if (!idle()) return;
    // Everything from the last league is dropped before the new thread starts writing prepared_.
    prepared_ = {};
    thumbnails_.clear();
    ranking_->setRowCount(0);
    heatMap_->show({}, {});
    leftOut_->clear();
    prepared_ready_ = false;
    stopPreparing_ = false;
    made_ = 0;
    toMake_ = 0;
    // The folder is passed as the local file-name bytes from QFile::encodeName.
    league::LeagueRequest request{{QFile::encodeName(folder_->text()).toStdString()},
                                  recursive_->isChecked(),
                                  {size_->currentIndex() == 1 ? 3 : 1, seeds_->value(), 2000},
                                  {}};
    // The fighters and their thumbnails are made off the window's thread: a folder of large
    // photographs takes a while.
    preparing_ = std::thread([this, request] {
        // Runs on the preparing thread. It publishes the counts through atomics for poll(), and
        // returning false asks PrepareLeague to stop once cancel() has set stopPreparing_.
        prepared_ = league::PrepareLeague(request, [this](std::size_t done, std::size_t total) {
            made_ = done;
            toMake_ = total;
            return !stopPreparing_;
        });
        // Thumbnails are pushed by fighter index. A stop leaves the vector shorter than the
        // roster, and showTable() checks both the size and a positive width before using one.
        for (const league::Fighter& fighter : prepared_.roster->fighters) {
            if (stopPreparing_) break;
            const DisplayPicture picture = LoadDisplayPicture(fighter.picturePath, kThumb, kThumb);
            thumbnails_.push_back(
                picture.status == DisplayPicture::Status::Ok
                    ? Shrunk(picture.image,
                             FittedSize(picture.image.width, picture.image.height, kThumb, kThumb))
                    : RgbImage());
        }
        // Set as the thread's last step, so the join in poll() that follows does not wait long.
        prepared_ready_ = true;
    });
    status_->setText(QString::fromUtf8("戦士を準備しています…"));
    // A range of 0..0 shows a busy bar until the first poll supplies the counts.
    progress_->setRange(0, 0);
    setRunning(true);
    poll_.start(kPollEvery);
}

// While preparing, this only raises the flag; the next poll joins the thread and finishPreparing()
// reports the stop. A running league is cancelled and waited for here, on the window's thread.
void LeagueDialog::cancel() {
    if (preparing_.joinable()) {
        stopPreparing_ = true;
        return;
    }
    if (running_) {
        prepared_.league->cancel();
        prepared_.league->wait();
        finishLeague(true);
    }
}

void LeagueDialog::poll() {
    // First phase, preparing: show the counts until the thread reports ready, then join it.
    if (preparing_.joinable()) {
        if (!prepared_ready_) {
            progress_->setRange(0, static_cast<int>(toMake_));
            progress_->setValue(static_cast<int>(made_));
            return;
        }
        preparing_.join();
        return finishPreparing();
    }
    // Final phase, after the league: only the final table is still awaited.
    if (!running_) {
        if (pendingTable_.valid()) showFinalTable();
        return;
    }
    const league::Progress now = prepared_.league->progress();
    // The bar's maximum is at least 1, because a 0..0 range would turn it back into a busy
    // indicator.
    progress_->setRange(0, static_cast<int>(std::max<std::size_t>(now.battlesTotal, 1)));
    progress_->setValue(static_cast<int>(now.battlesDone));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    // Linear estimate of the time left: 30 s spent on 100 of 400 battles gives 30 × 300 / 100 = 90
    // s, shown as about 1 min 30 s. Before the first battle nothing is estimated.
    const double left = now.battlesDone > 0
                            ? seconds * static_cast<double>(now.battlesTotal - now.battlesDone) /
                                  static_cast<double>(now.battlesDone)
                            : 0;
    status_->setText(QString::fromUtf8("対戦中…　%1／%2戦　%3")
                         .arg(now.battlesDone)
                         .arg(now.battlesTotal)
                         .arg(now.battlesDone > 0 ? Remaining(left) : QString()));
    // A finished league goes straight to the final table, with no further live refresh.
    if (now.finished) return finishLeague(false);
    refreshTable();
}

void LeagueDialog::finishPreparing() {
    // The refused files are listed first, so they show even when the league stops or cannot start.
    showLeftOut();
    if (stopPreparing_ || prepared_.league == nullptr) {
        status_->setText(QString::fromUtf8("中止しました。"));
        poll_.stop();
        progress_->setRange(0, 1);
        progress_->setValue(0);
        return setRunning(false);
    }
    // The message counts the roster's fighters, not entrants.
    if (prepared_.league->entrants().size() < 2) {
        status_->setText(
            QString::fromUtf8(
                "戦える戦士が%1体しかいません。リーグ戦には２体（３対３では４体）以上が必要です。")
                .arg(prepared_.roster->fighters.size()));
        poll_.stop();
        progress_->setRange(0, 1);
        progress_->setValue(0);
        return setRunning(false);
    }
    running_ = true;
    started_ = std::chrono::steady_clock::now();
    prepared_.league->start(DefaultWorkers());
}

void LeagueDialog::finishLeague(bool cancelled) {
    // Clearing running_ first sends later polls to the final-table branch.
    running_ = false;
    prepared_.league->wait();
    league::KeepResults(*prepared_.league, *prepared_.results);
    // A live refresh task still reading the league is waited out before pendingTable_ is replaced.
    if (pendingTable_.valid()) pendingTable_.wait();
    // The final table is fitted off the window's thread too; poll() shows it and stops.
    const league::League* league = prepared_.league.get();
    pendingTable_ = std::async(std::launch::async, [league] { return league->standings(); });
    const league::Progress done = prepared_.league->progress();
    // Each pairing plays every seed once from each side. Example: 3 seeds give 6 battles per
    // pairing, so 45 pairings make 270 battles.
    const std::size_t perPairing = 2 * static_cast<std::size_t>(prepared_.league->options().seeds);
    finalStatus_ = cancelled ? QString::fromUtf8("中止しました。%1組の対戦を記録しました（全%2組）。")
                                   .arg(done.pairingsDone)
                                   .arg(done.pairingsTotal)
                             : QString::fromUtf8("完了しました。%1戦（うち前回の結果%2戦）。")
                                   .arg(done.pairingsTotal * perPairing)
                                   .arg(done.pairingsReused * perPairing);
    status_->setText(QString::fromUtf8("順位を計算しています…"));
    progress_->setRange(0, 1);
    // The bar is full on completion and empty on cancel.
    progress_->setValue(cancelled ? 0 : 1);
    // Start stays disabled until showFinalTable(): idle() is false while pendingTable_ is valid.
    cancel_->setEnabled(false);
}

void LeagueDialog::showFinalTable() {
    using namespace std::chrono_literals;
    // Non-blocking check; a later poll tries again.
    if (pendingTable_.wait_for(0s) != std::future_status::ready) return;
    // get() leaves pendingTable_ invalid, which makes the dialog idle again.
    showTable(pendingTable_.get());
    status_->setText(finalStatus_);
    poll_.stop();
    setRunning(false);
}

// The table is fitted on a thread of its own: a league of a thousand fighters takes a moment.
void LeagueDialog::refreshTable() {
    using namespace std::chrono_literals;
    // At most one standings task exists: a ready one is shown, and the next poll queues the
    // following one.
    if (pendingTable_.valid()) {
        if (pendingTable_.wait_for(0s) != std::future_status::ready) return;
        showTable(pendingTable_.get());
        return;
    }
    static_assert(kTableEvery > kPollEvery);
    // A raw pointer to the league; finishLeague() and the destructor wait for this task before the
    // league can go.
    const league::League* league = prepared_.league.get();
    pendingTable_ = std::async(std::launch::async, [league] {
        std::this_thread::sleep_for(kTableEvery - kPollEvery);
        return league->standings();
    });
}

// The scale starts at 1500 and widens to every interval end, e.g. 1450 ± 30 and 1600 ± 40 give
// 1420 to 1640. An empty table leaves low equal to high, which the delegate guards.
void LeagueDialog::showTable(const league::Standings& table) {
    const league::League& league = *prepared_.league;
    const league::Roster& roster = league.roster();
    double low = 1500, high = 1500;
    for (const league::StandingRow& row : table.rows) {
        low = std::min(low, row.rating.value - row.rating.halfWidth);
        high = std::max(high, row.rating.value + row.rating.halfWidth);
    }
    const int sortColumn = ranking_->horizontalHeader()->sortIndicatorSection();
    const Qt::SortOrder order = ranking_->horizontalHeader()->sortIndicatorOrder();
    // With sorting on, each setItem could move rows while they are filled by index, so sorting is
    // switched off and the user's sort is restored afterwards.
    ranking_->setSortingEnabled(false);
    ranking_->setRowCount(static_cast<int>(table.rows.size()));
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const league::StandingRow& row = table.rows[r];
        const league::Entrant& entrant = league.entrants()[row.entrant];
        const league::Fighter& lead = roster.fighters[entrant.members.front()];
        const bool team = entrant.members.size() > 1;
        const int at = static_cast<int>(r);
        QTableWidgetItem* rank = NumberItem(row.rank);
        rank->setData(kEntrantRole, static_cast<qulonglong>(row.entrant));
        ranking_->setItem(at, kRank, rank);
        auto* picture = new QTableWidgetItem;
        // A team shows the picture of its first member.
        const std::size_t thumb = entrant.members.front();
        if (thumb < thumbnails_.size() && thumbnails_[thumb].width > 0)
            picture->setIcon(QIcon(QPixmap::fromImage(ToQImage(thumbnails_[thumb]))));
        ranking_->setItem(at, kPicture, picture);
        ranking_->setItem(at, kName, new QTableWidgetItem(Utf8(entrant.name)));
        // Element and level are left blank for teams, which have more than one fighter.
        auto* element = new QTableWidgetItem(team ? QString() : Utf8(ElementName(lead.element)));
        if (!team) {
            const QColor colour = ToQColor(ElementColour(lead.element));
            element->setBackground(colour);
            // The text is black on light element colours (lightness above 140) and white on dark
            // ones.
            element->setForeground(colour.lightness() > 140 ? Qt::black : Qt::white);
            element->setTextAlignment(Qt::AlignCenter);
        }
        ranking_->setItem(at, kElement, element);
        ranking_->setItem(at, kLevel, team ? new QTableWidgetItem : NumberItem(lead.level));
        ranking_->setItem(at, kBattles, NumberItem(row.battles));
        ranking_->setItem(at, kWins, NumberItem(row.wins));
        ranking_->setItem(at, kLosses, NumberItem(row.losses));
        ranking_->setItem(at, kDraws, NumberItem(row.draws));
        QTableWidgetItem* rating = NumberItem(row.rating.value);
        rating->setData(kHalfWidthRole, row.rating.halfWidth);
        rating->setData(kLowRole, low);
        rating->setData(kHighRole, high);
        ranking_->setItem(at, kRating, rating);
    }
    ranking_->setSortingEnabled(true);
    ranking_->sortByColumn(sortColumn, order);
    ranking_->resizeColumnToContents(kName);
    std::vector<std::string> names;
    // Names are indexed by entrant, matching the entrant indices the heat map takes from the
    // standings rows.
    for (const league::Entrant& entrant : league.entrants()) names.push_back(entrant.name);
    heatMap_->show(table, names);
}

void LeagueDialog::showLeftOut() {
    // Only appends; start() empties the list.
    const league::Roster& roster = *prepared_.roster;
    for (const league::Refusal& folder : roster.unreadableFolders)
        leftOut_->addItem(QString::fromUtf8("フォルダ %1：%2")
                              .arg(QFile::decodeName(folder.path.c_str()), Utf8(folder.reason)));
    for (const league::Refusal& file : roster.refusedFiles)
        leftOut_->addItem(
            QString::fromUtf8("%1：%2").arg(QFile::decodeName(file.path.c_str()), Utf8(file.reason)));
}

void LeagueDialog::enterEntrant(std::size_t entrant, int firstSlot, bool confirm) {
    // While the next league is being prepared, its thread owns prepared_.
    if (preparing_.joinable() || prepared_.league == nullptr ||
        entrant >= prepared_.league->entrants().size())
        return;
    // Members go into consecutive slots: a team entered from slot 3 takes slots 3, 4 and 5, each
    // through its own handle() call in order.
    const std::vector<std::size_t>& members = prepared_.league->entrants()[entrant].members;
    for (std::size_t k = 0; k < members.size(); ++k) {
        // Copied by value because the lambda runs later, inside handle().
        const std::string path = prepared_.league->roster().fighters[members[k]].path;
        const int slot = firstSlot + static_cast<int>(k);
        // The drop opens the slot's entry panel with the file chosen; the double click on the
        // chosen file enters it, which closes the panel for the next one.
        window_.handle([this, path, slot, confirm] {
            Game& game = window_.game();
            HandleControlEvent(game, {"ViewFrame", slot}, ControlEvent::Drop, {0, path});
            // The double click is sent only when the entry panel is open on this very slot.
            if (confirm && EnteringSlot(game.phase) == slot) DoubleClickFile(game);
        });
    }
}

bool LeagueDialog::replayBattle(std::size_t left, std::size_t right, int seed) {
    // league() is nullptr while a new league is being prepared, so nothing replays then.
    const league::League* shown = league();
    if (shown == nullptr) return false;
    const league::LeagueBattle battle = shown->battleOf(left, right, seed);
    // An empty ending string means the pairing has not been played yet.
    if (shown->endings(battle.pairing).empty()) {
        status_->setText(QString::fromUtf8("この組み合わせはまだ対戦していません。"));
        return false;
    }
    std::optional<replay::BattleRecord> record = shown->recordBattle(battle);
    if (!record) {
        status_->setText(QString::fromUtf8("この対戦は再生できません（名前に改行が含まれています）。"));
        return false;
    }
    window_.playRecord(std::move(*record));
    // The replay plays on the main window, which the dialog would hide; it comes back at 停止.
    hide();
    connect(window_.replayView(), &ReplayView::stopRequested, this, [this] {
        show();
        raise();
    });
    return true;
}

// The endings string holds one character per battle of the pairing, indexed through EndingIndex.
// An unplayed pairing gets only the disabled notice, the separator and the entry action.
void LeagueDialog::fillPairingMenu(QMenu& menu, std::size_t left, std::size_t right) {
    const league::League* shown = league();
    if (shown == nullptr) return;
    const std::string endings = shown->endings(shown->pairingOf(left, right));
    if (endings.empty()) menu.addAction(QString::fromUtf8("（まだ対戦していません）"))->setEnabled(false);
    for (int seed = 1; !endings.empty() && seed <= shown->options().seeds; ++seed) {
        const char ending = endings[league::EndingIndex(shown->battleOf(left, right, seed))];
        menu.addAction(QString::fromUtf8("シード%1を再生（%2）").arg(seed).arg(EndingText(ending)), this,
                       [this, left, right, seed] { replayBattle(left, right, seed); });
    }
    menu.addSeparator();
    // The row's entrant fills the slots from 0 and the column's entrant the slots from 3.
    menu.addAction(QString::fromUtf8("両者を入場させる"), this, [this, left, right] {
        enterEntrant(left, 0, true);
        enterEntrant(right, 3, true);
    });
}

void AddLeagueMenuItem(MainWindow& window) {
    // The item is added only when the menu with this object name exists.
    QMenu* open = window.menuBar()->findChild<QMenu*>(QStringLiteral("mnuOpens"));
    if (open == nullptr) return;
    open->addSeparator();
    QAction* action = open->addAction(QString::fromUtf8("リーグ戦…"));
    action->setObjectName(QStringLiteral("leagueAction"));
    QObject::connect(action, &QAction::triggered, &window, [&window] {
        // Reuses a dialog already parented to the window, so a league left running in a closed
        // dialog is shown again rather than started beside a new one.
        auto* dialog = window.findChild<LeagueDialog*>();
        if (dialog == nullptr) dialog = new LeagueDialog(window);
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    });
}

} // namespace vk2
