// Bulk writing and reading through the database layer: 100,000 rows of a 40-column table, written
// row by row through AddNew/setValue/Update in one transaction, and read back through a recordset
// that is walked field by field.
#include "platform/db/Connection.h"
#include "platform/db/CreateDatabase.h"
#include "platform/db/Transaction.h"

#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace {

constexpr int rowCount = 100000;

// Column groups of the table: 8 Integer, 8 Long, 8 Single, 8 Double, 4 Boolean, 4 Text.
struct Group {
    const char* prefix;
    const char* declared;
    int count;
};
constexpr std::array groups{
    Group{"I", "INT16", 8},   Group{"L", "INT32", 8},   Group{"S", "FLOAT32", 8},
    Group{"D", "FLOAT64", 8}, Group{"B", "BOOLEAN", 4}, Group{"T", "TEXT COLLATE NOCASE", 4},
};

QStringList columnNames() {
    QStringList names;
    for (const auto& group : groups) {
        for (int k = 1; k <= group.count; ++k) {
            names << QString::fromLatin1(group.prefix) + QString::number(k);
        }
    }
    return names;
}

QString schema() {
    QStringList columns;
    for (const auto& group : groups) {
        for (int k = 1; k <= group.count; ++k) {
            columns << QStringLiteral("%1%2 %3")
                           .arg(QLatin1String(group.prefix))
                           .arg(k)
                           .arg(QLatin1String(group.declared));
        }
    }
    return QStringLiteral("CREATE TABLE [WERTE] (%1);").arg(columns.join(QStringLiteral(", ")));
}

// A fresh database with the empty table.
struct Database {
    QTemporaryDir dir;
    std::shared_ptr<db::Connection> connection;

    Database() {
        const QString path = dir.filePath(QStringLiteral("BENCH.mdb"));
        db::createDatabase(path, schema());
        connection = db::Connection::open(path);
    }
};

// The row values, made before the clock runs so that only the layer is measured.
struct RowSource {
    std::vector<QString> texts;
    RowSource() {
        for (int k = 0; k < 100; ++k) {
            texts.push_back(QStringLiteral("Schicht %1 Ton, steif").arg(k));
        }
    }
    vb::Variant value(int row, int column) const {
        const int group = column / 8;
        const int k = column % 8;
        switch (group) {
        case 0:
            return vb::Variant(static_cast<std::int16_t>((row + k) % 30000));
        case 1:
            return vb::Variant(static_cast<std::int32_t>(row * 40 + k));
        case 2:
            return vb::Variant(static_cast<float>(row) * 0.5f + static_cast<float>(k));
        case 3:
            return vb::Variant(static_cast<double>(row) * 0.25 + k);
        default:
            return k < 4 ? vb::Variant((row + k) % 2 == 0)
                         : vb::Variant(texts[static_cast<std::size_t>((row + k) % 100)]);
        }
    }
};

void writeRows(db::Connection& connection, const RowSource& source) {
    db::Transaction transaction(connection);
    auto rs = connection.query(QStringLiteral("SELECT * FROM [WERTE]"));
    // Field names are resolved once, as a bulk writer does.
    std::vector<int> fields;
    for (const auto& name : columnNames()) {
        fields.push_back(rs.fieldIndex(name));
    }
    for (int row = 0; row < rowCount; ++row) {
        rs.AddNew();
        for (std::size_t c = 0; c < fields.size(); ++c) {
            rs.setValue(fields[c], source.value(row, static_cast<int>(c)));
        }
        rs.Update();
    }
    transaction.commit();
}

void BM_WriteRowsThroughRecordset(benchmark::State& state) {
    const RowSource source;
    for (auto _ : state) {
        state.PauseTiming();
        Database database;
        state.ResumeTiming();
        writeRows(*database.connection, source);
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(BM_WriteRowsThroughRecordset)->Unit(benchmark::kSecond)->Iterations(3);

void BM_ReadRowsThroughRecordset(benchmark::State& state) {
    const RowSource source;
    Database database;
    writeRows(*database.connection, source);
    for (auto _ : state) {
        auto rs = database.connection->query(QStringLiteral("SELECT * FROM [WERTE]"));
        const int fields = rs.fieldCount();
        for (; !rs.isEOF(); rs.MoveNext()) {
            for (int f = 0; f < fields; ++f) {
                benchmark::DoNotOptimize(rs.value(f));
            }
        }
        if (rs.RecordCount() != rowCount) {
            state.SkipWithError("rows missing");
        }
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(BM_ReadRowsThroughRecordset)->Unit(benchmark::kSecond)->Iterations(3);

} // namespace
