// The cross-section's first stage: the settings of the picture, the default scales of fresh
// results, the axes and the world window, the fonts; and the reads of each draw.
#include "data/ProjectContext.h"
#include "data/Rows.h"
#include "drawing/PictureStore.h"
#include "pages/CrossSection.h"
#include "pages/CrossSectionFigures.h"
#include "pages/CrossSectionParts.h"
#include "pages/PictureSettings.h"
#include "platform/db/Connection.h"
#include "platform/ui/StepRunner.h"
#include "schema/InputRows.h"
#include "schema/ResultRows.h"

#include <algorithm>
#include <array>

namespace pages::section {

namespace {

using drawing::G0Column;
// The object number under which this picture's settings are stored and read; setUp also hands it
// to the drawing as EIDOBJEKT.
constexpr std::int16_t picture = 11;

// The candidate lists of both axes: lower bounds -1000 to 1000 m and widths 5 to 500 m in
// steps of 5, five tick intervals, each tick numbered, no grid.
std::vector<double> steps(double from, double to, double step) {
    std::vector<double> list;
    // Running up to to + step / 2 keeps the last value despite rounding in the float sum: steps(5,
    // 500, 5) gives 5, 10, …, 500 (100 values), and steps(-1000, 1000, 5) gives 401 values.
    for (double v = from; v <= to + step / 2; v += step) {
        list.push_back(v);
    }
    return list;
}

// With automatic set, the four box bounds are left for the drawing to choose; setUp passes fresh,
// so a stored window is kept otherwise.
void axes(drawing::Drawing& g, bool automatic) {
    g.setEBOXMIN(automatic);
    g.setEBOXMAX(automatic);
    g.setEBOYMIN(automatic);
    g.setEBOYMAX(automatic);
    g.setESKTX(0);
    g.setESKTY(0);
    g.setELXMIN(steps(-1000, 1000, 5));
    g.setELXDIFF(steps(5, 500, 5));
    // The 100 entries match the 100 widths of ELXDIFF, one grid and tick setting for each
    // candidate width.
    g.setELXGIT(std::vector<double>(100, 0.0));
    g.setELXIT(std::vector<double>(100, 5.0));
    // The y lists and ELXZL are copied from the x getters, so the x setters above must run first.
    g.setELXZL(*g.ELXIT());
    g.setELYMIN(*g.ELXMIN());
    g.setELYDIFF(*g.ELXDIFF());
    g.setELYGIT(*g.ELXGIT());
    g.setELYIT(*g.ELXIT());
    g.setELYZL(*g.ELXZL());
    g.setETEXTX(QStringLiteral("x [m]"));
    g.setETEXTY(QStringLiteral("y [m]"));
    g.setESKZX(QStringLiteral("###0"));
    g.setESKZY(QStringLiteral("###0"));
}

} // namespace

// Reads only the rows a later stage will draw: A10 values for circles with BO50, nodes and element
// corners when Z1 is 5, FA when earth pressures are drawn, and ETA for labelled search paths.
// Tables the options leave out stay empty in the returned Reads.
Reads readExtras(const ResultPage1Data& d, const DisplayOptions& o) {
    Reads reads;
    db::Connection& connection = *data::projectContext().cnnX();
    if (d.circles() && option(o.A1.BO50) == 1) {
        const auto rows = data::readRows<schema::row::A10>(connection, d.ID);
        // J and K start at 0, so the tables always span at least index 0, even when no A10 row is
        // read.
        int J = 0;
        int K = 0;
        for (const schema::row::A10& row : rows) {
            J = std::max<int>(J, row.J);
            K = std::max<int>(K, row.K);
        }
        for (engine::Table2<float>* table : {&reads.X_A10, &reads.Y_A10, &reads.F_A10}) {
            table->resize(0, J, 0, K);
        }
        for (const schema::row::A10& row : rows) {
            // The first row of a pair of keys counts, as a read under those keys finds it.
            if (row.J < 0 || row.K < 0) {
                continue;
            }
            reads.X_A10(row.J, row.K) = option(row.X);
            reads.Y_A10(row.J, row.K) = option(row.Y);
            reads.F_A10(row.J, row.K) = option(row.F);
        }
    }
    if (d.Z1 == 5) {
        const auto nodes = data::readRows<schema::row::E6>(connection, d.ID);
        int last = -1;
        for (const schema::row::E6& node : nodes) {
            last = std::max<int>(last, node.KPKTNR);
        }
        reads.XU.resize(0, last);
        reads.YU.resize(0, last);
        reads.node.resize(0, last, 0);
        for (const schema::row::E6& node : nodes) {
            // The node flag records which numbers are filled, so the first row of a node number
            // wins even when its XU and YU are 0.
            if (node.KPKTNR >= 0 && !reads.node(node.KPKTNR)) {
                reads.XU(node.KPKTNR) = node.XU;
                reads.YU(node.KPKTNR) = node.YU;
                reads.node(node.KPKTNR) = 1;
            }
        }
        const auto corners = data::readRows<schema::row::E7>(connection, d.ID);
        int elements = -1;
        for (const schema::row::E7& corner : corners) {
            elements = std::max<int>(elements, corner.ELNR);
        }
        // Entries start at -1 to mark "not yet set". Corner numbers outside 0 to 2 are dropped,
        // and the first row for each corner and element is kept.
        reads.NREL.resize(0, 2, 0, elements, -1);
        for (const schema::row::E7& corner : corners) {
            if (corner.ELNR >= 0 && corner.PKTNR >= 0 && corner.PKTNR <= 2 &&
                reads.NREL(corner.PKTNR, corner.ELNR) < 0) {
                reads.NREL(corner.PKTNR, corner.ELNR) = corner.NREL;
            }
        }
    }
    // FA is read only when earth pressures apply (BVERF 2 or 4, or local mobilisation) and BO70 is
    // 1 and BO76 is above 0.
    const bool earthPressures = d.BVERF == 2 || d.BVERF == 4 || d.localMobilisation();
    if (earthPressures && option(o.A1.BO70) == 1 && option(o.A1.BO76) > 0) {
        reads.FA = data::readRow<schema::row::E11>(connection, d.ID).FA;
    }
    if (d.circles() && d.OPT > 0 && option(o.A1.BO62) != 0) {
        const auto rows = data::readRows<schema::row::A2>(connection, d.ID);
        int last = -1;
        for (const schema::row::A2& row : rows) {
            last = std::max<int>(last, row.NRG);
        }
        reads.ETA.resize(0, last);
        // A separate seen list keeps the first row of each NRG, since ETA itself may be 0.
        std::vector<char> seen(std::size_t(last + 1), 0);
        for (const schema::row::A2& row : rows) {
            if (row.NRG >= 0 && !seen[std::size_t(row.NRG)]) {
                reads.ETA(row.NRG) = option(row.ETA);
                seen[std::size_t(row.NRG)] = 1;
            }
        }
    }
    return reads;
}

// Works through steps in order: settings rows, then scales, then drawing identity, axes, pen, font
// and SKALEN, and last the window and scales read back from the store. The draw stages after it
// use the scales and window left in page.scales.
void setUp(CrossSection& page, const DisplayOptions& o, drawing::Drawing& g, ui::StepRunner& run) {
    const ResultPage1Data& d = page.data;
    Scales& s = page.scales;
    drawing::PictureStore& store = page.settings;

    // A picture without settings is drawn as with fresh results: from its defaults, with the
    // window chosen from the data (it would come out mirrored or not at all).
    // A row with a window but without axis directions (the option dialog wrote it) keeps its
    // window and gets the directions alone.
    bool fresh = page.BONEU;
    // Complete until the first step reads the store; fresh then also covers a picture with no
    // stored settings.
    StoredSettings stored = StoredSettings::Complete;
    run.step([&] {
        stored = storedSettings(store, d.ID, picture);
        fresh = page.BONEU || stored == StoredSettings::None;
    });
    run.step([&] {
        // Scales of 0: the set-up computes them from the window it chooses.
        const SettingValue defaults[] = {
            {G0Column::OX, d.BR}, {G0Column::OY, 1}, {G0Column::RL, 12},
            {G0Column::RR, 8},    {G0Column::RO, 8}, {G0Column::RU, 12},
            {G0Column::MYMX, 1},  {G0Column::MX, 0}, {G0Column::MY, 0}};
        if (fresh) {
            writeSettings(store, d.ID, picture, defaults);
        } else if (stored == StoredSettings::WithoutAxes) {
            // Only the first two defaults, OX and OY, are written here, so their order at the head
            // of the array matters.
            writeSettings(store, d.ID, picture, std::span(defaults, 2));
        }
    });
    // Fresh results get default diagram scales, which are also written back to A1, E10 and the
    // store. Otherwise the scales come from the options, where an absent value gives 0.
    if (page.BONEU) {
        // The cast assigns only the DiagramScales part of s, so MX, MY and the window fields are
        // left as they are.
        run.step([&] { static_cast<DiagramScales&>(s) = defaultScales(d); });
        run.step([&] {
            if (page.tables != nullptr) {
                page.tables->A1.DVTS(QStringLiteral("KMEV"), s.KMEV);
                page.tables->E10.DVTS(QStringLiteral("KMS"), s.KMS);
                page.tables->E10.DVTS(QStringLiteral("KMSV"), s.KMSV);
                page.tables->E10.DVTS(QStringLiteral("SPMG"), s.SPMG);
                page.tables->E10.DVTS(QStringLiteral("SPMUS"), s.SPMUS);
            }
            store.writeG0(d.ID, picture, G0Column::MSP, s.MSP);
        });
    } else {
        run.step([&] {
            s.KMEV = option(o.A1.KMEV);
            s.KMS = option(o.E10.KMS);
            s.KMSV = option(o.E10.KMSV);
            s.SPMG = option(o.E10.SPMG);
            s.SPMUS = option(o.E10.SPMUS);
        });
    }

    run.step([&] {
        g.setEID(d.ID);
        g.setEIDOBJEKT(picture);
    });
    run.step([&] { axes(g, fresh); });
    run.step([&] { parts::pen(g, 0, 0.0f, 0); });
    run.step([&] { parts::font(g, page, 8, 0); });
    run.step([&] {
        // Fresh: SKALEN(-1, XP, YP) chooses the window from the data points. Otherwise SKALEN(0)
        // uses the stored window.
        if (fresh) {
            g.setEXYIT(1);
            g.SKALEN(-1, d.XP, d.YP);
        } else {
            g.setEXYIT(0);
            g.SKALEN(0);
        }
    });
    run.step([&] {
        using C = G0Column;
        static constexpr std::array<C, 7> columns = {C::MX,   C::MY,   C::MSP, C::XMAX,
                                                     C::XMIN, C::YMAX, C::YMIN};
        // v starts at the current scales, so if readG0 reports nothing, s keeps its values.
        std::array<double, 7> v = {s.MX, s.MY, s.MSP, s.XMAX, s.XMIN, s.YMAX, s.YMIN};
        if (store.readG0(d.ID, picture, columns, v)) {
            s.MX = float(v[0]);
            s.MY = float(v[1]);
            s.MSP = float(v[2]);
            s.XMAX = float(v[3]);
            s.XMIN = float(v[4]);
            s.YMAX = float(v[5]);
            s.YMIN = float(v[6]);
        }
    });
    // Font size 8 is in force while the axes and SKALEN run; later stages start with size 9.
    run.step([&] { parts::font(g, page, 9, 0); });
}

void draw(CrossSection& page, const DisplayOptions& options, drawing::Drawing& g,
          ui::StepRunner& run) {
    // The stages draw in this order, each over the ones before, and all share one runner.
    setUp(page, options, g, run);
    ground(page, options, g, run);
    elementForces(page, options, g, run);
    slipSurfaces(page, options, g, run);
    diagrams(page, options, g, run);
    isoLines(page, options, g, run);
    // The load scale as the picture left it: its first load area stores one when there was none.
    run.step([&] {
        const drawing::G0Column column[] = {G0Column::MSP};
        double value[] = {page.scales.MSP};
        if (page.settings.readG0(page.data.ID, picture, column, value)) {
            page.scales.MSP = float(value[0]);
        }
    });
}

} // namespace pages::section
