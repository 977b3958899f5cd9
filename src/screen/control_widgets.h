// The widget of each kind of control, and one function per kind that makes the widget show the
// control as the model has it now. The kinds Qt draws differently from the rules' controls (labels
// with their own font and see-through face, frames in their four styles) are drawn here.
#pragma once

#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QWidget>

#include "form/controls.h"
#include "form/form.h"

class QPainter;

namespace vk2 {

QColor ToQColor(Colour colour);

// A label: its caption in its colours and size, on its back colour unless it is see-through.
class LabelWidget : public QWidget {
  public:
    using QWidget::QWidget;
    void display(const Label& label);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Label label_;
};

// A frame in one of its styles: a titled panel, a picture box, a stretched image or a bordered
// label whose face is its border colour.
class FrameWidget : public QWidget {
  public:
    using QWidget::QWidget;
    // `picture` is what the frame shows (its picture file, its drawn image or its icon); a face
    // that blinks by see-through shows nothing while `faceHidden`.
    void display(const Frame& frame, const QImage& picture, bool faceHidden);
    // A word for the player drawn in the middle of the frame (the window's own, not the rules'
    // caption); empty for none.
    void setHint(const QString& hint);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void paintFace(QPainter& painter);

    FrameStyle style_ = FrameStyle::Panel;
    int borderStyle_ = 1;
    Colour borderColour_ = kBlack;
    Colour backColour_ = kButtonFace;
    QString caption_;
    QImage picture_;
    bool faceHidden_ = false;
    QString hint_;
};

// Places a widget at its control's rect (relative to its container) and shows or hides it.
void Place(QWidget& widget, const Rect& rect, bool visible, bool enabled);

// A list; `leadRow`, when not empty, is shown above the entries (the folder list's way up).
void SyncList(QListWidget& widget, const ListBox& list, const QString& leadRow = {});
void SyncCombo(QComboBox& widget, const ComboBox& combo);
// A text box: a QTextEdit for a multi-line box, a QLineEdit otherwise.
void SyncText(QWidget& widget, const TextBox& box);
void SyncButton(QPushButton& widget, const Button& button);
void SyncScrollBar(QScrollBar& widget, const ScrollBar& bar);
void SyncSlider(QSlider& widget, const Slider& slider);

} // namespace vk2
