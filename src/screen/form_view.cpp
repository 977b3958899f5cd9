#include "screen/form_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <type_traits>

#include "battle/targeting.h"
#include "game/game.h"
#include "game/panel.h"
#include "game/turn.h"
#include "screen/control_widgets.h"
#include "screen/result_banner.h"
#include "window/player_helps.h"

namespace vk2 {
namespace {

// The folder list's first row climbs to the folder above (the list itself holds subfolders only).
const QString kParentFolderRow = QStringLiteral("▲ 上のフォルダへ");

// The window's words for a new player.
const QString kEmptyFrameHint = QStringLiteral("クリックして入場");
const QString kModeTip = QStringLiteral("クリックで手動／オートを切り替え");
const QString kGreyMarkTip = QStringLiteral("このターゲットには使えません（右クリック／0でコマンド選択へ）");
const QString kMessageTip = QStringLiteral("マウスを乗せるとコマンド選択に戻ります");
const QString kBackgroundTip =
    QStringLiteral("画像を選ぶと背景になります（パネルの外へマウスを動かすと閉じます）");
const QString kNoPictures = QStringLiteral("このフォルダには画像がありません");

// The controls whose click aims the command at a slot's fighter.
bool IsTargetClick(std::string_view name) {
    return name == "View" || name == "ViewUnder" || name == "Cursor" || name == "CursorTail";
}

// The marks drawn over a picture let the mouse through to it: pointing at a mark hovers the picture
// below, and a click on it is the same target click.
bool LetsMouseThrough(std::string_view name) {
    return name == "Cursor" || name == "StPic";
}

QString LeadRow(const Game& game, const ControlId& id) {
    return id.name == "Dir1" && game.form.browserFolder != "/" ? kParentFolderRow : QString();
}

// Text boxes line up the status sheets' columns with blanks: a fixed-pitch CJK font, whose
// half-width letters are half its full-width ones.
QFont TextBoxFont(const QFont& controls) {
    QFont font = controls;
    font.setFamilies({QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("IPAGothic")});
    return font;
}

// The widget that shows a control of each kind.
QWidget* MakeWidget(const ListBox&, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setUniformItemSizes(true);
    return list;
}
QWidget* MakeWidget(const ComboBox&, QWidget* parent) {
    return new QComboBox(parent);
}
QWidget* MakeWidget(const TextBox& box, QWidget* parent) {
    if (!box.multiLine) {
        auto* line = new QLineEdit(parent);
        line->setReadOnly(true);
        // A right click on the field means "back to the command", never a copy menu.
        line->setContextMenuPolicy(Qt::NoContextMenu);
        line->setFrame(false);
        // Out of the Tab chain, so that a box never opens with its whole text selected.
        line->setFocusPolicy(Qt::ClickFocus);
        line->setFont(TextBoxFont(parent->font()));
        return line;
    }
    auto* lines = new QTextEdit(parent);
    lines->setContextMenuPolicy(Qt::NoContextMenu);
    lines->setFont(TextBoxFont(parent->font()));
    lines->setReadOnly(true);
    lines->setAcceptRichText(false);
    lines->setFrameShape(QFrame::NoFrame);
    lines->document()->setDocumentMargin(1);
    // The rules scroll their boxes themselves (a status sheet slides in its frame; a message box
    // follows its newest line): a scroll bar would only narrow the lines.
    lines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lines->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return lines;
}
QWidget* MakeWidget(const Label&, QWidget* parent) {
    return new LabelWidget(parent);
}
QWidget* MakeWidget(const Frame&, QWidget* parent) {
    return new FrameWidget(parent);
}
QWidget* MakeWidget(const Button&, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setAutoDefault(false);
    return button;
}
QWidget* MakeWidget(const ScrollBar&, QWidget* parent) {
    return new QScrollBar(parent);
}
QWidget* MakeWidget(const Slider&, QWidget* parent) {
    return new QSlider(Qt::Horizontal, parent);
}

// The widget that receives the mouse: a list's or a text box's viewport.
QWidget* MouseTarget(QWidget* widget) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) return area->viewport();
    return widget;
}

} // namespace

FormView::FormView(QWidget* client, Game& game, const std::filesystem::path& icons, Handle handle,
                   InputRoute& route)
    : QObject(client), client_(client), game_(game), handle_(std::move(handle)), route_(route),
      pictures_(game.platform, icons), shownPhase_(game.phase) {
    build();
    banner_ = new ResultBanner(client_, [this] { handle_([this] { route_.menu(game_, "mnuSainyu", -1); }); });
    for (SlotIndex s = 0; s < kBattleSlots; ++s) widget({"Mode", s})->setToolTip(kModeTip);
    auto* files = static_cast<QListWidget*>(widget({"File1"}));
    noPictures_ = new QLabel(kNoPictures, files->viewport());
    noPictures_->setAlignment(Qt::AlignCenter);
    noPictures_->setWordWrap(true);
    noPictures_->setAttribute(Qt::WA_TransparentForMouseEvents);
    sync();
}

