/*
 * Reads the list of data sets and their current flags in E1, and sets those flags. Listing goes
 * through one query builder, so dataSets and currentDataSets share the filter on ID above 0 and
 * the order by name and then ID. The other functions are single statements for the current flag,
 * lookups by ID or name, and the next free ID.
 */
#include "data/DataSets.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <algorithm>

namespace data {

namespace {

// The one selection of data sets: which rows count (ID above 0) and their order. E1 of a
// profile database (boreholes) has no comment column; its comments read as empty.
QString selection(db::Connection& connection, bool currentOnly) {
    // A profile database's E1 has no KOM column, so the query selects NULL there and comments read
    // as empty.
    const bool comments = connection.table(QStringLiteral("E1")).columnIndex(u"KOM") >= 0;
    return QStringLiteral("SELECT [ID],[KEN],%1,[AKT] FROM [E1] WHERE [ID]>0%2 ORDER BY [KEN],[ID]")
        .arg(comments ? QStringLiteral("[KOM]") : QStringLiteral("NULL"),
             currentOnly ? QStringLiteral(" AND [AKT]=true") : QString());
}

QString text(const vb::Variant& value) {
    return value.isNull() || value.isEmpty() ? QString() : value.toString();
}

std::vector<DataSetEntry> read(db::Connection& connection, bool currentOnly) {
    auto rs = connection.query(selection(connection, currentOnly));
    std::vector<DataSetEntry> entries;
    entries.reserve(static_cast<std::size_t>(rs.RecordCount()));
    for (; !rs.isEOF(); rs.MoveNext()) {
        const vb::Variant name = rs.value(1);
        const vb::Variant current = rs.value(3);
        entries.push_back({rs.value(0).toLong(), text(name), text(rs.value(2)),
                           !current.isNull() && current.toBoolean(), name.isNull()});
    }
    return entries;
}

} // namespace

std::vector<DataSetEntry> dataSets(db::Connection& connection) {
    return read(connection, false);
}

std::vector<DataSetEntry> currentDataSets(db::Connection& connection) {
    return read(connection, true);
}

std::int32_t currentDataSet(db::Connection& connection) {
    // The names are compared only when several data sets are current: the usual one current
    // data set is found without reading its name, however long that is.
    const auto first = [&](const QString& order) {
        const vb::Variant id = connection.scalar(
            QStringLiteral("SELECT [ID] FROM [E1] WHERE [ID]>0 AND [AKT]=true%1 LIMIT 1")
                .arg(order));
        return id.isNull() || id.isEmpty() ? 0 : id.toLong();
    };
    const vb::Variant current = connection.scalar(QStringLiteral(
        "SELECT count(*) FROM (SELECT 1 FROM [E1] WHERE [ID]>0 AND [AKT]=true LIMIT 2)"));
    // The count stops at 2. With none current the query yields Null and 0 is returned. With
    // current rows B (ID 3) and A (ID 5), ID 5 wins by name.
    return current.toLong() < 2 ? first(QString()) : first(QStringLiteral(" ORDER BY [KEN],[ID]"));
}

std::vector<DataSetEntry> listedDataSets(db::Connection& connection) {
    return dataSets(connection);
}

QString listedName(const DataSetEntry& entry, int language) {
    // A name made only of blanks also gets the placeholder; language 1 gives English.
    if (!entry.name.trimmed().isEmpty()) {
        return entry.name;
    }
    return language == 1 ? QStringLiteral("(no name)") : QStringLiteral("(ohne Namen)");
}

void writeCurrentFlags(db::Connection& connection, const std::vector<std::int32_t>& listed,
                       std::optional<std::int32_t> chosen) {
    db::Transaction transaction(connection);
    for (const std::int32_t id : listed) {
        // Only listed rows change. Without a chosen ID they all become not current, and unlisted
        // rows keep their flag.
        connection.execute(QStringLiteral("UPDATE [E1] SET [AKT]=? WHERE [ID]=?"),
                           {vb::Variant(chosen == id), vb::Variant(id)});
    }
    transaction.commit();
}

void makeOnlyCurrent(db::Connection& connection, std::int32_t id) {
    // Only the rows that change: a data set current already writes nothing.
    connection.execute(QStringLiteral("UPDATE [E1] SET [AKT]=([ID]=?) WHERE [AKT] IS NOT ([ID]=?)"),
                       {vb::Variant(id), vb::Variant(id)});
}

bool hasDataSet(db::Connection& connection, std::int32_t id) {
    // IDs of 0 or below are never a data set and are not looked up.
    return id > 0 &&
           !connection
                .scalar(QStringLiteral("SELECT [ID] FROM [E1] WHERE [ID]=?"), {vb::Variant(id)})
                .isNull();
}

std::optional<std::int32_t> dataSetNamed(db::Connection& connection, const QString& name) {
    const vb::Variant id = connection.scalar(
        QStringLiteral("SELECT [ID] FROM [E1] WHERE [KEN]=? AND [ID]>0 ORDER BY [ID]"),
        {vb::Variant(name)});
    if (id.isNull() || id.isEmpty()) {
        return std::nullopt;
    }
    return id.toLong();
}

std::int32_t nextDataSetId(db::Connection& connection) {
    const vb::Variant highest = connection.scalar(QStringLiteral("SELECT MAX([ID]) FROM [E1]"));
    if (highest.isNull() || highest.isEmpty()) {
        return 1;
    }
    // MAX runs over all IDs, including 0 or negative ones; a highest ID of -3 still gives 1.
    return std::max(highest.toLong() + 1, 1);
}

} // namespace data
