/*
 * Draws the soil column of one borehole through the drawing object bound by setEclsBILD, which
 * must be called first: it sets drawing_, reseeds random_ and reads picture_. PROFIL reads the
 * layers, lets layoutColumn place them, then for each layer draws the fill, the symbols
 * (UNTERGRUNDPROFIL, then SYMBOLOENORM or SYMBOLDIN), the state mark (BODENZUSTAND), the outline,
 * the leaders and the texts, and finally the footnotes. Each drawing call runs as a step of a
 * ui::StepRunner whose error box names the procedure. All parts share drawing_, picture_, random_
 * and EBOACAD_.
 */
#include "profiles/clsPROFIL.h"

#include "data/clsDATEN.h"
#include "drawing/Drawing.h"
#include "drawing/PictureStore.h"
#include "drawing/clsGRAFIK.h"
#include "platform/draw/Markup.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Error.h"
#include "profiles/LayerSymbols.h"
#include "profiles/SoilColours.h"

#include <array>
#include <cmath>

namespace profiles {

namespace {

// Error box titled "clsPROFIL, " plus the procedure name, so a failed step says which member it
// came from.
ui::ErrorBoxStyle box(const char* procedure) {
    return ui::ErrorBoxStyle::german(QStringLiteral("clsPROFIL, ") +
                                     QString::fromLatin1(procedure));
}

// Float pi, used as the end angle of the half circle in SYMBOLOENORM.
constexpr float pi = 3.1415927f;

} // namespace

clsPROFIL::clsPROFIL() = default;
clsPROFIL::~clsPROFIL() = default;

void clsPROFIL::setEclsBILD(drawing::Drawing& drawing,
                            std::shared_ptr<drawing::PictureStore> settings,
                            std::optional<float> MX) {
    using C = drawing::G0Column;
    drawing_ = &drawing;
    random_.reseed();
    // Resets the values before the read, so a missing store or failed read leaves zeros and
    // nothing from an earlier picture.
    picture_ = {};
    if (settings) {
        // With EMEHRFACHAUSWERTUNG the G0 row comes from data set 0, not the store's current one.
        const std::int32_t id = EMEHRFACHAUSWERTUNG_ ? 0 : settings->currentDataSet();
        // The column order fixes the indexes below: values[0] is XMIN and values[4] is OY.
        const std::array<C, 5> columns{C::XMIN, C::XMAX, C::MX, C::MY, C::OY};
        std::array<double, 5> values{};
        if (settings->readG0(id, drawing.EIDOBJEKT(), columns, values)) {
            picture_.XMIN = static_cast<float>(values[0]);
            picture_.XMAX = static_cast<float>(values[1]);
            picture_.MX = static_cast<float>(values[2]);
            picture_.MY = static_cast<float>(values[3]);
            // OY is rounded to the nearest whole number and kept only within ±32767, otherwise 0:
            // 12.6 gives 13, 40000 gives 0.
            const double OY = std::nearbyint(values[4]);
            picture_.OY = std::fabs(OY) <= 32767.0 ? static_cast<std::int16_t>(OY) : 0;
        }
    }
    // The given MX applies even when the read failed.
    if (MX) {
        picture_.MX = *MX;
    }
}

std::optional<std::vector<Layer>> clsPROFIL::readLayers(data::clsDATEN& DAT) {
    std::int16_t MINI = 0, MAXI = 0, AN = 0;
    // Only AN, the row count, and MAXI, the highest I1, are used; rows are read from I1 = 0.
    DAT.Index(MINI, MAXI, AN, {"I1"});
    std::vector<Layer> layers;
    if (AN == 0) {
        return layers;
    }
    // The i >= 0 test and the break at 32767 keep the 16-bit index from stepping past its range.
    for (std::int16_t i = 0; i <= MAXI && i >= 0; ++i) {
        const data::Keys row{{QStringLiteral("I1"), i}};
        Layer l;
        // The reads short-circuit: the first failure drops every row read so far and returns
        // nothing.
        if (!(DAT.DTVS(QStringLiteral("TUKS"), l.TUKS, row) &&
              DAT.DTVT(QStringLiteral("HPTB1"), l.HPTB1, row) &&
              DAT.DTVT(QStringLiteral("HPTB2"), l.HPTB2, row) &&
              DAT.DTVT(QStringLiteral("NEBB"), l.NEBB, row) &&
              DAT.DTVT(QStringLiteral("RUND"), l.RUND, row) &&
              DAT.DTVT(QStringLiteral("ZUST"), l.ZUST, row) &&
              DAT.DTVT(QStringLiteral("FARBE"), l.FARBE, row) &&
              DAT.DTVT(QStringLiteral("BEMS"), l.BEMS, row) &&
              DAT.DTVI(QStringLiteral("BS"), l.BS, row))) {
            return std::nullopt;
        }
        layers.push_back(std::move(l));
        if (i == 32767) {
            break;
        }
    }
    return layers;
}

void clsPROFIL::PROFIL(data::clsDATEN& DAT, ProfileArguments& a) {
    // SG is in-out, so the caller sees 8 even when the read fails.
    if (a.SG == 0) {
        a.SG = 8;
    }
    std::optional<std::vector<Layer>> layers;
    {
        ui::StepRunner run(box("PROFIL"));
        // It fails either when the step itself failed or when readLayers gave nothing.
        if (!run.assign(layers, [&] { return readLayers(DAT); }) || !layers) {
            return; // a read failed after its message
        }
    }
    PROFIL(*layers, a);
}

void clsPROFIL::PROFIL(const std::vector<Layer>& layers, ProfileArguments& a) {
    ui::StepRunner run(box("PROFIL"));
    // Repeated here for callers that pass layers directly.
    if (a.SG == 0) {
        a.SG = 8;
    }
    // No layers: returns before the drawing-object check, so no error is shown.
    if (layers.empty()) {
        return;
    }
    // With no drawing object the step raises ObjectNotSet for the runner to report; the second
    // test returns in either case.
    if (!run.step([&] {
            if (drawing_ == nullptr) {
                vb::raise(vb::ObjectNotSet);
            }
        }) ||
        drawing_ == nullptr) {
        return;
    }
    drawing::Drawing& g = *drawing_;

    ColumnOptions o;
    // Without X, only a clsGRAFIK centres the column in the picture window (XMIN 0, XMAX 200 gives
    // 100); any other object keeps the default of ColumnOptions.
    if (a.X) {
        o.x0 = *a.X;
    } else if (dynamic_cast<drawing::clsGRAFIK*>(drawing_) != nullptr) {
        o.x0 = picture_.XMIN + (picture_.XMAX - picture_.XMIN) / 2.0f;
    }
    o.EYB = EYB_;
    o.EH = EH_;
    o.ETAV = ETAV_;
    o.EOPTH = EOPTH_;
    o.SG = a.SG;
    o.BUV = a.BUV;
    o.BEMV = a.BEMV;
    o.BFV = a.BFV;
    o.ARV = a.ARV;
    o.BOKOT = a.BOKOT;
    o.BOBKEN = a.BOBKEN;
    o.ELBU = ELBU_;

    // Places the column and its texts; if its values are not finite, nothing is drawn.
    const ColumnPlace c = layoutColumn(layers, o, picture_);
    if (!c.finite) {
        return;
    }

    const float MX = picture_.MX;
    const float MY = picture_.MY;
    // depthSign turns "down the column" into +MY or -MY, so the head marker's tail points the way
    // depths grow.
    const float sign = static_cast<float>(picture_.depthSign());
    const float x0 = c.x0;
    const float x1 = c.x1;
    const float EYB = EYB_;

    run.step([&] { g.SCHRIFTEINSTELLUNGEN(QString(), a.SG); });
    if (a.BOKOT == 0) {
        run.step([&] {
            const std::array<float, 3> X{x0 + 15.0f * MX, x0 - 10.0f * MX, x0 - 10.0f * MX};
            const std::array<float, 3> Y{EYB, EYB, EYB + sign * 5.0f * MY};
            g.POLYGON(X, Y, 0, 0, 0, {}, 0, 1);
        });
        run.step([&] { g.TEXT(x0 - 11.0f * MX, EYB, c.axisLabel, 1, 0, 2, 1); });
        run.step(
            [&] { g.TEXT(x0 - 11.0f * MX, EYB + c.pitch, QStringLiteral("[m]"), 1, 0, 2, 1); });
        run.step([&] {
            float xp = 0.0f, yp = 0.0f;
            // circle works in sheet mm, so the world point is mapped first; if it cannot be
            // mapped, the circle is left out.
            if (g.KOORDTRANS(x0 - 10.0f * MX, EYB, xp, yp)) {
                circle(xp, yp, 0.3f);
            }
        });
        run.step([&] { g.TEXT(x0 - 2.5f * MX, EYB, c.headValue, 1, 0, 2, 0); });
    }

    // Stops taking new layers once run.left() is true.
    for (std::size_t i = 0; i < layers.size() && !run.left(); ++i) {
        const Layer& layer = layers[i];
        // c.layers must hold one entry per layer, in the same order.
        const LayerPlace& l = c.layers[i];
        // The rectangle on the sheet, and back in world coordinates for the symbols.
        if (const auto corners = sheetCorners(run, x0, l.top, x1, l.bottom)) {
            const Corners& sheet = *corners;
            // The fill is drawn first, so symbols and outline lie on top of it; the fill colour
            // comes from FARBAUSWAHL with the first main code.
            if (hasFill(a.FARBEN, EBOACAD_)) {
                run.step([&] {
                    g.LINIE(sheet[0], sheet[1], sheet[2], sheet[3],
                            FARBAUSWAHL(a.FARBEN, layer.FARBE, layer.HPTB1, EBOACAD_));
                });
            }
            // Starts from the layout values, so if the inverse mapping fails the symbols use the
            // layout rectangle.
            std::array<float, 4> world{x0, l.top, x1, l.bottom};
            run.step([&] {
                g.KOORDTRANSINV(sheet[0], sheet[1], world[0], world[1]);
                g.KOORDTRANSINV(sheet[2], sheet[3], world[2], world[3]);
            });
            if (!run.left()) {
                UNTERGRUNDPROFIL(world[0], world[1], world[2], world[3], layer.HPTB1, l.roundness,
                                 a.SYMBOLE);
                // A second main code draws its symbols over the same rectangle.
                if (!layer.HPTB2.isEmpty()) {
                    UNTERGRUNDPROFIL(world[0], world[1], world[2], world[3], layer.HPTB2,
                                     l.roundness, a.SYMBOLE);
                }
                if (a.BZSV == 1 && !l.state.isEmpty()) {
                    BODENZUSTAND(world[0], world[1], world[2], world[3], l.state);
                }
            }
        }
        // Resets the pen before the outline, because a "st" state mark leaves its dashed pen set.
        run.step([&] { g.LINIENEINSTELLUNGEN(); });
        run.step([&] {
            const std::array<float, 5> X{x0, x1, x1, x0, x0};
            const std::array<float, 5> Y{l.top, l.top, l.bottom, l.bottom, l.top};
            g.POLYGON(X, Y);
        });
        if (a.BOKOT == 0) {
            run.step([&] {
                // The left leader runs from the layer's bottom edge through 1.5 MX left at the
                // label level to 9 MX left.
                const std::array<float, 3> X{x0, x0 - 1.5f * MX, x0 - 9.0f * MX};
                const std::array<float, 3> Y{l.bottom, l.t, l.t};
                g.POLYGON(X, Y);
            });
            run.step([&] { g.TEXT(x0 - 2.5f * MX, l.t, l.label, 1, 0, 2, 0); });
        }
        if (a.BOBKEN == 0) {
            run.step([&] {
                const std::array<float, 3> X{x1, x1 + 1.5f * MX, x1 + 10.0f * MX};
                const std::array<float, 3> Y{l.bottom, l.d, l.d};
                g.POLYGON(X, Y);
            });
            // The description and the lines below it are texts of the database: drawn as they
            // are written, never read as mark-up.
            run.step([&] {
                g.TEXT(l.description.x, l.description.y,
                       draw::markup::literalText(l.description.text), 1);
            });
        }
        // The remark and colour-name lines are drawn whatever BOBKEN is.
        for (const PlacedText& line : l.lines) {
            run.step([&] { g.TEXT(line.x, line.y, draw::markup::literalText(line.text), 1); });
        }
    }
    for (const PlacedText& note : c.footnotes) {
        run.step([&] { g.TEXT(note.x, note.y, note.text, 1); });
    }
}

void clsPROFIL::UNTERGRUNDPROFIL(float X1, float Y1, float X2, float Y2, const QString& HPTB,
                                 const QString& RUND, std::int16_t SYMBOLE) {
    ui::StepRunner run(box("UNTERGRUNDPROFIL"));
    drawing::Drawing& g = *drawing_;
    // With no roundness the symbols use "gerundet", so only an explicit "kantig" draws angular
    // forms.
    const QString word = RUND.isEmpty() ? QStringLiteral("gerundet") : RUND;
    // Symbol size is 1.2 mm on the sheet, or 1.2·MX in CAD (MX 0.5 gives 0.6).
    const float S = EBOACAD_ ? static_cast<float>(1.2 * double(picture_.MX)) : 1.2f;
    const auto corners = sheetCorners(run, X1, Y1, X2, Y2);
    if (!corners) {
        return;
    }
    const auto [xa, ya, xb, yb] = *corners;
    // Text codes write the code at the rectangle's middle, mapped back to world because TEXT takes
    // world coordinates.
    if (fillingOf(HPTB) == Filling::Text) {
        run.step([&] {
            float x = 0.0f, y = 0.0f;
            g.KOORDTRANSINV((xa + xb) / 2.0f, (ya + yb) / 2.0f, x, y);
            g.TEXT(x, y, HPTB, 1, 0, 1, 1);
        });
        return;
    }
    // Placement draws from random_, so it repeats only with the same seed.
    const auto places = run.value([&] { return placeSymbols(HPTB, xa, ya, xb, yb, S, random_); });
    if (!places) {
        return;
    }
    const QString none;
    for (const SymbolPlace& p : *places) {
        // Symbols that do not keep roundness get an empty string, which SYMBOLOENORM draws as
        // round.
        const QString& roundness = p.keepsRoundness ? word : none;
        // SYMBOLE 0 draws the full symbols, 1 calls SYMBOLDIN, which draws nothing, and any other
        // value draws nothing.
        if (SYMBOLE == 0) {
            SYMBOLOENORM(p.x, p.y, HPTB, p.size, roundness);
        } else if (SYMBOLE == 1) {
            SYMBOLDIN(p.x, p.y, HPTB, p.size, roundness);
        }
    }
}

void clsPROFIL::SYMBOLDIN(float, float, const QString&, float, const QString&) {}

std::optional<clsPROFIL::Corners> clsPROFIL::sheetCorners(ui::StepRunner& run, float X1, float Y1,
                                                          float X2, float Y2) {
    Corners c{};
    // Both corners must map; a failed step gives no value, which value_or turns into false.
    const bool mapped = run.value([&] {
                               return drawing_->KOORDTRANS(X1, Y1, c[0], c[1]) &&
                                      drawing_->KOORDTRANS(X2, Y2, c[2], c[3]);
                           })
                            .value_or(false);
    if (!mapped) {
        return std::nullopt;
    }
    return c;
}

void clsPROFIL::circle(float x, float y, float r, float from, float to) {
    drawing_->KREIS(x, y, r, from, to, 0, false, 0);
}

void clsPROFIL::SYMBOLOENORM(float x, float y, const QString& code, float d,
                             const QString& roundness) {
    ui::StepRunner run(box("SYMBOLOENORM"));
    drawing::Drawing& g = *drawing_;
    // Only the exact text "kantig" selects the angular forms; the case must match.
    const bool angular = roundness == QStringLiteral("kantig");
    const auto dot = [&](float px, float py) { run.step([&] { circle(px, py, 0.1f); }); };
    const auto line = [&](float xa, float ya, float xb, float yb) {
        run.step([&] { g.LINIE(xa, ya, xb, yb); });
    };
    // A filled disc: one CAD symbol, or on the screen rings down to a radius of 0.02.
    const auto disc = [&](float R) {
        if (EBOACAD_) {
            run.step([&] { g.SYMBOLE(x, y, -1, R); });
            return;
        }
        // discRings gives the radii that fill the disc on the screen.
        for (const float r : discRings(R)) {
            run.step([&] { circle(x, y, r); });
        }
    };
    const float h = d / 2.0f;
    // The form numbers come from figureOf; 0 and unknown numbers fall to default and draw nothing.
    switch (figureOf(code)) {
    case 1:
    case 2:
        if (angular) {
            line(x - d, y + h, x, y - h);
            line(x + d, y + h, x, y - h);
            line(x - d, y + h, x + d, y + h);
        } else {
            // Both drawing objects get the screen's angles, so the half circle stands on its base.
            run.step([&] { circle(x, y + h, d, 0.0f, pi); });
            line(x - d, y + h, x + d, y + h);
        }
        if (figureOf(code) == 1) {
            dot(x, y);
        }
        break;
    case 3:
        if (angular) {
            if (EBOACAD_) {
                run.step([&] { g.SYMBOLE(x, y, -2, d); });
            } else {
                // Ten nested triangles with half-width f = i·d/20; with d = 1.2, f runs from 0.06
                // to 0.6, filling the triangle.
                for (int i = 1; i <= 10; ++i) {
                    const float f = static_cast<float>(i) * d / 20.0f;
                    line(x - f, y + f, x + f, y + f);
                    line(x - f, y + f, x, y - f);
                    line(x + f, y + f, x, y - f);
                }
            }
        } else {
            run.step([&] {
                // The radius is 0.5h to h in tenths; with d = 1.2 and r = 7 it is 0.42.
                const std::int16_t r = random_.ZUFALLSWERT(5, 10);
                circle(x, y, h * static_cast<float>(r) / 10.0f);
            });
            run.step([&] {
                // The centre dot is drawn in about half the cases, as a separate draw from
                // random_.
                if (random_.Rnd() >= 0.5f) {
                    circle(x, y, 0.1f);
                }
            });
        }
        break;
    case 4:
        run.step([&] { circle(x, y, h); });
        dot(x, y);
        break;
    case 5:
        run.step([&] { circle(x, y, h); });
        break;
    case 6:
        run.step([&] { circle(x, y, d / 3.0f); });
        break;
    case 7:
        if (const auto r = run.value([&] { return random_.ZUFALLSWERT(1, 10); })) {
            // The radius d·r/25 with r from 1 to 10; with d = 1.2 it ranges from 0.048 to 0.48.
            disc(d * static_cast<float>(*r) / 25.0f);
        }
        break;
    case 8:
        disc(d / 3.0f);
        break;
    case 9:
        disc(d / 4.0f);
        break;
    case 10:
        dot(x, y - 0.5f);
        break;
    case 11:
        line(x - d, y + d, x + d, y - d);
        break;
    case 12:
        line(x - d, y, x + d, y);
        break;
    case 13:
        line(x - d, y - h, x + h, y - h);
        line(x - h, y + h, x + h, y - h);
        line(x - h, y + h, x + d, y + h);
        break;
    default:
        break;
    }
}

void clsPROFIL::BODENZUSTAND(float X1, float Y1, float X2, float Y2, const QString& code) {
    ui::StepRunner run(box("BODENZUSTAND"));
    drawing::Drawing& g = *drawing_;
    const auto corners = sheetCorners(run, X1, Y1, X2, Y2);
    if (!corners) {
        return;
    }
    const auto [xa, ya, xb, yb] = *corners;
    // The marks are spaced by the rectangle's sheet width.
    const float w = xb - xa;
    const std::vector<std::int16_t> styles = stateLineStyles(code);
    if (!styles.empty()) {
        for (std::size_t k = 0; k < styles.size(); ++k) {
            // The k-th line stands (k+1)/6 of the width left of the rectangle; with w = 12 the
            // lines are at 2 and 4 mm left.
            const float x = xa - static_cast<float>(k + 1) * w / 6.0f;
            run.step([&] { g.LINIENEINSTELLUNGEN(styles[k]); });
            run.step([&] { g.LINIE(x, ya, x, yb); });
        }
        // A stiff layer keeps its dashed pen; the column resets it.
        if (code != QStringLiteral("st")) {
            run.step([&] { g.LINIENEINSTELLUNGEN(); });
        }
        return;
    }
    // Codes with no line styles draw only "we" or "br" waves ("br" with the flag set); any other
    // code draws nothing.
    if (code == QStringLiteral("we") || code == QStringLiteral("br")) {
        for (const WaveArc& arc : placeWaves(xa, ya, w, yb, code == QStringLiteral("br"))) {
            run.step([&] { circle(arc.x, arc.y, arc.R, arc.from, arc.to); });
        }
    }
}

} // namespace profiles
