#pragma once
// The controls every window of the program is drawn with. Each one carries its layout name
// and, in a control set, its member index; a window finds it by those (window.h). Each one
// has its own visible flag: a control nested in a host shows only while the host shows, and
// code that asks "is it visible" reads the own flag, `!isHidden()`, never isVisible().
//
// Events are plain hooks (ControlEvents) that the window builder binds to the window's
// handlers; code may also set them directly. Sizes are pixel sizes on the 72-dpi model
// (fonts::font), so "Helvetica 12" is 12 px high and its lines lie 12 px apart.
#include "graphics/drawing_context.h"
#include "graphics/picture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QColor>
#include <QComboBox>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QTabBar;

namespace toolkit {

inline constexpr int kNoIndex = -1;  // the member index of a control outside every set

enum class Align { Left, Centre, Right };

// The handlers a control may have. Which ones a kind raises is listed with the kind.
struct ControlEvents {
    std::function<void()> Action;      // press of a button or check box, timer tick, list change
    std::function<void()> Open;        // once, when the window opens (window.h)
    std::function<void()> TextChange;  // text field: after every change, by a key or by code
    std::function<void()> MouseEnter;  // the pointer moved onto the control (also while disabled)
    std::function<void()> MouseExit;   // the pointer left it (also while disabled)
    // Mouse button pressed at (x, y) in the control; true claims the press so that its release
    // arrives as MouseUp wherever the pointer then is.
    std::function<bool(int x, int y)> MouseDown;
    std::function<void(int x, int y)> MouseUp;
    // Text field: the key as a one-character text (control keys as characters 8 backspace,
    // 9 tab, 13 return, 27 escape, 28-31 left/right/up/down, 127 forward delete); true
    // swallows the key.
    std::function<bool(const QString& key)> KeyDown;
    // Drawing area: paint on a fresh drawing context bound to the paint event.
    std::function<void(DrawingContext& g)> Paint;
    // Sprite area: one frame of a running animation, before the frame is shown.
    std::function<void()> NextFrame;
};

// What every control has besides its widget: its name, member index and event hooks.
class Control {
public:
    virtual ~Control() = default;
    const QString& name() const { return name_; }
    int index() const { return index_; }
    ControlEvents events;

    // The widget of the control; null for a timer, which has no box.
    virtual QWidget* widget() = 0;
    void setIdentity(const QString& name, int index) { name_ = name; index_ = index; }

private:
    QString name_;
    int index_ = kNoIndex;
};

// The text style shared by the controls that show text: classic family name ("Helvetica",
// "Times", "System", ...), pixel size, bold, italic, underline.
struct TextStyle {
    QString family = QStringLiteral("System");
    double size = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QFont font() const;
};

// Shows "&&" as one "&", as the layouts store label texts and captions.
QString shownText(const QString& stored);

// Lets the pointer reach a widget wherever it is nested. The controls that draw (labels,
// shapes, areas) let the pointer through to what lies beneath them; but Qt looks for the
// pointer's receiver only inside widgets that take the pointer, so a control that takes it
// needs every host it is nested in to take it too. Such a host takes the pointer over its
// whole box; it has no handler of its own, and a press on it outside what it holds goes on to
// its window.
void reachPointer(QWidget& w);

// ---------------------------------------------------------------------------------------
// Text label: plain text on no background of its own and with no margins. Carriage return
// breaks a line; a wrapping label also breaks at blanks within its width; runs of blanks
// are kept; a tab shows one blank wide; lines lie one pixel size apart, the first baseline
// firstBaseline() below the top (2 px + 0.77 of the size). The underline runs under padded blanks too. Events: MouseEnter,
// MouseExit, MouseDown, MouseUp; a label without mouse handlers lets the mouse through to
// whatever lies beneath it. The window builder makes a label whose row binds a mouse event
// take the mouse, and so does a label that hosts a control that takes it (reachPointer()).
//
// A label shows its whole glyphs and underline even where its box is smaller than its text
// (the layouts give raised digits 5 by 9 boxes, whose first baseline lies 10 px down): what
// lies beyond the box is drawn by a margin widget of its own, stacked just above the label,
// shown and moved with it, and never taking the mouse. The text does not move, and the label
// itself takes presses only inside its box.
class TextLabel : public QWidget, public Control {
public:
    explicit TextLabel(QWidget* parent = nullptr);
    ~TextLabel() override;
    QWidget* widget() override { return this; }

