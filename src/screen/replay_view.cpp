#include "screen/replay_view.h"

#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStringList>
#include <QToolBar>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "core/slots.h"
#include "core/text_file.h"
#include "game/game.h"

namespace vk2 {
namespace {

// A record is a few kilobytes; a file far beyond that is not one.
constexpr std::size_t kLargestReplayFile = 16 * 1024 * 1024;

// The bar's line about the inputs: it names the newest two of a tick, which fit.
constexpr int kStatusWidth = 400;
constexpr std::size_t kInputsNamed = 2;

// How long the frame stays on the control an input was made on, at the recorded speed.
constexpr int kMarkMs = 700;

struct Speed {
    const char* caption;
    int factor;
};
constexpr std::array kSpeeds{Speed{"等速", 1}, Speed{"2倍", 2}, Speed{"4倍", 4}, Speed{"8倍", 8}};

// The player's words for the controls an input is made on; a control not named here goes by its own name.
constexpr std::array<std::pair<std::string_view, const char*>, 12> kControlWords{{
    {"Command", "コマンド"},
    {"Item", "アイテム"},
    {"View", "ターゲット"},
    {"ViewUnder", "ターゲット"},
    {"Cursor", "ターゲット"},
    {"CursorTail", "ターゲット"},
    {"Mode", "手動／オート"},
    {"Status", "ステータス"},
    {"WinCh", "ステータス切替"},
    {"ReadyGo", "戦闘開始"},
    {"Message", "メッセージ"},
    {"MainForm", "画面"},
}};

QString ControlWord(const std::string& name) {
    for (const auto& [control, word] : kControlWords)
        if (control == name) return QString::fromUtf8(word);
    return QString::fromStdString(name);
}

QString SlotWord(int index) {
    if (!IsBattleSlot(index)) return {};
    return QString::fromUtf8(index < 3 ? "（左%1）" : "（右%1）").arg(index % 3 + 1);
}

QString KeyWord(int code) {
    switch (code) {
    case '\r':
        return QStringLiteral("Enter");
    case ' ':
        return QStringLiteral("スペース");
    case 27:
        return QStringLiteral("Esc");
    default:
        return QString(QChar(code));
    }
}

// The entry a list's Change chose, when the list is a fighter's command or item list.
QString ChosenEntry(const Game& game, const replay::RecordedInput& input) {
    if (!IsBattleSlot(input.index)) return {};
    const auto slot = static_cast<std::size_t>(input.index);
    const ListBox* list = input.name == "Command" ? &game.form.Command[slot]
                          : input.name == "Item"  ? &game.form.Item[slot]
                                                  : nullptr;
    if (list == nullptr || input.args.value < 0 || input.args.value >= list->count()) return {};
    return QString::fromStdString(list->entries[static_cast<std::size_t>(input.args.value)].text);
}

QString EventWord(const Game& game, const replay::RecordedInput& input) {
    switch (input.event) {
    case ControlEvent::Click:
    case ControlEvent::MouseUp:
        return QStringLiteral("クリック");
    case ControlEvent::DoubleClick:
        return QStringLiteral("ダブルクリック");
    case ControlEvent::MouseMove:
        return QStringLiteral("マウス移動");
    case ControlEvent::KeyPress:
        return QStringLiteral("キー ") + KeyWord(input.args.value);
    case ControlEvent::Change: {
        const QString entry = ChosenEntry(game, input);
        return entry.isEmpty() ? QStringLiteral("選択") : QStringLiteral("「%1」を選択").arg(entry);
    }
    case ControlEvent::Drop:
        return QStringLiteral("ドロップ");
    }
    return {};
}

// An input as the bar names it: "コマンド（左1） 「たたかう」を選択", "メニュー「ポーズ」".
QString InputWords(const Game& game, const replay::RecordedInput& input) {
    using Kind = replay::RecordedInput::Kind;
    if (input.kind == Kind::Control)
        return ControlWord(input.name) + SlotWord(input.index) + QStringLiteral(" ") + EventWord(game, input);
    const MenuBar& menus = game.form.menus;
    const MenuItem* item = input.kind == Kind::Menu ? menus.find(input.name, input.index) : nullptr;
    const Menu* menu = item == nullptr ? menus.findMenu(input.name) : nullptr;
    const std::string caption = item != nullptr   ? item->caption
                                : menu != nullptr ? menu->caption
                                                  : input.name;
    return QStringLiteral("メニュー「%1」").arg(QString::fromStdString(caption));
}

} // namespace

QString ReplayFileFilter() {
    return QStringLiteral("リプレイ (*%1)").arg(QLatin1String(kReplayExtension));
}

bool IsReplayFile(const std::string& path) {
    return QString::fromStdString(path).endsWith(QLatin1String(kReplayExtension), Qt::CaseInsensitive);
}

replay::ReadOutcome ReadReplayFile(const std::string& path) {
    const FileBytes file = ReadSmallFile(path, kLargestReplayFile);
    if (file.status == FileBytes::Status::Missing) return {std::nullopt, "the file does not exist"};
    if (file.status != FileBytes::Status::Ok) return {std::nullopt, "the file cannot be read"};
    if (file.truncated) return {std::nullopt, "the file is too large to be a record"};
    return replay::ReadRecord(file.bytes);
}

// The platform the replay shows its pauses on: as many times shorter as the replay runs faster,
// so that the animation keeps pace with the clock.
class ReplayView::PacedPlatform final : public Platform {
  public:
    PacedPlatform(Platform& shown, ReplayView& view) : shown_(shown), view_(view) {}

