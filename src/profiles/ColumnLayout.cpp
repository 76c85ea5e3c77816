/*
 * Lays out one soil column in world coordinates by walking the layers from the head downwards.
 * Each layer gets its boundaries, a level label position (t) and a description position (d). The
 * previous t and d are carried into the next layer, so each mark moves at least one step past the
 * one above when it would otherwise collide or its layer is too thin. The helpers build each
 * layer's texts. Any non-finite position clears the column's finite flag, and the footnotes go
 * below the last description.
 */
#include "profiles/ColumnLayout.h"

#include "platform/vb/Format.h"
#include "profiles/SoilColours.h"

#include <cmath>

namespace profiles {

namespace {

// The spreading rule of labels and descriptions: a mark stands at its boundary y unless the
// boundary lies less than one step beyond the previous mark, or the layer (height h) is thinner
// than the mark's size (in world y); then it stands one step beyond the previous mark.
float spread(float previous, float step, float size, float y, float h, std::int16_t OY) {
    // The test depends on direction. With OY -1, depth grows towards larger y: if previous is 10,
    // step is 2 and the boundary y is 11, then c is 12, which lies beyond 11, so 12 is returned.
    // With y 15, size 1 and h 5, the boundary 15 stands.
    const float c = previous + step;
    if ((OY == -1 && c > y) || (OY == 1 && c < y) || size > std::fabs(h)) {
        return c;
    }
    return y;
}

bool finiteValue(float v) {
    return std::isfinite(v);
}

} // namespace

// HPTB1 always starts the text, even when it is empty; each later part is added only when
// non-empty, with ", " before it.
QString descriptionText(const Layer& layer, std::int16_t BUV) {
    QString text = layer.HPTB1;
    for (const QString* part : {&layer.HPTB2, &layer.NEBB, &layer.ZUST}) {
        if (!part->isEmpty()) {
            text += QStringLiteral(", ") + *part;
        }
    }
    if (layer.BS != 0) {
        // The closing parenthesis is followed by a blank so that the footnote number follows after
        // a space: BS 3 with BUV 1 gives "(G, S) 3". BS 5 keeps only the parentheses and the
        // trailing blank.
        text = QStringLiteral("(") + text + QStringLiteral(") ");
    }
    if (BUV == 1 && layer.BS != 0 && layer.BS != 5) {
        text += QString::number(layer.BS);
    }
    return text;
}

QString roundnessWord(const QString& RUND) {
    if (RUND == QStringLiteral("ka* ") || RUND == QStringLiteral("ka") ||
        RUND == QStringLiteral("ka' ")) {
        return QStringLiteral("kantig");
    }
    if (RUND == QStringLiteral("ge' ") || RUND == QStringLiteral("ge") ||
        RUND == QStringLiteral("ge* ")) {
        return QStringLiteral("gerundet");
    }
    return {};
}

QString stateCode(const QString& ZUST) {
    // The search is by substring, case-sensitive, and in list order, so the order decides: ZUST
    // "st, lo" gives "lo", because "lo" is checked before "st".
    for (const char* code : {"lo", "md", "di", "sd", "br", "we", "st", "ha", "fe"}) {
        if (ZUST.contains(QLatin1String(code), Qt::CaseSensitive)) {
            return QString::fromLatin1(code);
        }
    }
    return {};
}

ColumnPlace layoutColumn(const std::vector<Layer>& layers, const ColumnOptions& o,
                         const PictureValues& p) {
    ColumnPlace c;
    const std::int16_t sign = p.depthSign();
    const float MX = p.MX;
    const float MY = p.MY;
    // The pitch is in sheet mm: SG 8 gives 3.2 mm. pitch converts it to world y with the depth
    // sign; with MY 0.01 and OY 1 it is -0.032.
    c.W = 0.4f * static_cast<float>(o.SG);
    c.pitch = static_cast<float>(sign) * c.W * MY;
    c.x0 = o.x0;
    c.x1 = o.x0 + 5.0f * MX;
    // "NN" only when levels are shown (ETAV off) and EOPTH is set; depths below the head are
    // always labelled "z".
    c.axisLabel = !o.ETAV && o.EOPTH ? QStringLiteral("NN") : QStringLiteral("z");
    c.headValue =
        o.ETAV || !finiteValue(o.EH) ? QStringLiteral("0.00") : vb::Format(o.EH, u"#0.00");

    // All three running positions start at the head, so the first layer's top is the head and its
    // marks are measured from there.
    float yPrevious = o.EYB;
    float tPrevious = o.EYB;
    float dPrevious = o.EYB;
    const float WMY = c.W * MY;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Layer& layer = layers[i];
        LayerPlace l;
        l.top = yPrevious;
        // The bottom comes from TUKS measured from the head, not from the previous layer, so TUKS
        // is an absolute depth. h is negative when depth runs to smaller y.
        l.bottom = o.EYB + static_cast<float>(sign) * layer.TUKS;
        const float h = l.bottom - l.top;

        // Slot of the description: its line, a gap of 0.7 lines, and the extra lines drawn.
        float D = static_cast<float>(double(c.W) + 0.7 * double(c.W));
        // With W 3.2 the slot D is 5.44 mm, and each extra line drawn adds another 3.2 mm.
        const bool colourLine = o.BFV == 1 && !layer.FARBE.isEmpty();
        const bool remarkLine = o.BEMV == 1 && !layer.BEMS.isEmpty();
        if (colourLine) {
            D = D + c.W;
        }
        if (remarkLine) {
            D = D + c.W;
        }
        const float descriptionStep = static_cast<float>(sign) * D * MY;
        if (i == 0) {
            // The first layer has no previous mark to clear, so only its thickness is tested. If a
            // layer is thinner than one line, its label goes one pitch below the head instead of
            // at its bottom.
            l.t = WMY > std::fabs(h) ? o.EYB + c.pitch : l.bottom;
            l.d = D * MY > std::fabs(h) ? o.EYB + descriptionStep : l.bottom;
        } else {
            l.t = spread(tPrevious, c.pitch, WMY, l.bottom, h, p.OY);
            l.d = spread(dPrevious, descriptionStep, D * MY, l.bottom, h, p.OY);
        }

        // depth is positive in metres below the head whatever the sign. With EH 100 and TUKS 2.5,
        // level is 97.5 and the label reads "97.50".
        const float depth = static_cast<float>(sign) * (l.bottom - o.EYB);
        const float level = o.ETAV ? depth : o.EH - depth;
        // A non-finite level leaves the label empty; the finite check below still sees it.
        if (finiteValue(level)) {
            l.label = vb::Format(level, u"#0.00");
        }

        // delta is the height of this description slot. ARV centres the text one line above the
        // slot's middle; otherwise the text starts at the slot's upper end, which is the previous
        // d.
        const float delta = std::fabs(l.d - dPrevious);
        float y = o.ARV ? l.d - static_cast<float>(sign) * (WMY + delta / 2.0f)
                        : l.d - static_cast<float>(sign) * delta;
        float x = c.x1 + 2.5f * MX;
        // BOBKEN 0 draws descriptions at 2.5 mm right of the column. With BOKOT 0, the extra lines
        // instead start at x0 - 0.5 MX beside the label; otherwise they start 1 mm right of the
        // column at the layer top.
        if (o.BOBKEN == 0) {
            l.description = {x, y, descriptionText(layer, o.BUV)};
        } else {
            // No description: the extra lines start at the last point the layer placed.
            x = (o.BOKOT == 0 ? o.x0 - 1.5f * MX : c.x1) + 1.0f * MX;
            y = o.BOKOT == 0 ? l.t : l.top;
        }
        // Each extra line goes one pitch further down from the previous one, the colour name
        // before the remark.
        if (colourLine) {
            y = y + c.pitch;
            l.lines.push_back({x, y, FARBBEZ(layer.FARBE)});
        }
        if (remarkLine) {
            y = y + c.pitch;
            l.lines.push_back({x, y, layer.BEMS});
        }
        l.roundness = roundnessWord(layer.RUND);
        l.state = stateCode(layer.ZUST);

        // Every layer position, the last extra-line y and the level are checked. With ETAV off, a
        // non-finite EH makes level non-finite and clears finite.
        for (float v : {l.top, l.bottom, l.t, l.d, y, level}) {
            c.finite = c.finite && finiteValue(v);
        }
        yPrevious = l.bottom;
        tPrevious = l.t;
        dPrevious = l.d;
        c.layers.push_back(std::move(l));
    }

    // Footnotes are numbered by their index in ELBU plus one, but only non-empty texts are placed,
    // with no gaps. ELBU {"a", "", "c"} gives "1: a" one pitch below the last d and "3: c" two
    // pitches below.
    if (o.BUV == 1) {
        int n = 0;
        for (qsizetype k = 0; k < o.ELBU.size(); ++k) {
            if (o.ELBU[k].isEmpty()) {
                continue;
            }
            ++n;
            c.footnotes.push_back({o.x0 + 30.0f * MX, dPrevious + static_cast<float>(n) * c.pitch,
                                   QString::number(k + 1) + QStringLiteral(": ") + o.ELBU[k]});
        }
    }
    for (float v : {c.x0, c.x1, c.pitch, o.EYB}) {
        c.finite = c.finite && finiteValue(v);
    }
    return c;
}

} // namespace profiles
