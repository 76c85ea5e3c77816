#pragma once

namespace input {

// Where the tab control and the frame of the data-set name stand in a form of the given inner
// width (twips): the tab control centred, one and a half frame heights from the top, the frame
// above it at its left edge. Their sizes never change.
struct FormPositions {
    double tabLeft = 0;
    double tabTop = 0;
    double frameLeft = 0;
    double frameTop = 0;
};

constexpr FormPositions formPositions(double innerWidth, double tabWidth, double frameHeight) {
    FormPositions p;
    p.tabTop = 1.5 * frameHeight;
    p.tabLeft = (innerWidth - tabWidth) / 2;
    p.frameTop = p.tabTop - 1.15 * frameHeight;
    p.frameLeft = p.tabLeft;
    return p;
}

} // namespace input
