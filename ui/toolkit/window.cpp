#include "ui/toolkit/window.h"

#include "graphics/pictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <map>

namespace toolkit {

// ---- registry ----
namespace registry {
namespace {
std::map<std::type_index, QPointer<Window>>& table() {
    static std::map<std::type_index, QPointer<Window>> t;
    return t;
}
} // namespace

Window* find(std::type_index type) {
    auto& t = table();
    const auto it = t.find(type);
    if (it == t.end()) return nullptr;
    if (!it->second) {
        t.erase(it);
        return nullptr;
    }
    return it->second.data();
}

void add(std::type_index type, Window* w) {
    w->managed_ = true;
    table()[type] = w;
}

void remove(Window* w) {
    auto& t = table();
    for (auto it = t.begin(); it != t.end();) {
        if (it->second.data() == w || !it->second) it = t.erase(it);
        else ++it;
    }
}

Window* findByClassName(const QString& className) {
    for (auto& [type, w] : table())
        if (w && w->className() == className) return w.data();
    return nullptr;
}
} // namespace registry

void showWindow(Window& w) {
    const bool wasShown = w.isVisible();
    w.placeCentred();
    w.show();
    if (wasShown) w.raise();  // showing an open window brings it to the front
    w.activateWindow();
}

// ---- Window ----

namespace {
// The program's window that was active last; it stays set after the window is hidden, until
// another becomes active or it is destroyed.
QPointer<Window>& lastActive() {
    static QPointer<Window> w;
    return w;
}
} // namespace

Window::Window(const QString& className) : QWidget(nullptr), className_(className) {
    setObjectName(className);
}

Window::~Window() { registry::remove(this); }

void Window::setBackdrop(const Picture& p) {
    backdrop_ = p;
    update();
}

void Window::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    if (background_.isValid()) p.fillRect(rect(), background_);
    if (backdrop_ && !backdrop_->isNull()) Pictures::draw(p, QPoint(0, 0), *backdrop_, e->rect());
}

void Window::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) lastActive() = this;
    QWidget::changeEvent(e);
}

void Window::placeCentred() {
    if (placed_) return;
    placed_ = true;
    // The window in front: the active one, or else the one last active. Hiding the active
    // window leaves none active, and a page's Next and Back hide their page before they show
    // the next; that page still lends its screen, where the pupil was looking.
    QWidget* front = QApplication::activeWindow();
    if (!front) front = lastActive().data();
    if (front == this) front = nullptr;
    QRect over;
    if (front && front->isVisible() && placement_ == Placement::OverFrontWindow) over = front->frameGeometry();
    else if (QScreen* s = front ? front->screen() : QGuiApplication::primaryScreen()) over = s->availableGeometry();
    if (!over.isEmpty()) centreIn(over);
}

void Window::centreIn(const QRect& area) {
    // Made before it is placed, the window knows its frame where the platform gives the frame
    // with the window (a window manager that frames it later still moves it a little).
    if (!testAttribute(Qt::WA_WState_Created)) create();
    move(centredIn(area, frameGeometry().size().expandedTo(size())));
}

QPoint centredIn(const QRect& area, const QSize& outer) {
    // From the area's own edges: QRect::center() rounds down, a pixel up and left of the
    // middle of an area of even size.
    return area.topLeft() + QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2);
}

QStringList placeFaults(const std::vector<Row>& rows) {
    QStringList faults;
    bool allNumbered = !rows.empty();
    int last = 0;
    const char* lastName = nullptr;
    for (const Row& row : rows) {
        if (row.place == 0) {
            allNumbered = false;
            continue;
        }
        if (lastName && row.place == last)
            faults << QStringLiteral("%1 carries place %2, as %3 does").arg(row.name).arg(row.place).arg(lastName);
        else if (lastName && row.place < last)
            faults << QStringLiteral("%1 carries place %2 but comes after %3 (place %4)")
                          .arg(row.name).arg(row.place).arg(lastName).arg(last);
        last = std::max(last, row.place);
        if (row.place == last) lastName = row.name;
    }
    if (allNumbered) {
        for (std::size_t k = 0; k < rows.size(); ++k)
            if (rows[k].place != int(k) + 1)
                faults << QStringLiteral("%1 carries place %2 but is row %3 of the table").arg(rows[k].name).arg(rows[k].place).arg(k + 1);
    }
    return faults;
}

