/*
 * Lists a project database's data sets for the export/import dialog and copies chosen data sets
 * into another database. KOPIEREN runs each data set as one step of a StepRunner. Each step checks
 * the name against the target, takes the next free ID, and copies table by table through copyTable
 * inside one transaction on the target. copyTable matches columns by name, so differing column
 * orders and column sets still line up.
 */
#include "data/DataSetTransfer.h"

#include "data/DataSetTables.h"
#include "data/DataSets.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/StepRunner.h"

namespace data {

namespace {

const QString idColumn = QStringLiteral("ID");

QString textOrBlank(const vb::Variant& value) {
    return value.isNull() || value.isEmpty() ? QString() : value.toString();
}

// Copies the rows of one table of a data set, value by value under the column's name.
void copyTable(db::Connection& source, db::Connection& target, const QString& table,
               std::int32_t oldId, std::int32_t newId) {
    const db::TableInfo& from = source.table(table);
    const db::TableInfo& to = target.table(table);
    QStringList columns; // the target's columns that the source has too, ID excluded
    // Example: a source with ID,A,B and a target with ID,B,C selects [B] and inserts ([ID],[B]),
    // so C takes its default.
    for (const db::ColumnInfo& column : to.columns) {
        if (column.name.compare(idColumn, Qt::CaseInsensitive) != 0 &&
            from.columnIndex(column.name) >= 0) {
            columns << QLatin1Char('[') + column.name + QLatin1Char(']');
        }
    }
    const QString select =
        QStringLiteral("SELECT %1 FROM [%2] WHERE [ID]=?")
            .arg(columns.isEmpty() ? QStringLiteral("[ID]") : columns.join(QLatin1Char(',')),
                 table);
    // The source rows are read completely before the first write (a snapshot).
    auto rows = source.query(select, {vb::Variant(oldId)});
    if (rows.isEOF()) {
        return;
    }
    QStringList marks(columns.size() + 1, QStringLiteral("?"));
    const QString insert =
        QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
            .arg(table, (QStringList{QStringLiteral("[ID]")} + columns).join(QLatin1Char(',')),
                 marks.join(QLatin1Char(',')));
    // One buffer serves all rows. Slot 0 keeps the new ID, and the other slots are overwritten for
    // each row in column order.
    db::Params values(static_cast<std::size_t>(columns.size()) + 1);
    values[0] = vb::Variant(newId);
    for (; !rows.isEOF(); rows.MoveNext()) {
        for (int i = 0; i < columns.size(); ++i) {
            values[static_cast<std::size_t>(i) + 1] = rows.value(i);
        }
        target.execute(insert, values);
    }
}

} // namespace

std::vector<TransferEntry> transferEntries(db::Connection& connection) {
    auto rs = connection.query(
        QStringLiteral("SELECT [ID],[KEN],[KOM] FROM [E1] WHERE [KEN]<>'M' ORDER BY [KEN],[ID]"));
    std::vector<TransferEntry> entries;
    if (rs.isEOF()) {
        entries.push_back({QStringLiteral("<leer>"), 0, true});
        return entries;
    }
    for (; !rs.isEOF(); rs.MoveNext()) {
        // A Null comment gives, for example, "A ()".
        entries.push_back({textOrBlank(rs.value(1)) + QStringLiteral(" (") +
                               textOrBlank(rs.value(2)) + QLatin1Char(')'),
                           rs.value(0).toLong(), false});
    }
    return entries;
}

std::vector<std::int32_t> KOPIEREN(db::Connection& source, const std::vector<std::int32_t>& ids,
                                   db::Connection& target) {
    ui::StepRunner run({ui::ErrorPrefix::English, QStringLiteral("Export/Import"), ui::vbOKCancel});
    ui::BusyCursor busy;
    std::vector<std::int32_t> copied;
    for (const std::int32_t oldId : ids) {
        const bool goOn = run.step([&] {
            auto row = source.query(QStringLiteral("SELECT [KEN] FROM [E1] WHERE [ID]=?"),
                                    {vb::Variant(oldId)});
            if (row.isEOF()) {
                // A source ID with no E1 row fails the step like any other error.
                vb::raise(vb::NoCurrentRecord);
            }
            const vb::Variant name = row.value(0);
            // A Null or empty name skips the check, so such a data set is never refused for its
            // name.
            if (!name.isNull() && !name.isEmpty()) {
                if (dataSetNamed(target, name.toString())) {
                    const int answer =
                        ui::prompts().MsgBox(QStringLiteral("Datensatz ") + name.toString() +
                                                 QStringLiteral(" ist bereits vorhanden!"),
                                             ui::vbOKCancel | ui::vbExclamation);
                    // OK skips only this data set; Cancel ends the whole loop through run.leave().
                    return answer == ui::vbOK ? ui::Flow::Next : run.leave();
                }
            }
            const std::int32_t newId = nextDataSetId(target);
            db::Transaction transaction(target);
            // Rows that an earlier deletion left under the new ID must not join the copy.
            deleteDataSet(target, newId);
            for (const QString& table : TABELLEN()) {
                copyTable(source, target, table, oldId, newId);
            }
            transaction.commit();
            // The ID is recorded only after the commit, so a failed copy is not returned.
            copied.push_back(newId);
            return ui::Flow::Next;
        });
        if (!goOn) {
            break;
        }
    }
    return copied;
}

} // namespace data
