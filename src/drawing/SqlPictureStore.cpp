#include "drawing/SqlPictureStore.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Conversions.h"

#include <QStringList>

namespace drawing {

namespace {

double numberOf(const vb::Variant& value) {
    return value.isNull() || value.isEmpty() ? 0.0 : value.toDouble();
}

vb::Variant bound(G0Column column, double value) {
    if (column == G0Column::OX || column == G0Column::OY) {
        return vb::Variant(vb::CInt(value));
    }
    return vb::Variant(vb::CSng(value));
}

} // namespace

SqlPictureStore::SqlPictureStore(std::shared_ptr<db::Connection> connection)
    : connection_(std::move(connection)) {}

std::int32_t SqlPictureStore::currentDataSet() {
    db::Recordset rs = connection_->query(QStringLiteral("SELECT [ID] FROM [E1] WHERE [AKT]=true"));
    if (rs.isEOF()) {
        return 0;
    }
    const vb::Variant id = rs.value(0);
    return id.isNull() ? 0 : id.toLong();
}

G0Column SqlPictureStore::failingColumn(std::span<const G0Column> columns, G0Column fallback) {
    try {
        const db::TableInfo& table = connection_->table(QStringLiteral("G0"));
        for (G0Column column : columns) {
            if (table.columnIndex(columnName(column)) < 0) {
                return column;
            }
        }
    } catch (...) {
        return columns.empty() ? fallback : columns.front();
    }
    return fallback;
}

bool SqlPictureStore::readG0(std::int32_t id, std::int16_t picture,
                             std::span<const G0Column> columns, std::span<double> values) {
    QStringList names;
    for (G0Column column : columns) {
        names << QLatin1Char('[') + columnName(column) + QLatin1Char(']');
    }
    std::size_t current = 0;
    try {
        db::Recordset rs =
            connection_->query(QStringLiteral("SELECT %1 FROM [G0] WHERE [ID]=? AND [IDOBJEKT]=?")
                                   .arg(names.join(QStringLiteral(", "))),
                               {vb::Variant(id), vb::Variant(picture)});
        std::vector<double> read(columns.size(), 0.0);
        if (!rs.isEOF()) {
            for (; current < columns.size(); ++current) {
                read[current] = numberOf(rs.value(static_cast<int>(current)));
            }
        }
        std::copy(read.begin(), read.end(), values.begin());
        return true;
    } catch (...) {
        const G0Column column =
            failingColumn(columns, current < columns.size() ? columns[current] : columns.front());
        std::size_t index = 0;
        while (index < columns.size() && columns[index] != column) {
            ++index;
        }
        reportReadFailure(column, index < values.size() ? values[index] : 0.0);
        return false;
    }
}

bool SqlPictureStore::writeG0(std::int32_t id, std::int16_t picture, G0Column column,
                              double value) {
    const QString name = QLatin1Char('[') + columnName(column) + QLatin1Char(']');
    try {
        const vb::Variant v = bound(column, value);
        db::Transaction transaction(*connection_);
        const int changed = connection_->execute(
            QStringLiteral("UPDATE [G0] SET %1=? WHERE [ID]=? AND [IDOBJEKT]=?").arg(name),
            {v, vb::Variant(id), vb::Variant(picture)});
        if (changed == 0) {
            connection_->execute(
                QStringLiteral("INSERT INTO [G0] ([ID], [IDOBJEKT], %1) VALUES (?, ?, ?)")
                    .arg(name),
                {vb::Variant(id), vb::Variant(picture), v});
        }
        transaction.commit();
        return true;
    } catch (...) {
        reportWriteFailure(column, value);
        return false;
    }
}

std::vector<StoredText> SqlPictureStore::readTexts(std::int32_t id, std::int16_t picture) {
    const db::Params keys{vb::Variant(id), vb::Variant(picture)};
    const vb::Variant count = connection_->scalar(
        QStringLiteral("SELECT COUNT(*) FROM [G1] WHERE [ID]=? AND [IDOBJEKT]=? AND [KEN]=0"),
        keys);
    const int n = count.isNull() ? 0 : count.toLong();
    std::vector<StoredText> texts(static_cast<std::size_t>(std::max(n, 0)));
    if (n <= 0) {
        return texts;
    }
    db::Recordset rs = connection_->query(
        QStringLiteral("SELECT [LFDNR], [SA], [SG], [SF], [SU], [SK], [FB], [XP], [YP], [TXT], "
                       "[WI], [ARX], [ARY] FROM [G1] WHERE [ID]=? AND [IDOBJEKT]=? AND [KEN]=0 "
                       "AND [LFDNR] BETWEEN 1 AND ? ORDER BY [LFDNR]"),
        {vb::Variant(id), vb::Variant(picture), vb::Variant(static_cast<std::int32_t>(n))});
    const auto text = [](const vb::Variant& v) { return v.isNull() ? QString() : v.toString(); };
    const auto integer = [](const vb::Variant& v) {
        return v.isNull() ? std::int16_t{0} : v.toInteger();
    };
    const auto single = [](const vb::Variant& v) { return v.isNull() ? 0.0f : v.toSingle(); };
    const auto flag = [](const vb::Variant& v) { return !v.isNull() && v.toBoolean(); };
    for (; !rs.isEOF(); rs.MoveNext()) {
        const int number = rs.value(0).toLong();
        StoredText& t = texts[static_cast<std::size_t>(number - 1)];
        t.SA = text(rs.value(1));
        t.SG = integer(rs.value(2));
        t.SF = flag(rs.value(3));
        t.SU = flag(rs.value(4));
        t.SK = flag(rs.value(5));
        t.FB = rs.value(6).isNull() ? 0 : rs.value(6).toLong();
        t.XP = single(rs.value(7));
        t.YP = single(rs.value(8));
        t.TXT = text(rs.value(9));
        t.WI = integer(rs.value(10));
        t.ARX = integer(rs.value(11));
        t.ARY = integer(rs.value(12));
    }
    return texts;
}

} // namespace drawing