void Window::build(const WindowSpec& spec, const std::vector<Row>& rows) {
    // Rows are made in the order written; numbered rows say where they belong, and a row out
    // of its place is reported here (and fails the page-data test).
    for (const QString& fault : placeFaults(rows)) qWarning("%s: %s", qPrintable(className()), qPrintable(fault));

    // The window.
    setWindowTitle(QString::fromUtf8(spec.title));
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    switch (spec.frame) {
    case Frame::Document: flags |= Qt::WindowCloseButtonHint; break;
    case Frame::DocumentMinMax:
        flags |= Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint;
        break;
    case Frame::Dialog: flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint; break;
    }
    setWindowFlags(flags);
    if (spec.modal) setWindowModality(Qt::ApplicationModal);
    if (spec.resizable) resize(spec.width, spec.height);
    else setFixedSize(spec.width, spec.height);
    background_ = spec.background;
    placement_ = spec.placement;
    if (spec.backdrop) backdrop_ = spec.backdrop();

    // The controls, in creation order.
    QWidget* lastFocusable = nullptr;
    for (const Row& row : rows) {
        QWidget* host = hostFor(row);
        const QPoint origin = host == this ? QPoint(0, 0) : host->mapTo(this, QPoint(0, 0));
        const QRect box(row.box.left - origin.x(), row.box.top - origin.y(), row.box.width, row.box.height);
        const QString text = QString::fromUtf8(row.text);
        TextStyle style;
        style.family = QString::fromUtf8(row.font.family);
        style.size = row.font.size;
        style.bold = row.font.bold;
        style.italic = row.font.italic;
        style.underline = row.font.underline;

        Control* c = nullptr;
        switch (row.kind) {
        case Kind::TextLabel: {
            auto* w = new TextLabel(host);
            w->setTextStyle(style);
            w->setGeometry(box);
            w->setText(text);
            w->setTextColor(row.color.isValid() ? row.color : QColor(Qt::black));
            w->setAlignment(row.align);
            w->setWraps(row.wraps);
            c = w;
            break;
        }
        case Kind::PushButton: {
            auto* w = new PushButton(host);
            w->setTextStyle(style);
            w->setGeometry(box);
            w->setCaption(text);
            w->setDefault(row.button == ButtonRole::Default);
            w->setCancel(row.button == ButtonRole::Cancel);
            c = w;
            break;
        }
        case Kind::TextField: {
            auto* w = new TextField(host);
            w->setTextStyle(style);
            w->setGeometry(box);
            w->setTextLimit(row.textLimit);
            w->setDropsPastedBlanks(row.dropsPastedBlanks);
            if (row.color.isValid()) w->setTextColor(row.color);
            w->setText(text);
            c = w;
            break;
        }
        case Kind::CheckBox: {
            auto* w = new CheckBox(host);
            w->setTextStyle(style);
            w->setGeometry(box);
            c = w;
            break;
        }
        case Kind::DropDownList: {
            auto* w = new DropDownList(host);
            w->setTextStyle(style);
            w->setGeometry(box);
            w->setItems(text);
            const QSignalBlocker quiet(w);
            w->setListIndex(row.selected);
            c = w;
            break;
        }
        case Kind::DrawingArea: {
            auto* w = new DrawingArea(host);
            w->move(box.topLeft());
            w->setAreaSize(box.width(), box.height());
            if (row.picture) w->setBackdrop(row.picture());
            c = w;
            break;
        }
        case Kind::PictureBox: {
            auto* w = new PictureBox(host);
            w->setGeometry(box);
            if (row.picture) w->setPicture(row.picture());
            c = w;
            break;
        }
        case Kind::Rectangle: {
            auto* w = new RectangleShape(host);
            w->setGeometry(box);
            w->setFillColor(row.fill.isValid() ? row.fill : QColor(Qt::white));
            w->setBorderColor(row.border.isValid() ? row.border : QColor(Qt::black));
            w->setBorderWidth(row.penWidth);
            c = w;
            break;
        }
        case Kind::Line: {
            auto* w = new LineShape(host);
            w->setLineColor(row.color.isValid() ? row.color : QColor(Qt::black));
            w->setLineWidth(row.penWidth);
            // A line's box holds its two end points.
            w->setLine(row.box.left - origin.x(), row.box.top - origin.y(), row.box.width - origin.x(),
                       row.box.height - origin.y());
            c = w;
            break;
        }
        case Kind::Timer: {
            auto* t = new Timer(this);
            t->setPeriod(row.period);
            t->setMode(row.mode);
            c = t;
            break;
        }
        case Kind::SpriteArea: {
            auto* w = new SpriteArea(host);
            w->setGeometry(box);
            if (row.picture) w->setBackdrop(row.picture());
            if (row.period > 0) w->setFramePeriod(row.period);
            c = w;
            break;
        }
        case Kind::TabPanel: {
            auto* w = new TabPanel(host);
            w->setGeometry(box);
            w->setTextStyle(style);
            w->setTabs(text);
            w->setValue(row.selected);
            c = w;
            break;
        }
        }

        const QString name = QString::fromUtf8(row.name);
        c->setIdentity(name, row.index);
        controls_.push_back(c);
        byName_[name].push_back(c);

        if (QWidget* w = c->widget()) {
            w->setObjectName(name);
            w->setEnabled(row.enabled);
            if (row.helpTag) w->setToolTip(QString::fromUtf8(row.helpTag));
            // The own visible flag; a nested control shows only while its host shows too.
            w->setVisible(row.visible);
            if (w->focusPolicy() != Qt::NoFocus) {
                if (lastFocusable) QWidget::setTabOrder(lastFocusable, w);
                lastFocusable = w;
            }
        }
        bindEvents(*c, row);
        // A control that takes the pointer (a button, a field, one with a mouse handler) takes
        // it and is reached through whatever hosts it.
        const ControlEvents& e = c->events;
        const bool mouseHandler = e.MouseDown || e.MouseUp || e.MouseEnter || e.MouseExit;
        if (QWidget* w = c->widget(); w && (mouseHandler || !w->testAttribute(Qt::WA_TransparentForMouseEvents)))
            reachPointer(*w);
    }
}

