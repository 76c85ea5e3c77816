#include "samples/Boreholes.h"

#include "data/Rows.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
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

void writeBorehole(db::Connection& connection, const Borehole& borehole) {
    namespace profile = schema::row::profile;
    db::Transaction transaction(connection);
    const vb::Variant id(borehole.ID);
    connection.execute(QStringLiteral("DELETE FROM [E2] WHERE [ID]=?"), {id});
    connection.execute(QStringLiteral("DELETE FROM [E1] WHERE [ID]=?"), {id});
    data::insertRow(
        connection, borehole.ID,
        profile::E1{borehole.KEN, borehole.AKT, borehole.OPTK, borehole.HW, borehole.RW});
    std::int16_t index = 0;
    for (const BoreholeLayer& layer : borehole.layers) {
        data::insertRow(connection, borehole.ID,
                        profile::E2{index++, layer.TUKS, layer.HPTB1, layer.HPTB2, layer.NEBB,
                                    layer.RUND, layer.ZUST, layer.FARBE, layer.BEMS, layer.BS});
    }
    transaction.commit();
}

QString writeProfileDatabase(const QString& projectFolder, const std::vector<Borehole>& boreholes) {
    QDir().mkpath(projectFolder);
    const QString file = QDir(projectFolder).filePath(QStringLiteral("PROFILE.mdb"));
    copyTemplate(QStringLiteral("PROFILE.mdb"), file);
    const auto connection = db::Connection::open(file);
    for (const Borehole& borehole : boreholes) {
        writeBorehole(*connection, borehole);
    }
    return file;
}

} // namespace samples
