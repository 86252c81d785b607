#include "ui/toolkit/controls.h"

#include "graphics/fonts.h"
#include "graphics/text_blanks.h"
#include "graphics/text_layout.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QEnterEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>
#include <algorithm>
#include <cmath>

namespace toolkit {

QFont TextStyle::font() const { return fonts::font(family, size, bold, italic, underline); }

QString shownText(const QString& stored) {
    QString t = stored;
    t.replace(QLatin1String("&&"), QLatin1String("&"));
    return t;
}

void reachPointer(QWidget& w) {
    // A widget transparent for the mouse hides its whole subtree from the pointer.
    for (QWidget* p = &w; p && !p->isWindow(); p = p->parentWidget())
        p->setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

namespace {

// Qt reads a single "&" in a caption as a mnemonic; the program's captions mean the sign.
QString qtCaption(const QString& stored) {
    QString t = shownText(stored);
    t.replace(QLatin1String("&"), QLatin1String("&&"));
    return t;
}

// Enter and leave reach a control also while it is disabled (QWidget::event lets them
// through); a control reports them in both states.
bool deliverEnterExit(QEvent* e, const ControlEvents& ev) {
    if (e->type() == QEvent::Enter) {
        if (ev.MouseEnter) ev.MouseEnter();
        return true;
    }
    if (e->type() == QEvent::Leave) {
        if (ev.MouseExit) ev.MouseExit();
        return true;
    }
    return false;
}

// Press and release: a MouseDown that returns true claims the press; Qt's implicit grab then
// brings the release to the same control wherever the pointer is.
void deliverPress(QMouseEvent* e, const ControlEvents& ev, bool& claimed) {
    claimed = false;
    if (e->button() == Qt::LeftButton && ev.MouseDown) {
        const QPoint p = e->position().toPoint();
        claimed = ev.MouseDown(p.x(), p.y());
    }
    if (claimed) e->accept();
    else e->ignore();
}

void deliverRelease(QMouseEvent* e, const ControlEvents& ev, bool& claimed) {
    if (!claimed) {
        e->ignore();
        return;
    }
    claimed = false;
    e->accept();
    if (ev.MouseUp) {
        const QPoint p = e->position().toPoint();
        ev.MouseUp(p.x(), p.y());
    }
}

void applyTextColor(QWidget* w, QPalette::ColorRole role, const QColor& c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Active, role, c);
    pal.setColor(QPalette::Inactive, role, c);
    w->setPalette(pal);
}

// A disabled field keeps its text readable: the text in its own colour on a light grey ground
// (black on it is about 15 : 1), where the style's default greys the text out (about 1.6 : 1).
const QColor kDisabledFieldGround(234, 234, 234);

void keepDisabledTextReadable(QWidget* w, const QColor& text) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Disabled, QPalette::Text, text);
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, text);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, text);
    pal.setColor(QPalette::Disabled, QPalette::Base, kDisabledFieldGround);
    w->setPalette(pal);
}

} // namespace

// ---- TextLabel ----

// The part of a label's text beyond its box: a widget stacked just above the label (or, for a
// label nested in a host text too small for its ink, just above that host text, which has no
// ground of its own either) that paints the label's text where the label itself cannot.
class TextLabel::Margin : public QWidget {
public:
    explicit Margin(TextLabel& label) : QWidget(label.parentWidget()), label_(label) {
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(label.objectName() + QStringLiteral("~margin"));
    }

    // The host texts between the label and this widget's parent: the margin follows their
    // moving and showing too.
    void follow(std::vector<QPointer<QWidget>> hosts) {
        for (const auto& w : hosts_)
            if (w) w->removeEventFilter(this);
        hosts_ = std::move(hosts);
        for (const auto& w : hosts_)
            if (w) w->installEventFilter(this);
    }

