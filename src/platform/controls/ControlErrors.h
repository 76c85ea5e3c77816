#pragma once

namespace controls {

// The run-time errors the controls raise besides the standard ones of vb::ErrorNumber
// (380 invalid property value, 381 invalid property array index, 5 invalid procedure call).
enum ControlError : int {
    ControlArrayElementMissing = 340,
    TextPropertyReadOnly = 383,
    InvalidRowValue = 30009,
    InvalidColValue = 30010,
    CannotRemoveLastNonFixedRow = 30015,
};

// Raises one of the errors above with its description.
[[noreturn]] void raiseControlError(ControlError number);

} // namespace controls
