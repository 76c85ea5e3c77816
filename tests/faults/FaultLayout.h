// Where the fault loops put their files. The program runs in development mode (its folder lies
// below a folder named "Source"), so a run needs no frame program: the project is TE0000.00
// beside the program folder, and the working copy lies in BENUTZER/MEIER beside it too.
#pragma once

#include <QString>

namespace faults {

// The operations a fault loop runs and interrupts.
enum class Operation {
    StartFresh, // start-up without a working copy: the copy of the project database
    StartNo,    // start-up after an interrupted run, No: the project replaces the working copy
    StartYes,   // start-up after an interrupted run, Yes: the working copy is kept
    Save,       // File/Save
    Compact,    // Extras/Compact
    Export,     // an export of a data set into the project database
    Calculate,  // the result writes of a calculation in the working copy
    Print,      // input page 1 loaded and its pages printed: the picture settings they store
};

inline const Operation allOperations[] = {
    Operation::StartFresh, Operation::StartNo, Operation::StartYes,  Operation::Save,
    Operation::Compact,    Operation::Export,  Operation::Calculate, Operation::Print};

inline QString nameOf(Operation operation) {
    switch (operation) {
    case Operation::StartFresh:
        return QStringLiteral("start-fresh");
    case Operation::StartNo:
        return QStringLiteral("start-no");
    case Operation::StartYes:
        return QStringLiteral("start-yes");
    case Operation::Save:
        return QStringLiteral("save");
    case Operation::Compact:
        return QStringLiteral("compact");
    case Operation::Export:
        return QStringLiteral("export");
    case Operation::Calculate:
        return QStringLiteral("calculate");
    case Operation::Print:
        return QStringLiteral("print");
    }
    return {};
}

// The user the runs start as, and the data set an export copies.
inline const QString userName = QStringLiteral("meier");
inline const QString exportedDataSet = QStringLiteral("Zweiter");

// The files of a run below its folder `root`.
struct Layout {
    QString root;

    QString base() const { return root + QStringLiteral("/Source"); }
    QString programFolder() const { return base() + QStringLiteral("/ZAB"); }
    QString project() const { return base() + QStringLiteral("/TE0000.00/ZAB.mdb"); }
    QString workingCopy() const { return base() + QStringLiteral("/BENUTZER/MEIER/ZAB.mdb"); }
    // The file beside the working copy that names the project it was made from.
    QString projectMarker() const { return workingCopy() + QStringLiteral(".project"); }
    // The user's folder, where a working copy that cannot be saved is set aside.
    QString userFolder() const { return base() + QStringLiteral("/BENUTZER/MEIER"); }
    // The other project's database, the source of an export into this project.
    QString exportSource() const { return base() + QStringLiteral("/QUELLE.mdb"); }
};

// The environment variables that tell the child when to kill itself: at the n-th counted write,
// that many microseconds after the operation began, or the moment a file of that path exists.
inline constexpr const char* killAtVariable = "ZAB_FAULT_AT";
inline constexpr const char* killAfterVariable = "ZAB_FAULT_AFTER_US";
inline constexpr const char* killWhenVariable = "ZAB_FAULT_WHEN_EXISTS";

} // namespace faults