    // What the label shows by itself (its box, cut by its hosts' boxes), in margin pixels.
    QRect shownByLabel() const {
        QWidget* host = parentWidget();
        QRect r(label_.mapTo(host, QPoint(0, 0)), label_.size());
        for (const auto& w : hosts_)
            if (w) r &= QRect(w->mapTo(host, QPoint(0, 0)), w->size());
        return r.translated(-pos());
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ShowToParent:
        case QEvent::HideToParent: label_.placeMargin(); break;
        default: break;
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QRegion outside(rect());
        outside -= shownByLabel();
        p.setClipRegion(outside);
        p.translate(label_.mapTo(parentWidget(), QPoint(0, 0)) - pos());
        label_.paintText(p);
    }

private:
    TextLabel& label_;
    std::vector<QPointer<QWidget>> hosts_;
};

TextLabel::TextLabel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setFocusPolicy(Qt::NoFocus);
}

TextLabel::~TextLabel() { delete margin_.data(); }

void TextLabel::changed() {
    update();
    // The margin is placed while the label shows: a hidden label, or one in a window being
    // built or not yet open, places it when it shows, measuring its text once and not at
    // every setting.
    if (isVisible()) placeMargin();
}

void TextLabel::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    changed();
}
void TextLabel::setTextColor(const QColor& c) {
    color_ = c;
    update();
    if (margin_) margin_->update();
}
void TextLabel::setTextStyle(const TextStyle& s) {
    style_ = s;
    changed();
}
void TextLabel::setTextFont(const QString& family) {
    style_.family = family;
    changed();
}
void TextLabel::setTextSize(double size) {
    style_.size = size;
    changed();
}
void TextLabel::setBold(bool on) {
    style_.bold = on;
    changed();
}
void TextLabel::setItalic(bool on) {
    style_.italic = on;
    changed();
}
void TextLabel::setUnderline(bool on) {
    style_.underline = on;
    changed();
}
void TextLabel::setAlignment(Align a) {
    align_ = a;
    changed();
}
void TextLabel::setWraps(bool on) {
    wraps_ = on;
    changed();
}

// A shown line's underline: the line's counted width, at least a pixel below the baseline and
// at least a pixel thick.
QRectF TextLabel::underlineOf(const ShownLine& l, const QFontMetricsF& fm) {
    const double y = l.baseline + std::max(1.0, std::round(fm.underlinePos()));
    return QRectF(l.x, y, l.width, std::max(1.0, std::round(fm.lineWidth())));
}

QRect TextLabel::inkRect() const {
    if (text_.isEmpty()) return {};
    TextStyle plain = style_;
    plain.underline = false;
    const QFont f = plain.font();
    const QFontMetricsF fm(f);
    QRectF ink;
    for (const ShownLine& l : shownLines()) {
        if (!l.text.trimmed().isEmpty()) ink |= text_layout::inkBounds(l.text, f).translated(l.x, l.baseline);
        if (style_.underline && l.width > 0) ink |= underlineOf(l, fm);
    }
    // A pixel's room around the measured glyphs for their hinting and smoothing.
    return ink.isEmpty() ? QRect() : ink.toAlignedRect().adjusted(-1, -1, 1, 1);
}

void TextLabel::placeMargin() {
    QWidget* host = parentWidget();
    const QRect ink = host ? inkRect() : QRect();
    if (ink.isEmpty() || rect().contains(ink)) {
        if (margin_) margin_->hide();
        return;
    }
    // Up through host texts while the ink leaves them (an overlay nested in its host text at
    // the foot of the host's box): the margin lies where the whole ink can show.
    std::vector<QPointer<QWidget>> hosts;
    QWidget* below = this;
    QRect inkIn = ink.translated(pos());
    bool shows = !isHidden();
    while (dynamic_cast<TextLabel*>(host) && host->parentWidget() && !host->rect().contains(inkIn)) {
        hosts.emplace_back(host);
        shows = shows && !host->isHidden();
        inkIn.translate(host->pos());
        below = host;
        host = host->parentWidget();
    }
    if (!margin_) margin_ = new Margin(*this);
    if (margin_->parentWidget() != host) margin_->setParent(host);
    margin_->follow(std::move(hosts));
    // Just above the label (or its outermost host text): under the control that follows.
    const QObjectList& siblings = host->children();
    QWidget* next = nullptr;
    for (qsizetype i = siblings.indexOf(below) + 1; i < siblings.size() && !next; ++i) {
        auto* w = qobject_cast<QWidget*>(siblings[i]);
        if (w && w != margin_ && !w->isWindow()) next = w;
    }
    if (next) margin_->stackUnder(next);
    else margin_->raise();
    margin_->setGeometry(inkIn.united(QRect(mapTo(host, QPoint(0, 0)), size())));
    margin_->setVisible(shows);
    margin_->update();
}

