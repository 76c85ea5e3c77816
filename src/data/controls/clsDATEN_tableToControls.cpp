// The table-access object: the table to form controls (DTF*). Each single-value member reads
// the first value under its keys through the column reader and sets one property of its control
// from it; DTFMM fills a combo box's list from a whole column.
#include "data/Texts.h"
#include "data/clsDATEN.h"
#include "data/controls/TransferKeys.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/OptionButton.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"

#include <optional>

namespace data {

namespace {

// Reads the value through the column reader (the "Datenfehler" message and false when it
// fails) and hands it to `set`, which sets the control. The conversion in `set` is not guarded:
// a value the property cannot take (a text that is no number, a position beyond the list, a
// number beyond 16 bits) raises to the caller without the message, and the control keeps what
// it had.
template <class Set> bool readThen(clsDATEN& table, const QString& SPV, const Keys& keys, Set set) {
    vb::Variant value;
    if (!table.readValue(SPV, value, keys)) {
        return false;
    }
    set(value);
    return true;
}

} // namespace

// --- Check boxes --------------------------------------------------------------------------------

bool clsDATEN::DTFC(const QString& SPV, controls::CheckBox& chkX, const Keys& keys) {
    return readThen(*this, SPV, keys,
                    [&](const vb::Variant& value) { chkX.Value(vb::CInt(value)); });
}
bool clsDATEN::DTFCV(const QString& SPV, controls::CheckBox& chkX, const Keys& keys) {
    return DTFC(SPV, chkX, keys);
}
bool clsDATEN::DTFCC(const QString& SPV, controls::CheckBox& chkX, const Keys& keys) {
    return readThen(*this, SPV, keys,
                    [&](const vb::Variant& value) { chkX.Caption(vb::CStr(value)); });
}

// --- List boxes ---------------------------------------------------------------------------------

bool clsDATEN::DTFI(const QString& SPV, controls::ListBox& lstX, const Keys& keys) {
    return readThen(*this, SPV, keys, [&](const vb::Variant& value) {
        lstX.AddItem(vb::CStr(value)); // appended; the list is not cleared
    });
}
bool clsDATEN::DTFIS(const QString& SPV, controls::ListBox& lstX, const Keys& keys) {
    return DTFI(SPV, lstX, keys);
}
bool clsDATEN::DTFIL(const QString& SPV, controls::ListBox& lstX, const Keys& keys) {
    return readThen(*this, SPV, keys, [&](const vb::Variant& value) {
        if (lstX.ListCount() > 0) {
            lstX.ListIndex(vb::CInt(value));
        }
    });
}

// --- Labels -------------------------------------------------------------------------------------

bool clsDATEN::DTFL(const QString& SPV, controls::Label& lblX, const Keys& keys) {
    return readThen(*this, SPV, keys,
                    [&](const vb::Variant& value) { lblX.Caption(vb::CStr(value)); });
}
bool clsDATEN::DTFLC(const QString& SPV, controls::Label& lblX, const Keys& keys) {
    return DTFL(SPV, lblX, keys);
}

// --- Combo boxes --------------------------------------------------------------------------------

bool clsDATEN::DTFM(const QString& SPV, controls::ComboBox& cboX, const Keys& keys) {
    return readThen(*this, SPV, keys,
                    [&](const vb::Variant& value) { cboX.Text(vb::CStr(value)); });
}
bool clsDATEN::DTFML(const QString& SPV, controls::ComboBox& cboX, const Keys& keys) {
    return readThen(*this, SPV, keys, [&](const vb::Variant& value) {
        if (cboX.ListCount() > 0) {
            cboX.ListIndex(vb::CInt(value));
        }
    });
}
bool clsDATEN::DTFMS(const QString& SPV, controls::ComboBox& cboX, const Keys& keys) {
    return readThen(*this, SPV, keys,
                    [&](const vb::Variant& value) { cboX.AddItem(vb::CStr(value)); });
}
bool clsDATEN::DTFMT(const QString& SPV, controls::ComboBox& cboX, const Keys& keys) {
    return readThen(*this, SPV, keys, [&](const vb::Variant& value) {
        const QString text = vb::CStr(value);
        if (cboX.Style() != 2) {
            cboX.Text(text);
            return;
        }
        // A drop-down list selects the first entry equal to the value's text, letter case counting;
        // without one the selection stays.
        for (int i = 0; i < cboX.ListCount(); ++i) {
            if (cboX.List(i) == text) {
                cboX.ListIndex(i);
                break;
            }
        }
    });
}

// --- Option buttons -----------------------------------------------------------------------------

bool clsDATEN::DTFO(const QString& SPV, controls::OptionButton& optX, const Keys& keys) {
    return readThen(*this, SPV, keys,
                    [&](const vb::Variant& value) { optX.Value(vb::CBool(value)); });
}
bool clsDATEN::DTFOV(const QString& SPV, controls::OptionButton& optX, const Keys& keys) {
    return DTFO(SPV, optX, keys);
}
bool clsDATEN::DTFOC(const QString& SPV, controls::OptionButton& optX, const Keys& keys) {
    return readThen(*this, SPV, keys,
                    [&](const vb::Variant& value) { optX.Caption(vb::CStr(value)); });
}

// --- Text boxes ---------------------------------------------------------------------------------

bool clsDATEN::DTFT(const QString& SPV, controls::TextBox& txtX, const Keys& keys) {
    return readThen(*this, SPV, keys,
                    [&](const vb::Variant& value) { txtX.Text(vb::roundTripText(value)); });
}
bool clsDATEN::DTFTT(const QString& SPV, controls::TextBox& txtX, const Keys& keys) {
    return DTFT(SPV, txtX, keys);
}

// --- A whole column into a combo box's list -----------------------------------------------------

bool clsDATEN::DTFMM(const QString& SPV, controls::ComboBox& cboX, const Keys& keys) {
    const QString message = QStringLiteral("Werte der Spalte ") + SPV +
                            QStringLiteral(" der Tabelle ") + ETABELLE() +
                            QStringLiteral(" eingelesen werden!");
    ui::StepRunner steps(
        ui::ErrorBoxStyle::ownMessage([&](const vb::Error&) { return message; }, texts::dataError));
    std::optional<db::Recordset> rows;
    // A query that does not run ends the member after its message: every later step would fail
    // in turn and show the message again, and nothing can be read.
    steps.step([&] { rows.emplace(DT(SPV, orderingFourthKey(keys))); });
    if (!rows) {
        return false;
    }
    if (!rows->isEOF()) {
        const int count = rows->RecordCount();
        steps.step([&] { rows->MoveFirst(); });
        for (int i = 0; i < count && !steps.cancelled(); ++i) {
            steps.step([&] {
                const vb::Variant value = rows->value(0);
                if (!value.isNull()) {
                    cboX.AddItem(vb::CStr(value));
                }
            });
            steps.step([&] { rows->MoveNext(); });
        }
    }
    return !steps.cancelled();
}

} // namespace data
