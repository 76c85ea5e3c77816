#pragma once

#include <QString>
#include <cstdint>

class QWidget;

namespace shell {

// What the main window needs of the input form: its window, the data-set name as typed, and
// the operation that writes the whole input as the data set with the given ID (true when
// every write succeeded). The input form implements it; the main window holds the one that is
// open.
class InputFormLink {
public:
    virtual ~InputFormLink() = default;
    virtual QWidget* window() = 0;
    virtual QString txtKEN() const = 0;
    virtual bool OK(std::int32_t& AKTID) = 0;
};

} // namespace shell
