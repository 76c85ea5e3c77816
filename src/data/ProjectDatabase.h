#pragma once

#include "platform/vb/Error.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace db {
class Connection;
}

namespace data {

// Whether a file is a sound project database, before the program copies it, writes into it or
// works on it: the project database at start-up, a working copy kept after an interrupted run
// or about to be saved or compacted, and the other project of an export or import.
//
// A sound project database opens as a database, passes the engine's structural check
// (quick_check, or integrity_check where StructureCheck::Full is asked for) and holds every table
// of the empty template with every one of its columns (further tables and columns are allowed; see
// LayoutRule for the other project of an export). Anything else (a cut-off file, a damaged header
// or page, any other file, another program's database, an older layout) is refused with one message
// that names the file; nothing is written into it.

// Which database the message speaks of.
enum class DatabaseRole {
    Project,     // the project database in the project's folder
    WorkingCopy, // the user's working copy of it
    External,    // the other project of an export or import
};

// "Die Projektdatenbank <path> ist beschädigt oder keine Projektdatenbank." and its English and
// working-copy/external forms; `sprache` is the language code (1 English, else German).
QString damagedDatabaseText(DatabaseRole role, const QString& path, std::int16_t sprache);

// The refusal of a database that is no sound project database. Its number is 3049 ("cannot
// open database"); the description names the file and the problem found.
class DamagedDatabase : public vb::RuntimeError {
public:
    DamagedDatabase(QString path, QString problem);
    const QString& path() const noexcept { return path_; }
    const QString& problem() const noexcept { return problem_; }

    // The message box of the refusal: OK alone, the exclamation icon, the caller's title.
    void show(DatabaseRole role, std::int16_t sprache, const QString& title) const;

private:
    QString path_;
    QString problem_;
};

inline constexpr int damagedDatabaseNumber = 3049;

// How much of the template's layout a database must hold.
enum class LayoutRule {
    // A project database or working copy that the program works on reads and writes every
    // column of the template.
    EveryColumn,
    // The other project of an export or import: a data set is copied table by table with its
    // values matched by column name, so an older layout with other columns still takes part.
    EveryTable,
};

// How thoroughly the engine checks the file.
enum class StructureCheck {
    // The page structure (quick_check): for every database the program opens or writes into.
    Quick,
    // Besides, every index against its table (integrity_check): where a file is taken over
    // whole (the working copy made from the project database, Save's copy back), since an index
    // entry that points at the wrong row passes the quick check and would make a data set
    // vanish from every list that reads through it.
    Full,
};

// What makes the open database no sound project database: empty when it is one.
QString projectDatabaseProblem(db::Connection& connection,
                               LayoutRule rule = LayoutRule::EveryColumn,
                               StructureCheck check = StructureCheck::Quick);

// Raises DamagedDatabase when projectDatabaseProblem finds something.
void checkProjectDatabase(db::Connection& connection, LayoutRule rule = LayoutRule::EveryColumn,
                          StructureCheck check = StructureCheck::Quick);

// Opens the project database at `path` and checks it. A file that the engine refuses as no
// database or as damaged raises DamagedDatabase as well; other failures (a missing file, no
// permission, a lock held elsewhere) raise their own error.
std::shared_ptr<db::Connection> openProjectDatabase(const QString& path,
                                                    LayoutRule rule = LayoutRule::EveryColumn,
                                                    StructureCheck check = StructureCheck::Quick);

} // namespace data
