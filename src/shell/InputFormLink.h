#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

namespace shell {

// What the main window needs of the input form: its window, the data-set name as typed, the
// operation that writes the whole input as the data set with the given ID (true when every
// write succeeded), and the one that reads a stored data set into the form once it is shown
// (it reports its own failures and always returns). The input form implements it; the main
// window holds the one that is open.
class InputFormLink {
public:
    virtual ~InputFormLink() = default;
    virtual QWidget* window() = 0;
    virtual QString txtKEN() const = 0;
    virtual bool OK(std::int32_t& AKTID) = 0;
    virtual void OEFFNEN(std::int32_t& AKTID) = 0;
    // Runs before a save decides where to write: the checks of what is still being typed
    // (the focused box, an open cell, the name). False when one refused with its message; the
    // form stays open on it and nothing is saved.
    virtual bool checkBeforeSave() { return true; }
    // The data set the form was opened with while its name is unchanged: the save writes over
    // it by its ID.
    virtual std::optional<std::int32_t> openedDataSet() const { return std::nullopt; }
    // Whether the form holds input that no save has written into the working copy: closing
    // the program asks about it first.
    virtual bool hasUnsavedChanges() { return false; }
};

// Makes the input form for File/New and File/Open: a new form, loaded but not shown, with no
// data set in it. The main window puts its window() into its MDI area, which owns it from then
// on; the link lives as long as that window (usually the form is its own link).
class InputFormFactory {
public:
    virtual ~InputFormFactory() = default;
    virtual InputFormLink* create() = 0;
};

} // namespace shell
