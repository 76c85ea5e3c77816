#pragma once

namespace geometry {

// The world-to-paper mapping of a picture. World coordinates are the caller's units (as a rule
// metres; decades on a logarithmic axis), paper coordinates millimetres on the target, y
// downwards.
//
// The window XMIN..XMAX, YMIN..YMAX (already reduced by the origin shifts EXMOD, EYMOD) maps
// onto the rectangle whose left edge is at EXDL + sx + RL and top edge at EYDO + sy + RO, with MX
// and MY world units per millimetre. OX = 1 puts XMIN at the left edge (any other value XMAX);
// OY = 1 puts YMAX at the top edge (any other value YMIN). sx, sy are the scroll offsets (0 or
// negative).
struct Transform {
    int OX = 0;
    int OY = 0;
    float RL = 0, RO = 0;
    float XMIN = 0, XMAX = 0, YMIN = 0, YMAX = 0;
    float MX = 0, MY = 0;
    float EXDL = 0, EYDO = 0;
    float sx = 0, sy = 0;
    float EXMOD = 0, EYMOD = 0;

    // Both scales non-zero and finite: the mapping can be used.
    bool valid() const;
};

// World to paper. The sums are evaluated in double and stored as 32-bit floats. A zero scale
// raises run-time error 11 (division by zero), a result that is not finite error 6.
float paperX(const Transform& t, float X);
float paperY(const Transform& t, float Y);

// Paper to world. SKT = 1 raises 10 to the power of the result (logarithmic axis); then the shift
// is added back. A result that is not finite raises error 6.
float worldX(const Transform& t, float XP, int SKTX = 0);
float worldY(const Transform& t, float YP, int SKTY = 0);

} // namespace geometry
