// The banner over the field when a battle is over: who won, with the survivors' names, and two
// buttons, もう一度 (every fighter enters again from its file, ready for the next battle) and 閉じる.
// It belongs to the window alone: no control the rules read shows it.
#pragma once

#include <QFrame>
#include <functional>

class QLabel;

namespace vk2 {

class ResultBanner : public QFrame {
  public:
    // `again` runs when もう一度 is pressed; the banner has closed by then.
    ResultBanner(QWidget* field, std::function<void()> again);

    // Shows `text` centred over the field, in front of every control.
    void announce(const QString& text);

  private:
    QLabel* text_;
    std::function<void()> again_;
};

} // namespace vk2