    QString text() const { return text_; }  // as stored, "&&" included
    void setText(const QString& text);
    QColor textColor() const { return color_; }
    void setTextColor(const QColor& c);
    const TextStyle& textStyle() const { return style_; }
    void setTextStyle(const TextStyle& s);
    QString textFont() const { return style_.family; }
    void setTextFont(const QString& family);
    double textSize() const { return style_.size; }
    void setTextSize(double size);
    bool bold() const { return style_.bold; }
    void setBold(bool on);
    bool italic() const { return style_.italic; }
    void setItalic(bool on);
    bool underline() const { return style_.underline; }
    void setUnderline(bool on);
    Align alignment() const { return align_; }
    void setAlignment(Align a);
    bool wraps() const { return wraps_; }
    void setWraps(bool on);

    // The lines as drawn (after "&&" -> "&", line breaks and wrapping) and the baseline of
    // each, in label pixels: what the pupil sees, for tests and for placing overlays.
    struct ShownLine {
        QString text;
        double x;         // left end
        double baseline;  // y of the baseline
        double width;     // width counted for alignment and underline
    };
    std::vector<ShownLine> shownLines() const;
    int firstBaseline() const;

    // What the text inks, underline included, in label pixels (empty for no ink); the label
    // shows all of it, inside its box or beyond it.
    QRect inkRect() const;

    // Draws the label's text and underline in its colour through `p`, in label pixels, unclipped:
    // what the label and its margin paint, and what a picture of the label's own ink is drawn with.
    void paintText(QPainter& p) const;

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    class Margin;
    static QRectF underlineOf(const ShownLine& l, const QFontMetricsF& fm);
    void changed();      // the text or its look changed: repaint, and the margin follows
    void placeMargin();  // the margin widget takes the ink beyond the box, or goes
    QPointer<Margin> margin_;
    QString text_;
    QColor color_ = Qt::black;
    TextStyle style_;
    Align align_ = Align::Left;
    bool wraps_ = false;
    bool claimed_ = false;
};

// ---------------------------------------------------------------------------------------
// Drawing area. Every paint of the area, whatever brings it, is made one way: the area is
// erased (it has no ground of its own: what lies beneath shows through), then shows its
// backdrop picture at (0, 0), then runs its Paint handler on a fresh drawing context (black,
// default font), then shows its ink: what code drew on the area's own drawing context,
// context(), outside a paint event. That context keeps its font, size, style and colour
// between handlers; the sum generators measure on it. A drawing on the ink shows at once, by
// such a paint; so does a picture taken of the area (grab(), rendered()).
//
// Whether the ink survives a repaint is the window's choice (setKeepsInk). With the default,
// a repaint that the program asks for (Refresh(), or setting the backdrop outside a paint
// handler) clears the ink at once, so that what was drawn on it is gone; with
// setKeepsInk(true) the ink stays until clearInk(). Paints that Qt makes by itself (a drawing
// on the ink, an overlapping label changed, the window uncovered or shown again) always keep
// the ink, since the ink is the area's retained copy of what was drawn. Takes no keyboard
// focus. Events: Paint, MouseDown, MouseUp, MouseEnter, MouseExit.
class DrawingArea : public QWidget, public Control {
public:
    explicit DrawingArea(QWidget* parent = nullptr);
    ~DrawingArea() override;
    QWidget* widget() override { return this; }

    // Call once the size is known (the builder does): the ink and the context take it.
    void setAreaSize(int width, int height);

    DrawingContext& context();  // the area's own drawing context (draws into the ink)
    const QImage& ink() const;

    Picture backdrop() const { return backdrop_; }
    void setBackdrop(const Picture& picture);  // none: no backdrop

    void setKeepsInk(bool keep) { keepsInk_ = keep; }
    bool keepsInk() const { return keepsInk_; }
    void Refresh();   // asks for a repaint
    void clearInk();  // forgets the ink now, and paints the area again

