#pragma once
// The program's windows: each window class derives from toolkit::Window, builds its controls
// from its layout data in its constructor and exists at most once. Windows are reached by
// class through the registry:
//
//   toolkit::show<InfoBox>();            // the open one raised, or a new one built and shown
//   if (auto* w = toolkit::find<Window1>()) ...   // the open one or null
//   win.Close();                         // asks Event_CancelClose, then destroys the window
//
// Closing clears the registry at once and destroys the window with deleteLater, so a handler
// may close its own window and then show the next. A close from the window manager behaves
// as Close(). Modal windows (WindowSpec::modal) are application-modal and shown with show(),
// never a nested event loop.
//
// Return and Enter push the window's visible, enabled default button when the focused control
// lets the key through; Escape pushes its cancel button.
//
// Inside a window class, write toolkit::show<W>() in full: a bare show<W>() names QWidget::show.
// Make windows through the registry; a window made otherwise (a test's window on the stack) is
// never deleted by its closing.
#include "graphics/picture.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/layout.h"

#include <QHash>
#include <QString>
#include <QWidget>
#include <typeindex>
#include <vector>

namespace toolkit {

class Window;
namespace registry {
void add(std::type_index type, Window* w);
} // namespace registry

class Window : public QWidget {
public:
    explicit Window(const QString& className);
    ~Window() override;

    const QString& className() const { return className_; }

    // Applies the window properties, then makes the controls of `rows` in order: each is
    // made, named, nested, placed, styled and given its start state, then its events are
    // bound. Call once, from the constructor of the window class.
    void build(const WindowSpec& spec, const std::vector<Row>& rows);

    // Controls by name (and member index for a set member); null when there is none or it is
    // not of kind T.
    Control* findControl(const QString& name, int index = kNoIndex) const;
    template <class T>
    T* control(const QString& name, int index = kNoIndex) const {
        return dynamic_cast<T*>(findControl(name, index));
    }
    // Like control<T>, but a missing control is a programming error: the program stops with
    // the window's class and the control's name.
    template <class T>
    T& get(const QString& name, int index = kNoIndex) const {
        T* c = control<T>(name, index);
        if (!c) missingControl(name, index);
        return *c;
    }
    // Every control in creation order.
    const std::vector<Control*>& controls() const { return controls_; }

    Picture backdrop() const { return backdrop_; }
    void setBackdrop(const Picture& p);
    QColor backgroundColor() const { return background_; }

    // The window's own Close: runs Event_CancelClose(false), and unless it refuses, the window
    // is hidden, leaves the registry and is deleted later. Returns whether it closed.
    bool Close();
    // The same for a quit of the whole program (Event_CancelClose(true)).
    bool closeForQuit();

    // Runs the Open events: each control's Open in creation order, then Event_Open. The
    // registry calls it once for a new window, before it is shown.
    void open();

    // Places the window when it is first shown, by its placement: centred over the window in
    // front, or centred on the free area of that window's screen (the part that panels leave).
    // The window in front is the active window, or else the program's window that was active
    // last: one just closed to show this one lends its screen. With neither, the window
    // centres on the primary screen.
    void placeCentred();
    // Moves the window, frame and all, to the middle of `area` (centredIn).
    void centreIn(const QRect& area);

protected:
    // The window's opening handler, run after its controls have been built.
    virtual void Event_Open() {}
    // A close request; return true to keep the window open.
    virtual bool Event_CancelClose(bool appQuitting) {
        Q_UNUSED(appQuitting);
        return false;
    }

    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent*) override;
    void showEvent(QShowEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    [[noreturn]] void missingControl(const QString& name, int index) const;
    bool closeRequest(bool appQuitting);
    void bindEvents(Control& c, const Row& row);
    QWidget* hostFor(const Row& row) const;

    QString className_;
    std::vector<Control*> controls_;
    QHash<QString, std::vector<Control*>> byName_;
    Picture backdrop_;
    QColor background_;
    friend void registry::add(std::type_index, Window*);
    bool managed_ = false;  // made by the registry: closing deletes it
    bool closing_ = false;
    bool quitting_ = false;
    bool placed_ = false;
    Placement placement_ = Placement::OverFrontWindow;
};

// ---- The single-instance registry ----
namespace registry {
Window* find(std::type_index type);
void add(std::type_index type, Window* w);
void remove(Window* w);
Window* findByClassName(const QString& className);
} // namespace registry

template <class W>
W* find() {
    return static_cast<W*>(registry::find(std::type_index(typeid(W))));
}

// The open instance, or a new one: built (its constructor), registered, then opened.
template <class W>
W& instance() {
    if (W* w = find<W>()) return *w;
    W* w = new W();
    registry::add(std::type_index(typeid(W)), w);
    w->open();
    return *w;
}

// Where a window whose frame is `outer` stands centred in `area`: its top-left corner, the
// room left over split evenly on both sides (an odd pixel goes to the right or the bottom).
QPoint centredIn(const QRect& area, const QSize& outer);

// instance(), then shown, raised and activated (centred when first shown).
void showWindow(Window& w);
template <class W>
W& show() {
    W& w = instance<W>();
    showWindow(w);
    return w;
}

} // namespace toolkit
