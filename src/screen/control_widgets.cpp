/*
 * Shows the form's controls in Qt widgets and keeps them matching the model. LabelWidget and
 * FrameWidget paint their controls themselves with the colour helpers and the sunken-edge painter.
 * They keep a copy of what they last showed and repaint only when display brings something
 * different. Place and the Sync functions bring a stock Qt widget to the model's state, touching
 * each property only when it differs, so repeated syncs cost little. The list, combo, scroll bar
 * and slider syncs block the widget's signals while they run, so their changes are not reported as
 * the player's input.
 */
#include "screen/control_widgets.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace vk2 {
namespace {

// The sunken edge of a picture box and of a label with a border: dark above and left, light below
// and right, as the player knows it from every other window.
const QColor kShadow(160, 160, 160);
const QColor kDarkShadow(105, 105, 105);
const QColor kHighlight(255, 255, 255);
const QColor kPanelLine(160, 160, 160);
constexpr int kTextLineHeight = 15;
const QColor kHintColour(96, 96, 96);

// QString::fromStdString reads the bytes as UTF-8.
QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// Line ends of the rules' texts are CR LF; Qt's text boxes break lines at LF alone.
QString TextLines(const std::string& text) {
    QString lines = Text(text);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return lines;
}

// Draws from (0,0), so `area` must be the widget's own rect. For a 100x20 rect (r=99, b=19) the
// shadow runs along row 0 and column 0, the darker line along row 1 and column 1 to 98 and 18, and
// the highlight along row 19 and column 99, drawn last over the corners.
void DrawSunkenEdge(QPainter& painter, const QRect& area) {
    const int r = area.right();
    const int b = area.bottom();
    painter.setPen(kShadow);
    painter.drawLine(0, 0, r, 0);
    painter.drawLine(0, 0, 0, b);
    painter.setPen(kDarkShadow);
    painter.drawLine(1, 1, r - 1, 1);
    painter.drawLine(1, 1, 1, b - 1);
    painter.setPen(kHighlight);
    painter.drawLine(0, b, r, b);
    painter.drawLine(r, 0, r, b);
}

// Only sets the palette when either colour differs, so a sync that changes nothing leaves the
// palette as it is.
void SetColours(QWidget& widget, QPalette::ColorRole back, Colour backColour, QPalette::ColorRole text,
                Colour textColour) {
    QPalette palette = widget.palette();
    if (palette.color(back) == ToQColor(backColour) && palette.color(text) == ToQColor(textColour)) return;
    palette.setColor(back, ToQColor(backColour));
    palette.setColor(text, ToQColor(textColour));
    widget.setPalette(palette);
}

} // namespace

// The colour comes out opaque; only its red, green and blue parts are used.
QColor ToQColor(Colour colour) {
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

// Compares only the fields the paint uses; label_ is copied either way so it is always current,
// but a repaint is asked for only on a difference.
void LabelWidget::display(const Label& label) {
    const bool same = label.caption == label_.caption && label.foreColour == label_.foreColour &&
                      label.backColour == label_.backColour && label.fontPoints == label_.fontPoints &&
                      label.transparent == label_.transparent;
    label_ = label;
    if (!same) update();
}

// A see-through label fills no background. A fontPoints of zero or less keeps the widget's own
// font size.
void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!label_.transparent) painter.fillRect(rect(), ToQColor(label_.backColour));
    if (label_.caption.empty()) return;
    QFont shown = font();
    if (label_.fontPoints > 0) shown.setPointSize(label_.fontPoints);
    painter.setFont(shown);
    painter.setPen(ToQColor(label_.foreColour));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, TextLines(label_.caption));
}

// Pictures are compared by cacheKey, so an image with the same shared data counts as unchanged
// without comparing pixels.
void FrameWidget::display(const Frame& frame, const QImage& picture, bool faceHidden) {
    const QString caption = Text(frame.caption);
    const bool same = frame.style == style_ && frame.borderStyle == borderStyle_ &&
                      frame.borderColour == borderColour_ && frame.backColour == backColour_ &&
                      caption == caption_ && picture.cacheKey() == picture_.cacheKey() &&
                      faceHidden == faceHidden_;
    style_ = frame.style;
    borderStyle_ = frame.borderStyle;
    borderColour_ = frame.borderColour;
    backColour_ = frame.backColour;
    caption_ = caption;
    picture_ = picture;
    faceHidden_ = faceHidden;
    if (!same) update();
}

