/*
 * Reads and writes the option values. readPicture gets ten G0 columns of one picture from the
 * picture store in one call; readDataSetFacts reads single E2 values and counts E7 rows.
 * OptionWriter sends each write of OK either to the picture's G0 row or to a new E10 or A1 table
 * object. Each writer call stands alone, so a refused value shows its message and the later writes
 * still run.
 */
#include "dialogs/OptionStore.h"

#include "data/clsDATEN.h"
#include "dialogs/OptionCheck.h"
#include "drawing/PictureStore.h"
#include "pages/PictureSettings.h"
#include "platform/controls/CheckBox.h"
#include "platform/ui/PromptService.h"
#include "platform/vb/Conversions.h"

#include <array>

namespace dialogs {

namespace {

using drawing::G0Column;

G0Column g0Column(const QString& name) {
    // Linear search by name over the G0 columns from OX to MSP. A name outside that range raises
    // InvalidProcedureCall instead of returning.
    for (int c = int(G0Column::OX); c <= int(G0Column::MSP); ++c) {
        if (drawing::columnName(G0Column(c)) == name) {
            return G0Column(c);
        }
    }
    vb::raise(vb::InvalidProcedureCall);
}

data::clsDATEN table(bool A1) {
    data::clsDATEN t;
    // A new table object per call: A1 selects table A1, otherwise E10.
    t.ETABELLE(A1 ? QStringLiteral("A1") : QStringLiteral("E10"));
    return t;
}

} // namespace

PictureValues readPicture(drawing::PictureStore& store, std::int32_t id, std::int16_t picture) {
    // The order of this list fixes the indexes into v below: 0 to 3 are the margins, 4 to 7 the
    // window, 8 MX and 9 MSP.
    constexpr std::array columns = {G0Column::RL,   G0Column::RR,   G0Column::RO,   G0Column::RU,
                                    G0Column::XMIN, G0Column::XMAX, G0Column::YMIN, G0Column::YMAX,
                                    G0Column::MX,   G0Column::MSP};
    std::array<double, columns.size()> v{};
    store.readG0(id, picture, columns, v);
    PictureValues p;
    // The margins are filled only when the picture has a settings row and otherwise stay empty
    // texts; the window and the scales are taken in either case.
    if (pages::hasSettings(store, id, picture)) {
        p.RL = vb::CStr(float(v[0]));
        p.RR = vb::CStr(float(v[1]));
        p.RO = vb::CStr(float(v[2]));
        p.RU = vb::CStr(float(v[3]));
    }
    p.window = {float(v[4]), float(v[5]), float(v[6]), float(v[7])};
    p.MX = float(v[8]);
    p.MSP = float(v[9]);
    return p;
}

DataSetFacts readDataSetFacts() {
    DataSetFacts facts;
    data::clsDATEN E2;
    E2.ETABELLE(QStringLiteral("E2"));
    E2.DTVI(QStringLiteral("BVERF"), facts.BVERF);
    E2.DTVI(QStringLiteral("OPT"), facts.OPT);
    E2.DTVI(QStringLiteral("Z4"), facts.Z4);
    data::clsDATEN E7;
    E7.ETABELLE(QStringLiteral("E7"));
    facts.netRows = E7.DT(QStringLiteral("ELNR")).RecordCount();
    return facts;
}

OptionWriter::OptionWriter(drawing::PictureStore& store, std::int32_t id, std::int16_t picture)
    : store_(store), id_(id), picture_(picture) {}

void OptionWriter::setting(const QString& column, float value) {
    store_.writeG0(id_, picture_, g0Column(column), value);
}

void OptionWriter::marginText(const QString& column, const QString& text) {
    // A blank or all-space margin stores 0, which reads back as an absent margin.
    if (vb::Trim(text).isEmpty()) {
        setting(column, 0.0f);
        return;
    }
    const std::optional<double> number = optionNumber(text);
    // A text that is no number, or a number outside the range of a Single, shows the Datenfehler
    // message and writes nothing for this column.
    if (!number || !vb::fitsSingle(*number)) {
        ui::prompts().MsgBox(QStringLiteral("Wert ") + text +
                                 QStringLiteral(" kann nicht in die Spalte ") + column +
                                 QStringLiteral(" der Tabelle G0 gespeichert werden!"),
                             ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Datenfehler"));
        return;
    }
    setting(column, float(*number));
}

void OptionWriter::scale(bool A1, const QString& column, float value) {
    table(A1).DVTS(column, value);
}

void OptionWriter::flag(bool A1, const QString& column, const controls::CheckBox& box) {
    // Any check box value other than 1 stores 0.
    table(A1).DVTI(column, std::int16_t(box.Value() == 1 ? 1 : 0));
}

void OptionWriter::code(bool A1, const QString& column, std::int16_t value) {
    table(A1).DVTI(column, value);
}

void OptionWriter::numberText(bool A1, const QString& column, const QString& text) {
    data::clsDATEN t = table(A1);
    // Three outcomes: a blank text stores Null, a number stores its double, and anything else is
    // passed on as text, so the column refuses it with its own message.
    if (vb::Trim(text).isEmpty()) {
        t.DVTV(column, vb::Variant::null());
    } else if (const std::optional<double> number = optionNumber(text)) {
        t.DVTV(column, vb::Variant(*number));
    } else {
        t.DVTT(column, text); // refused by the column, with its message
    }
}

} // namespace dialogs