void FormView::build() {
    listen(kMainForm, client_);
    ForEachControl(game_.form, [this](const ControlPlace& place, auto& control) {
        using Kind = std::remove_cvref_t<decltype(control)>;
        if constexpr (std::is_same_v<Kind, Timer>) {
            entries_.push_back({place.id, nullptr});
        } else {
            QWidget* parent = place.container == kMainForm ? client_ : widget(place.container);
            QWidget* made = MakeWidget(control, parent != nullptr ? parent : client_);
            entries_.push_back({place.id, made});
            listen(place.id, made);
        }
    });
}

void FormView::listen(const ControlId& id, QWidget* widget) {
    if (LetsMouseThrough(id.name)) widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    const bool tracks = TakesEvent(id.name, ControlEvent::MouseMove);
    for (QWidget* target : {widget, MouseTarget(widget)}) {
        target->installEventFilter(this);
        target->setMouseTracking(tracks);
    }
    if (auto* button = qobject_cast<QPushButton*>(widget))
        connect(button, &QPushButton::clicked, this, [this, id] { forward(id, ControlEvent::Click); });
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        connect(combo, &QComboBox::activated, this,
                [this, id](int index) { forward(id, ControlEvent::Change, {index}); });
    if (auto* slider = qobject_cast<QAbstractSlider*>(widget))
        connect(slider, &QAbstractSlider::valueChanged, this, [this, id](int value) {
            if (!syncing_) forward(id, ControlEvent::Change, {value});
        });
    // Focus is given by the rules and by the player's clicks; a picture box takes it for its keys.
    if (dynamic_cast<FrameWidget*>(widget) != nullptr) widget->setFocusPolicy(Qt::ClickFocus);
}

QWidget* FormView::widget(const ControlId& id) const {
    for (const Entry& entry : entries_)
        if (entry.id == id) return entry.widget;
    return nullptr;
}

ControlId FormView::controlAt(QWidget* widget) const {
    for (QWidget* w = widget; w != nullptr && w != client_; w = w->parentWidget())
        for (const Entry& entry : entries_)
            if (entry.widget == w) return entry.id;
    return kMainForm;
}

void FormView::forward(const ControlId& id, ControlEvent event, EventArgs args) {
    handle_([this, id, event, args] { route_.control(game_, id, event, args); });
}