int TextLabel::firstBaseline() const {
    // A line is one pixel size high, 0.77 of it above the baseline and the rest below, as the
    // classic Helvetica divides its em; the text starts 2 px below the label's top edge, as the
    // layouts expect (a label beside a check box of the same top lines up with it). The URW
    // faces' own ascent, with room for accents, would push text off the bottom of the boxes.
    return 2 + static_cast<int>(std::lround(fonts::lineHeight(style_.font()) * 0.77));
}

std::vector<TextLabel::ShownLine> TextLabel::shownLines() const {
    TextStyle plain = style_;
    plain.underline = false;
    const QFont f = plain.font();
    const int lh = fonts::lineHeight(f);
    const double wrapWidth = wraps_ ? width() : 0;

    // Paragraphs one by one, so that blanks left at the end of a line where it wrapped can
    // be told from blanks that the text puts at the end of its line (padding that counts).
    QString t = shownText(text_);
    t.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    std::vector<ShownLine> out;
    const QStringList paras = t.split(QLatin1Char('\r'));
    for (const QString& para : paras) {
        const QStringList ls = text_layout::lines(para, f, wrapWidth);
        for (int i = 0; i < ls.size(); ++i) {
            ShownLine l;
            l.text = ls[i];
            QString counted = ls[i];
            if (i + 1 < ls.size()) {  // wrapped here: the blanks at the break do not count
                while (counted.endsWith(QLatin1Char(' '))) counted.chop(1);
            }
            l.width = text_layout::width(counted, f);
            switch (align_) {
            case Align::Left: l.x = 0; break;
            case Align::Centre: l.x = std::floor((width() - l.width) / 2.0); break;
            case Align::Right: l.x = std::floor(width() - l.width); break;
            }
            l.baseline = firstBaseline() + static_cast<double>(out.size()) * lh;
            out.push_back(l);
        }
    }
    return out;
}

void TextLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintText(p);
}

void TextLabel::paintText(QPainter& p) const {
    if (text_.isEmpty()) return;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(color_);
    TextStyle plain = style_;
    plain.underline = false;
    const QFont f = plain.font();
    const QFontMetricsF fm(f);
    for (const ShownLine& l : shownLines()) {
        text_layout::draw(p, l.text, f, l.x, l.baseline, 0);
        // Drawn by hand so that padded blanks are underlined as well.
        if (style_.underline && l.width > 0) p.fillRect(underlineOf(l, fm), color_);
    }
}

bool TextLabel::event(QEvent* e) {
    if (deliverEnterExit(e, events)) return true;
    switch (e->type()) {
    // The margin goes where the label goes, shows while its own flag is on, and stays just
    // above it in the stacking order.
    case QEvent::HideToParent:
        if (margin_) margin_->hide();
        return QWidget::event(e);
    case QEvent::ParentChange: {
        if (margin_ && !parentWidget()) delete margin_.data();
        const bool handled = QWidget::event(e);
        if (isVisible()) placeMargin();
        else if (margin_) margin_->hide();  // placed again where the label shows
        return handled;
    }
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ZOrderChange:
    case QEvent::ShowToParent:
    case QEvent::Show: {
        const bool handled = QWidget::event(e);
        if (isVisible()) placeMargin();
        return handled;
    }
    default: return QWidget::event(e);
    }
}
void TextLabel::mousePressEvent(QMouseEvent* e) { deliverPress(e, events, claimed_); }
void TextLabel::mouseReleaseEvent(QMouseEvent* e) { deliverRelease(e, events, claimed_); }

