#pragma once

// What the option dialogs read and write: a picture's settings through the pages' picture
// store, the facts of the data set that decide what the cross-section options show, and the
// single-value writes of the options (E10, A1) through table-access objects.

#include "dialogs/OptionWindow.h"

#include <QString>
#include <cstdint>

namespace controls {
class CheckBox;
}

namespace drawing {
class PictureStore;
}

namespace dialogs {

// A picture's settings as the dialogs show them: the margins as the text of the stored Single
// (empty while the picture has no settings row), the window and the scales (0 when absent).
struct PictureValues {
    QString RL, RR, RO, RU;
    WorldWindow window;
    float MX = 0, MSP = 0;
};
PictureValues readPicture(drawing::PictureStore& store, std::int32_t id, std::int16_t picture);

// The method (E2.BVERF), the optimisation (E2.OPT), the construction elements (E2.Z4) and the
// number of triangle-net elements (rows of E7) of the current data set; 0 when absent.
struct DataSetFacts {
    std::int16_t BVERF = 0;
    std::int16_t OPT = 0;
    std::int16_t Z4 = 0;
    int netRows = 0;
};
DataSetFacts readDataSetFacts();

// The writes of one OK. Each write stands alone: a value that cannot be stored shows the
// "Datenfehler" message of its table (OK alone) and the next write goes on.
class OptionWriter {
public:
    OptionWriter(drawing::PictureStore& store, std::int32_t id, std::int16_t picture);

    // G0 of the picture: a value of the window or a scale.
    void setting(const QString& column, float value);
    // G0 of the picture: a margin as typed; an empty text stores 0 (an absent margin reads 0).
    void marginText(const QString& column, const QString& text);
    // E10 (A1 = false) or A1: a scale, a flag from its check box (0 or 1), a code.
    void scale(bool A1, const QString& column, float value);
    void flag(bool A1, const QString& column, const controls::CheckBox& box);
    void code(bool A1, const QString& column, std::int16_t value);
    // A number typed into a field (IT, DEF): the empty text stores Null.
    void numberText(bool A1, const QString& column, const QString& text);

private:
    drawing::PictureStore& store_;
    std::int32_t id_;
    std::int16_t picture_;
};

} // namespace dialogs
