// The table-access object: transfers between program variables or arrays and a table column.
#include "data/Texts.h"
#include "data/clsDATEN.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

#include <exception>
#include <optional>

namespace data {

// --- Single values to the table -----------------------------------------------------------------

bool clsDATEN::DVTA(const QString& SPV, vb::Date DTM, const Keys& keys) {
    return writeValue(SPV, vb::Variant(DTM), keys);
}
bool clsDATEN::DVTB(const QString& SPV, bool BO, const Keys& keys) {
    return writeValue(SPV, vb::Variant(BO), keys);
}
bool clsDATEN::DVTT(const QString& SPV, const QString& TXT, const Keys& keys) {
    return writeValue(SPV, vb::Variant(TXT), keys);
}
bool clsDATEN::DVTI(const QString& SPV, std::int16_t I, const Keys& keys) {
    return writeValue(SPV, vb::Variant(I), keys);
}
bool clsDATEN::DVTL(const QString& SPV, std::int32_t L, const Keys& keys) {
    return writeValue(SPV, vb::Variant(L), keys);
}
bool clsDATEN::DVTS(const QString& SPV, float ZAHL, const Keys& keys) {
    return writeValue(SPV, vb::Variant(ZAHL), keys);
}
bool clsDATEN::DVTD(const QString& SPV, double ZAHL, const Keys& keys) {
    return writeValue(SPV, vb::Variant(ZAHL), keys);
}
bool clsDATEN::DVTV(const QString& SPV, const vb::Variant& WERT, const Keys& keys) {
    return writeValue(SPV, WERT, keys);
}

// --- Arrays to the table ------------------------------------------------------------------------

bool clsDATEN::writeList(const QString& SPV, std::vector<vb::Variant> values, const Keys& keys) {
    if (SPALTESCHREIBEN(SPV, values, keys)) {
        return true;
    }
    ui::prompts().MsgBox(QStringLiteral("Werte können nicht in Spalte ") + SPV +
                             QStringLiteral(" der Tabelle ") + ETABELLE() +
                             QStringLiteral(" gespeichert werden!"),
                         ui::vbOKOnly | ui::vbExclamation, texts::dataError);
    return false;
}

namespace {

template <class T> std::vector<vb::Variant> variantsOf(const std::vector<T>& elements) {
    std::vector<vb::Variant> values;
    values.reserve(elements.size());
    for (const auto& element : elements) {
        values.emplace_back(static_cast<T>(element));
    }
    return values;
}

} // namespace

bool clsDATEN::DVTBF(const QString& SPV, const std::vector<bool>& BO, const Keys& keys) {
    return writeList(SPV, variantsOf(BO), keys);
}
bool clsDATEN::DVTTF(const QString& SPV, const std::vector<QString>& TXT, const Keys& keys) {
    return writeList(SPV, variantsOf(TXT), keys);
}
bool clsDATEN::DVTIF(const QString& SPV, const std::vector<std::int16_t>& ZAHLEN,
                     const Keys& keys) {
    return writeList(SPV, variantsOf(ZAHLEN), keys);
}
bool clsDATEN::DVTSF(const QString& SPV, const std::vector<float>& ZAHLEN, const Keys& keys) {
    return writeList(SPV, variantsOf(ZAHLEN), keys);
}

// --- Single values from the table ---------------------------------------------------------------
//
// The conversion after a successful read is not guarded: a stored value that the variable
// cannot hold raises to the caller, without the "Datenfehler" message.

bool clsDATEN::DTVA(const QString& SPV, vb::Date& DATUM, const Keys& keys) {
    vb::Variant value;
    if (!readValue(SPV, value, keys)) {
        return false;
    }
    DATUM = value.toDate();
    return true;
}
bool clsDATEN::DTVB(const QString& SPV, bool& BO, const Keys& keys) {
    vb::Variant value;
    if (!readValue(SPV, value, keys)) {
        return false;
    }
    BO = vb::CBool(value);
    return true;
}
bool clsDATEN::DTVT(const QString& SPV, QString& TXT, const Keys& keys) {
    vb::Variant value;
    if (!readValue(SPV, value, keys)) {
        return false;
    }
    TXT = vb::CStr(value);
    return true;
}
bool clsDATEN::DTVI(const QString& SPV, std::int16_t& I, const Keys& keys) {
    vb::Variant value;
    if (!readValue(SPV, value, keys)) {
        return false;
    }
    I = vb::CInt(value);
    return true;
}
bool clsDATEN::DTVL(const QString& SPV, std::int32_t& L, const Keys& keys) {
    vb::Variant value;
    if (!readValue(SPV, value, keys)) {
        return false;
    }
    L = vb::CLng(value);
    return true;
}
bool clsDATEN::DTVS(const QString& SPV, float& ZAHL, const Keys& keys) {
    vb::Variant value;
    if (!readValue(SPV, value, keys)) {
        return false;
    }
    ZAHL = vb::CSng(value);
    return true;
}
bool clsDATEN::DTVD(const QString& SPV, double& ZAHL, const Keys& keys) {
    vb::Variant value;
    if (!readValue(SPV, value, keys)) {
        return false;
    }
    ZAHL = vb::CDbl(value);
    return true;
}
bool clsDATEN::DTVV(const QString& SPV, vb::Variant& WERT, const Keys& keys) {
    return readValue(SPV, WERT, keys);
}

// --- Arrays from the table ----------------------------------------------------------------------

namespace {

// The array readers' own loop: row i into element i. Each step is guarded: a failure shows the
// reader's box; OK goes on with the next step, Cancel ends the reader with false. A selection
// that does not open is one failure (there is nothing to read after it).
template <class T, class Convert>
bool readArray(clsDATEN& table, const QString& SPV, std::vector<T>& elements, const Keys& keys,
               Convert convert) {
    ui::StepRunner steps(ui::ErrorBoxStyle::ownMessage(
        [&](const vb::Error& error) {
            return QStringLiteral("Werte der Spalte ") + SPV + QStringLiteral(" der Tabelle ") +
                   table.ETABELLE() + QStringLiteral(" können nicht aus der Spalte ") + SPV +
                   QStringLiteral(" eingelesen werden!") + QLatin1Char('\n') +
                   ui::errorBoxText(error, ui::ErrorPrefix::English);
        },
        texts::dataError));

    std::optional<db::Recordset> rows;
    steps.step([&] { rows.emplace(table.DT(SPV, keys)); });
    if (rows && !steps.cancelled() && !rows->isEOF()) {
        const int count = rows->RecordCount();
        for (int i = 0; i < count && !steps.cancelled(); ++i) {
            steps.step([&] {
                const vb::Variant value = rows->value(0);
                if (value.isNull()) {
                    return;
                }
                if (std::size_t(i) >= elements.size()) {
                    vb::raise(vb::SubscriptOutOfRange);
                }
                elements[std::size_t(i)] = convert(value);
            });
            steps.step([&] { rows->MoveNext(); });
        }
    }
    return !steps.cancelled();
}

} // namespace

bool clsDATEN::DTVBF(const QString& SPV, std::vector<bool>& BO, const Keys& keys) {
    return readArray(*this, SPV, BO, keys, [](const vb::Variant& v) { return vb::CBool(v); });
}
bool clsDATEN::DTVTF(const QString& SPV, std::vector<QString>& ZAHLEN, const Keys& keys) {
    return readArray(*this, SPV, ZAHLEN, keys, [](const vb::Variant& v) { return vb::CStr(v); });
}
bool clsDATEN::DTVIF(const QString& SPV, std::vector<std::int16_t>& ZAHLEN, const Keys& keys) {
    return readArray(*this, SPV, ZAHLEN, keys, [](const vb::Variant& v) { return vb::CInt(v); });
}
bool clsDATEN::DTVSF(const QString& SPV, std::vector<float>& ZAHLEN, const Keys& keys) {
    return readArray(*this, SPV, ZAHLEN, keys, [](const vb::Variant& v) { return vb::CSng(v); });
}
bool clsDATEN::DTVVF(const QString& SPV, std::vector<vb::Variant>& ZAHLEN, const Keys& keys) {
    return readArray(*this, SPV, ZAHLEN, keys, [](const vb::Variant& v) { return v; });
}

bool clsDATEN::DTVCOL(const QString& SPV, std::vector<vb::Variant>& X, const Keys& keys) {
    try {
        db::Recordset rows = DT(SPV, keys);
        if (rows.isEOF()) {
            return true;
        }
        X.clear(); // a new collection
        for (rows.MoveFirst(); !rows.isEOF(); rows.MoveNext()) {
            vb::Variant value = rows.value(0);
            if (!value.isNull()) {
                X.push_back(std::move(value));
            }
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace data