// ---- DrawingArea ----

// The area's own drawing context: an ink canvas that shows every change on the area.
class DrawingArea::Ink : public InkCanvas {
public:
    Ink(DrawingArea& area, int w, int h) : InkCanvas(w, h), area_(area) {}

protected:
    void changed() override {
        InkCanvas::changed();
        area_.update();
    }

private:
    DrawingArea& area_;
};

DrawingArea::DrawingArea(QWidget* parent) : QWidget(parent), ink_(std::make_unique<Ink>(*this, 1, 1)) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

DrawingArea::~DrawingArea() = default;

void DrawingArea::setAreaSize(int width, int height) {
    resize(width, height);
    auto fresh = std::make_unique<Ink>(*this, width, height);
    // The drawing state lasts: a new size keeps the font, size, style and colour.
    fresh->TextFont = ink_->TextFont;
    fresh->TextSize = ink_->TextSize;
    fresh->Bold = ink_->Bold;
    fresh->Italic = ink_->Italic;
    fresh->Underline = ink_->Underline;
    fresh->ForeColor = ink_->ForeColor;
    fresh->PenWidth = ink_->PenWidth;
    fresh->PenHeight = ink_->PenHeight;
    ink_ = std::move(fresh);
}

DrawingContext& DrawingArea::context() { return *ink_; }
const QImage& DrawingArea::ink() const { return ink_->ink(); }

void DrawingArea::setBackdrop(const Picture& picture) {
    const bool changed = picture != backdrop_;
    backdrop_ = picture;
    // Inside a paint handler the area is being painted already; elsewhere setting the
    // backdrop repaints the area as Refresh does.
    if (painting_) return;
    if (changed || !keepsInk_) Refresh();
}

void DrawingArea::Refresh() {
    if (!keepsInk_) ink_->clearInk();
    update();
}

void DrawingArea::clearInk() {
    ink_->clearInk();
    update();
}

void DrawingArea::paintOn(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    if (backdrop_ && !backdrop_->isNull()) p.drawImage(0, 0, *backdrop_);
    if (events.Paint) {
        DrawingContext g(width(), height());
        g.setPainter(&p);
        painting_ = true;
        events.Paint(g);
        painting_ = false;
    }
    if (ink_->hasInk()) p.drawImage(0, 0, ink_->ink());
}

void DrawingArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintOn(p);
}

QImage DrawingArea::rendered() {
    QImage img(std::max(width(), 1), std::max(height(), 1), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    paintOn(p);
    p.end();
    return img;
}

bool DrawingArea::event(QEvent* e) {
    if (deliverEnterExit(e, events)) return true;
    return QWidget::event(e);
}
void DrawingArea::mousePressEvent(QMouseEvent* e) { deliverPress(e, events, claimed_); }
void DrawingArea::mouseReleaseEvent(QMouseEvent* e) { deliverRelease(e, events, claimed_); }

// ---- RectangleShape ----

RectangleShape::RectangleShape(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
}
void RectangleShape::setFillColor(const QColor& c) {
    fill_ = c;
    update();
}
void RectangleShape::setBorderColor(const QColor& c) {
    border_ = c;
    update();
}
void RectangleShape::setBorderWidth(int w) {
    borderWidth_ = std::max(0, w);
    update();
}
void RectangleShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    if (borderWidth_ > 0) p.fillRect(r, border_);
    p.fillRect(r.adjusted(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_), fill_);
}
void RectangleShape::mousePressEvent(QMouseEvent* e) { deliverPress(e, events, claimed_); }
void RectangleShape::mouseReleaseEvent(QMouseEvent* e) { deliverRelease(e, events, claimed_); }

// ---- LineShape ----

