#pragma once

#include "data/Keys.h"
#include "data/SelectionSql.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Variant.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace db {
class Connection;
}

// The form controls of the control and grid transfers below; their definitions and those
// transfers live in zab_data_controls, so that this library needs no widgets.
namespace controls {
class CheckBox;
class ComboBox;
class Label;
class ListBox;
class MSFlexGrid;
class OptionButton;
class TextBox;
} // namespace controls

namespace data {

// The table-access object: one connection, one table and one key set, through which the input
// form, the engine, the pages and the drawing classes read and write the per-data-set tables.
//
// Binding. A new object works on the working copy (projectContext().cnnX()), table "E1", the
// data-set key column "ID" with the ID of the current data set (data::currentDataSet: the first
// of the current data sets in their one order; 0 when there is none) and no text keys. EBOV
// switches to the defaults database, EMDB to a database of the project folder. The properties
// are stored unchecked and read anew by every call.
//
// Keys. Every selection is restricted to ESPID = ESPIDW (unless ESPID is empty), to the text
// keys ESPK1..3 = ESPK1W..3W, and to the numeric keys of the call that carry a value; it is
// ordered by the numeric key columns, outermost first (see Keys).
//
// Column model. A column under a set of keys is a vector whose positions are the selected rows
// in key order. Writing a list of values overwrites the rows position by position, adds the
// missing rows at the end (with the ID, the key values given and the text keys) and deletes the
// surplus rows; the empty text is stored as Null. So a single-value write leaves exactly one row
// under its keys. Reading skips Null values but counts their positions, so a missing row or a
// Null reads as 0, the empty text, false or Empty.
//
// Messages. A failed single-value transfer shows the "Datenfehler" box (OK alone) and returns
// false; array readers, Index, INDEXL, INDEXV, LOESCHEN and EMDB show their boxes with OK and
// Cancel. A stored value that the variable's type cannot hold raises vb::RuntimeError to the
// caller, as do LID and LKEN on any error.
//
// Transactions. Inside a transaction of the caller (a save) the writers add none of their own;
// outside one, each transfer commits its rows once at its end. Rows written before a failure
// stay written.
class clsDATEN {
public:
    // Binds the object to the working copy and the current data set. A failure shows the
    // standard error box titled "Datenfehler"; the object keeps what was set so far.
    clsDATEN();
    ~clsDATEN();
    clsDATEN(clsDATEN&&) noexcept;
    clsDATEN& operator=(clsDATEN&&) noexcept;
    clsDATEN(const clsDATEN&) = delete;
    clsDATEN& operator=(const clsDATEN&) = delete;

    // --- Connection, table and keys -----------------------------------------------------------

    // True: the defaults database (the working copy in development mode); false: the working
    // copy.
    void EBOV(bool defaults);
    // Binds the object to the database `name`.mdb in the project folder. BOMDB: true when it was
    // found and opened; false when the file does not exist or could not be opened (the error box
    // "Datenzugriff - Datenbank " + name was shown), and the object then keeps its connection.
    void EMDB(const QString& name, bool& BOMDB);
    void EMDB(const QString& name);
    const QString& EMDB() const { return emdb_; }

    const QString& ETABELLE() const { return binding_.table; }
    void ETABELLE(const QString& table) { binding_.table = table; }
    const QString& ESPID() const { return binding_.idColumn; }
    void ESPID(const QString& column) { binding_.idColumn = column; }
    std::int32_t ESPIDW() const { return binding_.id; }
    void ESPIDW(std::int32_t id) { binding_.id = id; }
    const QString& ESPK1() const { return binding_.textKeys[0]; }
    void ESPK1(const QString& column) { binding_.textKeys[0] = column; }
    const QString& ESPK1W() const { return binding_.textValues[0]; }
    void ESPK1W(const QString& value) { binding_.textValues[0] = value; }
    const QString& ESPK2() const { return binding_.textKeys[1]; }
    void ESPK2(const QString& column) { binding_.textKeys[1] = column; }
    const QString& ESPK2W() const { return binding_.textValues[1]; }
    void ESPK2W(const QString& value) { binding_.textValues[1] = value; }
    const QString& ESPK3() const { return binding_.textKeys[2]; }
    void ESPK3(const QString& column) { binding_.textKeys[2] = column; }
    const QString& ESPK3W() const { return binding_.textValues[2]; }
    void ESPK3W(const QString& value) { binding_.textValues[2] = value; }

