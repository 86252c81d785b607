#pragma once
// Revision2: the revision page of parallelograms. It revises the perimeter of a parallelogram
// on ABCD (sides 6 cm and 5 cm) and then derives the area on PQRS (base 6 cm, height 4 cm):
// the triangle that the height ST cuts off is coloured orange and slides across to the other
// end, which turns PQRS into the rectangle RSTU of the same area. Twelve presses of "Continue".
#include "ui/tutorial/engine/page.h"

#include <array>

class Revision2 : public tutorial::Page {
public:
    Revision2();
    static const tutorial::PageSpec& spec();

    // Draws the sliding triangle's outline, the part that stays and the orange fill from the
    // vertex lists' present values, and the labels of the steps performed: PQRS's letters and
    // base from step 5, the height's length, T and the right angle from step 6. So it draws the
    // same at every paint between two presses, over none of the steps' own drawings.
    void Canvas2_Paint(DrawingContext& g) override;

    // One tick of the slide: the triangle and its fill one pixel to the right.
    void Timer1_Action();

    // Step 6: the vertex lists of the outlines take the triangle S, T, P and the part S, R, Q, T.
    void setOutlineLists();
    // Step 7: the vertex list of the fill takes the triangle a little inside its outline.
    void setFillList();

    // Vertex lists: element 0 unused, vertex i at elements 2i-1 (x) and 2i (y), pixels of
    // Canvas2. All zero (no vertices yet) until the step that sets them: 6 for the outlines,
    // 7 for the fill.
    using Triangle = std::array<int, 7>;
    using Quadrilateral = std::array<int, 9>;
    const Triangle& points() const { return Points; }
    const Quadrilateral& points2() const { return Points2; }
    const Triangle& points3() const { return Points3; }

    // The slide ends when the triangle's second vertex reaches this x: after 120 ticks.
    static constexpr int kSlideEndX = 200;

private:
    Triangle Points{};       // the sliding triangle's outline S, T, P
    Quadrilateral Points2{};  // the part that stays, S, R, Q, T
    Triangle Points3{};      // the sliding triangle's orange fill, a little inside its outline
};
