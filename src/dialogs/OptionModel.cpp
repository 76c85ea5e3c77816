/*
 * Pure functions that work out what the picture option dialogs show and write, without any window:
 * the number lists of the world-window drop-downs, the scale text, which control groups the
 * cross-section options show, and the columns their OK writes, in order. Both cross-section lists
 * are built on their first call and shared after that.
 */
#include "dialogs/OptionModel.h"

#include "platform/vb/Conversions.h"

#include <QStringList>
#include <algorithm>

namespace dialogs {

bool circleMethod(std::int16_t BVERF) {
    return BVERF == 1 || BVERF == 2 || BVERF == 5;
}

std::vector<std::int64_t> steppedList(std::int64_t from, std::int64_t step, std::int64_t to) {
    std::vector<std::int64_t> list;
    // A zero or negative step would never reach `to`, so it gives an empty list; from greater than
    // to also gives an empty list.
    if (step <= 0) {
        return list;
    }
    // Example: from 5, step 5, to 500 gives 5, 10, …, 500, which is 100 entries.
    for (std::int64_t value = from; value <= to; value += step) {
        list.push_back(value);
    }
    return list;
}

int firstAtLeast(const std::vector<std::int64_t>& list, float value) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The comparison is done in double. Against 10, 15, 20, the value 12.5 gives index 1; a
        // value above the last entry gives -1.
        if (double(list[i]) >= double(value)) {
            return int(i);
        }
    }
    return -1;
}

QStringList listTexts(const std::vector<std::int64_t>& list) {
    QStringList texts;
    texts.reserve(qsizetype(list.size()));
    for (const std::int64_t value : list) {
        texts << QString::number(value);
    }
    return texts;
}

const std::vector<std::int64_t>& crossSectionMinima() {
    // A function-local static, built once on the first call: 401 entries from -1000 to 1000.
    static const std::vector<std::int64_t> list = steppedList(-1000, 5, 1000);
    return list;
}

const std::vector<std::int64_t>& crossSectionWidths() {
    // Built once: 100 entries from 5 to 500.
    static const std::vector<std::int64_t> list = steppedList(5, 5, 500);
    return list;
}

ForceLists forceLists(std::optional<std::int16_t> EXPMAX) {
    ForceLists lists;
    // An absent EXPMAX counts as 0 and is raised to 2. For example, EXPMAX 4 gives range 10000 and
    // step 500, so minima run -10000 to 10000 (41 entries) and widths 500 to 10000 (20 entries).
    lists.exponent = std::clamp(int(EXPMAX.value_or(0)), 2, 10);
    std::int64_t range = 1;
    for (int i = 0; i < lists.exponent; ++i) {
        range *= 10;
    }
    // With an exponent of at least 2 the range is a multiple of 100, so a twentieth of it is whole
    // and never 0.
    const std::int64_t step = range / 20;
    lists.minima = steppedList(-range, step, range);
    lists.widths = steppedList(step, step, range);
    return lists;
}

QString scaleText(float stored) {
    // Example: a stored 0.1235 becomes 1.235 and is shown in the locale's form.
    const float shown = vb::CSng(double(stored) * 10.0);
    return vb::CStr(vb::CSng(vb::Round(shown, 3)));
}

CrossSectionGroups crossSectionGroups(ServedPage page, std::int16_t BVERF, std::int16_t OPT,
                                      std::int16_t Z4, int netRows) {
    const bool result = page == ServedPage::Result;
    const bool circles = circleMethod(BVERF);
    CrossSectionGroups g{};
    g.resultScales = result;
    g.elements = Z4 != 0;
    g.profiles = !result;
    // The net group always shows on the input page, and on the result page only when E7 has rows.
    g.net = !result || netRows > 0;
    // Result page 1 shows the frame for the methods of local mobilisation; for the others the
    // frame keeps the state it was built with, which is shown.
    g.localMobilisation = result;
    g.resultSurfaces = result;
    // Circles and prisms exclude each other, as do isoLines and evolution, so exactly one group of
    // each pair shows.
    g.circles = circles;
    g.prisms = !circles;
    g.isoLines = OPT == 0;
    g.evolution = OPT != 0;
    g.optimisationTab = result;
    return g;
}

std::vector<OptionColumn> crossSectionColumns(ServedPage page, std::int16_t BVERF,
                                              std::int16_t OPT) {
    using T = OptionTable;
    std::vector<OptionColumn> c;
    // Appends each column of a group under one table, keeping the write order.
    auto add = [&c](T table, std::initializer_list<const char*> columns) {
        for (const char* column : columns) {
            c.push_back({table, column});
        }
    };
    add(T::G0, {"RL", "RR", "RO", "RU", "XMIN", "XMAX", "YMIN", "YMAX", "MX", "MY", "MSP"});
    add(T::E10, {"KMS", "KMSV", "SPMG", "SPMUS"});
    add(T::E10, {"BO0", "BO1", "BO2", "BO3", "BO5", "BO7", "BO8", "BO9"});
    // Circle methods write BO4 and BO16, other methods BO19 and BO28, at the same place in the
    // order.
    if (circleMethod(BVERF)) {
        add(T::E10, {"BO4", "BO16"});
    } else {
        add(T::E10, {"BO19", "BO28"});
    }
    add(T::A1, {"KMEV"});
    add(T::E10, {"BO10", "BO11", "BO12", "BO13", "BO14", "BO15", "BO21", "BO22", "BO23", "BO25",
                 "BO43", "BO44", "BOLSE", "BOLHE"});
    // Only OPT 0 writes BO50 to DEF. With OPT above 0, the result page adds BO60 to BO62 at the
    // end instead, and a negative OPT writes neither group.
    if (OPT == 0) {
        add(T::A1, {"BO50", "BO51", "BO52", "IT", "DEF"});
    }
    add(T::A1, {"BO70", "BO71", "BO72", "BO73", "BO74", "BO75", "BO77", "BO76", "BO78"});
    // BO45 is written only for the input page, the same case in which groups.profiles is true.
    if (page == ServedPage::Input) {
        add(T::E10, {"BO45"});
    }
    if (page == ServedPage::Result && OPT > 0) {
        add(T::A1, {"BO60", "BO61", "BO62"});
    }
    return c;
}

} // namespace dialogs
