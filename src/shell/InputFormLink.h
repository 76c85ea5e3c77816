#pragma once

#include <QString>
#include <cstdint>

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
