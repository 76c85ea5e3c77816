#include "drawsheet/LogSheet.h"

#include "drawsheet/SheetParts.h"
#include "profiles/clsPROFIL.h"
#include "samples/Boreholes.h"

namespace drawsheet {

namespace {

using Member = void (profiles::clsPROFIL::*)(const std::vector<profiles::FieldRow>&, std::int16_t&,
                                             std::optional<float>);

struct LogColumn {
    const char* table;
    Member member;
    float x; // world x of the axis
};

const samples::FieldTable& tableOf(const samples::Borehole& b, const char* name) {
    for (const samples::FieldTable& t : b.tests) {
        if (t.name == QLatin1String(name)) {
            return t;
        }
    }
    return b.tests.front();
}

// A picture of 180 x `height` mm at `top`, 1 world unit per mm across and MY down, the window's
// top edge at world y 0; with `head` the head block on top. The columns' heads stand `EYB` mm
// below the top edge.
struct Picture {
    std::int16_t number;
    float top;
    float height;
    double OY;
    double MY;
    bool head;
    float EYB;
    bool ETAV;
    std::vector<LogColumn> columns;
    QString caption;
};

void draw(const std::shared_ptr<drawing::MemoryPictureStore>& s, draw::DrawingSurface& surface,
          const Picture& c) {
    const double span = (c.height - 4) * c.MY;
    store(*s, c.number,
          {1, c.OY, 2, 2, 2, 2, 0, 176, c.OY == 1 ? -span : 0, c.OY == 1 ? 0 : span, 0, 1, c.MY});
    auto g = drawsheet::picture(s, surface, c.number, 15, c.top, 180, c.height);
    outline(*g);
    storedWindow(*g);
    g->SCHRIFTEINSTELLUNGEN(QString(), 9, true);
    g->TEXT(g->EXDL() + 3, g->EYDO() + 3, c.caption, 0);
    const samples::Borehole b = samples::showcaseBoreholes().front();
    profiles::clsPROFIL p;
    p.setEclsBILD(*g, s);
    p.setEH(312.5f);
    p.setETAV(c.ETAV);
    p.setEROK(0.8f);
    const float down = (c.OY == 1 ? -1.0f : 1.0f) * float(c.MY); // one mm down the sheet
    if (c.head) {
        profiles::HeadArguments head;
        head.SG = 7;
        head.X = 4.0f;
        head.Y = 6.0f * down;
        head.LL = 168.0f;
        head.FARBEN = 1;
        p.BESCHRIFTUNG(profiles::BoreholeHead{b.OPTK, b.HW, b.RW}, head);
    }
    p.setEYB(c.EYB * down);
    for (const LogColumn& column : c.columns) {
        std::int16_t SG = 6;
        const samples::FieldTable& t = tableOf(b, column.table);
        const std::vector<profiles::FieldRow> rows(t.rows.begin(), t.rows.end());
        (p.*column.member)(rows, SG, column.x);
    }
}

} // namespace

void drawLogSheet(draw::DrawingSurface& surface) {
    using P = profiles::clsPROFIL;
    auto s = std::make_shared<drawing::MemoryPictureStore>();
    s->setCurrentDataSet(dataSet);
    draw(s, surface,
         {1,
          10,
          112,
          1,
          0.11,
          true,
          36,
          true,
          {{"BILDSAMKEIT", &P::BILDSAMKEIT, 16},
           {"BOHRUNG", &P::BOHRUNG, 58},
           {"GRUNDWASSER", &P::GRUNDWASSER, 88},
           {"VERROHRUNG", &P::VERROHRUNG, 120},
           {"PROBEN", &P::PROBEN, 152}},
          QStringLiteral("BK 1: Tiefen unter GOK, y nach oben, SG 6, ROK 0.80 m")});
    draw(s, surface,
         {2,
          126,
          78,
          -1,
          0.11,
          false,
          14,
          false,
          {{"FLACHDILATOMETER", &P::FLACHDILATOMETER, 16},
           {"KORNVERTEILUNG", &P::KORNVERTEILUNG, 128}},
          QStringLiteral("BK 1: H\u00f6hen (EH 312.50), y nach unten")});
    draw(s, surface,
         {3,
          208,
          78,
          1,
          0.11,
          false,
          14,
          false,
          {{"PRESSIOMETER", &P::PRESSIOMETER, 16},
           {"STANDARDSONDE", &P::STANDARDSONDE, 106},
           {"TASCHENPENETROMETER", &P::TASCHENPENETROMETER, 150}},
          QStringLiteral("BK 1: H\u00f6hen (EH 312.50), y nach oben")});
}

} // namespace drawsheet
