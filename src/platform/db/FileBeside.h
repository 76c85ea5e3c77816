#pragma once

#include "platform/db/DatabaseFile.h"

#include <QString>

namespace db {

// A file written beside its target and put in the target's place whole, so that the target is
// at every moment the old file (or none) or the whole new one. The file lies in the target's
// folder (the rename never crosses a file system) as `<target>.XXXXXX.part`, XXXXXX six random
// letters and digits, and is held (ScratchHold, a lock that goes with the process) from its
// creation until it is in place: the file of a run that was killed is unheld at once, and the
// next file beside the same target removes it before it makes its own. The suffix is what tells
// such a file from a user's: `<target>.backup` has six letters as well, and stays.
class FileBeside {
public:
    // Removes the temporary files of `target` that no running writer holds (any other name beside
    // it stays) and creates a new, empty one with the creation mask's permissions, held. Raises
    // the system's error as a failure to write the target: 76 when its folder is missing, 70
    // without permission.
    explicit FileBeside(const QString& target);
    // A file that was not placed is removed, while it is still held.
    ~FileBeside();
    FileBeside(const FileBeside&) = delete;
    FileBeside& operator=(const FileBeside&) = delete;

    // The temporary file to write into (by name: the writer opens it itself).
    QString path() const { return temporary_; }
    // The target, as an absolute path.
    const QString& target() const { return target_; }

    // Syncs the written file to the disk and renames it into the target's place. Raises the
    // system's error as fail() does; the target stays as it was then.
    void place();

    // Raises the system error `error` (errno) as a failure to write the target, "The file
    // <target> cannot be written: <reason>." (a missing folder is 76, not a missing file).
    [[noreturn]] void fail(int error) const;

    // Whether the file name `name` is one of a temporary file of the target named `targetName`
    // (both without their folder).
    static bool isTemporaryOf(const QString& name, const QString& targetName);

private:
    QString target_;
    QString temporary_; // empty once placed
    ScratchHold hold_;
};

} // namespace db
