// The form on the screen: one widget per control, made by walking the form, placed at the
// control's rect inside its container's widget, synced from the model by one function per kind,
// and every event of a widget handed to the core with the control's identity.
#pragma once

#include <QObject>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <vector>

#include "form/control_walk.h"
#include "screen/pictures.h"
#include "window/control_events.h"
#include "window/input_route.h"

class QKeyEvent;
class QLabel;
class QWidget;

namespace vk2 {

class FrameWidget;
class ResultBanner;

struct Game;

class FormView : public QObject {
  public:
    // Runs one core handler for a widget event, then shows what it changed.
    using Handle = std::function<void(const std::function<void()>&)>;

    // The controls' widgets are made inside `client`, the window's client area, which stands for
    // the window's own surface (MainForm). Status icons come from the strip `icons`. Each handler
    // that `handle` runs gives the player's input to the rules through `route`.
    FormView(QWidget* client, Game& game, const std::filesystem::path& icons, Handle handle,
             InputRoute& route);

    // Brings every widget, and the client area's colour, up to date with the model.
    void sync();
    // The widget of a control, nullptr for none.
    QWidget* widget(const ControlId& id) const;
    // The control whose widget `widget` is or lies in (kMainForm for the window's own surface).
    ControlId controlAt(QWidget* widget) const;
    // Files dropped at `position` of the client area go to the control that takes drops there.
    void drop(QPoint position, const std::string& path);
    // A key typed while `widget`, the widget of control `id` (kMainForm for the window itself), has
    // the focus; returns whether the key was taken.
    bool typeKey(const ControlId& id, QWidget* widget, QKeyEvent* key);
    // After a menu closes: the keys go back to the control the rules gave them to, when the focus
    // was lost on the way or a fighter has its turn.
    void restoreKeyboard();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Entry {
        ControlId id;
        QPointer<QWidget> widget;
        // What a list showed when it was last synced: a folder of thousands of files is not
        // compared entry by entry with its widget at every mouse move.
        std::vector<ListEntry> shownEntries{};
        int shownSelected = -2;
        QString shownLead{};
    };

    void build();
    void forward(const ControlId& id, ControlEvent event, EventArgs args = {});
    void listen(const ControlId& id, QWidget* widget);
    bool forwardMouse(const ControlId& id, QWidget* widget, QEvent* event);
    void syncFrame(const ControlId& id, FrameWidget& shown, const Frame& frame);
    void syncControls();
    // The window's own helps over the form: the hints in the empty frames, the tooltips of grey
    // marks and of the acting fighter's message box, the banner at a battle's end.
    void syncHelps();
    // Gives the focus to the control the rules chose, when they chose anew; returns whether it moved.
    bool applyFocus();

    QWidget* client_;
    Game& game_;
    Handle handle_;
    InputRoute& route_;
    PictureShelf pictures_;
    std::vector<Entry> entries_; // in the order of ForEachControl
    Focus shownFocus_{};
    int shownPhase_;
    bool fighterEntered_ = false;
    ResultBanner* banner_ = nullptr;
    QLabel* noPictures_ = nullptr; // over a file list without a picture to show
    bool syncing_ = false;
};

} // namespace vk2
