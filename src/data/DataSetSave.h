#pragma once

#include "platform/db/Transaction.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace db {
class Connection;
}

namespace data {

// The save of a data set under its name, as one transaction on the working copy: the name is
// looked up, an existing data set of that name may be replaced, the caller writes the data set's
// rows under id(), and commit() makes it the only current data set. Whatever happens before
// commit() (a refused overwrite, a failed write, an error) is rolled back when the object goes:
// the data sets stay as they were.
//
//     data::DataSetSave save(cnn, name);
//     if (save.existing() && !askToOverwrite()) return;
//     save.replaceExisting();
//     if (!writeTheInput(save.id())) return;
//     save.commit();
class DataSetSave {
public:
    // Begins the transaction and looks the name up (see dataSetNamed); without a data set of
    // that name the save gets a new ID (see nextDataSetId). A data set that was opened for the
    // save (`opened`, while its name stands unchanged) is the existing one by its ID, as long
    // as it exists: the stored name is never read back and compared, so a name that does not
    // come back as typed, or a namesake with a lower ID, never makes the save write elsewhere.
    // Raises the database's error.
    DataSetSave(db::Connection& connection, const QString& name,
                std::optional<std::int32_t> opened = std::nullopt);
    DataSetSave(const DataSetSave&) = delete;
    DataSetSave& operator=(const DataSetSave&) = delete;

    // The ID of the data set that already has the name, if any.
    const std::optional<std::int32_t>& existing() const { return existing_; }
    // The ID the data set is saved under: the existing data set's, else a new one.
    std::int32_t id() const { return id_; }

    // Deletes the E1 row of the existing data set, which the save writes anew; its other rows
    // are the save's to overwrite. Does nothing without an existing data set.
    void replaceExisting();

    // Un-marks every other data set by its ID (see makeOnlyCurrent) and commits. Raises the
    // database's error; the save is then rolled back as a whole.
    void commit();

private:
    db::Connection& connection_;
    db::Transaction transaction_;
    std::optional<std::int32_t> existing_;
    std::int32_t id_ = 0;
};

} // namespace data
