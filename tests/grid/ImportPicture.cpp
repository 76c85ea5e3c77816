// Shows a grid editor after a measurement file was imported and thinned out by the row filter —
// an index column, date, time and elapsed-time columns and two measured values formatted by
// their column patterns in a German locale — and saves a picture of the form:
//
//     xvfb-run build/tests/grid/grid_import_picture import.png
//
// For looking at the result on a real display server; not a test.
#include "PictureForm.h"
#include "data/ProjectContext.h"
#include "fixtures/ImportPresets.h"
#include "platform/db/Connection.h"
#include "platform/ui/ScriptedPromptService.h"
#include "platform/vb/NumberLocale.h"
#include "samples/Templates.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// A water level logger: every quarter of an hour the level in centimetres and the temperature.
QStringList loggerLines() {
    QStringList lines{"Pegel Nord, Logger 7", "START"};
    for (int i = 0; i < 40; ++i) {
        const int minutes = 8 * 60 + 15 * i;
        lines << QStringLiteral("%1;03.11.2023;%2:%3:00;L%4;%5,%6xy")
                     .arg(i)
                     .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                     .arg(minutes % 60, 2, 10, QLatin1Char('0'))
                     .arg(1250 - 3 * i + (i % 4))
                     .arg(9 + i / 20)
                     .arg(i % 10);
    }
    return lines;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: grid_import_picture <file.png>\n");
        return 2;
    }
    vb::setNumberLocale(vb::NumberLocale{QLatin1Char(','), QStringLiteral("de")});
    ui::ScriptedPromptService prompts(
        [](const QString& message) { std::fprintf(stderr, "%s\n", qPrintable(message)); });
    const ui::ScopedPromptService promptScope(prompts);

    QTemporaryDir dir;
    const QString templates = QStringLiteral(ZAB_PICTURE_PROGRAM_DIR);
    samples::copyTemplate(QStringLiteral("ZAB.mdb"), dir.filePath("ZAB.mdb"), templates);
    samples::copyTemplate(QStringLiteral("VORGABE.mdb"), dir.filePath("VORGABE.mdb"), templates);
    data::SimpleProjectContext context;
    context.workingCopy = db::Connection::open(dir.filePath("ZAB.mdb"));
    context.defaults = db::Connection::open(dir.filePath("VORGABE.mdb"));
    const data::ScopedProjectContext contextScope(context);

    grid::ImportPreset preset = fixtures::preset(1, QStringLiteral("Pegel Nord"), 5);
    preset.TZS = QStringLiteral(";");
    preset.KENZ1KZ = QStringLiteral("START");
    preset.DATUM = QStringLiteral("TT.MM.JJJJ");
    preset.UHRZEIT = QStringLiteral("hh:mm:ss");
    grid::ImportMeasurement level = fixtures::measurement(QStringLiteral("H"), 3);
    level.PRAEFIX = QStringLiteral("L");
    level.FAKTOR = 0.01f; // centimetres to metres
    preset.measurements = {fixtures::measurement(QStringLiteral("NR"), 0),
                           fixtures::measurement(QStringLiteral("DATUM"), 1),
                           fixtures::measurement(QStringLiteral("ZEIT"), 2), level,
                           fixtures::measurement(QStringLiteral("T"), 4)};
    fixtures::writePreset(*context.defaults, preset);
    const QString file = dir.filePath(QStringLiteral("pegel_nord.txt"));
    fixtures::writeMeasurementFile(file, loggerLines(), "\n");

    gridtest::PictureForm f(QStringLiteral("Pegelmessung"), 640, 300, 9300, 4000);
    grid::clsFLX& flx = f.flx;
    flx.ELSB({12.5, 22.5, 20, 17.5, 17.5, 17.5});
    flx.ELST1({"Nr.", "Datum", "Uhrzeit", "t", "h", "T"});
    flx.ELST2({"", "", "", "[min]", "[m]", "[{c,176}C]"});
    flx.ELSTYP({1, 4, 5, 6, 0, 0});
    flx.ELFORMAT({"#0", std::nullopt, std::nullopt, "#0", "#0.00", "#0.0"});
    flx.ELA({1, 1, 1, 2, 2, 2});
    flx.ELSELEK({"NR", "DATUM", "ZEIT", "DAUER", "H", "T"});
    flx.ELINDEXMIN(std::int16_t(1));
    flx.SCHRIFTEINSTELLUNGEN(QString(), 9);

    if (!flx.IMPORTIEREN(preset.AKVK, file)) {
        std::fprintf(stderr, "the import failed\n");
        return 1;
    }
    // Every fourth row of the 40 imported ones.
    prompts.answerInput(QStringLiteral("1"))
        .answerInput(QStringLiteral("40"))
        .answerInput(QStringLiteral("10"));
    flx.ZEILENFILTER();

    return f.showAndSave(app, QString::fromLocal8Bit(argv[1]));
}