void FormView::drop(QPoint position, const std::string& path) {
    ControlId id = controlAt(client_->childAt(position));
    while (id != kMainForm && !TakesEvent(id.name, ControlEvent::Drop)) {
        const std::optional<ControlPlace> place = FindPlace(game_.form, id);
        id = place ? place->container : kMainForm;
    }
    forward(id, ControlEvent::Drop, {0, path});
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
    auto* target = qobject_cast<QWidget*>(watched);
    if (target == nullptr) return false;
    // A list's or text box's viewport speaks for its control.
    QWidget* owner = target->parentWidget() != nullptr &&
                             qobject_cast<QAbstractScrollArea*>(target->parentWidget()) != nullptr &&
                             MouseTarget(target->parentWidget()) == target
                         ? target->parentWidget()
                         : target;
    const ControlId id = owner == client_ ? kMainForm : controlAt(owner);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // The banner of a battle's end goes at the next click anywhere else.
        banner_->hide();
        return forwardMouse(id, owner, event);
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return forwardMouse(id, owner, event);
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return typeKey(id, owner, static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

bool FormView::forwardMouse(const ControlId& id, QWidget* widget, QEvent* event) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    auto* list = qobject_cast<QListWidget*>(widget);
    if (event->type() == QEvent::MouseMove) {
        if (TakesEvent(id.name, ControlEvent::MouseMove)) forward(id, ControlEvent::MouseMove);
        return false;
    }
    if (mouse->button() == Qt::RightButton) {
        if (event->type() != QEvent::MouseButtonPress) return false;
        bool wentBack = false;
        handle_([this, &wentBack] { wentBack = RightClickOnField(game_, route_); });
        if (wentBack) restoreKeyboard();
        return wentBack;
    }
    if (mouse->button() != Qt::LeftButton) return false;
    if (list != nullptr) {
        // A list is the rules' own: a click chooses the entry under the mouse, and the list shows
        // what the handler left selected.
        const int row = list->indexAt(mouse->position().toPoint()).row();
        const int lead = LeadRow(game_, id).isEmpty() ? 0 : 1;
        if (event->type() == QEvent::MouseButtonPress) {
            list->setFocus(Qt::MouseFocusReason);
            if (row >= 0)
                forward(id, ControlEvent::Change, {row == 0 && lead == 1 ? kParentFolderEntry : row - lead});
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            if (row >= lead) forward(id, ControlEvent::DoubleClick);
        } else {
            forward(id, ControlEvent::MouseUp);
        }
        return true;
    }
    if (event->type() != QEvent::MouseButtonRelease || qobject_cast<QAbstractButton*>(widget) != nullptr ||
        qobject_cast<QComboBox*>(widget) != nullptr || qobject_cast<QAbstractSlider*>(widget) != nullptr)
        return false;
    if (!widget->rect().contains(widget->mapFromGlobal(mouse->globalPosition().toPoint()))) return false;
    if (TakesEvent(id.name, ControlEvent::Click)) forward(id, ControlEvent::Click);
    if (TakesEvent(id.name, ControlEvent::MouseUp)) forward(id, ControlEvent::MouseUp);
    // A click on a grey mark does nothing by the rules: the player is told why, and the way back.
    // The tip comes once the click has gone through, which would otherwise take it away again.
    if (IsTargetClick(id.name) && IsBattleSlot(id.index) && ChoosingTarget(game_) &&
        CursorState(game_, id.index) == kMarkGrey)
        QTimer::singleShot(0, widget, [at = mouse->globalPosition().toPoint(), widget] {
            QToolTip::showText(at, kGreyMarkTip, widget);
        });
    return false;
}

bool FormView::typeKey(const ControlId& id, QWidget* widget, QKeyEvent* key) {
    // The menus' shortcuts come first, whatever control has the focus.
    if (key->type() == QEvent::ShortcutOverride) {
        key->ignore();
        return true;
    }
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
    if (key->type() == QEvent::KeyRelease) return true;
    if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) return true;
    if (auto* list = qobject_cast<QListWidget*>(widget);
        list != nullptr && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
        const int lead = LeadRow(game_, id).isEmpty() ? 0 : 1;
        const int row = list->currentRow() + (key->key() == Qt::Key_Up ? -1 : 1);
        if (row >= lead && row < list->count()) forward(id, ControlEvent::Change, {row - lead});
        return true;
    }
    int code = -1;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        code = '\r';
    else if (key->key() == Qt::Key_Escape)
        code = kEscapeCode;
    else if (!key->text().isEmpty())
        code = key->text().at(0).unicode();
    if (code < 0) {
        // Arrows and the like move a slider, a scroll bar or a drop-down list as usual.
        return qobject_cast<QAbstractSlider*>(widget) == nullptr &&
               qobject_cast<QComboBox*>(widget) == nullptr;
    }
    handle_([this, id, code] { WindowKey(game_, id, code, route_); });
    restoreKeyboard();
    return true;
}

void FormView::sync() {
    QPalette ground = client_->palette();
    const Colour back = game_.form.backColour;
    ground.setColor(QPalette::Window, QColor(RedOf(back), GreenOf(back), BlueOf(back)));
    client_->setPalette(ground);
    syncControls();
    syncHelps();
    // The control given the focus is shown now; a list that takes the focus marks an entry of its
    // own, which a second walk puts right again.
    if (applyFocus()) syncControls();
}

void FormView::syncControls() {
    syncing_ = true;
    Form& form = game_.form;
    std::size_t i = 0;
    ForEachControl(form, [&](const ControlPlace& place, auto& control) {
        using Kind = std::remove_cvref_t<decltype(control)>;
        Entry& entry = entries_[i++];
        QWidget* shown = entry.widget;
        if constexpr (!std::is_same_v<Kind, Timer>) {
            if (shown == nullptr) return;
            Place(*shown, control.rect, control.visible, control.enabled);
            if constexpr (std::is_same_v<Kind, ListBox>) {
                auto& list = static_cast<QListWidget&>(*shown);
                const QString lead = LeadRow(game_, place.id);
                const int row =
                    control.selectedEntry() != nullptr ? control.selected + (lead.isEmpty() ? 0 : 1) : -1;
                // Qt moves a list's current row itself when the list takes the focus.
                if (entry.shownSelected == control.selected && entry.shownLead == lead &&
                    list.currentRow() == row && entry.shownEntries == control.entries)
                    return;
                SyncList(list, control, lead);
                entry.shownEntries = control.entries;
                entry.shownSelected = control.selected;
                entry.shownLead = lead;
            } else if constexpr (std::is_same_v<Kind, ComboBox>) {
                SyncCombo(static_cast<QComboBox&>(*shown), control);
            } else if constexpr (std::is_same_v<Kind, TextBox>) {
                SyncText(*shown, control);
            } else if constexpr (std::is_same_v<Kind, Label>) {
                static_cast<LabelWidget&>(*shown).display(control);
            } else if constexpr (std::is_same_v<Kind, Frame>) {
                syncFrame(place.id, static_cast<FrameWidget&>(*shown), control);
            } else if constexpr (std::is_same_v<Kind, Button>) {
                SyncButton(static_cast<QPushButton&>(*shown), control);
            } else if constexpr (std::is_same_v<Kind, ScrollBar>) {
                SyncScrollBar(static_cast<QScrollBar&>(*shown), control);
            } else if constexpr (std::is_same_v<Kind, Slider>) {
                SyncSlider(static_cast<QSlider&>(*shown), control);
            }
        }
    });
    if (form.dropDownDrives) {
        form.dropDownDrives = false;
        if (auto* drives = qobject_cast<QComboBox*>(widget({"Drive1"}))) drives->showPopup();
    }
    syncing_ = false;
}

