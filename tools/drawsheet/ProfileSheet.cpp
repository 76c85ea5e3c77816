#include "drawsheet/ProfileSheet.h"

#include "drawsheet/SheetParts.h"
#include "profiles/clsPROFIL.h"
#include "samples/Boreholes.h"

namespace drawsheet {

namespace {

std::vector<profiles::Layer> layersOf(const samples::Borehole& b) {
    std::vector<profiles::Layer> layers;
    for (const samples::BoreholeLayer& l : b.layers) {
        layers.push_back({l.TUKS, l.HPTB1, l.HPTB2, l.NEBB, l.RUND, l.ZUST, l.FARBE, l.BEMS, l.BS});
    }
    return layers;
}

struct Column {
    const samples::Borehole* borehole;
    float X;
    std::int16_t FARBEN;
};

struct Options {
    std::int16_t SG;
    bool ETAV;
    std::int16_t extras; // colour names, remarks and footnotes
    bool ARV;
};

// A picture of 180 x 125 mm, 0.2 m per mm across and MY down, with the columns' heads at EYB.
void picture(const std::shared_ptr<drawing::MemoryPictureStore>& s, draw::DrawingSurface& surface,
             std::int16_t number, float top, double OY, double MY, float EYB,
             const std::vector<Column>& columns, const Options& o, const QString& caption) {
    store(*s, number, {1, OY, 2, 2, 2, 2, 0, 35.2, 0, 121 * MY, 0, 0.2, MY});
    auto g = drawsheet::picture(s, surface, number, 15, top, 180, 125);
    outline(*g);
    storedWindow(*g);
    g->SCHRIFTEINSTELLUNGEN(QString(), 9, true);
    g->TEXT(g->EXDL() + 3, g->EYDO() + 3, caption, 0);
    for (const Column& c : columns) {
        profiles::clsPROFIL p;
        p.setEclsBILD(*g, s);
        p.setEYB(EYB);
        p.setEH(312.5f);
        p.setETAV(o.ETAV);
        p.setELBU({QStringLiteral("Kernverlust"), QString(), QStringLiteral("Wasserzutritt")});
        profiles::ProfileArguments a;
        a.FARBEN = c.FARBEN;
        a.SG = o.SG;
        a.BZSV = 1;
        a.BFV = o.extras;
        a.BEMV = o.extras;
        a.BUV = o.extras;
        a.ARV = o.ARV;
        a.X = c.X;
        p.PROFIL(layersOf(*c.borehole), a);
    }
}

} // namespace

void drawProfileSheet(draw::DrawingSurface& surface) {
    auto s = std::make_shared<drawing::MemoryPictureStore>();
    s->setCurrentDataSet(dataSet);
    const std::vector<samples::Borehole> b = samples::showcaseBoreholes();
    picture(s, surface, 1, 15, 1, 0.2, 22, {{&b[0], 3, 0}, {&b[0], 15, 1}, {&b[0], 27, 2}},
            {6, false, 0, false},
            QStringLiteral("BK 1: ohne Farben, natürliche Farben, Farben nach Bodenart; SG 6, "
                           "Höhen, y nach oben"));
    picture(s, surface, 2, 155, -1, 0.08, 0.6f, {{&b[1], 3, 1}, {&b[1], 19, 2}}, {8, true, 1, true},
            QStringLiteral("BK 2: natürliche Farben, nach Bodenart; SG 8, Tiefen, Farbnamen, "
                           "Bemerkungen, Fußnoten, y nach unten"));
}

} // namespace drawsheet