    // An input's action pauses while it runs: the input is marked before its animation plays.
    void pause(int ms) override {
        view_.showInputs();
        shown_.pause(ms / view_.speedFactor());
    }
    void repaint() override { shown_.repaint(); }
    void playSound(int number) override { shown_.playSound(number); }
    bool progress(int done, int total) override { return shown_.progress(done, total); }
    LoadedPicture loadPicture(const std::string& path) override { return shown_.loadPicture(path); }
    DisplayPicture loadDisplayPicture(const std::string& path, int maxWidth, int maxHeight) override {
        return shown_.loadDisplayPicture(path, maxWidth, maxHeight);
    }

  private:
    Platform& shown_;
    ReplayView& view_;
};

ReplayView::ReplayView(QMainWindow& window, QWidget* client, replay::BattleRecord record, Platform& shown,
                       const std::filesystem::path& icons)
    : QWidget(client), record_(std::move(record)), paced_(std::make_unique<PacedPlatform>(shown, *this)) {
    setFixedSize(client->size());
    setAutoFillBackground(true);
    // The speed box exists before the first pause asks for the factor.
    bar_ = new QToolBar(QStringLiteral("リプレイ"), &window);
    bar_->setMovable(false);
    bar_->addWidget(new QLabel(QStringLiteral("リプレイ再生 "), bar_));
    speed_ = new QComboBox(bar_);
    for (const Speed& speed : kSpeeds) speed_->addItem(QString::fromUtf8(speed.caption));
    bar_->addWidget(speed_);
    pause_ = new QPushButton(QStringLiteral("一時停止"), bar_);
    stop_ = new QPushButton(QStringLiteral("停止"), bar_);
    status_ = new QLabel(bar_);
    // A fixed width: the window keeps its size whatever the bar says.
    status_->setFixedWidth(kStatusWidth);
    for (QWidget* part : std::initializer_list<QWidget*>{pause_, stop_, status_}) bar_->addWidget(part);
    window.addToolBar(Qt::BottomToolBarArea, bar_);
    connect(pause_, &QPushButton::clicked, this, &ReplayView::togglePause);
    connect(stop_, &QPushButton::clicked, this, &ReplayView::stopRequested);

    player_ = std::make_unique<replay::RecordPlayer>(record_, *paced_, true);
    view_ = new FormView(
        this, player_->game(), icons, [](const std::function<void()>&) {}, noRoute_);
    mark_ = new QFrame(this);
    mark_->setStyleSheet(QStringLiteral("border: 3px solid #ffb000; background: transparent;"));
    mark_->setAttribute(Qt::WA_TransparentForMouseEvents);
    mark_->hide();
    markTimer_.setSingleShot(true);
    connect(&markTimer_, &QTimer::timeout, mark_, &QWidget::hide);
    clock_.setSingleShot(true);
    connect(&clock_, &QTimer::timeout, this, &ReplayView::step);
    show();
    raise();
    sync();
    scheduleNextStep();
}

ReplayView::~ReplayView() {
    delete bar_;
}

void ReplayView::sync() {
    view_->sync();
}

int ReplayView::speedFactor() const {
    const int chosen = speed_->currentIndex();
    return chosen >= 0 ? kSpeeds[static_cast<std::size_t>(chosen)].factor : 1;
}

void ReplayView::scheduleNextStep() {
    clock_.start(std::max(1, game().form.ATB.intervalMs / speedFactor()));
}

void ReplayView::step() {
    // A pause inside the step runs the event loop; the clock waits for the step to end.
    if (stepping_) return;
    stepping_ = true;
    const bool going = player_->step();
    stepping_ = false;
    showInputs();
    sync();
    if (!going) {
        finish();
        return;
    }
    if (!paused_) scheduleNextStep();
}

void ReplayView::togglePause() {
    if (outcome_) return;
    paused_ = !paused_;
    pause_->setText(paused_ ? QStringLiteral("再開") : QStringLiteral("一時停止"));
    if (paused_)
        clock_.stop();
    else if (!stepping_)
        scheduleNextStep();
}

void ReplayView::showInputs() {
    const auto inputs = player_->lastInputs();
    const auto delivered = static_cast<std::size_t>(inputs.data() - record_.inputs.data()) + inputs.size();
    if (inputs.empty() || delivered <= markedUpTo_) return;
    // Inputs of one tick come together (a command's key and the target's Enter): the bar names the last ones.
    QStringList words;
    const replay::RecordedInput* marked = nullptr;
    const std::size_t first = std::max(markedUpTo_, delivered - inputs.size());
    for (std::size_t i = first; i < delivered; ++i) {
        const replay::RecordedInput& input = record_.inputs[i];
        if (delivered - i <= kInputsNamed) words << InputWords(game(), input);
        if (input.kind == replay::RecordedInput::Kind::Control) marked = &input;
    }
    markedUpTo_ = delivered;
    status_->setText(QStringLiteral("操作：") + words.join(QStringLiteral(" → ")));
    // A control the input hid (the command list once the command is taken) is still marked where it was.
    QWidget* on = marked != nullptr ? view_->widget({marked->name, marked->index}) : nullptr;
    if (on == nullptr) {
        mark_->hide();
        return;
    }
    mark_->setGeometry(QRect(on->mapTo(this, QPoint(0, 0)), on->size()).adjusted(-3, -3, 3, 3));
    mark_->show();
    mark_->raise();
    markTimer_.start(kMarkMs / speedFactor());
}

void ReplayView::finish() {
    outcome_ = player_->outcome();
    pause_->setEnabled(false);
    status_->setText(outcome_->matches ? QStringLiteral("再生終了：記録どおりの結末です")
                                       : QStringLiteral("再生終了：記録と違う結末です（%1 拍目：%2）")
                                             .arg(outcome_->firstDifferingTick)
                                             .arg(QString::fromStdString(outcome_->difference)));
}

} // namespace vk2