    // The connection every query of the object runs on; null when there is none.
    const std::shared_ptr<db::Connection>& connection() const { return connection_; }

    // --- Selections ---------------------------------------------------------------------------

    // The text and parameters that DT opens, and those of the index queries.
    SqlQuery selectionQuery(const QString& SPV, const Keys& keys = {}) const;
    SqlQuery indexQuery(const Keys& keys) const;
    // The rows of ETABELLE under the object's keys and `keys`, column SPV first. Raises the
    // database error when the selection cannot be opened (unknown table or column, ...).
    db::Recordset DT(const QString& SPV, const Keys& keys = {});
    // The same with several columns first, in their order, then ID and the keys.
    db::Recordset DT(const QStringList& columns, const Keys& keys = {});

    // --- Column model -------------------------------------------------------------------------

    // The positional writer and reader. Neither shows a message: false after any error (the
    // selection failed, a value does not fit its column, an empty list, more than 32,767
    // positions). The writer needs the ID key. The reader fills position i from row i when
    // that row's value is not Null and leaves every other position as it was.
    bool SPALTESCHREIBEN(const QString& SPV, const std::vector<vb::Variant>& WERTE,
                         const Keys& keys = {});
    bool SPALTELESEN(const QString& SPV, std::vector<vb::Variant>& WERTE, const Keys& keys = {});

    // One value through the column model with the "Datenfehler" message of a failed transfer:
    // the building blocks of every single-value transfer (variables here, form controls
    // elsewhere). readValue leaves `value` unchanged on failure and sets Empty for a missing
    // row or a Null.
    bool writeValue(const QString& SPV, const vb::Variant& value, const Keys& keys = {});
    bool readValue(const QString& SPV, vb::Variant& value, const Keys& keys = {});

    // --- Variables and arrays to the table ----------------------------------------------------

    bool DVTA(const QString& SPV, vb::Date DTM, const Keys& keys = {});
    bool DVTB(const QString& SPV, bool BO, const Keys& keys = {});
    bool DVTT(const QString& SPV, const QString& TXT, const Keys& keys = {});
    bool DVTI(const QString& SPV, std::int16_t I, const Keys& keys = {});
    bool DVTL(const QString& SPV, std::int32_t L, const Keys& keys = {});
    bool DVTS(const QString& SPV, float ZAHL, const Keys& keys = {});
    bool DVTD(const QString& SPV, double ZAHL, const Keys& keys = {});
    bool DVTV(const QString& SPV, const vb::Variant& WERT, const Keys& keys = {});

    // Element i goes to row i; the rows under the keys become exactly the array's elements. An
    // empty array fails. A failure shows "Werte können nicht in Spalte ..." (OK alone).
    bool DVTBF(const QString& SPV, const std::vector<bool>& BO, const Keys& keys = {});
    bool DVTTF(const QString& SPV, const std::vector<QString>& TXT, const Keys& keys = {});
    bool DVTIF(const QString& SPV, const std::vector<std::int16_t>& ZAHLEN, const Keys& keys = {});
    bool DVTSF(const QString& SPV, const std::vector<float>& ZAHLEN, const Keys& keys = {});

    // --- Table to variables and arrays --------------------------------------------------------

    // The first row in key order; a missing row or a Null gives date 0, false, "", 0 or Empty.
    bool DTVA(const QString& SPV, vb::Date& DATUM, const Keys& keys = {});
    bool DTVB(const QString& SPV, bool& BO, const Keys& keys = {});
    bool DTVT(const QString& SPV, QString& TXT, const Keys& keys = {});
    bool DTVI(const QString& SPV, std::int16_t& I, const Keys& keys = {});
    bool DTVL(const QString& SPV, std::int32_t& L, const Keys& keys = {});
    bool DTVS(const QString& SPV, float& ZAHL, const Keys& keys = {});
    bool DTVD(const QString& SPV, double& ZAHL, const Keys& keys = {});
    bool DTVV(const QString& SPV, vb::Variant& WERT, const Keys& keys = {});

