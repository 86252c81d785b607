// Sums on rectangles and squares (topic 1): twelve kinds of question at the Average level on
// the rectangle ABCD, the square EFGH, the rectangle with a square cut off and the mounted
// picture; the Easy level asks three of them with one side a whole number of centimetres.
#include "sums/frame.h"

namespace sums {
namespace {

using numbers::Round;

// The sides as drawn: the longer is the length, the shorter the breadth; both become the
// figure's labels, and the area and perimeter are those of the drawn rectangle.
double sidesDrawn() {
    using namespace Module1;
    orderDrawnSizes(c, d, leng, bread);  // the two sides always differ
    length[N] = num(leng);
    breadth[N] = num(bread);
    area = c * d;
    return 2 * (c + d);
}

// The width of the strip or border: 1 to 2 cm in steps of 0.1.
void drawStripWidth() {
    using namespace Module1;
    a = Rnd() * 10 + 10;
    ax = Round(a) / 10;
}

// Type 1: area and perimeter of the rectangle ABCD.
void rectangleAreaPerimeter(double P) {
    using namespace Module1;
    Fig[N] = Pictures::Rect1();
    Q[N] = "ABCD is a rectangle. The length of the side AB is " + num(leng) + " cm and AD = " +
           num(bread) + " cm." + CR + "Find (i) the area and" + CR +
           "        (ii) the perimeter of the rectangle.";
    An1 = area;
    An2 = P;
    setAnswerCaptions("Area of rect.", "2", "Perimeter", "");
    Pow1[N] = "";
    setLengthLabel(num(leng) + " cm", 48, 91);
    setBreadthLabel(num(bread) + " cm", 20, 52);
    heigh[N] = "";
    w = 1;
}

// Type 2: breadth and perimeter from the area and the length.
void rectangleFromArea(SumCanvases& canvases, double P) {
    using namespace Module1;
    Fig[N] = Pictures::Rect1();
    Q[N] = "The area of the rectangle ABCD is" + CR + num(area) +
           " cm . Given that the length of the rectangle is " + num(leng) + " cm, find" + CR +
           "       (i) the breadth and" + CR + "      (ii) the perimeter of the rectangle.";
    An1 = bread;
    An2 = P;
    setAnswerCaptions("Breadth", "", "Perimeter", "");
    Pow1[N] = "2";
    setLengthLabel(num(leng) + " cm", 48, 92);
    const QString areaLabel = "Area = " + num(area) + " cm";
    setHeighLabel(areaLabel, rightAligned(canvases, areaLabel, 95), 52);
    setBreadthLabel("2", 94, 50);  // the raised digit of the area's unit
    PowXstr[N] = num(area) + " cm";
    PowYstr[N] = "The area of the rectangle ABCD is" + CR + num(area) + " cm";
    ExtraStr[N] = heigh[N];
    w = 1;
}

// Type 3: length and area from the perimeter and the width.
void rectangleFromPerimeter(double P) {
    using namespace Module1;
    Fig[N] = Pictures::Rect1();
    Q[N] = "The perimeter of the rectangle ABCD is " + num(P) + " cm. The width of the rectangle is " +
           num(bread) + " cm." + CR + "Find (a) the length and" + CR +
           "        (b) the area of the rectangle.";
    An1 = leng;
    An2 = area;
    setAnswerCaptions("Length", "", "Area of rect.", "2");
    Pow1[N] = "";
    length[N] = "";
    setBreadthLabel(num(bread) + " cm", 20, 50);
    setHeighLabel("Perimeter = " + num(P) + " cm", 22, 67);
    w = 1;
}

// Type 4: area and perimeter of the square EFGH.
void squareAreaPerimeter() {
    using namespace Module1;
    Fig[N] = Pictures::Square1();
    Q[N] = "EFGH is a square of side " + num(bread) + " cm." + CR + "Find" + CR +
           "     (a) the area and" + CR + "     (b) the perimeter of the square.";
    An1 = bread * bread;
    An2 = 4 * bread;
    setAnswerCaptions("Area of square", "2", "Perimeter", "");
    Pow1[N] = "";
    length[N] = "";
    setBreadthLabel(num(bread) + " cm", 33, 52);
    heigh[N] = "";
    w = 2;
}

// Type 5: side and perimeter of the square from its area in square millimetres.
void squareFromAreaInMm(SumCanvases& canvases) {
    using namespace Module1;
    const QString areaMm = num((bread * bread) * 100);
    Fig[N] = Pictures::Square1();
    Q[N] = "The area of the square EFGH is " + CR + areaMm + " mm ." + CR + "Calculate, in cm," + CR +
           "     (a) the length of its side and" + CR + "     (b) the perimeter of the square.";
    An1 = bread;
    An2 = 4 * bread;
    setAnswerCaptions("Length of side", "", "Perimeter", "");
    Pow1[N] = "2";
    setLengthLabel("Area: ", 32, 45);
    const QString areaLabel = areaMm + " mm";
    setHeighLabel(areaLabel, rightAligned(canvases, areaLabel, 80), 57);
    setBreadthLabel("2", 80, 55);  // the raised digit of the area's unit
    PowXstr[N] = areaMm + " mm";
    PowYstr[N] = "The area of the square EFGH is " + CR + areaMm + " mm";
    ExtraStr[N] = heigh[N];
    w = 2;
}

// Type 6: side and area of the square from its perimeter.
void squareFromPerimeter() {
    using namespace Module1;
    Fig[N] = Pictures::Square1();
    Q[N] = "The perimeter of the square EFGH is " + CR + num(4 * bread) + " cm." + CR + "Calculate" +
           CR + "     (a) the length of its side and" + CR + "     (b) the area of the square.";
    An1 = bread;
    An2 = bread * bread;
    setAnswerCaptions("Length of side", "", "Area of square", "2");
    Pow1[N] = "";
    length[N] = "";
    breadth[N] = "";
    setHeighLabel("Per: " + num(4 * bread) + " cm", 31, 52);
    w = 2;
}

// Types 7 to 9: a square of side x = B - x' cut off the rectangle ABCD, whose sides grow by
// the strip width x'. Returns the perimeter of the figure; leaves its area in `area`.
double cutOffSquare(double& x) {
    using namespace Module1;
    drawStripWidth();
    leng = leng + ax;
    bread = bread + ax;
    area = leng * bread;
    x = bread - ax;
    return (2 * leng + 2 * bread) + 2 * x;
}

// Type 7: x and the perimeter of the shaded part from its area.
void cutSquareFromArea(SumCanvases& canvases) {
    using namespace Module1;
    double x = 0;
    const double Pf = cutOffSquare(x);
    const double S = area - x * x;
    Fig[N] = Pictures::Rect2();
    Q[N] = "The shaded area of the figure is " + CR + num(S) + " cm . Given that AB is " + num(leng) +
           " cm and BC is " + num(bread) + " cm,  calculate" + CR + "      (i) the value of x and" +
           CR + "     (ii) the perimeter of the shaded part.";
    An1 = x;
    An2 = Pf;
    setAnswerCaptions("Value of x", "", "Perimeter", "");
    Pow1[N] = "2";
    setLengthLabel(num(leng) + " cm", 48, 92);
    const QString areaLabel = "Area = " + num(S) + " cm";
    setHeighLabel(areaLabel, rightAligned(canvases, areaLabel, 94), 71);
    setBreadthLabel("2", 94, 69);  // the raised digit of the area's unit
    PowXstr[N] = num(S) + " cm";
    PowYstr[N] = "The shaded area of the figure is " + CR + num(S) + " cm";
    ExtraStr[N] = heigh[N];
    w = 3;
}

// Type 8: x and the area of the figure from its perimeter.
void cutSquareFromPerimeter() {
    using namespace Module1;
    double x = 0;
    const double Pf = cutOffSquare(x);
    Fig[N] = Pictures::Rect2();
    Q[N] = "A square is cut off from a rectangle ABCD, leaving the shaded part of perimeter " + num(Pf) +
           " cm. AB = " + num(leng) + " cm and BC = " + num(bread) + " cm. Calculate" + CR +
           "      (i) the value of x and" + CR + "     (ii) the area of the figure.";
    An1 = bread - ax;
    An2 = area - (bread - ax) * (bread - ax);
    setAnswerCaptions("Value of x", "", "Area of figure", "2");
    Pow1[N] = "";
    setLengthLabel(num(leng) + " cm", 48, 92);
    breadth[N] = "";
    heigh[N] = "";
    w = 3;
}

// Type 9: perimeter and area of the figure, x given.
void cutSquareGivenX() {
    using namespace Module1;
    double x = 0;
    const double Pf = cutOffSquare(x);
    Fig[N] = Pictures::Rect2();
    Q[N] = "A square of side x cm is cut off from the rectangle ABCD to form the figure. AB is " +
           num(leng) + " cm, BC is " + num(bread) + " cm and x = " + num(bread - ax) + " cm. Find" + CR +
           "      (i) the perimeter and" + CR + "     (ii) the area of the figure.";
    An1 = Pf;
    An2 = area - x * x;
    setAnswerCaptions("Perimeter", "", "Area of figure", "2");
    Pow1[N] = "";
    setLengthLabel(num(leng) + " cm", 48, 92);
    breadth[N] = "";
    heigh[N] = "";
    w = 3;
}

// Type 10: perimeter and area of the picture, the cardboard given. The picture's area is
// taken before its sides grow into the cardboard's.
void pictureFromCardboard() {
    using namespace Module1;
    drawStripWidth();
    area = leng * bread;
    leng = leng + 2 * ax;
    bread = bread + 2 * ax;
    Fig[N] = Pictures::Rect3();
    Q[N] = "A picture is mounted on a cardboard " + num(leng) + " cm by " + num(bread) +
           " cm, leaving a border " + num(ax) + " cm wide all round. Calculate" + CR +
           "      (i) the perimeter and" + CR + "     (ii) the area of the picture.";
    An1 = 2 * (leng - 2 * ax) + 2 * (bread - 2 * ax);
    An2 = area;
    setAnswerCaptions("Perimeter", "", "Area of pict.", "2");
    Pow1[N] = "";
    setLengthLabel(num(leng), 45, 88);
    setBreadthLabel(num(bread), 103, 52);
    setHeighLabel("Picture", 40, 52);
    w = 4;
}

// The border round a given picture: its sides stay in the labels, L and B grow into the
// cardboard's sides and the area becomes the cardboard's. Labels are bare numbers here.
void cardboardRoundPicture() {
    using namespace Module1;
    drawStripWidth();
    leng = leng + 2 * ax;
    bread = bread + 2 * ax;
    area = leng * bread;
    Fig[N] = Pictures::Rect3();
    xldisplay[N] = 48;
    yldisplay[N] = 62;
    xbdisplay[N] = 26;
    ybdisplay[N] = 52;
    setHeighLabel("Picture", 46, 42);
    Pow1[N] = "";
    w = 4;
}

// Type 11: perimeter and area of the cardboard, the picture given.
void cardboardFromPicture() {
    using namespace Module1;
    cardboardRoundPicture();
    Q[N] = "A picture of length " + length[N] + " cm and width " + breadth[N] +
           " cm is mounted on a cardboard, leaving a border " + num(ax) + " cm wide all round. Calculate" +
           CR + "      (i) the perimeter and" + CR + "     (ii) the area of the cardboard.";
    An1 = 2 * leng + 2 * bread;
    An2 = area;
    setAnswerCaptions("Perimeter", "", "Area", "2");
}

// Type 12: width and area of the border from the cardboard's perimeter.
void borderFromPerimeter() {
    using namespace Module1;
    cardboardRoundPicture();
    Q[N] = "A picture " + length[N] + " cm by " + breadth[N] +
           " cm mounted on a cardboard, leaves a border of uniform width all round. The perimeter of the "
           "rectangle BCDE is " + num(2 * leng + 2 * bread) + " cm. Find" + CR + "      (i) the width and" +
           CR + "     (ii) the area of the border.";
    An1 = ax;
    An2 = area - (leng - 2 * ax) * (bread - 2 * ax);
    setAnswerCaptions("Border width", "", "Area of border", "2");
}

void Rect_Squares(SumCanvases& canvases) {
    using namespace Module1;
    repeatUntilNew([&] {
        a = Rnd() * 140 + 10;
        c = Round(a) / 10;
        a = Rnd() * 140 + 10;
        d = Round(a) / 10;
        const double P = sidesDrawn();
        a = Rnd() * 12;
        switch (averageType(a, 12)) {
        case 1: rectangleAreaPerimeter(P); break;
        case 2: rectangleFromArea(canvases, P); break;
        case 3: rectangleFromPerimeter(P); break;
        case 4: squareAreaPerimeter(); break;
        case 5: squareFromAreaInMm(canvases); break;
        case 6: squareFromPerimeter(); break;
        case 7: cutSquareFromArea(canvases); break;
        case 8: cutSquareFromPerimeter(); break;
        case 9: cutSquareGivenX(); break;
        case 10: pictureFromCardboard(); break;
        case 11: cardboardFromPicture(); break;
        default: borderFromPerimeter(); break;
        }
    });
    measureQuestion(canvases);
}

// The Easy level: the second side is a whole number of centimetres, and the plain questions
// on the rectangle and the square come far more often than the mounted picture.
void Rect_Squares_Ez(SumCanvases& canvases) {
    using namespace Module1;
    repeatUntilNew([&] {
        a = Rnd() * 140 + 10;
        c = Round(a) / 10;
        a = Rnd() * 14 + 1;
        d = Round(a);
        const double P = sidesDrawn();
        a = Rnd() * 10;
        if (a < 5) rectangleAreaPerimeter(P);
        else if (a < 9) squareAreaPerimeter();
        else cardboardFromPicture();
    });
    measureQuestion(canvases);
}

} // namespace

TopicGenerators rectanglesAndSquares() { return {Rect_Squares, Rect_Squares_Ez}; }

} // namespace sums
