/*
 * Reads an import preset from two tables of the defaults database and derives the file layout, the
 * separators and each measurement's grid column from it. readImportPreset looks up the preset's
 * IDK by name in ZAB_VE1 and then reads the preset's own fields keyed by that IDK. It then reads
 * the ZAB_VE2 rows keyed by IDK and MNR into a vector indexed by MNR. targetColumns maps the
 * measurements 0 to count − 1 onto the grid's column keys.
 */
#include "grid/ImportPreset.h"

#include "data/clsDATEN.h"
#include "platform/vb/Conversions.h"

namespace grid {

namespace {

const QString configurationTable = QStringLiteral("ZAB_VE1");
const QString measurementTable = QStringLiteral("ZAB_VE2");
const QString presetKey = QStringLiteral("IDK");

// A table-access object on a preset table of the defaults database, keyed by the preset number.
void bindPresetTable(data::clsDATEN& table, const QString& name) {
    table.EBOV(true);
    table.ETABELLE(name);
    table.ESPID(presetKey);
}

} // namespace

// For example, TZS ";" with an empty TZZ gives LinePerCycle, while an empty TZS gives LinePerValue
// whatever TZZ holds.
FileLayout layoutOf(const QString& valueSeparator, const QString& cycleSeparator) {
    if (valueSeparator.isEmpty()) {
        return FileLayout::LinePerValue;
    }
    return cycleSeparator.isEmpty() ? FileLayout::LinePerCycle : FileLayout::OneLine;
}

QString separatorOf(const QString& stored) {
    if (stored == QLatin1String("<BLANK>")) {
        return QStringLiteral(" ");
    }
    if (stored == QLatin1String("<TAB>")) {
        return QStringLiteral("\t");
    }
    return stored;
}

std::optional<ImportPreset> readImportPreset(const QString& AKVK) {
    data::clsDATEN configuration;
    data::clsDATEN measurements;
    bindPresetTable(configuration, configurationTable);
    bindPresetTable(measurements, measurementTable);

    // The preset by its name. IDK is never Null, so an empty value means that no row carries
    // the name.
    ImportPreset preset;
    // The lookup by name must not also be filtered by the IDK key that bindPresetTable set. So the
    // key is cleared here, and the name filter is cleared again after the read.
    configuration.ESPID(QString());
    configuration.ESPK1(QStringLiteral("AKVK"));
    configuration.ESPK1W(AKVK);
    vb::Variant number;
    configuration.DTVV(presetKey, number, {presetKey});
    configuration.ESPK1(QString());
    if (number.isEmpty() || number.isNull()) {
        return std::nullopt;
    }
    preset.IDK = vb::CLng(number);
    preset.AKVK = AKVK;

    // A read that fails leaves 0 or the empty text, as the fields start.
    configuration.ESPID(presetKey);
    // The IDK found by name becomes the key of every read of the preset's own fields below.
    configuration.ESPIDW(preset.IDK);
    configuration.DTVI(QStringLiteral("ZL"), preset.ZL);
    configuration.DTVT(QStringLiteral("DATUM"), preset.DATUM);
    configuration.DTVT(QStringLiteral("UHRZEIT"), preset.UHRZEIT);
    configuration.DTVT(QStringLiteral("KENZ1NR"), preset.KENZ1NR);
    configuration.DTVT(QStringLiteral("KENZ1KZ"), preset.KENZ1KZ);
    configuration.DTVT(QStringLiteral("TZS"), preset.TZS);
    configuration.DTVT(QStringLiteral("TZZ"), preset.TZZ);

    // Only the key value is set here, because the key column IDK was already bound in
    // bindPresetTable.
    measurements.ESPIDW(preset.IDK);
    std::int16_t lowest = 0;
    std::int16_t highest = 0;
    std::int16_t count = 0;
    measurements.Index(lowest, highest, count, {"MNR"});
    preset.count = count;
    if (count == 0) {
        return preset;
    }
    // The vector spans 0 to the highest MNR so that it can be indexed by MNR directly. For
    // example, MNR 0, 1 and 3 give four elements and count 3, and element 2 keeps its defaults.
    preset.measurements.resize(std::size_t(std::max<int>(highest + 1, 0)));
    for (int i = lowest; i <= highest; ++i) {
        element(preset.measurements, i); // error 9 for an MNR below 0
        ImportMeasurement& m = preset.measurements[std::size_t(i)];
        const data::Keys row{{"MNR", std::int16_t(i)}};
        vb::Variant position;
        vb::Variant factor;
        // One failed read abandons the whole preset, not just this measurement.
        if (!measurements.DTVT(QStringLiteral("SPALTE"), m.SPALTE, row) ||
            !measurements.DTVV(QStringLiteral("POSITION"), position, row) ||
            !measurements.DTVT(QStringLiteral("PRAEFIX"), m.PRAEFIX, row) ||
            !measurements.DTVT(QStringLiteral("SUFFIX"), m.SUFFIX, row) ||
            !measurements.DTVV(QStringLiteral("FAKTOR"), factor, row) ||
            !measurements.DTVT(QStringLiteral("FORMAT"), m.FORMAT, row)) {
            return std::nullopt;
        }
        if (!position.isEmpty() && !position.isNull()) {
            m.POSITION = vb::CDbl(position);
        }
        // A Null factor is stored as no value, unlike the default of 1 that an element without a
        // row keeps.
        if (factor.isEmpty() || factor.isNull()) {
            m.FAKTOR.reset();
        } else {
            m.FAKTOR = vb::CSng(factor);
        }
    }
    return preset;
}

std::vector<int> targetColumns(const ImportPreset& preset, const Texts& keys, int cols) {
    std::vector<int> targets(preset.measurements.size(), 0);
    for (int m = 0; m < preset.count; ++m) {
        const ImportMeasurement& measurement = element(preset.measurements, m);
        // The loop does not stop at a match, so a later equal key overwrites an earlier one. For
        // example, keys A, B, A with SPALTE A give column 2.
        for (int c = 0; c < cols; ++c) {
            if (element(keys, c) == measurement.SPALTE) {
                targets[std::size_t(m)] = c;
            }
        }
    }
    return targets;
}

} // namespace grid
