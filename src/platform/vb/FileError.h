#pragma once

#include "platform/vb/Error.h"

#include <QString>

namespace vb {

// A text in both languages of the interface.
struct Phrase {
    QString english;
    QString german;

    bool isEmpty() const { return english.isEmpty() && german.isEmpty(); }
    // Both texts with their %1, %2, ... filled in.
    template <class... Args> Phrase arg(const Args&... args) const {
        return {english.arg(args...), german.arg(args...)};
    }
    bool operator==(const Phrase&) const = default;
};

// Why the system refused a file operation (errno), as a user reads it: "permission denied",
// "the disk is full". An unknown error gives the system's own text with its number.
Phrase systemReason(int error);
// The run-time error number that a system error stands for: 70 no permission, 61 disk full,
// 53 no such file, 76 no such folder, 58 exists already, 75 anything else.
int numberForSystemError(int error);
// The reason that a run-time error number of the file layer gives (53, 58, 61, 70, 75, 76);
// any other number its standard description.
Phrase reasonForNumber(int number);

// A failure of the file or database layer, told as the user reads it: what failed, with the
// full path of the file, and the reason,
//
//     "Die Datei /daten/ZAB.mdb kann nicht gelöscht werden: Zugriff verweigert."
//
// in both languages; the standard error box shows it after the number like any other
// description. A caller that knows what the operation was for tells it anew (retell): the
// number, the file and the reason stay.
class FileError : public RuntimeError {
public:
    // `failure` names the file itself ("Die Datei %1 kann nicht gelöscht werden", filled in).
    FileError(int number, QString path, Phrase failure, Phrase reason);
    // A run-time error of the layer that concerns no file of its own (no current record, ...):
    // its description is its reason.
    explicit FileError(Error error);

    const QString& path() const noexcept { return path_; }
    const Phrase& failure() const noexcept { return failure_; }
    const Phrase& reason() const noexcept { return reason_; }

    // Tells the failure anew; `path` is the file the new text names (empty: the same file).
    void retell(Phrase failure, const QString& path = {});

private:
    void describe();

    QString path_;
    Phrase failure_;
    Phrase reason_;
};

// Raises a FileError with the reason for the number; `failure` names `path` already.
[[noreturn]] void raiseFileError(int number, const QString& path, const Phrase& failure);
// The same with the system's reason for errno; the number follows from it.
[[noreturn]] void raiseSystemError(int error, const QString& path, const Phrase& failure);

} // namespace vb
