#include "drawing/geometry/Symbols.h"

namespace geometry {

namespace {

void addCross(SymbolShape& s) {
    for (Point end :
         {Point{-0.75, -0.75}, Point{-0.75, 0.75}, Point{0.75, -0.75}, Point{0.75, 0.75}}) {
        s.strokes.push_back({{0.0, 0.0}, end});
    }
}

} // namespace

SymbolShape pointSymbol(int number) {
    SymbolShape s;
    switch (number) {
    case 0:
        addCross(s);
        break;
    case 1:
    case 2:
        s.box = Rect{-0.5, -0.5, 0.5, 0.5};
        s.filledBox = number == 1;
        break;
    case 3:
    case 4:
        s.circleRadius = 0.7;
        s.filledCircle = number == 3;
        break;
    case 5: {
        const Point left{-0.7, 0.33}, right{0.7, 0.33}, apex{0.0, -0.67};
        s.strokes = {{left, right}, {right, apex}, {apex, left}};
        break;
    }
    case 6:
        addCross(s);
        s.strokes.push_back({{-0.75, 0.0}, {0.75, 0.0}});
        s.strokes.push_back({{0.0, -0.75}, {0.0, 0.75}});
        break;
    default:
        break;
    }
    return s;
}

} // namespace geometry