LineShape::LineShape(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
}
void LineShape::setLine(int x1, int y1, int x2, int y2) {
    line_ = QLine(x1, y1, x2, y2);
    place();
}
void LineShape::setLineColor(const QColor& c) {
    color_ = c;
    update();
}
void LineShape::setLineWidth(int w) {
    width_ = std::max(1, w);
    place();
}
void LineShape::place() {
    const int l = std::min(line_.x1(), line_.x2());
    const int t = std::min(line_.y1(), line_.y2());
    const int r = std::max(line_.x1(), line_.x2());
    const int b = std::max(line_.y1(), line_.y2());
    setGeometry(l, t, r - l + width_, b - t + width_);
    update();
}
void LineShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QPoint o = pos();
    if (line_.y1() == line_.y2() || line_.x1() == line_.x2()) {
        p.fillRect(rect(), color_);  // straight: exactly its pixels
        return;
    }
    QPen pen(color_);
    pen.setWidth(width_);
    p.setPen(pen);
    p.drawLine(line_.translated(-o));
}

// ---- PushButton ----

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (events.Action) events.Action();
    });
}

void PushButton::setCaption(const QString& caption) {
    caption_ = caption;
    setText(qtCaption(caption));
}

void PushButton::Push() {
    if (isEnabled()) click();  // click() runs while hidden too
}

void PushButton::setTextStyle(const TextStyle& s) { setFont(s.font()); }

bool PushButton::event(QEvent* e) {
    if (e->type() == QEvent::Enter && events.MouseEnter) events.MouseEnter();
    if (e->type() == QEvent::Leave && events.MouseExit) events.MouseExit();
    return QPushButton::event(e);
}

// ---- TextField ----

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
    setFrame(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    applyTextColor(this, QPalette::Base, Qt::white);
    applyTextColor(this, QPalette::Text, Qt::black);
    keepDisabledTextReadable(this, Qt::black);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (events.TextChange) events.TextChange();
    });
}

void TextField::setTextStyle(const TextStyle& s) { setFont(s.font()); }
void TextField::setTextColor(const QColor& c) {
    applyTextColor(this, QPalette::Text, c);
    keepDisabledTextReadable(this, c);
}

QString TextField::keyText(const QKeyEvent& e) {
    switch (e.key()) {
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QString(QChar(9));
    case Qt::Key_Return:
    case Qt::Key_Enter: return QString(QChar(13));
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    case Qt::Key_Delete: return QString(QChar(127));
    case Qt::Key_Home: return QString(QChar(1));
    case Qt::Key_End: return QString(QChar(4));
    case Qt::Key_PageUp: return QString(QChar(11));
    case Qt::Key_PageDown: return QString(QChar(12));
    default: break;
    }
    // The whole text the key would type: a key that types two characters is judged on both.
    return e.text();
}

bool TextField::isEditingCommand(const QKeyEvent& e) {
    // The editing shortcuts act on the field as commands; nothing they do is typing.
    for (const auto command : {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut, QKeySequence::Copy,
                               QKeySequence::Paste, QKeySequence::SelectAll})
        if (e.matches(command)) return true;
    return false;
}

void TextField::closeUndoStep() {
    if (hasSelectedText() || text().isEmpty()) return;
    const int at = cursorPosition();
    setCursorPosition(at > 0 ? at - 1 : at + 1);
    setCursorPosition(at);
}

void TextField::pasteText(QClipboard::Mode mode) {
    if (isReadOnly()) return;
    if (!dropsPastedBlanks_ && mode == QClipboard::Clipboard) {
        paste();
        return;
    }
    const QString clip = QGuiApplication::clipboard()->text(mode);
    const QString pasted = dropsPastedBlanks_ ? text_blanks::withoutBlanksAround(clip) : clip;
    if (pasted.isEmpty() && !hasSelectedText()) return;
    closeUndoStep();
    insert(pasted);  // cut to the limit here, after the blanks are gone
    closeUndoStep();
}