void FrameWidget::setHint(const QString& hint) {
    if (hint == hint_) return;
    hint_ = hint;
    update();
}

// The hint is drawn after the face, centred over it.
void FrameWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintFace(painter);
    if (hint_.isEmpty()) return;
    painter.setPen(kHintColour);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, hint_);
}

// Image stretches its picture over the whole rect. A hidden BorderedLabel face draws nothing, so
// it blinks away. Panel starts its outline half a caption height down and masks a box over it for
// the title: with a font 14 pixels high the outline's top is at y=7 and the title box is at x=6,
// 14 high, the text's width plus 4 wide.
void FrameWidget::paintFace(QPainter& painter) {
    switch (style_) {
    case FrameStyle::Image:
        if (!picture_.isNull()) painter.drawImage(rect(), picture_);
        return;
    case FrameStyle::BorderedLabel:
        if (!faceHidden_) painter.fillRect(rect(), ToQColor(borderColour_));
        if (borderStyle_ == 1) DrawSunkenEdge(painter, rect());
        return;
    case FrameStyle::PictureBox:
        painter.fillRect(rect(), ToQColor(backColour_));
        if (!picture_.isNull()) painter.drawImage(rect(), picture_);
        if (borderStyle_ == 1) DrawSunkenEdge(painter, rect());
        return;
    case FrameStyle::Panel: {
        painter.fillRect(rect(), ToQColor(backColour_));
        const int captionHeight = caption_.isEmpty() ? 0 : fontMetrics().height();
        if (borderStyle_ == 1) {
            painter.setPen(kPanelLine);
            painter.drawRect(rect().adjusted(0, captionHeight / 2, -1, -1));
        }
        if (caption_.isEmpty()) return;
        const QRect title(6, 0, fontMetrics().horizontalAdvance(caption_) + 4, captionHeight);
        painter.fillRect(title, ToQColor(backColour_));
        painter.setPen(Qt::black);
        painter.drawText(title, Qt::AlignCenter, caption_);
        return;
    }
    }
}

// Each setter runs only on a difference. isVisibleTo(parent) reads the widget's own shown state,
// so a hidden parent does not cause setVisible again on every call.
void Place(QWidget& widget, const Rect& rect, bool visible, bool enabled) {
    const QRect geometry(rect.left, rect.top, rect.width, rect.height);
    if (widget.geometry() != geometry) widget.setGeometry(geometry);
    if (widget.isEnabled() != enabled) widget.setEnabled(enabled);
    if (widget.isVisibleTo(widget.parentWidget()) != visible) widget.setVisible(visible);
}

// Trims or pads the rows to the entry count plus the lead row, then rewrites only texts that
// differ. With a lead row and 3 entries there are 4 rows, entry i in row i+1, and a selection of 2
// makes row 3 current.
void SyncList(QListWidget& widget, const ListBox& list, const QString& leadRow) {
    const QSignalBlocker quiet(widget);
    const int lead = leadRow.isEmpty() ? 0 : 1;
    const int rows = list.count() + lead;
    while (widget.count() > rows) delete widget.takeItem(widget.count() - 1);
    while (widget.count() < rows) widget.addItem(QString());
    // Row 0 exists here, since rows is at least 1 when lead is 1.
    if (lead == 1 && widget.item(0)->text() != leadRow) widget.item(0)->setText(leadRow);
    for (int i = 0; i < list.count(); ++i) {
        const QString text = Text(list.entries[static_cast<std::size_t>(i)].text);
        if (widget.item(i + lead)->text() != text) widget.item(i + lead)->setText(text);
    }
    // No selected entry gives -1; clearSelection also drops any highlighted row.
    const int current = list.selectedEntry() != nullptr ? list.selected + lead : -1;
    if (widget.currentRow() != current) widget.setCurrentRow(current);
    if (current < 0) widget.clearSelection();
}

