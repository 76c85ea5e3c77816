#pragma once

namespace draw {
class DrawingSurface;
}

namespace drawsheet {

// Draws the sheet on an A4 portrait surface: a cross-section-like picture with linear axes,
// grid and captions, a logarithmic axis, mark-up texts at 0, 45 and 90 degrees with their
// anchors, the pen styles and widths, lines clipped at a frame, arrowheads, point symbols and
// shifted origins. The picture settings live in a store of its own, so the sheet looks the
// same on every surface.
void drawSheet(draw::DrawingSurface& surface);

// Draws the second sheet: polylines in their plot modes with symbols, numbers, labels and
// arrowheads, ground hatching and level triangles, load areas and section forces, arcs cut at
// the frame on mirrored axes, stored polylines and arcs, a ruled table with head spans, foot and
// symbols, and the page's header and footer.
void drawSecondSheet(draw::DrawingSurface& surface);

} // namespace drawsheet