void FormView::syncFrame(const ControlId& id, FrameWidget& shown, const Frame& frame) {
    QImage picture;
    const PictureSource& source = frame.source;
    if (!source.path.empty()) {
        // On a scaled desktop the picture is read at the pixels it covers there, not at its design size.
        const qreal ratio = shown.devicePixelRatioF();
        picture = pictures_.file(source.path,
                                 QSize(qRound(frame.rect.width * ratio), qRound(frame.rect.height * ratio)));
    } else if (source.image.width > 0) {
        picture = pictures_.drawn(source.image);
    } else if (frame.picture >= 0) {
        picture = pictures_.icon(frame.picture);
    }
    const ActionEffect& effect = game_.form.actionEffect;
    const bool blinkedAway =
        id.name == "ViewFrame" && id.index >= 0 && effect.transparent[static_cast<std::size_t>(id.index)];
    shown.display(frame, picture, blinkedAway);
}

void FormView::syncHelps() {
    const Form& form = game_.form;
    for (SlotIndex s = 0; s < kBattleSlots; ++s) fighterEntered_ = fighterEntered_ || HoldsFighter(game_, s);
    const bool choosing = ChoosingTarget(game_);
    for (SlotIndex s = 0; s < kBattleSlots; ++s) {
        const bool empty = !HoldsFighter(game_, s) && EnteringSlot(game_.phase) != s;
        static_cast<FrameWidget*>(widget({"ViewFrame", s}))
            ->setHint(!fighterEntered_ && empty ? kEmptyFrameHint : QString());
        const QString markTip = choosing && CursorState(game_, s) == kMarkGrey ? kGreyMarkTip : QString();
        for (std::string_view picture : {"View", "ViewUnder"}) widget({picture, s})->setToolTip(markTip);
        widget({"Message", s})
            ->setToolTip(choosing && ActingSlot(game_.phase) == s ? kMessageTip : QString());
    }
    widget({"Scouting"})->setToolTip(ChoosingBackground(game_) ? kBackgroundTip : QString());
    noPictures_->setGeometry(noPictures_->parentWidget()->rect());
    noPictures_->setVisible(form.File1.count() == 0);

    // A turn that begins hands the keys to its fighter even when the rules chose the same control
    // as last time (the focus may have gone elsewhere since).
    if (game_.phase != shownPhase_ && IsTurnPhase(game_.phase)) shownFocus_ = {};
    const bool battleOver = BattleRuns(shownPhase_) && game_.phase == kPhaseNoBattle;
    shownPhase_ = game_.phase;
    if (battleOver)
        banner_->announce(QString::fromStdString(OutcomeText(OutcomeOf(game_))));
    else if (EnteringSlot(game_.phase) >= 0 || BattleRuns(game_.phase) || form.ReadyGo.visible)
        banner_->hide();
}

bool FormView::applyFocus() {
    if (game_.form.focus == shownFocus_) return false;
    shownFocus_ = game_.form.focus;
    QWidget* focused = widget(KeyboardHome(game_));
    if (focused == nullptr || !focused->isVisible()) return false;
    focused->setFocus(Qt::OtherFocusReason);
    return true;
}

void FormView::restoreKeyboard() {
    QWidget* home = widget(KeyboardHome(game_));
    if (home == nullptr || !home->isVisible() || !home->isEnabled()) return;
    QWidget* focused = QApplication::focusWidget();
    const bool lost = focused == nullptr || !focused->isVisible() || !focused->isEnabled() ||
                      controlAt(focused) == ControlId{"LetsClose"};
    if (lost || IsTurnPhase(game_.phase)) home->setFocus(Qt::OtherFocusReason);
}

} // namespace vk2
