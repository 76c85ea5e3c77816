// SKALEN, last part: the picture's stored texts, polylines and arcs, each in its own pen.
#include "drawing/DrawingObject.h"
#include "drawing/Palette.h"
#include "drawing/geometry/Numbers.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Error.h"

namespace drawing {

// Each stored text gets its own font settings, then TEXT with alignment 1. The closing reset of
// the font settings is reached only when the loop runs to its end, not when the runner is left.
void DrawingObject::drawStoredTexts(ui::StepRunner& run) {
    std::vector<StoredText> texts;
    // If the read fails, texts stays empty and only the reset runs.
    run.step([&] { texts = store_->readTexts(store_->currentDataSet(), EIDOBJEKT_); });
    for (const StoredText& stored : texts) {
        if (run.left()) {
            return;
        }
        run.step([&] {
            SCHRIFTEINSTELLUNGEN(stored.SA, stored.SG, stored.SF, stored.SU, stored.SK,
                                 paletteColour(stored.FB));
        });
        run.step([&] {
            QString text = stored.TXT;
            TEXT(stored.XP, stored.YP, text, 1, stored.WI, stored.ARX, stored.ARY);
        });
    }
    run.step([&] { SCHRIFTEINSTELLUNGEN(); });
}

// Each point lands at the index of its PKTNR, so points numbered 1, 0, 2 draw in the order 0, 1,
// 2. A number outside 0 to m-1 raises subscript out of range and skips that line. A repeated
// number overwrites the earlier point and leaves another index at (0, 0).
void DrawingObject::drawStoredPolylines(ui::StepRunner& run) {
    std::vector<StoredPolyline> lines;
    run.step([&] { lines = store_->readPolylines(store_->currentDataSet(), EIDOBJEKT_); });
    for (const StoredPolyline& line : lines) {
        if (run.left()) {
            return;
        }
        if (line.points.empty()) {
            continue; // nothing drawn, the pen unchanged
        }
        // The points go to the index of their number; the numbers must run from 0 without gaps.
        const auto filled = run.value([&] {
            const std::size_t m = line.points.size();
            std::pair xy{std::vector<float>(m, 0.0f), std::vector<float>(m, 0.0f)};
            for (const StoredPolyline::Point& p : line.points) {
                if (p.PKTNR < 0 || static_cast<std::size_t>(p.PKTNR) >= m) {
                    vb::raise(vb::SubscriptOutOfRange);
                }
                xy.first[static_cast<std::size_t>(p.PKTNR)] = p.PX;
                xy.second[static_cast<std::size_t>(p.PKTNR)] = p.PY;
            }
            return xy;
        });
        if (!filled) {
            continue;
        }
        // The line's pen is set only for lines that are actually drawn.
        run.step([&] { LINIENEINSTELLUNGEN(line.LA, line.LB, paletteColour(line.FB)); });
        run.step([&] {
            POLYGON(filled->first, filled->second, line.PSIT, line.PSTYP, line.PNR, line.TXT,
                    line.LAGETEXT, line.LAGEPFEIL);
        });
    }
    // After all lines, the line settings go back to (0, 0.0, 0), unless the runner was left.
    run.step([&] { LINIENEINSTELLUNGEN(0, 0.0f, 0); });
}

// Stored angles are in degrees; multiplying by kDegree gives the radians KREIS takes. An end angle
// of 0 still means a full circle, because KREIS makes that substitution. The angle KREIS returns
// is not used.
void DrawingObject::drawStoredArcs(ui::StepRunner& run) {
    std::vector<StoredArc> arcs;
    run.step([&] { arcs = store_->readArcs(store_->currentDataSet(), EIDOBJEKT_); });
    for (const StoredArc& arc : arcs) {
        if (run.left()) {
            return;
        }
        run.step([&] { LINIENEINSTELLUNGEN(arc.LA, arc.LB, paletteColour(arc.FB)); });
        run.step([&] {
            const float AL1 = geometry::single(static_cast<double>(arc.AL1) * geometry::kDegree);
            const float AL2 = geometry::single(static_cast<double>(arc.AL2) * geometry::kDegree);
            KREIS(arc.MPX, arc.MPY, arc.R, AL1, AL2, arc.LAGEPFEIL, false);
        });
    }
    run.step([&] { LINIENEINSTELLUNGEN(0, 0.0f, 0); });
}

} // namespace drawing
