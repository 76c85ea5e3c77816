#include "shell/DataSetList.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace shell {

namespace {

QString text(const vb::Variant& value) {
    return value.isNull() || value.isEmpty() ? QString() : value.toString();
}

} // namespace

std::vector<DataSetEntry> listedDataSets(db::Connection& connection) {
    auto rs = connection.query(QStringLiteral("SELECT [ID],[KEN],[KOM],[AKT] FROM [E1] "
                                              "WHERE [ID]>0 AND [KEN]<>'' ORDER BY [KEN]"));
    std::vector<DataSetEntry> entries;
    entries.reserve(static_cast<std::size_t>(rs.RecordCount()));
    for (; !rs.isEOF(); rs.MoveNext()) {
        entries.push_back(
            {rs.value(0).toLong(), text(rs.value(1)), text(rs.value(2)), rs.value(3).toBoolean()});
    }
    return entries;
}

void writeCurrentFlags(db::Connection& connection, const std::vector<std::int32_t>& listed,
                       std::optional<std::int32_t> chosen) {
    db::Transaction transaction(connection);
    for (const std::int32_t id : listed) {
        connection.execute(QStringLiteral("UPDATE [E1] SET [AKT]=? WHERE [ID]=?"),
                           {vb::Variant(chosen == id), vb::Variant(id)});
    }
    transaction.commit();
}

} // namespace shell