    // Row i into element i when its value is not Null; the arrays are neither sized nor cleared.
    // A failing element (beyond the array, a value the type cannot hold) shows a box with OK
    // and Cancel: OK goes on with the next row, Cancel returns false.
    bool DTVBF(const QString& SPV, std::vector<bool>& BO, const Keys& keys = {});
    bool DTVTF(const QString& SPV, std::vector<QString>& ZAHLEN, const Keys& keys = {});
    bool DTVIF(const QString& SPV, std::vector<std::int16_t>& ZAHLEN, const Keys& keys = {});
    bool DTVSF(const QString& SPV, std::vector<float>& ZAHLEN, const Keys& keys = {});
    bool DTVVF(const QString& SPV, std::vector<vb::Variant>& ZAHLEN, const Keys& keys = {});
    // Every non-Null value in key order as a new list; with no row X stays as it was. No
    // message: false after any error, with X holding what was added before it.
    bool DTVCOL(const QString& SPV, std::vector<vb::Variant>& X, const Keys& keys = {});

    // --- Form controls to the table (zab_data_controls) ---------------------------------------
    //
    // One property of the control as a one-position list through SPALTESCHREIBEN: the
    // "Datenfehler" message and false when the writer fails. A control that refuses a property
    // raises to the caller. Twins: DFTCV = DFTC, DFTIS = DFTI, DFTLC = DFTL, DFTMT = DFTM,
    // DFTOV = DFTO, DFTTT = DFTT.

    bool DFTC(const QString& SPV, const controls::CheckBox& chkX, const Keys& keys = {});
    bool DFTCV(const QString& SPV, const controls::CheckBox& chkX, const Keys& keys = {});
    bool DFTCC(const QString& SPV, const controls::CheckBox& chkX, const Keys& keys = {});
    bool DFTI(const QString& SPV, const controls::ListBox& lstX, const Keys& keys = {});
    bool DFTIS(const QString& SPV, const controls::ListBox& lstX, const Keys& keys = {});
    bool DFTIL(const QString& SPV, const controls::ListBox& lstX, const Keys& keys = {});
    bool DFTL(const QString& SPV, const controls::Label& lblX, const Keys& keys = {});
    bool DFTLC(const QString& SPV, const controls::Label& lblX, const Keys& keys = {});
    bool DFTLI(const QString& SPV, const controls::Label& lblX, const Keys& keys = {});
    bool DFTM(const QString& SPV, const controls::ComboBox& cboX, const Keys& keys = {});
    bool DFTMT(const QString& SPV, const controls::ComboBox& cboX, const Keys& keys = {});
    bool DFTML(const QString& SPV, const controls::ComboBox& cboX, const Keys& keys = {});
    bool DFTMS(const QString& SPV, const controls::ComboBox& cboX, const Keys& keys = {});
    bool DFTO(const QString& SPV, const controls::OptionButton& optX, const Keys& keys = {});
    bool DFTOV(const QString& SPV, const controls::OptionButton& optX, const Keys& keys = {});
    bool DFTOC(const QString& SPV, const controls::OptionButton& optX, const Keys& keys = {});
    bool DFTT(const QString& SPV, const controls::TextBox& txtX, const Keys& keys = {});
    bool DFTTT(const QString& SPV, const controls::TextBox& txtX, const Keys& keys = {});

    // --- Table to form controls (zab_data_controls) ---------------------------------------------
    //
    // The first value under the keys through SPALTELESEN into one property; a missing row or a
    // Null sets the property from the empty value (0, false, the empty text). The "Datenfehler"
    // message and false when the reader fails, the control unchanged. A value the control
    // refuses raises to the caller (380 for a list position beyond the list). Twins: DTFCV,
    // DTFIS, DTFLC, DTFOV, DTFTT. DTFMM appends every non-Null value of the column to the list,
    // with its own OK/Cancel message; the fourth key only orders.