QWidget* Window::hostFor(const Row& row) const {
    if (!row.parent) return const_cast<Window*>(this);
    Control* host = findControl(QString::fromUtf8(row.parent), row.parentIndex);
    Q_ASSERT_X(host && host->widget(), "toolkit::Window::build", row.name);
    if (!host || !host->widget()) return const_cast<Window*>(this);
    if (auto* panel = dynamic_cast<TabPanel*>(host)) {
        if (QWidget* page = panel->page(row.tab)) return page;
    }
    return host->widget();
}

void Window::bindEvents(Control& c, const Row& row) {
    for (const Binding& b : row.events) {
        Window* win = this;
        auto plain = [win, f = b.plain] { f(*win); };
        switch (b.event) {
        case Binding::Event::Action: c.events.Action = plain; break;
        case Binding::Event::Open: c.events.Open = plain; break;
        case Binding::Event::TextChange: c.events.TextChange = plain; break;
        case Binding::Event::MouseEnter: c.events.MouseEnter = plain; break;
        case Binding::Event::MouseExit: c.events.MouseExit = plain; break;
        case Binding::Event::NextFrame: c.events.NextFrame = plain; break;
        case Binding::Event::KeyDown:
            c.events.KeyDown = [win, f = b.key](const QString& k) { return f(*win, k); };
            break;
        case Binding::Event::Paint:
            c.events.Paint = [win, f = b.paint](DrawingContext& g) { f(*win, g); };
            break;
        case Binding::Event::MouseDown:
            c.events.MouseDown = [win, f = b.mouseDown](int x, int y) { return f(*win, x, y); };
            break;
        case Binding::Event::MouseUp:
            c.events.MouseUp = [win, f = b.mouseUp](int x, int y) { f(*win, x, y); };
            break;
        }
    }
}

void Window::missingControl(const QString& name, int index) const {
    qFatal("%s has no control %s (member %d) of the kind asked for", qPrintable(className_), qPrintable(name),
           index);
}

Control* Window::findControl(const QString& name, int index) const {
    const auto it = byName_.constFind(name);
    if (it == byName_.constEnd()) return nullptr;
    for (Control* c : *it)
        if (c->index() == index) return c;
    return nullptr;
}

void Window::open() {
    for (Control* c : controls_)
        if (c->events.Open) c->events.Open();
    Event_Open();
}

bool Window::closeRequest(bool appQuitting) {
    if (closing_) return true;
    if (Event_CancelClose(appQuitting)) return false;
    closing_ = true;
    registry::remove(this);
    return true;
}

bool Window::Close() {
    quitting_ = false;
    return close();  // through closeEvent, the one road out
}

bool Window::closeForQuit() {
    quitting_ = true;
    const bool closed = close();
    quitting_ = false;
    return closed;
}

void Window::showEvent(QShowEvent* e) {
    // A window without a title shows none: the platform would otherwise put the program's
    // name in an empty title bar. The widget's own title stays empty.
    if (windowTitle().isEmpty() && windowHandle()) windowHandle()->setTitle(QStringLiteral(" "));
    QWidget::showEvent(e);
}

void Window::closeEvent(QCloseEvent* e) {
    if (!closeRequest(quitting_)) {
        e->ignore();
        return;
    }
    e->accept();
    if (managed_) deleteLater();
}

void Window::keyPressEvent(QKeyEvent* e) {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const bool escape = e->key() == Qt::Key_Escape;
    if (enter || escape) {
        for (Control* c : controls_) {
            auto* b = dynamic_cast<PushButton*>(c);
            if (!b || !b->isVisible() || !b->isEnabled()) continue;
            if ((enter && b->isDefault()) || (escape && b->isCancel())) {
                b->Push();
                e->accept();
                return;
            }
        }
    }
    QWidget::keyPressEvent(e);
}

} // namespace toolkit
