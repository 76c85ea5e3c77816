// Shows a grid editor as a form sets it up — two heading lines with mark-up, an index column,
// formatted numbers and a pick list — and saves a picture of the form:
//
//     xvfb-run build/tests/grid/grid_picture grid.png
//
// For looking at the header picture over the grid on a real display server; not a test.
#include "PictureForm.h"
#include "platform/vb/NumberLocale.h"

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: grid_picture <file.png>\n");
        return 2;
    }
    vb::setNumberLocale(vb::NumberLocale{QLatin1Char(','), QStringLiteral("de")});
    gridtest::PictureForm f(QStringLiteral("Bodenkennwerte"), 560, 230, 8100, 3000);
    grid::clsFLX& flx = f.flx;
    controls::MSFlexGrid* grid = f.grid;
    flx.ELSB({12.5, 15, 15, 15, 17.5, 15, 12.5});
    flx.ELST1({"Nr.", "{g,1}g", "{g,1}g{t,1}r", "{g,1}j", "c{t,3}ref", "{q,1}E{t,1}s", "Art"});
    flx.ELST2(
        {"", "[kN/m{h,1}3]", "[kN/m{h,1}3]", "[{c,176}]", "[kN/m{h,1}2]", "[MN/m{h,1}2]", "C/M"});
    flx.ELSTYP({1, 0, 0, 0, 0, 0, 7});
    flx.ELFORMAT({"#0", "#0.00", "#0.00", "#0.0", "#0.00", "#0.0", std::nullopt});
    flx.ELA({1, 2, 2, 2, 2, 2, 1});
    flx.ELCBO(6, {"C", "M"});
    grid->Rows(5);
    const char* rows[][6] = {{"19", "21", "32,5", "5,00", "40,0", "C"},
                             {"18,5", "20", "27,5", "12,00", "15,0", "C"},
                             {"20", "22", "35", "0,00", "80,0", "M"},
                             {"17", "18", "22,5", "20,00", "8,0", "C"}};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 6; ++c) {
            grid->TextMatrix(r + 1, c + 1, QString::fromUtf8(rows[r][c]));
        }
    }
    flx.SCHRIFTEINSTELLUNGEN(QString(), 9);
    flx.AKTUALISIEREN();
    return f.showAndSave(app, QString::fromLocal8Bit(argv[1]));
}