    bool DTFC(const QString& SPV, controls::CheckBox& chkX, const Keys& keys = {});
    bool DTFCV(const QString& SPV, controls::CheckBox& chkX, const Keys& keys = {});
    bool DTFCC(const QString& SPV, controls::CheckBox& chkX, const Keys& keys = {});
    bool DTFI(const QString& SPV, controls::ListBox& lstX, const Keys& keys = {});
    bool DTFIS(const QString& SPV, controls::ListBox& lstX, const Keys& keys = {});
    bool DTFIL(const QString& SPV, controls::ListBox& lstX, const Keys& keys = {});
    bool DTFL(const QString& SPV, controls::Label& lblX, const Keys& keys = {});
    bool DTFLC(const QString& SPV, controls::Label& lblX, const Keys& keys = {});
    bool DTFM(const QString& SPV, controls::ComboBox& cboX, const Keys& keys = {});
    bool DTFML(const QString& SPV, controls::ComboBox& cboX, const Keys& keys = {});
    bool DTFMS(const QString& SPV, controls::ComboBox& cboX, const Keys& keys = {});
    bool DTFMT(const QString& SPV, controls::ComboBox& cboX, const Keys& keys = {});
    bool DTFO(const QString& SPV, controls::OptionButton& optX, const Keys& keys = {});
    bool DTFOV(const QString& SPV, controls::OptionButton& optX, const Keys& keys = {});
    bool DTFOC(const QString& SPV, controls::OptionButton& optX, const Keys& keys = {});
    bool DTFT(const QString& SPV, controls::TextBox& txtX, const Keys& keys = {});
    bool DTFTT(const QString& SPV, controls::TextBox& txtX, const Keys& keys = {});
    bool DTFMM(const QString& SPV, controls::ComboBox& cboX, const Keys& keys = {});

    // --- Grid columns (zab_data_controls) -------------------------------------------------------
    //
    // SPNR is the grid column as decimal text. Only the first three keys restrict by a value; the
    // fourth only orders. A disabled grid stands for an empty column: DFTF deletes every row
    // under the keys, and DTFF disables the grid (BackColor = BackColorFixed) when there is none.
    // Errors show "Werte der Spalte ..." with OK (go on with the next step) and Cancel (false).
    // DFTFM and DTFFM forward, DTFFM with ZNR 0.

    bool DFTF(const QString& SPV, const controls::MSFlexGrid& msgFLX, const QString& SPNR,
              const Keys& keys = {});
    bool DFTFM(const QString& SPV, const controls::MSFlexGrid& msgFLX, const QString& SPNR,
               const Keys& keys = {});
    // ZNR: the grid row after which filling starts (FixedRows when ZNR <= FixedRows).
    bool DTFF(const QString& SPV, controls::MSFlexGrid& msgFLX, const QString& SPNR,
              const Keys& keys = {}, std::int16_t ZNR = 0);
    bool DTFFM(const QString& SPV, controls::MSFlexGrid& msgFLX, const QString& SPNR,
               const Keys& keys = {});

    // --- Index queries, data-set lists, deletion ----------------------------------------------

    // The last key named is the index column; the keys before it restrict by their values. MINI
    // and MAXI receive the first and last value in ascending order, AN the row count; all three
    // are 0 without rows. Errors show the standard error box (title "Index"; INDEXL
    // "Datenfehler"); OK goes on with the next step, Cancel leaves the outputs as they are.
    void Index(std::int16_t& MINI, std::int16_t& MAXI, std::int16_t& AN, const Keys& keys);
    void INDEXL(std::int32_t& MINI, std::int32_t& MAXI, std::int32_t& AN, const Keys& keys);
    void INDEXV(vb::Variant& MINI, vb::Variant& MAXI, std::int16_t& AN, const Keys& keys);

    // The IDs and the names of the data sets in E1 of the object's database (all, or the current
    // ones; see data::dataSets: IDs above 0, by name and then ID), so both lists pair by
    // position. With no row the list is left as it was. Errors raise vb::RuntimeError (a Null
    // name in LKEN, more than 32,767 rows, a database without E1).
    void LID(std::vector<std::int32_t>& ID, bool AKT = false);
    void LKEN(std::vector<QString>& KEN, bool AKT = false);

    // Deletes the rows of ETABELLE under the object's keys and `keys`. Errors show the standard
    // error box titled "Datenfehler"; OK goes on. True only when no error occurred.
    bool LOESCHEN(const Keys& keys = {});

private:
    db::Connection& requireConnection() const;
    bool writeList(const QString& SPV, std::vector<vb::Variant> values, const Keys& keys);
    void showWriteFailure(const vb::Variant& value, const QString& SPV) const;
    void showReadFailure(const vb::Variant& value, const QString& SPV) const;

    std::shared_ptr<db::Connection> connection_;
    QString emdb_;
    TableBinding binding_;
};

} // namespace data
