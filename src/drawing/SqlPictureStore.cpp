#include "drawing/SqlPictureStore.h"

#include "data/DataSets.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Conversions.h"

#include <QStringList>
#include <algorithm>
#include <utility>

namespace drawing {

namespace {

QString text(const vb::Variant& v) {
    return v.isNull() ? QString() : v.toString();
}
std::int16_t integer(const vb::Variant& v) {
    return v.isNull() ? std::int16_t{0} : v.toInteger();
}
std::int32_t longInteger(const vb::Variant& v) {
    return v.isNull() ? 0 : v.toLong();
}
float single(const vb::Variant& v) {
    return v.isNull() ? 0.0f : v.toSingle();
}
bool flag(const vb::Variant& v) {
    return !v.isNull() && v.toBoolean();
}

// A row with every field of its window stored.
const QString withWindow = QStringLiteral("[XMIN] IS NOT NULL AND [XMAX] IS NOT NULL AND "
                                          "[YMIN] IS NOT NULL AND [YMAX] IS NOT NULL");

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

SqlPictureStore::~SqlPictureStore() = default;

void SqlPictureStore::beginBatch() {
    ++batches_;
}

void SqlPictureStore::endBatch() {
    if (batches_ == 0 || --batches_ > 0) {
        return;
    }
    // The values as the batch left them, written where they differ from the stored ones, in
    // one transaction that the first difference begins. A failing commit rolls it back as the
    // transaction goes.
    const auto pending = std::exchange(pending_, {});
    std::unique_ptr<db::Transaction> changes;
    for (const auto& [row, values] : pending) {
        const std::vector<bool> same = storedAlready(row.first, row.second, values);
        std::size_t k = 0;
        for (const auto& [column, value] : values) {
            if (!same[k++]) {
                store(row.first, row.second, column, value, &changes, false);
            }
        }
    }
    if (changes) {
        changes->commit();
    }
}

std::int32_t SqlPictureStore::currentDataSet() {
    return data::currentDataSet(*connection_);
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
        if (const auto row = pending_.find({id, picture}); row != pending_.end()) {
            for (std::size_t k = 0; k < columns.size(); ++k) {
                if (const auto value = row->second.find(columns[k]); value != row->second.end()) {
                    read[k] = value->second;
                }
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

bool SqlPictureStore::hasG0(std::int32_t id, std::int16_t picture) {
    static constexpr G0Column window[] = {G0Column::XMIN, G0Column::XMAX, G0Column::YMIN,
                                          G0Column::YMAX};
    try {
        db::Recordset rs = connection_->query(
            QStringLiteral("SELECT [XMIN] IS NOT NULL, [XMAX] IS NOT NULL, [YMIN] IS NOT NULL, "
                           "[YMAX] IS NOT NULL FROM [G0] WHERE [ID]=? AND [IDOBJEKT]=?"),
            {vb::Variant(id), vb::Variant(picture)});
        // The stored window, with what the open batch is about to write.
        const auto row = pending_.find({id, picture});
        for (int k = 0; k < 4; ++k) {
            const bool stored = !rs.isEOF() && rs.value(k).toLong() != 0;
            if (!stored && (row == pending_.end() || !row->second.contains(window[k]))) {
                return false;
            }
        }
        return true;
    } catch (...) {
        return true;
    }
}

bool SqlPictureStore::hasAnyG0(std::int32_t id) {
    try {
        const vb::Variant count = connection_->scalar(
            QStringLiteral("SELECT COUNT(*) FROM [G0] WHERE [ID]=? AND %1").arg(withWindow),
            {vb::Variant(id)});
        if (count.isNull() || count.toLong() > 0) {
            return true;
        }
    } catch (...) {
        return true;
    }
    for (const auto& row : pending_) {
        if (row.first.first == id && hasG0(id, row.first.second)) {
            return true;
        }
    }
    return false;
}

bool SqlPictureStore::writeG0(std::int32_t id, std::int16_t picture, G0Column column,
                              double value) {
    if (batches_ > 0) {
        pending_[{id, picture}][column] = value;
        return true;
    }
    return store(id, picture, column, value, nullptr);
}

std::vector<bool> SqlPictureStore::storedAlready(std::int32_t id, std::int16_t picture,
                                                 const std::map<G0Column, double>& values) {
    std::vector<bool> same(values.size(), false);
    try {
        QStringList comparisons;
        std::vector<vb::Variant> parameters;
        for (const auto& [column, value] : values) {
            comparisons << QLatin1Char('[') + columnName(column) + QStringLiteral("] IS ?");
            parameters.push_back(bound(column, value));
        }
        parameters.push_back(vb::Variant(id));
        parameters.push_back(vb::Variant(picture));
        db::Recordset rs =
            connection_->query(QStringLiteral("SELECT %1 FROM [G0] WHERE [ID]=? AND [IDOBJEKT]=?")
                                   .arg(comparisons.join(QStringLiteral(", "))),
                               parameters);
        for (std::size_t k = 0; !rs.isEOF() && k < same.size(); ++k) {
            const vb::Variant v = rs.value(static_cast<int>(k));
            same[k] = !v.isNull() && v.toLong() != 0;
        }
    } catch (...) {
        std::fill(same.begin(), same.end(), false);
    }
    return same;
}

bool SqlPictureStore::store(std::int32_t id, std::int16_t picture, G0Column column, double value,
                            std::unique_ptr<db::Transaction>* changes, bool compare) {
    const QString name = QLatin1Char('[') + columnName(column) + QLatin1Char(']');
    try {
        const vb::Variant v = bound(column, value);
        if (compare) {
            const vb::Variant same = connection_->scalar(
                QStringLiteral("SELECT %1 IS ? FROM [G0] WHERE [ID]=? AND [IDOBJEKT]=?").arg(name),
                {v, vb::Variant(id), vb::Variant(picture)});
            if (!same.isNull() && same.toLong() != 0) {
                return true; // nothing changes
            }
        }
        if (changes != nullptr && !*changes) {
            *changes = std::make_unique<db::Transaction>(*connection_);
        }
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

int SqlPictureStore::countItems(const QString& table, std::int32_t id, std::int16_t picture) {
    const vb::Variant count = connection_->scalar(
        QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE [ID]=? AND [IDOBJEKT]=? AND [KEN]=0")
            .arg(table),
        {vb::Variant(id), vb::Variant(picture)});
    return count.isNull() ? 0 : std::max(count.toLong(), 0);
}

std::vector<StoredText> SqlPictureStore::readTexts(std::int32_t id, std::int16_t picture) {
    const int n = countItems(QStringLiteral("G1"), id, picture);
    std::vector<StoredText> texts(static_cast<std::size_t>(n));
    if (n == 0) {
        return texts;
    }
    db::Recordset rs = connection_->query(
        QStringLiteral("SELECT [LFDNR], [SA], [SG], [SF], [SU], [SK], [FB], [XP], [YP], [TXT], "
                       "[WI], [ARX], [ARY] FROM [G1] WHERE [ID]=? AND [IDOBJEKT]=? AND [KEN]=0 "
                       "AND [LFDNR] BETWEEN 1 AND ? ORDER BY [LFDNR]"),
        {vb::Variant(id), vb::Variant(picture), vb::Variant(static_cast<std::int32_t>(n))});
    for (; !rs.isEOF(); rs.MoveNext()) {
        StoredText& t = texts[static_cast<std::size_t>(rs.value(0).toLong() - 1)];
        t.SA = text(rs.value(1));
        t.SG = integer(rs.value(2));
        t.SF = flag(rs.value(3));
        t.SU = flag(rs.value(4));
        t.SK = flag(rs.value(5));
        t.FB = longInteger(rs.value(6));
        t.XP = single(rs.value(7));
        t.YP = single(rs.value(8));
        t.TXT = text(rs.value(9));
        t.WI = integer(rs.value(10));
        t.ARX = integer(rs.value(11));
        t.ARY = integer(rs.value(12));
    }
    return texts;
}

std::vector<StoredPolyline> SqlPictureStore::readPolylines(std::int32_t id, std::int16_t picture) {
    const int n = countItems(QStringLiteral("G2_1"), id, picture);
    std::vector<StoredPolyline> lines(static_cast<std::size_t>(n));
    if (n == 0) {
        return lines;
    }
    const db::Params keys{vb::Variant(id), vb::Variant(picture),
                          vb::Variant(static_cast<std::int32_t>(n))};
    db::Recordset rs = connection_->query(
        QStringLiteral("SELECT [LFDNR], [TXT], [LA], [FB], [LB], [PSTYP], [PSIT], [PNR], "
                       "[LAGETEXT], [LAGEPFEIL] FROM [G2_1] WHERE [ID]=? AND [IDOBJEKT]=? AND "
                       "[KEN]=0 AND [LFDNR] BETWEEN 1 AND ? ORDER BY [LFDNR]"),
        keys);
    for (; !rs.isEOF(); rs.MoveNext()) {
        StoredPolyline& l = lines[static_cast<std::size_t>(rs.value(0).toLong() - 1)];
        l.TXT = text(rs.value(1));
        l.LA = integer(rs.value(2));
        l.FB = longInteger(rs.value(3));
        l.LB = single(rs.value(4));
        l.PSTYP = integer(rs.value(5));
        l.PSIT = integer(rs.value(6));
        l.PNR = integer(rs.value(7));
        l.LAGETEXT = integer(rs.value(8));
        l.LAGEPFEIL = integer(rs.value(9));
    }
    db::Recordset points = connection_->query(
        QStringLiteral("SELECT [LFDNR], [PKTNR], [PX], [PY] FROM [G2_2] WHERE [ID]=? AND "
                       "[IDOBJEKT]=? AND [KEN]='W' AND [LFDNR] BETWEEN 1 AND ? "
                       "ORDER BY [LFDNR], [PKTNR]"),
        keys);
    for (; !points.isEOF(); points.MoveNext()) {
        StoredPolyline& l = lines[static_cast<std::size_t>(points.value(0).toLong() - 1)];
        l.points.push_back(
            {integer(points.value(1)), single(points.value(2)), single(points.value(3))});
    }
    return lines;
}

std::vector<StoredArc> SqlPictureStore::readArcs(std::int32_t id, std::int16_t picture) {
    const int n = countItems(QStringLiteral("G3"), id, picture);
    std::vector<StoredArc> arcs(static_cast<std::size_t>(n));
    if (n == 0) {
        return arcs;
    }
    db::Recordset rs = connection_->query(
        QStringLiteral("SELECT [LFDNR], [MPX], [MPY], [R], [AL1], [AL2], [LA], [LB], [FB], "
                       "[LAGEPFEIL] FROM [G3] WHERE [ID]=? AND [IDOBJEKT]=? AND [KEN]=0 "
                       "AND [LFDNR] BETWEEN 1 AND ? ORDER BY [LFDNR]"),
        {vb::Variant(id), vb::Variant(picture), vb::Variant(static_cast<std::int32_t>(n))});
    for (; !rs.isEOF(); rs.MoveNext()) {
        StoredArc& a = arcs[static_cast<std::size_t>(rs.value(0).toLong() - 1)];
        a.MPX = single(rs.value(1));
        a.MPY = single(rs.value(2));
        a.R = single(rs.value(3));
        a.AL1 = single(rs.value(4));
        a.AL2 = single(rs.value(5));
        a.LA = integer(rs.value(6));
        a.LB = single(rs.value(7));
        a.FB = longInteger(rs.value(8));
        a.LAGEPFEIL = integer(rs.value(9));
    }
    return arcs;
}

} // namespace drawing
