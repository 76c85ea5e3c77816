#include "platform/controls/ControlErrors.h"

#include "platform/vb/Error.h"

namespace controls {

void raiseControlError(ControlError number) {
    switch (number) {
    case ControlArrayElementMissing:
        vb::raise(number, QStringLiteral("Control array element doesn't exist"),
                  QStringLiteral("Steuerelementfeld-Element existiert nicht"));
    case TextPropertyReadOnly:
        vb::raise(number, QStringLiteral("'Text' property is read-only"),
                  QStringLiteral("Die Eigenschaft 'Text' ist schreibgeschützt"));
    case InvalidRowValue:
        vb::raise(number, QStringLiteral("Invalid Row value"),
                  QStringLiteral("Ungültiger Wert für Zeile"));
    case InvalidColValue:
        vb::raise(number, QStringLiteral("Invalid Col value"),
                  QStringLiteral("Ungültiger Wert für Spalte"));
    case CannotRemoveLastNonFixedRow:
        vb::raise(number, QStringLiteral("Cannot remove last non-fixed row"),
                  QStringLiteral("Die letzte nicht fixierte Zeile kann nicht entfernt werden"));
    }
    vb::raise(number);
}

} // namespace controls
