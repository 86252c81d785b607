// Revision5's layout, reveal steps and sprite animation. The sprite pictures are drawn for one
// geometry (resources/art_circles.cpp): a circle of radius 60 with its centre at (127, 79) of
// the sprite area, its halves' pictures placed at (-35, 0) and (-35, 79).
#include "ui/tutorial/circles/revision5.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

#include <cmath>

using namespace tutorial;
using namespace tutorial::tpl;

namespace {

const QColor kBrown = toolkit::rgb(0x29, 0x1a, 0x10);  // the working
const QColor kBoxFill = toolkit::rgb(0xef, 0xff, 0xd3);
const Font kSymbol12{"Symbol", 12};

// The π glyph over the blanks of a text, in the colour of that text.
Row pi(const char* name, int left, int top, const char* host, const QColor& colour = kBrown) {
    return text(name, {left, top, 13, 12}, kSymbol12, colour, "π", host);
}

// The two rows of sectors, top and bottom, as the page changes their pictures.
using Row3 = std::array<Picture (*)(), 3>;
using Row6 = std::array<Picture (*)(), 6>;
const Row3 kTenTop = {&Pictures::CircleSemi5Top1, &Pictures::CircleSemi5Top2, &Pictures::CircleSemi5Top3};
const Row3 kTenBottom = {&Pictures::CircleSemi5Bottom1, &Pictures::CircleSemi5Bottom2, &Pictures::CircleSemi5Bottom3};
const Row6 kTwentyTop = {&Pictures::CircleSemi10Top1, &Pictures::CircleSemi10Top2, &Pictures::CircleSemi10Top3,
                         &Pictures::CircleSemi10Top4, &Pictures::CircleSemi10Top5, &Pictures::CircleSemi10Top6};
const Row6 kTwentyBottom = {&Pictures::CircleSemi10Bottom1, &Pictures::CircleSemi10Bottom2,
                            &Pictures::CircleSemi10Bottom3, &Pictures::CircleSemi10Bottom4,
                            &Pictures::CircleSemi10Bottom5, &Pictures::CircleSemi10Bottom6};

// Where the halves start (their first pictures lie over the circle), how far the first movement
// takes them apart, and the geometry of the sectors' rows.
const QPoint kTopStart(-35, 0);
const QPoint kBottomStart(-35, 79);
constexpr int kApart = 12;
constexpr double kRadius = 60;
constexpr double kPi = 3.14159265358979323846;

// Where the rows of `perHalf` sectors each end, slid together: the lower row half a sector to
// the right of the upper one, its points in the gaps of the upper row, and the whole shape
// centred in the area.
void closedPlaces(int perHalf, QPoint& top, QPoint& bottom) {
    const double angle = kPi / perHalf;
    const double chord = 2 * kRadius * std::sin(angle / 2);  // the width of one upright sector
    const double height = kRadius * std::cos(angle / 2);     // its point to its arc's ends
    const double topY = 1 + height / 2;
    top = QPoint(static_cast<int>(std::lround(-35 - chord / 4)), static_cast<int>(std::lround(topY)));
    bottom = QPoint(static_cast<int>(std::lround(-35 + chord / 4)), static_cast<int>(std::lround(topY + 79 - height)));
}

// A smooth start and stop for the movements: 0 at the first frame, 1 at the last.
double ease(int frame, int frames) {
    const double t = std::clamp(double(frame) / frames, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

QPoint between(QPoint from, QPoint to, double t) {
    return QPoint(static_cast<int>(std::lround(from.x() + (to.x() - from.x()) * t)),
                  static_cast<int>(std::lround(from.y() + (to.y() - from.y()) * t)));
}

// The picture after `current` in a row, found by identity: the next one of the row that loads
// (a missing file is passed over, so that the half keeps showing what it had); none when
// `current` is the row's last, is not of the row, or is no picture at all.
template <std::size_t N>
Picture nextOf(const Picture& current, const std::array<Picture (*)(), N>& row) {
    if (!current) return nullptr;
    for (std::size_t i = 0; i + 1 < N; ++i) {
        if (current != row[i]()) continue;
        for (std::size_t j = i + 1; j < N; ++j)
            if (Picture next = row[j]()) return next;
        return nullptr;
    }
    return nullptr;
}

} // namespace

Revision5::Revision5() : Page(spec()) {}

const PageSpec& Revision5::spec() {
    static const PageSpec page{
        .className = "Revision5",
        .kind = PageKind::RevisionPage,
        .rows = {
            box("Rectangle6", {361, 356, 297, 113}, kBoxFill, false),
            box("Rectangle4", {26, 356, 295, 113}, kBoxFill, false),
            box("Rectangle5", {361, 248, 297, 100}, kBoxFill, false),
            box("Rectangle3", {26, 248, 295, 100}, kBoxFill, false),
            revisionFrame("Rectangle2", 371),
            spriteArea("SpriteSurface1", {372, 31, 254, 160}, "Rectangle2", kFramePeriod,
                       &Revision5::SpriteSurface1_NextFrame, &Pictures::WhiteBack),
            revisionFrame("Rectangle1", 55),
            revisionArea("Canvas1", {63, 38, 240, 145}, "Rectangle1", true),
            closeButton(),
            nextButton(true),
            backButton(),
            title(258, 7, "Circles"),
            continueButton(301),
            text("StaticText1", {28, 202, 275, 37}, kHelv12Bold, titleGreen(),
                 "Consider the circle, centre O and diameter AB.", nullptr, true),
            // The circumference, in the upper left box.
            text("StaticText2", {32, 253, 283, 24}, kHelv12, kBrown,
                 "For every circle,\r      Circumference ÷ Diameter =    ", "Rectangle3"),
            pi("StaticText3", 206, 266, "StaticText2"),
            text("StaticText4", {32, 278, 283, 14}, kHelv11, noteBlue(),
                 "[    = 3.142, or 3.14 to 2 dec. places.]", "Rectangle3"),
            pi("StaticText5", 38, 279, "StaticText4", noteBlue()),
            text("StaticText6", {32, 292, 283, 14}, kHelv12, kBrown, "So,  Circumference =    x Diameter",
                 "Rectangle3"),
            pi("StaticText7", 150, 293, "StaticText6"),
            text("StaticText8", {32, 304, 283, 24}, kHelv12, kBrown,
                 "                                =    x 2r\r                                = 2   r", "Rectangle3"),
            pi("StaticText9", 149, 305, "StaticText8"),
            pi("StaticText10", 157, 317, "StaticText8"),
            text("StaticText11", {31, 331, 295, 16}, kHelv12Bold, titleGreen(), "Circumference of circle = 2   r",
                 "Rectangle3"),
            pi("StaticText12", 187, 332, "StaticText11", titleGreen()),
            // What the sprite area shows, in the upper right box.
            text("StaticText13", {367, 252, 287, 14}, kHelv12, kBrown, "Consider a circle of radius r.", "Rectangle5"),
            text("StaticText14", {367, 264, 287, 26}, kHelv12, kBrown,
                 "The circle is divided into 10 sectors and arranged in 2 rows.", "Rectangle5"),
            text("StaticText16", {367, 290, 287, 14}, kHelv12, kBrown, "The two rows slide together.", "Rectangle5"),
            text("StaticText17", {367, 302, 287, 14}, kHelv12, kBrown,
                 "Now each sector is divided into 2, giving 20 sectors.", "Rectangle5"),
            text("StaticText18", {367, 316, 287, 14}, kHelv12, kBrown, "The shape comes nearer to a rectangle.",
                 "Rectangle5"),
            // The rectangle, in the lower left box.
            text("StaticText19", {32, 360, 283, 48}, kHelv12, kBrown,
                 "The thinner the sectors, the nearer the shape is to a rectangle.\r"
                 "Length of rectangle = half of circumference\r"
                 "                                =    r",
                 "Rectangle4"),
            pi("StaticText20", 151, 397, "StaticText19"),
            text("StaticText21", {32, 408, 283, 14}, kHelv12, kBrown, "Breadth of rectangle = radius = r", "Rectangle4"),
            // The area, in the lower right box.
            text("StaticText22", {367, 360, 287, 24}, kHelv12, kBrown,
                 "Area of circle = Area of rectangle\r                      = Length x Breadth", "Rectangle6"),
            text("StaticText23", {367, 384, 287, 14}, kHelv12, kBrown, "                      =    r x r", "Rectangle6"),
            pi("StaticText24", 453, 385, "StaticText23"),
            text("StaticText25", {367, 396, 287, 14}, kHelv12, kBrown, "                      =    r   ", "Rectangle6"),
            pi("StaticText26", 453, 397, "StaticText25"),
            text("StaticText28", {465, 394, 5, 9}, kHelv10, kBrown, "2", "Rectangle6"),
            text("StaticText27", {365, 451, 295, 16}, kHelv12Bold, titleGreen(), "Area of circle =    r   ", "Rectangle6"),
            pi("StaticText29", 457, 452, "StaticText27", titleGreen()),
            text("StaticText30", {470, 449, 5, 9}, kHelv10Bold, titleGreen(), "2", "Rectangle6"),
        },
        .firstMarker = "StaticText1",
        .steps = {
            /* 1 */ {{reveal("Rectangle3"), reveal("StaticText2"), reveal("StaticText3")}, "StaticText2"},
            /* 2 */ {{reveal("StaticText4"), reveal("StaticText5")}, "StaticText4"},
            /* 3 */ {{reveal("StaticText6"), reveal("StaticText7")}, "StaticText6"},
            /* 4 */ {{reveal("StaticText8"), reveal("StaticText9"), reveal("StaticText10")}, "StaticText8"},
            /* 5 */ {{reveal("StaticText11"), reveal("StaticText12")}, "StaticText11"},
            /* 6 */ {{reveal("Rectangle5"), reveal("StaticText13"), drawing(&Revision5::placeCircle)}, "StaticText13"},
            /* 7 */ {{reveal("StaticText14"), drawing(&Revision5::placeTenSectors)}, "StaticText14"},
            /* 8 */ {{reveal("StaticText16"), drawing(&Revision5::animateTenSectors), runSprites("SpriteSurface1"),
                      waitForAnimation()}, "StaticText16"},
            /* 9 */ {{reveal("StaticText17"), drawing(&Revision5::placeTwentySectors)}, "StaticText17"},
            /* 10 */ {{reveal("StaticText18"), drawing(&Revision5::animateTwentySectors),
                       runSprites("SpriteSurface1"), waitForAnimation()}, "StaticText18"},
            /* 11 */ {{reveal("Rectangle4"), reveal("StaticText19"), reveal("StaticText20")}, "StaticText19"},
            /* 12 */ {{reveal("StaticText21")}, "StaticText21"},
            /* 13 */ {{reveal("Rectangle6"), reveal("StaticText22")}, "StaticText22"},
            /* 14 */ {{reveal("StaticText23"), reveal("StaticText24")}, "StaticText23"},
            /* 15 */ {{reveal("StaticText25"), reveal("StaticText26"), reveal("StaticText28")}, "StaticText25"},
            /* 16 */ {{reveal("StaticText27"), reveal("StaticText29"), reveal("StaticText30")}},
        },
        // The base figure: the circle with its diameter AB through the centre O, the radius r.
        .canvas1 = {
            draw::picture(&Pictures::Circle8, 0, 0),
            draw::font({"Times", 14, true}),
            draw::text("A", 44, 78),
            draw::text("B", 186, 78),
            draw::text("O", 113, 91),
            draw::font({"Times", 14, true, true}),
            draw::text("r", 148, 68),
        },
    };
    return page;
}

void Revision5::placeCircle() {
    if (Sprite1) Sprite1->Close();
    Sprite1 = surface().NewSprite(Pictures::CircleAnimate1(), 0, 0);
}

void Revision5::placeHalves(Picture (*top)(), Picture (*bottom)()) {
    SpriteTop = surface().NewSprite(top(), kTopStart.x(), kTopStart.y());
    SpriteBottom = surface().NewSprite(bottom(), kBottomStart.x(), kBottomStart.y());
}

void Revision5::placeTenSectors() {
    if (Sprite1) Sprite1->Close();
    Sprite1 = surface().NewSprite(Pictures::Circle10Sectors(), 0, 0);
    placeHalves(&Pictures::CircleSemi5Top1, &Pictures::CircleSemi5Bottom1);
}

void Revision5::placeTwentySectors() {
    if (SpriteTop) SpriteTop->Close();
    if (SpriteBottom) SpriteBottom->Close();
    SpriteTop = SpriteBottom = nullptr;
    if (Sprite1) Sprite1->Close();
    Sprite1 = surface().NewSprite(Pictures::Circle20Sectors(), 0, 0);
    placeHalves(&Pictures::CircleSemi10Top1, &Pictures::CircleSemi10Bottom1);
}

void Revision5::animateTenSectors() { startAnimation(5); }
void Revision5::animateTwentySectors() { startAnimation(10); }

// The circle is cut: only its halves stay, which move apart, open out, and slide together.
// The step then runs the sprite area, and "Continue" waits until the halves are together.
void Revision5::startAnimation(int sectorsPerHalf) {
    if (Sprite1) {
        Sprite1->Close();
        Sprite1 = nullptr;
    }
    sectorsPerHalf_ = sectorsPerHalf;
    phase_ = Phase::Apart;
    frame_ = 0;
    DelayCount = 0;
    if (SpriteTop && SpriteBottom) {
        topFrom_ = QPoint(SpriteTop->x(), SpriteTop->y());
        bottomFrom_ = QPoint(SpriteBottom->x(), SpriteBottom->y());
    }
}

void Revision5::finishAnimation() {
    surface().Stop();
    phase_ = Phase::Still;
    endAnimation();
}

bool Revision5::changePicture() {
    const bool ten = sectorsPerHalf_ == 5;
    for (Sprite* s : {SpriteTop, SpriteBottom}) {
        const bool top = s == SpriteTop;
        const Picture next = ten ? nextOf(s->picture(), top ? kTenTop : kTenBottom)
                                 : nextOf(s->picture(), top ? kTwentyTop : kTwentyBottom);
        if (next) {
            s->setPicture(next);
            return true;
        }
    }
    return false;
}

void Revision5::SpriteSurface1_NextFrame() {
    if (!SpriteTop || !SpriteBottom) {
        finishAnimation();
        return;
    }
    ++frame_;
    switch (phase_) {
    case Phase::Still:
        finishAnimation();
        return;
    case Phase::Apart: {
        const double t = ease(frame_, kApartFrames);
        const QPoint top = between(topFrom_, topFrom_ - QPoint(0, kApart), t);
        const QPoint bottom = between(bottomFrom_, bottomFrom_ + QPoint(0, kApart), t);
        SpriteTop->moveTo(top.x(), top.y());
        SpriteBottom->moveTo(bottom.x(), bottom.y());
        if (frame_ >= kApartFrames) phase_ = Phase::Changes;
        return;
    }
    case Phase::Changes: {
        const int delay = sectorsPerHalf_ == 5 ? kTenSectorsDelay : kTwentySectorsDelay;
        if (DelayCount < delay) {
            ++DelayCount;
            return;
        }
        DelayCount = 0;
        if (changePicture()) return;
        phase_ = Phase::Closing;
        frame_ = 0;
        topFrom_ = QPoint(SpriteTop->x(), SpriteTop->y());
        bottomFrom_ = QPoint(SpriteBottom->x(), SpriteBottom->y());
        return;
    }
    case Phase::Closing: {
        QPoint topTo, bottomTo;
        closedPlaces(sectorsPerHalf_, topTo, bottomTo);
        const double t = ease(frame_, kClosingFrames);
        const QPoint top = between(topFrom_, topTo, t);
        const QPoint bottom = between(bottomFrom_, bottomTo, t);
        SpriteTop->moveTo(top.x(), top.y());
        SpriteBottom->moveTo(bottom.x(), bottom.y());
        if (frame_ >= kClosingFrames) finishAnimation();
        return;
    }
    }
}