    // Paints the area as it shows into an image (backdrop, paint handler, ink), for tests.
    QImage rendered();

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    class Ink;
    void paintOn(QPainter& p);
    std::unique_ptr<Ink> ink_;
    Picture backdrop_;
    bool keepsInk_ = false;
    bool painting_ = false;
    bool claimed_ = false;
};

// ---------------------------------------------------------------------------------------
// Rectangle shape: fill colour and a border of a given width and colour on all four sides.
// A host for nested controls. Events: MouseDown, MouseUp.
class RectangleShape : public QWidget, public Control {
public:
    explicit RectangleShape(QWidget* parent = nullptr);
    QWidget* widget() override { return this; }
    QColor fillColor() const { return fill_; }
    void setFillColor(const QColor& c);
    QColor borderColor() const { return border_; }
    void setBorderColor(const QColor& c);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int w);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QColor fill_ = Qt::white;
    QColor border_ = Qt::black;
    int borderWidth_ = 1;
    bool claimed_ = false;
};

// Line shape from (x1, y1) to (x2, y2) in the coordinates of the widget's parent.
class LineShape : public QWidget, public Control {
public:
    explicit LineShape(QWidget* parent = nullptr);
    QWidget* widget() override { return this; }
    void setLine(int x1, int y1, int x2, int y2);  // parent coordinates
    QLine line() const { return line_; }
    QColor lineColor() const { return color_; }
    void setLineColor(const QColor& c);
    int lineWidth() const { return width_; }
    void setLineWidth(int w);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void place();
    QLine line_;
    QColor color_ = Qt::black;
    int width_ = 1;
};

// ---------------------------------------------------------------------------------------
// Push button. The caption is stored as the layout gives it ("&&" shows "&"). autoDefault is
// off; a default button is pushed by Return or Enter, a cancel button by Escape, through the
// window (window.h), only while it is visible and enabled. Push() runs Action for an enabled
// button, hidden or not, and nothing for a disabled one. MouseEnter and MouseExit come also
// while the button is disabled. Events: Action, MouseEnter, MouseExit.
class PushButton : public QPushButton, public Control {
public:
    explicit PushButton(QWidget* parent = nullptr);
    QWidget* widget() override { return this; }
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    void Push();
    bool isCancel() const { return cancel_; }
    void setCancel(bool on) { cancel_ = on; }
    void setTextStyle(const TextStyle& s);

protected:
    bool event(QEvent* e) override;

private:
    QString caption_;
    bool cancel_ = false;
};

// Single-line text field with a border, black text on white. setTextLimit caps what typing
// or pasting can add. KeyDown filters typed keys (not keys with Ctrl/Alt/Meta, which are
// commands such as paste); a swallowed Tab does not move the focus and a swallowed Return
// pushes no default button. A field that drops pasted blanks takes a pasted text, by whatever
// way it comes (the paste keys, the field's context menu, the Edit menu, the middle button's
// selection, a drop), without the blanks around it (text_blanks) before the limit cuts it, so
// a number copied with a blank before it keeps all its digits; typed text and text set in
// code are taken as they are. Other fields paste as the platform does.
// TextChange runs after every change of the text, by the pupil or by code.
// Events: KeyDown, TextChange, Open.
class TextField : public QLineEdit, public Control {
public:
    explicit TextField(QWidget* parent = nullptr);
    QWidget* widget() override { return this; }
    void setTextLimit(int n) { setMaxLength(n > 0 ? n : 32767); }
    int textLimit() const { return maxLength(); }
    void setTextStyle(const TextStyle& s);
    void setTextColor(const QColor& c);

    // The text of a key event as KeyDown receives it: the key's whole text, or one control
    // character for an editing or moving key (backspace 8, tab 9, return 13, left 28, ...);
    // empty for a key that types nothing (a modifier alone, a function key).
    static QString keyText(const QKeyEvent& e);
    // Undo, redo, cut, copy, paste and select all by their platform keys.
    static bool isEditingCommand(const QKeyEvent& e);

    void setDropsPastedBlanks(bool on) { dropsPastedBlanks_ = on; }
    bool dropsPastedBlanks() const { return dropsPastedBlanks_; }