void TextField::contextMenuEvent(QContextMenuEvent* e) {
    if (!dropsPastedBlanks_) {
        QLineEdit::contextMenuEvent(e);
        return;
    }
    QMenu* menu = createStandardContextMenu();
    if (!menu) return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste is the action tied to QLineEdit::paste (by name or by member, as the
    // Qt version has it): it pastes through pasteText instead.
    for (QAction* action : menu->actions())
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste())) ||
            disconnect(action, &QAction::triggered, this, &QLineEdit::paste))
            connect(action, &QAction::triggered, this, [this] { pasteText(); });
    menu->popup(e->globalPos());
}

void TextField::mouseReleaseEvent(QMouseEvent* e) {
    // The middle button pastes the selection, on the platforms that have one.
    if (dropsPastedBlanks_ && e->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteText(QClipboard::Selection);
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void TextField::dropEvent(QDropEvent* e) {
    if (!dropsPastedBlanks_ || !e->mimeData()->hasText()) {
        QLineEdit::dropEvent(e);
        return;
    }
    QMimeData dropped;
    dropped.setText(text_blanks::withoutBlanksAround(e->mimeData()->text()));
    QDropEvent drop(e->position(), e->possibleActions(), &dropped, e->buttons(), e->modifiers(), e->type());
    drop.setDropAction(e->dropAction());
    QLineEdit::dropEvent(&drop);
    e->setDropAction(drop.dropAction());
    e->setAccepted(drop.isAccepted());
}

bool TextField::event(QEvent* e) {
    // The paste keys paste through pasteText, which drops the blanks around the text.
    if (dropsPastedBlanks_ && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->matches(QKeySequence::Paste)) {
        pasteText();
        e->accept();
        return true;
    }
    // Filtered here rather than in keyPressEvent, so that the filter sees every key before the
    // field does. Every key that would put text into the field goes through the filter, with
    // or without modifiers; only the editing shortcuts and the focus keys pass it by: Tab and
    // Shift+Tab go on to the window's focus chain.
    if (e->type() == QEvent::KeyPress && events.KeyDown) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool focusKey = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
        if (!focusKey && !isEditingCommand(*k)) {
            const QString key = keyText(*k);
            if (!key.isEmpty() && events.KeyDown(key)) {
                k->accept();
                return true;
            }
        }
    }
    return QLineEdit::event(e);
}

// ---- CheckBox ----

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {
    connect(this, &QCheckBox::toggled, this, [this] {
        if (events.Action) events.Action();
    });
}
void CheckBox::setTextStyle(const TextStyle& s) { setFont(s.font()); }

// ---- DropDownList ----

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
    keepDisabledTextReadable(this, Qt::black);
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (events.Action) events.Action();
    });
}
void DropDownList::setItems(const QString& items) {
    const QSignalBlocker quiet(this);
    clear();
    if (!items.isEmpty()) addItems(items.split(QLatin1Char('\r')));
}
void DropDownList::setTextStyle(const TextStyle& s) { setFont(s.font()); }

// ---- PictureBox ----

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
}
void PictureBox::setPicture(const Picture& p) {
    picture_ = p;
    update();
}
void PictureBox::paintEvent(QPaintEvent*) {
    if (!picture_ || picture_->isNull()) return;
    QPainter p(this);
    const QImage& img = *picture_;
    p.drawImage((width() - img.width()) / 2, (height() - img.height()) / 2, img);
}

// ---- Timer ----

Timer::Timer(QObject* parent) : QTimer(parent) {
    connect(this, &QTimer::timeout, this, [this] {
        if (mode_ == Mode::Single) mode_ = Mode::Off;
        if (events.Action) events.Action();
    });
}
void Timer::setMode(Mode m) {
    mode_ = m;
    stop();
    if (m == Mode::Off) return;
    setSingleShot(m == Mode::Single);
    start();
}
void Timer::setPeriod(int ms) {
    setInterval(ms);
    if (mode_ != Mode::Off) start();
}

// ---- TabPanel ----

