#include "samples/Boreholes.h"

#include "data/Rows.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "schema/ProfileRows.h"

namespace samples {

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

} // namespace samples
