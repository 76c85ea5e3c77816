/*
 * Builds two sample boreholes in memory and writes them into a fresh copy of the PROFILE.mdb
 * template. showcaseBoreholes supplies the boreholes, and only the first of them carries the
 * field-test tables from showcaseFieldTests. writeProfileDatabase creates the folder, copies the
 * template, opens one connection and hands each borehole to writeBorehole in order. writeBorehole
 * first deletes what is stored under the borehole's ID, then inserts the new rows, so writing the
 * same ID twice does not duplicate rows.
 */
#include "samples/Boreholes.h"

#include "data/Rows.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Format.h"
#include "samples/Templates.h"
#include "schema/ProfileRows.h"

#include <QDir>

namespace samples {

std::vector<Borehole> showcaseBoreholes() {
    const auto layer = [](float TUKS, const char* HPTB1, const char* HPTB2, const char* NEBB,
                          const char* RUND, const char* ZUST, const char* FARBE,
                          const char* BEMS = "", std::int16_t BS = 0) {
        return BoreholeLayer{TUKS,
                             QString::fromUtf8(HPTB1),
                             QString::fromUtf8(HPTB2),
                             QString::fromUtf8(NEBB),
                             QString::fromUtf8(RUND),
                             QString::fromUtf8(ZUST),
                             QString::fromUtf8(FARBE),
                             QString::fromUtf8(BEMS),
                             BS};
    };
    Borehole first;
    first.ID = 11;
    first.KEN = QStringLiteral("BK 1");
    // writeBorehole numbers layers by their position in this list (0 to 9 here), so the order
    // given is the stored order; FARBE strings are stored exactly as written, spacing and case
    // included.
    first.layers = {
        layer(0.4f, "Mu", "", "u, h'", "", "lo", "RAL8028", "Oberboden"),
        layer(1.6f, "G", "", "s, u'", "ka", "md", "RAL1002", "", 2),
        layer(2.4f, "gG", "mG", "s'", "ge", "di", "RAL 1004", "Grundwasser"),
        layer(3.1f, "S", "mS", "g'", "", "sd", "1011"),
        layer(3.6f, "fS", "", "u'", "", "br", "RAL 1014", "", 5),
        layer(4.8f, "U", "", "t, s'", "", "we", "3009"),
        layer(5.9f, "T", "", "u", "", "st md", "RAL3011", "Kluftwasser", 1),
        layer(6.4f, "H", "", "", "", "ha", "RAL 3016"),
        layer(6.9f, "Ko", "", "", "", "fe", "6013"),
        layer(8.0f, "L\u00f6", "", "u", "", "", "RAL7003", "Endteufe"),
    };
    first.OPTK = true;
    first.HW = 215.25f;
    first.RW = 12.5f;
    first.tests = showcaseFieldTests();
    // The second borehole sets only ID, KEN and layers, so it writes no field table and takes
    // Borehole's own values for OPTK, HW, RW and AKT.
    Borehole second;
    second.ID = 12;
    second.KEN = QStringLiteral("BK 2");
    second.layers = {
        layer(0.3f, "A", "", "G, s", "", "lo", "keine Angabe"),
        layer(1.5f, "X", "Y", "g", "ka", "di", "RAL 7006"),
        layer(1.6f, "fG", "", "", "", "", "7013"),
        layer(1.7f, "gmS", "", "", "", "", " RAL 7030 "),
        layer(1.8f, "b'U", "", "", "", "", "ral1002"),
        layer(3.2f, "Y", "", "", "ge* ", "fe", "RAL7031", "", 3),
        layer(4.0f, "gS", "", "", "", "md", "RAL 7032"),
        layer(4.6f, "mfG", "gmG", "", "", "we", "8000"),
        layer(5.3f, "b\u00afT", "bU", "", "", "br", "RAL8001"),
        layer(5.9f, "gmS", "mfS", "", "", "lo", "RAL 8003"),
        layer(6.5f, "bT", "", "", "", "ha", "8004"),
        layer(7.2f, "b'T", "b\u00afU", "", "", "st", "RAL8011"),
        layer(7.8f, "Fels", "", "", "", "", "RAL 8023"),
        layer(8.5f, "L\u00f6L", "", "", "", "sd", "1002", "Endteufe"),
    };
    return {first, second};
}

// Each entry is a table name, its column names after ID and I1, and its rows as value lists in
// that column order; writeBorehole makes one placeholder per column, so each row needs exactly one
// value per column.
std::vector<FieldTable> showcaseFieldTests() {
    using V = vb::Variant;
    // The helpers fix each value's Variant type: n narrows to float, t makes text, i a 16-bit
    // integer, day a vb date at midnight; V::null() in the third GRUNDWASSER row leaves GWDATUM
    // empty.
    const auto n = [](double v) { return V(static_cast<float>(v)); };
    const auto t = [](const char* v) { return V(QString::fromUtf8(v)); };
    const auto i = [](int v) { return V(static_cast<std::int16_t>(v)); };
    const auto day = [](int y, int m, int d) {
        return V(vb::toDate(QDateTime(QDate(y, m, d), QTime(0, 0))));
    };
    return {
        {QStringLiteral("BILDSAMKEIT"),
         {"VTBI", "W", "WP", "WL"},
         {{n(1.2), n(18.5), n(20.1), n(38.7)},
          {n(2.9), n(24.0), n(17.5), n(31.2)},
          {n(5.2), n(31.5), n(22.0), n(47.3)}}},
        {QStringLiteral("BOHRUNG"),
         {"VTB", "VERF", "DBL"},
         {{n(3.0), t("Rammkernbohrung"), n(146.4)}, {n(8.0), t("Kernbohrung"), n(114.3)}}},
        {QStringLiteral("FLACHDILATOMETER"),
         {"VTF", "IND", "KD", "ED"},
         {{n(1.0), n(0.45), n(2.2), n(1250)},
          {n(2.0), n(1.8), n(1.6), n(4321)},
          {n(3.5), n(7.3), n(1.1), n(2890)},
          {n(5.0), n(3.2), n(0.9), n(3560)}}},
        {QStringLiteral("GRUNDWASSER"),
         {"GTYP", "TGW", "GWDATUM"},
         {{i(1), n(2.45), day(2024, 3, 12)},
          {i(2), n(2.55), day(2024, 4, 2)},
          {i(3), n(3.8), V::null()}}},
        {QStringLiteral("VERROHRUNG"),
         {"VTV", "VTYP", "DPR", "MAT"},
         {{n(4.0), t("Vollrohr"), n(168.3), t("PVC-U")},
          {n(6.5), t("Filterrohr"), n(114.3), t("Stahl verz.")}}},
        {QStringLiteral("PROBEN"),
         {"GUETE", "TUKP", "HPK", "BEZ", "ENTVERF"},
         {{t("GK 1"), n(0.8), n(0.3), t("P1"), i(0)},
          {t("GK 2"), n(1.9), n(0.5), t("P2"), i(1)},
          {t("GK 3"), n(2.0), n(0.5), t("P3"), i(2)},
          {t(""), n(4.4), n(0.2), t("P4"), i(3)}}},
        {QStringLiteral("KORNVERTEILUNG"),
         {"TUKP", "PF", "PS", "PG", "PPX", "PPY", "D04"},
         {{n(1.0), n(10), n(30), n(60), n(0), n(0), n(25)},
          {n(2.6), n(5), n(45), n(40), n(10), n(0), n(55)},
          {n(4.2), n(35), n(50), n(15), n(0), n(0), n(90)},
          {n(6.0), n(60), n(30), n(5), n(3), n(2), n(100)}}},
        {QStringLiteral("PRESSIOMETER"),
         {"VTP", "EP", "PL"},
         {{n(1.5), n(650), n(25)}, {n(3.0), n(1234), n(18)}, {n(5.5), n(980), n(22)}}},
        {QStringLiteral("STANDARDSONDE"),
         {"STYP", "VTS", "N15", "N30"},
         {{i(1), n(1.0), n(8), n(22)}, {i(1), n(2.5), n(15), n(37)}, {i(2), n(4.0), n(20), n(31)}}},
        {QStringLiteral("TASCHENPENETROMETER"),
         {"VTT", "MX", "SX"},
         {{n(0.6), n(150), n(20)}, {n(1.4), n(250), n(35)}, {n(2.2), n(190), n(15)}}},
    };
}

void writeBorehole(db::Connection& connection, const Borehole& borehole) {
    namespace profile = schema::row::profile;
    // Every delete and insert for this borehole runs inside this one transaction, which is
    // committed only after the last insert.
    db::Transaction transaction(connection);
    const vb::Variant id(borehole.ID);
    // Deleting first makes the write a replacement: rows under this ID in E2, E1 and each table in
    // borehole.tests are removed, while tables the borehole does not carry keep theirs.
    connection.execute(QStringLiteral("DELETE FROM [E2] WHERE [ID]=?"), {id});
    connection.execute(QStringLiteral("DELETE FROM [E1] WHERE [ID]=?"), {id});
    data::insertRow(
        connection, borehole.ID,
        profile::E1{borehole.KEN, borehole.AKT, borehole.OPTK, borehole.HW, borehole.RW});
    // Layer numbers start at 0 and follow list order, e.g. the first showcase borehole's ten
    // layers get 0 to 9.
    std::int16_t index = 0;
    for (const BoreholeLayer& layer : borehole.layers) {
        data::insertRow(connection, borehole.ID,
                        profile::E2{index++, layer.TUKS, layer.HPTB1, layer.HPTB2, layer.NEBB,
                                    layer.RUND, layer.ZUST, layer.FARBE, layer.BEMS, layer.BS});
    }
    for (const FieldTable& table : borehole.tests) {
        // Table and column names cannot be bound as parameters, so they are spliced into the SQL
        // text inside brackets.
        const QString name = QStringLiteral("[") + table.name + QStringLiteral("]");
        connection.execute(QStringLiteral("DELETE FROM ") + name + QStringLiteral(" WHERE [ID]=?"),
                           {id});
        // For PRESSIOMETER with columns VTP, EP, PL this yields INSERT INTO [PRESSIOMETER] ([ID],
        // [I1], [VTP], [EP], [PL]) VALUES (?, ?, ?, ?, ?): two fixed placeholders plus one per
        // column.
        const QString insert =
            QStringLiteral("INSERT INTO ") + name + QStringLiteral(" ([ID], [I1], [") +
            table.columns.join(QStringLiteral("], [")) + QStringLiteral("]) VALUES (?, ?") +
            QStringLiteral(", ?").repeated(table.columns.size()) + QStringLiteral(")");
        std::int16_t row = 0;
        for (const std::vector<vb::Variant>& values : table.rows) {
            // Parameters follow the column list: the ID, the row number as I1 counting from 0
            // within each table, then the row's values.
            std::vector<vb::Variant> parameters{id, vb::Variant(row++)};
            parameters.insert(parameters.end(), values.begin(), values.end());
            connection.execute(insert, parameters);
        }
    }
    transaction.commit();
}

QString writeProfileDatabase(const QString& projectFolder, const std::vector<Borehole>& boreholes) {
    // mkpath also creates missing parent folders; copyTemplate then replaces any PROFILE.mdb
    // already there, so its earlier contents are gone before the boreholes are written.
    QDir().mkpath(projectFolder);
    const QString file = QDir(projectFolder).filePath(QStringLiteral("PROFILE.mdb"));
    copyTemplate(QStringLiteral("PROFILE.mdb"), file);
    const auto connection = db::Connection::open(file);
    // Each borehole commits in its own transaction, so if a later one fails, the earlier ones stay
    // written.
    for (const Borehole& borehole : boreholes) {
        writeBorehole(*connection, borehole);
    }
    return file;
}

} // namespace samples
