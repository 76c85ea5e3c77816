// The table-access object: form controls to the table (DFT*). Each member reads one property of
// its control and stores it through the column writer as a one-position list.
#include "data/clsDATEN.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/OptionButton.h"
#include "platform/controls/TextBox.h"

#include <cstdint>

namespace data {

namespace {

vb::Variant integer(int value) {
    return vb::Variant(static_cast<std::int16_t>(value));
}

} // namespace

// --- Check boxes --------------------------------------------------------------------------------

bool clsDATEN::DFTC(const QString& SPV, const controls::CheckBox& chkX, const Keys& keys) {
    return writeValue(SPV, integer(chkX.Value()), keys); // 0, 1 or 2
}
bool clsDATEN::DFTCV(const QString& SPV, const controls::CheckBox& chkX, const Keys& keys) {
    return DFTC(SPV, chkX, keys);
}
bool clsDATEN::DFTCC(const QString& SPV, const controls::CheckBox& chkX, const Keys& keys) {
    return writeValue(SPV, vb::Variant(chkX.Caption()), keys);
}

// --- List boxes ---------------------------------------------------------------------------------

bool clsDATEN::DFTI(const QString& SPV, const controls::ListBox& lstX, const Keys& keys) {
    // The entry at ListIndex without a test: with nothing selected, the list's answer for
    // position −1, the empty text (stored as Null).
    return writeValue(SPV, vb::Variant(lstX.List(lstX.ListIndex())), keys);
}
bool clsDATEN::DFTIS(const QString& SPV, const controls::ListBox& lstX, const Keys& keys) {
    return DFTI(SPV, lstX, keys);
}
bool clsDATEN::DFTIL(const QString& SPV, const controls::ListBox& lstX, const Keys& keys) {
    return writeValue(SPV, integer(lstX.ListIndex()), keys); // −1 when nothing is selected
}

// --- Labels -------------------------------------------------------------------------------------

bool clsDATEN::DFTL(const QString& SPV, const controls::Label& lblX, const Keys& keys) {
    return writeValue(SPV, vb::Variant(lblX.Caption()), keys);
}
bool clsDATEN::DFTLC(const QString& SPV, const controls::Label& lblX, const Keys& keys) {
    return DFTL(SPV, lblX, keys);
}
bool clsDATEN::DFTLI(const QString& SPV, const controls::Label& lblX, const Keys& keys) {
    return writeValue(SPV, integer(lblX.Index()), keys);
}

// --- Combo boxes --------------------------------------------------------------------------------

bool clsDATEN::DFTM(const QString& SPV, const controls::ComboBox& cboX, const Keys& keys) {
    return writeValue(SPV, vb::Variant(cboX.Text()), keys);
}
bool clsDATEN::DFTMT(const QString& SPV, const controls::ComboBox& cboX, const Keys& keys) {
    return DFTM(SPV, cboX, keys);
}
bool clsDATEN::DFTML(const QString& SPV, const controls::ComboBox& cboX, const Keys& keys) {
    return writeValue(SPV, integer(cboX.ListIndex()), keys); // −1 when nothing is selected
}
bool clsDATEN::DFTMS(const QString& SPV, const controls::ComboBox& cboX, const Keys& keys) {
    vb::Variant value; // stays Empty when nothing is selected
    if (cboX.ListIndex() >= 0) {
        value = vb::Variant(cboX.List(cboX.ListIndex()));
    }
    return writeValue(SPV, value, keys);
}

// --- Option buttons -----------------------------------------------------------------------------

bool clsDATEN::DFTO(const QString& SPV, const controls::OptionButton& optX, const Keys& keys) {
    return writeValue(SPV, vb::Variant(optX.Value()), keys); // a Boolean, not 0 or 1
}
bool clsDATEN::DFTOV(const QString& SPV, const controls::OptionButton& optX, const Keys& keys) {
    return DFTO(SPV, optX, keys);
}
bool clsDATEN::DFTOC(const QString& SPV, const controls::OptionButton& optX, const Keys& keys) {
    return writeValue(SPV, vb::Variant(optX.Caption()), keys);
}

// --- Text boxes ---------------------------------------------------------------------------------

bool clsDATEN::DFTT(const QString& SPV, const controls::TextBox& txtX, const Keys& keys) {
    return writeValue(SPV, vb::Variant(txtX.Text()), keys); // the empty text is stored as Null
}
bool clsDATEN::DFTTT(const QString& SPV, const controls::TextBox& txtX, const Keys& keys) {
    return DFTT(SPV, txtX, keys);
}

} // namespace data