TabPanel::TabPanel(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)) {
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    connect(bar_, &QTabBar::currentChanged, this, [this](int tab) {
        showPage(tab);
        if (events.Action) events.Action();
    });
}

void TabPanel::setTabs(const QString& captions) {
    const QSignalBlocker quiet(bar_);
    while (bar_->count() > 0) bar_->removeTab(0);
    for (QWidget* p : pages_) delete p;
    pages_.clear();
    for (const QString& c : captions.split(QLatin1Char('\r'))) {
        bar_->addTab(qtCaption(c));
        auto* page = new QWidget(this);
        page->setGeometry(rect());
        pages_.push_back(page);
    }
    bar_->raise();
    showPage(bar_->currentIndex());
}

QWidget* TabPanel::page(int tab) const {
    return tab >= 0 && tab < tabCount() ? pages_[static_cast<std::size_t>(tab)] : nullptr;
}
int TabPanel::Value() const { return bar_->currentIndex(); }
void TabPanel::setValue(int tab) { bar_->setCurrentIndex(tab); }
void TabPanel::setTextStyle(const TextStyle& s) {
    bar_->setFont(s.font());
    resizeEvent(nullptr);
}

void TabPanel::showPage(int tab) {
    for (int i = 0; i < tabCount(); ++i) pages_[static_cast<std::size_t>(i)]->setVisible(i == tab);
}

void TabPanel::resizeEvent(QResizeEvent*) {
    const QSize hint = bar_->sizeHint();
    bar_->setGeometry((width() - hint.width()) / 2, 0, std::min(hint.width(), width()), hint.height());
    for (QWidget* p : pages_) p->setGeometry(rect());
}

void TabPanel::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionTabWidgetFrame opt;
    opt.initFrom(this);
    const int top = bar_->sizeHint().height() / 2;
    opt.rect = rect().adjusted(0, top, 0, 0);
    opt.shape = QTabBar::RoundedNorth;
    opt.tabBarSize = bar_->sizeHint();
    opt.tabBarRect = bar_->geometry();
    p.drawPrimitive(QStyle::PE_FrameTabWidget, opt);
}

// ---- SpriteArea ----

void SpriteArea::Sprite::setPicture(const Picture& p) {
    picture_ = p;
    area_.update();
}

void SpriteArea::Sprite::moveTo(int x, int y) {
    x_ = x;
    y_ = y;
    area_.update();
}

void SpriteArea::Sprite::Close() {
    SpriteArea& area = area_;
    auto& list = area.sprites_;
    const auto it = std::find_if(list.begin(), list.end(), [this](const auto& s) { return s.get() == this; });
    if (it != list.end()) list.erase(it);  // deletes this sprite
    area.update();
}

SpriteArea::SpriteArea(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    frames_.setInterval(1000 / 60);
    connect(&frames_, &QTimer::timeout, this, [this] {
        if (events.NextFrame) events.NextFrame();
        update();
    });
}

SpriteArea::~SpriteArea() = default;

SpriteArea::Sprite* SpriteArea::NewSprite(const Picture& picture, int x, int y) {
    sprites_.push_back(std::unique_ptr<Sprite>(new Sprite(*this, picture, x, y)));
    update();
    return sprites_.back().get();
}

void SpriteArea::clearSprites() {
    sprites_.clear();
    update();
}

void SpriteArea::setBackdrop(const Picture& p) {
    backdrop_ = p;
    update();
}

void SpriteArea::Run() { frames_.start(); }
void SpriteArea::Stop() { frames_.stop(); }

void SpriteArea::paintOn(QPainter& p) const {
    if (backdrop_ && !backdrop_->isNull()) p.drawImage(0, 0, *backdrop_);
    for (const auto& s : sprites_)
        if (s->picture_ && !s->picture_->isNull()) p.drawImage(s->x_, s->y_, *s->picture_);
}

void SpriteArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintOn(p);
}

QImage SpriteArea::rendered() const {
    QImage img(std::max(width(), 1), std::max(height(), 1), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    paintOn(p);
    return img;
}

} // namespace toolkit
