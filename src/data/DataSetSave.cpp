/*
 * Keeps the connection and a transaction that stays open for the whole save. The constructor
 * settles the ID, and commit marks that ID current before committing.
 */
#include "data/DataSetSave.h"

#include "data/DataSets.h"
#include "platform/db/Connection.h"

namespace data {

DataSetSave::DataSetSave(db::Connection& connection, const QString& name,
                         std::optional<std::int32_t> opened)
    : connection_(connection), transaction_(connection) {
    // An opened ID that has been deleted in the meantime falls back to the name lookup.
    existing_ = opened && hasDataSet(connection, *opened) ? opened : dataSetNamed(connection, name);
    id_ = existing_ ? *existing_ : nextDataSetId(connection);
}

void DataSetSave::replaceExisting() {
    if (existing_) {
        connection_.execute(QStringLiteral("DELETE FROM [E1] WHERE [ID]=?"),
                            {vb::Variant(*existing_)});
    }
}

void DataSetSave::commit() {
    makeOnlyCurrent(connection_, id_);
    transaction_.commit();
}

} // namespace data