    // Pastes the text of the clipboard (or of the selection, where the platform has one) in
    // place of the selected text, without the blanks around it where the field drops them,
    // then cut to the limit; one step for Undo. Nothing in a read-only field.
    void pasteText(QClipboard::Mode mode = QClipboard::Clipboard);

protected:
    bool event(QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    // Closes the field's current step of Undo, as moving the cursor does.
    void closeUndoStep();

    bool dropsPastedBlanks_ = false;
};

// Check box without a caption of its own. Setting the value in code runs Action exactly when
// it changes the value; a click runs it once per change. Events: Action.
class CheckBox : public QCheckBox, public Control {
public:
    explicit CheckBox(QWidget* parent = nullptr);
    QWidget* widget() override { return this; }
    bool Value() const { return isChecked(); }
    void setValue(bool on) { setChecked(on); }
    void setTextStyle(const TextStyle& s);
};

// Drop-down list. Items from one text with a carriage return between items. Action runs when
// the selection changes (by the pupil or by code). Events: Action, Open.
class DropDownList : public QComboBox, public Control {
public:
    explicit DropDownList(QWidget* parent = nullptr);
    QWidget* widget() override { return this; }
    void setItems(const QString& itemsSeparatedByCR);
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int i) { setCurrentIndex(i); }
    void setTextStyle(const TextStyle& s);
};

// Picture box: shows its picture centred in its box, or nothing. picture() hands back the
// very object that was set.
class PictureBox : public QWidget, public Control {
public:
    explicit PictureBox(QWidget* parent = nullptr);
    QWidget* widget() override { return this; }
    Picture picture() const { return picture_; }
    void setPicture(const Picture& p);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Picture picture_;
};

// Timer: off, once or repeating, with a period in milliseconds; each tick runs Action.
// It lives as long as its window.
class Timer : public QTimer, public Control {
public:
    enum class Mode { Off, Single, Multiple };
    explicit Timer(QObject* parent = nullptr);
    QWidget* widget() override { return nullptr; }
    Mode mode() const { return mode_; }
    void setMode(Mode m);
    int period() const { return interval(); }
    void setPeriod(int ms);

private:
    Mode mode_ = Mode::Off;
};

// Tab panel: a row of tabs over a frame, one page per tab. A control placed on a page
// (nested in the panel with a tab number) shows only while its tab is selected. Pages cover
// the panel's whole box, so window coordinates map to a page by the panel's position alone.
// Events: Action when the selected tab changes.
class TabPanel : public QWidget, public Control {
public:
    explicit TabPanel(QWidget* parent = nullptr);
    QWidget* widget() override { return this; }
    void setTabs(const QString& captionsSeparatedByCR);
    int tabCount() const { return static_cast<int>(pages_.size()); }
    QWidget* page(int tab) const;
    int Value() const;  // the selected tab, 0 = first
    void setValue(int tab);
    void setTextStyle(const TextStyle& s);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void showPage(int tab);
    QTabBar* bar_ = nullptr;
    std::vector<QWidget*> pages_;
};

// ---------------------------------------------------------------------------------------
// Sprite area: an animation surface. Its sprites are pictures at positions, drawn over the
// backdrop in the order they were made (a later sprite lies above). While the area runs, every
// frame period it raises NextFrame, in which the handler moves sprites and changes their
// pictures, then shows the frame. Run() and Stop() start and end the animation; it stops too
// when its window closes. Events: NextFrame.
class SpriteArea : public QWidget, public Control {
public:
    class Sprite {
    public:
        Picture picture() const { return picture_; }  // the very object that was set
        void setPicture(const Picture& p);
        int x() const { return x_; }
        int y() const { return y_; }
        void moveTo(int x, int y);
        void Close();  // takes the sprite off its area; the object is gone afterwards

    private:
        friend class SpriteArea;
        Sprite(SpriteArea& area, const Picture& p, int x, int y) : area_(area), picture_(p), x_(x), y_(y) {}
        SpriteArea& area_;
        Picture picture_;
        int x_;
        int y_;
    };

    explicit SpriteArea(QWidget* parent = nullptr);
    ~SpriteArea() override;
    QWidget* widget() override { return this; }

    // A new sprite showing `picture` with its top-left corner at (x, y); the area owns it.
    Sprite* NewSprite(const Picture& picture, int x, int y);
    const std::vector<std::unique_ptr<Sprite>>& sprites() const { return sprites_; }
    void clearSprites();

    Picture backdrop() const { return backdrop_; }
    void setBackdrop(const Picture& p);

    int framePeriod() const { return frames_.interval(); }  // milliseconds
    void setFramePeriod(int ms) { frames_.setInterval(ms); }
    void Run();
    void Stop();
    bool isRunning() const { return frames_.isActive(); }

    QImage rendered() const;  // the area as it shows, for tests

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void paintOn(QPainter& p) const;
    std::vector<std::unique_ptr<Sprite>> sprites_;
    Picture backdrop_;
    QTimer frames_;
};

} // namespace toolkit