// The same pattern as SyncList, without a lead row.
void SyncCombo(QComboBox& widget, const ComboBox& combo) {
    const QSignalBlocker quiet(widget);
    while (widget.count() > combo.count()) widget.removeItem(widget.count() - 1);
    while (widget.count() < combo.count()) widget.addItem(QString());
    for (int i = 0; i < combo.count(); ++i) {
        const QString text = Text(combo.entries[static_cast<std::size_t>(i)].text);
        if (widget.itemText(i) != text) widget.setItemText(i, text);
    }
    if (widget.placeholderText() != Text(combo.text)) widget.setPlaceholderText(Text(combo.text));
    // The placeholder of a box with entries invites a choice; greyed, the box would look disabled.
    QPalette palette = widget.palette();
    const QColor placeholder = combo.count() > 0
                                   ? palette.color(QPalette::Text)
                                   : QApplication::palette(&widget).color(QPalette::PlaceholderText);
    if (palette.color(QPalette::PlaceholderText) != placeholder) {
        palette.setColor(QPalette::PlaceholderText, placeholder);
        widget.setPalette(palette);
    }
    // An index of -1 leaves the box with nothing chosen, so the placeholder text shows.
    const int current = combo.selectedEntry() != nullptr ? combo.selected : -1;
    if (widget.currentIndex() != current) widget.setCurrentIndex(current);
}

// Anything that is not a QTextEdit is taken to be a QLineEdit, so the widget must be one of the
// two.
void SyncText(QWidget& widget, const TextBox& box) {
    if (auto* lines = qobject_cast<QTextEdit*>(&widget)) {
        SetColours(*lines, QPalette::Base, box.backColour, QPalette::Text, box.foreColour);
        const QString text = TextLines(box.text);
        const QString shown = lines->toPlainText();
        // Unchanged text returns early, keeping the box's scroll position and formatting.
        if (shown == text) return;
        // Lines added at the end are what the player reads next: the box follows them.
        const bool appended = !shown.isEmpty() && text.startsWith(shown);
        lines->setPlainText(text);
        // The CJK font's own line spacing is half again its size; the boxes were laid out for
        // lines of 15 pixels.
        QTextCursor all(lines->document());
        // setPlainText builds new blocks without the fixed height, so it is merged into every
        // block after each replace.
        all.select(QTextCursor::Document);
        QTextBlockFormat spacing;
        spacing.setLineHeight(kTextLineHeight, QTextBlockFormat::FixedHeight);
        all.mergeBlockFormat(spacing);
        if (appended) lines->moveCursor(QTextCursor::End);
        return;
    }
    auto& line = static_cast<QLineEdit&>(widget);
    SetColours(line, QPalette::Base, box.backColour, QPalette::Text, box.foreColour);
    const Qt::Alignment alignment = (box.alignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    if (line.alignment() != alignment) line.setAlignment(alignment);
    if (line.text() != Text(box.text)) line.setText(Text(box.text));
}

void SyncButton(QPushButton& widget, const Button& button) {
    if (widget.text() != Text(button.caption)) widget.setText(Text(button.caption));
}

// A bar at least as wide as it is high lies horizontally, so a 17x200 bar is vertical. The range
// is set before the value, so the value is not clamped to the old range.
void SyncScrollBar(QScrollBar& widget, const ScrollBar& bar) {
    const QSignalBlocker quiet(widget);
    widget.setOrientation(bar.rect.width >= bar.rect.height ? Qt::Horizontal : Qt::Vertical);
    widget.setRange(0, bar.max);
    widget.setPageStep(bar.largeChange);
    widget.setValue(bar.value);
}

// The range is set before the value for the same reason; blocked signals keep setValue from being
// reported as a change.
void SyncSlider(QSlider& widget, const Slider& slider) {
    const QSignalBlocker quiet(widget);
    widget.setRange(slider.min, slider.max);
    widget.setValue(slider.value);
}

} // namespace vk2
