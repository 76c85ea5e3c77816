// The table-access object: index queries, data-set lists and row deletion.
#include "data/DataSets.h"
#include "data/Texts.h"
#include "data/WriteScope.h"
#include "data/clsDATEN.h"
#include "platform/db/Connection.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

#include <optional>

namespace data {

namespace {

// The index queries share one procedure and differ in the kinds of their results. Steps: open
// the selection; the first value; the last value; the count. A selection that does not open
// is one failure and ends the query; any later failure shows the box, and OK goes on with the
// next step. A failed step leaves its output as it was.
template <class Value, class Count, class ToValue, class ToCount>
void runIndex(const QString& title, db::Connection* connection, const SqlQuery& query, Value& MINI,
              Value& MAXI, Count& AN, ToValue toValue, ToCount toCount, const Value& zero) {
    ui::StepRunner run(ui::ErrorBoxStyle::english(title));
    std::optional<db::Recordset> rows;
    run.step([&] {
        if (connection == nullptr) {
            vb::raise(vb::ObjectNotSet);
        }
        rows.emplace(connection->query(query.sql, query.params));
    });
    if (!rows) {
        return;
    }
    if (rows->isEOF()) {
        AN = 0;
        MINI = zero;
        MAXI = zero;
        return;
    }
    run.step([&] {
        rows->MoveFirst();
        MINI = toValue(rows->value(0));
    });
    run.step([&] {
        rows->MoveLast();
        MAXI = toValue(rows->value(0));
    });
    run.step([&] { AN = toCount(rows->RecordCount()); });
}

} // namespace

void clsDATEN::Index(std::int16_t& MINI, std::int16_t& MAXI, std::int16_t& AN, const Keys& keys) {
    runIndex<std::int16_t, std::int16_t>(
        texts::index, connection_.get(), indexQuery(keys), MINI, MAXI, AN,
        [](const vb::Variant& v) { return vb::CInt(v); },
        [](int count) { return vb::CInt(double(count)); }, std::int16_t(0));
}

void clsDATEN::INDEXL(std::int32_t& MINI, std::int32_t& MAXI, std::int32_t& AN, const Keys& keys) {
    runIndex<std::int32_t, std::int32_t>(
        texts::dataError, connection_.get(), indexQuery(keys), MINI, MAXI, AN,
        [](const vb::Variant& v) { return vb::CLng(v); },
        [](int count) { return std::int32_t(count); }, std::int32_t(0));
}

void clsDATEN::INDEXV(vb::Variant& MINI, vb::Variant& MAXI, std::int16_t& AN, const Keys& keys) {
    runIndex<vb::Variant, std::int16_t>(
        texts::index, connection_.get(), indexQuery(keys), MINI, MAXI, AN,
        [](const vb::Variant& v) { return v; }, [](int count) { return vb::CInt(double(count)); },
        vb::Variant(std::int16_t(0)));
}

namespace {

// Both lists are the data sets (all or the current ones) in their one order, so that data sets
// of the same name pair up too. An empty list leaves the caller's array as it was.
template <class T, class Convert>
void readList(db::Connection& connection, bool current, std::vector<T>& list, Convert convert) {
    const std::vector<DataSetEntry> sets =
        current ? currentDataSets(connection) : dataSets(connection);
    if (sets.empty()) {
        return;
    }
    if (sets.size() > std::size_t(texts::maxPositions)) {
        vb::raise(vb::Overflow);
    }
    list.assign(sets.size(), T());
    for (std::size_t i = 0; i < sets.size(); ++i) {
        list[i] = convert(sets[i]);
    }
}

} // namespace

void clsDATEN::LID(std::vector<std::int32_t>& ID, bool AKT) {
    readList(requireConnection(), AKT, ID, [](const DataSetEntry& set) { return set.id; });
}

void clsDATEN::LKEN(std::vector<QString>& KEN, bool AKT) {
    readList(requireConnection(), AKT, KEN, [](const DataSetEntry& set) {
        // A missing name is not a text: the list cannot hold it.
        if (set.nameIsNull) {
            vb::raise(vb::InvalidUseOfNull);
        }
        return set.name;
    });
}

bool clsDATEN::LOESCHEN(const Keys& keys) {
    ui::StepRunner run(ui::ErrorBoxStyle::english(texts::dataError));
    std::optional<WriteScope> scope;
    std::optional<db::Recordset> rows;
    run.step([&] {
        scope.emplace(requireConnection());
        rows.emplace(DT(ESPID(), keys));
    });
    if (rows && !rows->isEOF()) {
        const int count = rows->RecordCount();
        run.step([&] { rows->MoveFirst(); });
        for (int i = 0; i < count && !run.left(); ++i) {
            run.step([&] { rows->Delete(); });
            run.step([&] { rows->MoveNext(); });
        }
    }
    if (scope) {
        run.step([&] { scope->commit(); });
    }
    // After an error the deletion is incomplete, whatever the answer to the box was.
    return run.errorCount() == 0;
}

} // namespace data
