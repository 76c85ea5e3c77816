// The input data storage of the form: OK writes everything the form holds as one data set,
// OEFFNEN reads a stored data set into the form. Both walk the same descriptions of the tables
// (InputStorage.h) and the same code tables (InputCodeMap.h).
#include "data/clsDATEN.h"
#include "grid/clsFLX.h"
#include "input/NetHeights.h"
#include "input/SaveChecks.h"
#include "input/form/FlexGridCells.h"
#include "input/form/InputStorage.h"
#include "input/form/mdiEINGABE.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/controls/OptionButton.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"

#include <cmath>
#include <optional>
#include <utility>

namespace input {

namespace {

// The order in which a save writes the input tables.
const char* const writeOrder[] = {"E1",    "E2",   "E3",  "E4",  "E5",  "E6",  "E7",
                                  "E8_1",  "E8_2", "E9",  "E10", "E11", "E12", "E13_1",
                                  "E13_2", "E15",  "E16", "P1",  "P2"};
// The order in which a load reads them (E10 belongs to the picture options).
const char* const readOrder[] = {"E1", "E2",  "E3",  "E4",    "E5",    "E6",  "E7",  "E8_1", "E8_2",
                                 "E9", "E11", "E12", "E13_1", "E13_2", "E15", "E16", "P1",   "P2"};

bool isSingleValueTable(const QString& table) {
    return table == "E1" || table == "E2" || table == "E11" || table == "E15" || table == "P2";
}

QString columnText(int gridColumn) {
    return QString::number(gridColumn);
}

// The keys of a grid column under the positional write contract: a key column orders by the
// keys up to itself, a value column by all of them.
data::Keys writeKeys(const GridTable& t, const char* column) {
    const data::Key outer(t.keys[0]);
    if (t.keys[1] == nullptr || QLatin1String(column) == QLatin1String(t.keys[0])) {
        return {outer};
    }
    return {outer, data::Key(t.keys[1])};
}

data::Keys allKeys(const GridTable& t) {
    if (t.keys[1] == nullptr) {
        return {data::Key(t.keys[0])};
    }
    return {data::Key(t.keys[0]), data::Key(t.keys[1])};
}

// The code of a coded field as the controls stand; nothing for a state without one.
std::optional<std::int16_t> code(const mdiEINGABE& form, CodedField field) {
    const TabGeneral& g = form.tab0;
    switch (field) {
    case CodedField::BVERF:
        return methodCode(g.cboBVERF[0]->ListIndex(), g.cboBVERF[1]->ListIndex(),
                          g.chkBVERF->Value());
    case CodedField::BR:
        return optionCode(OptionGroup::BR, g.optBR->selectedIndex());
    case CodedField::RR:
        return optionCode(OptionGroup::RR, g.optRR->selectedIndex());
    case CodedField::KENIN:
        return checkCode(g.chkKENIN->Value());
    case CodedField::KENIN1:
        return checkCode(g.chkKENIN1->Value());
    case CodedField::Z1:
        return waterModelCode(g.chkZ1->Value(), g.optZ1->selectedIndex());
    case CodedField::Z7:
        return optionCode(OptionGroup::Z7, g.optZ7->selectedIndex());
    case CodedField::Z10:
        return optionCode(OptionGroup::Z10, form.tab10.optZ10->selectedIndex());
    }
    return std::nullopt;
}

// The form's save: one step per transfer under the box "OK" (OK goes on, Cancel ends the save
// with false); a transfer that answers false has shown its message and ends it as well.
class Save {
public:
    Save(mdiEINGABE& form, std::int32_t id)
        : form_(form), id_(id), run_(ui::ErrorBoxStyle::german(QStringLiteral("OK"))) {}

    bool writeAll() {
        for (const char* name : writeOrder) {
            const QString table = QString::fromLatin1(name);
            data::clsDATEN& t = *form_.table(table);
            t.ESPIDW(id_);
            bool written = true;
            if (isSingleValueTable(table)) {
                written = writeFields(t, singleValueFields(form_, name));
            } else if (table == "E10") {
                // The row alone: its columns belong to the picture options.
                written = transfer([&] { return t.DVTL(QStringLiteral("ID"), id_); });
            } else {
                written = writeGrid(t, gridTable(name));
                if (written && table == "E3") {
                    written =
                        writeParameters(t, flx::coulomb,
                                        {"C1H", "C2H", "PH1H", "PH2H", "AL", "CRH", "PHRH"}) &&
                        writeParameters(t, flx::mohr, {"ASH", "CSH", "ASRH", "CSRH", "SI0", "SIB"});
                }
            }
            if (!written) {
                return false;
            }
        }
        return true;
    }

    // Runs `commit` as a step of the save.
    bool finish(db::Transaction* transaction) {
        return transfer([&] {
            if (transaction != nullptr) {
                transaction->commit();
            }
            return true;
        });
    }

private:
    // One transfer as one step: false when it answered false or the user cancelled its error
    // box; an error passed with OK goes on with the next transfer.
    template <class F> bool transfer(F&& f) {
        const std::optional<bool> done = run_.value(std::forward<F>(f));
        return !run_.left() && done.value_or(true);
    }

    bool writeFields(data::clsDATEN& t, const std::vector<Field>& fields) {
        for (const Field& field : fields) {
            const QString column = QString::fromLatin1(field.column);
            bool written = true;
            switch (field.kind) {
            case Field::Kind::Text:
                written = transfer([&] { return t.DFTT(column, *field.text); });
                break;
            case Field::Kind::Check:
                written = transfer([&] { return t.DFTC(column, *field.check); });
                break;
            case Field::Kind::ListIndex:
                written = transfer([&] { return t.DFTML(column, *field.combo); });
                break;
            case Field::Kind::ComboText:
                written = transfer([&] { return t.DFTMT(column, *field.combo); });
                break;
            case Field::Kind::Current:
                written = transfer([&] { return t.DVTB(column, true); });
                break;
            case Field::Kind::Coded:
                // A state without a code (no button chosen, nothing selected) writes nothing.
                if (const std::optional<std::int16_t> value = code(form_, field.coded)) {
                    written = transfer([&] { return t.DVTI(column, *value); });
                }
                break;
            }
            if (!written) {
                return false;
            }
        }
        return true;
    }

    bool writeGrid(data::clsDATEN& t, const GridTable& table) {
        const controls::MSFlexGrid& grid = *form_.grid(table.grid).msgFLX;
        for (const GridItem& item : table.items) {
            const QString column = QString::fromLatin1(item.column);
            bool written = true;
            if (item.kind == GridItem::Kind::Column) {
                written = transfer([&] {
                    return t.DFTF(column, grid, columnText(item.gridColumn),
                                  writeKeys(table, item.column));
                });
            } else if (grid.Enabled()) {
                // One value per data row under the row's own number.
                for (int r = grid.FixedRows(); r < grid.Rows() && written; ++r) {
                    const data::Keys key{data::Key(QString::fromLatin1(table.keys[0]), r - 1)};
                    const vb::Variant value = rowValue(item, grid, r);
                    written = transfer([&] { return t.DVTV(column, value, key); });
                }
            }
            if (!written) {
                return false;
            }
        }
        return true;
    }

    // The value of a per-row column: a letter's code, or the ID of the row's profile; Null for
    // a letter outside its list and a profile name the list does not have, so that no row
    // keeps the value that an earlier row at its position held.
    vb::Variant rowValue(const GridItem& item, const controls::MSFlexGrid& grid, int r) const {
        if (item.kind == GridItem::Kind::ProfileId) {
            const QString name = grid.TextMatrix(r, profileNameColumn);
            const auto& names = form_.profileNames();
            for (std::size_t i = 0; i < names.size() && i < form_.profileIds().size(); ++i) {
                if (names[i] == name) {
                    return vb::Variant(form_.profileIds()[i]);
                }
            }
            return vb::Variant::null();
        }
        const auto value = letterCode(item.letter, grid.TextMatrix(r, item.gridColumn));
        return value ? vb::Variant(*value) : vb::Variant::null();
    }

    // The Coulomb or Mohr parameters of the layers: each row of the grid into the E3 row of
    // the layer number in its column 0 (a later row of the same number wins).
    bool writeParameters(data::clsDATEN& t, int k, std::initializer_list<const char*> columns) {
        const controls::MSFlexGrid& grid = *form_.grid(k).msgFLX;
        if (!grid.Enabled()) {
            return true;
        }
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
            std::optional<std::int16_t> layer;
            run_.assign(layer, [&] {
                return std::optional(
                    vb::CInt(std::floor(vb::CDbl(vb::Variant(grid.TextMatrix(r, 0))))));
            });
            if (run_.left()) {
                return false;
            }
            if (!layer) {
                continue;
            }
            int c = 1;
            for (const char* column : columns) {
                const int gridColumn = c++;
                const bool written = transfer([&] {
                    const float value = vb::CSng(vb::Variant(grid.TextMatrix(r, gridColumn)));
                    return t.DVTS(QString::fromLatin1(column), value,
                                  {data::Key(QStringLiteral("SCHICHTNR"), *layer)});
                });
                if (!written) {
                    return false;
                }
            }
        }
        return true;
    }

    mdiEINGABE& form_;
    std::int32_t id_;
    ui::StepRunner run_;
};

// The form's load: one step per read under the box "Datei/Öffnen". A read that answers false
// or fails ends the load; the decoding steps after a read go on after OK.
class Load {
public:
    explicit Load(mdiEINGABE& form)
        : form_(form), run_(ui::ErrorBoxStyle::german(QStringLiteral("Datei/Öffnen"))) {}

    bool readAll() {
        for (const char* name : readOrder) {
            const QString table = QString::fromLatin1(name);
            data::clsDATEN& t = *form_.table(table);
            bool read = true;
            if (isSingleValueTable(table)) {
                read = readFields(t, loadFields(form_, name));
            } else {
                read = readGrid(t, gridTable(name));
                if (read && table == "E3") {
                    read =
                        readParameters(t, flx::coulomb,
                                       {"C1H", "C2H", "PH1H", "PH2H", "AL", "CRH", "PHRH"}) &&
                        readParameters(t, flx::mohr, {"ASH", "CSH", "ASRH", "CSRH", "SI0", "SIB"});
                }
                if (read && table == "E6") {
                    porePressures();
                }
            }
            if (!read || run_.left()) {
                return false;
            }
        }
        return true;
    }

private:
    // A read as one step: it must answer true and put its value into its control.
    template <class F> bool read(F&& f) {
        const std::optional<bool> done = run_.value(std::forward<F>(f));
        return done.value_or(false) && !run_.left();
    }

    bool readFields(data::clsDATEN& t, const std::vector<Field>& fields) {
        for (const Field& field : fields) {
            if (!field.read) {
                continue;
            }
            const QString column = QString::fromLatin1(field.column);
            bool done = true;
            switch (field.kind) {
            case Field::Kind::Text:
                done = read([&] { return t.DTFT(column, *field.text); });
                break;
            case Field::Kind::Check:
                done = read([&] { return t.DTFC(column, *field.check); });
                break;
            case Field::Kind::ListIndex:
                done = read([&] { return t.DTFML(column, *field.combo); });
                break;
            case Field::Kind::ComboText:
                done = read([&] { return t.DTFMT(column, *field.combo); });
                break;
            case Field::Kind::Coded: {
                std::int16_t value = 0;
                done = read([&] { return t.DTVI(column, value); });
                if (done) {
                    run_.step([&] { apply(field.coded, value); });
                }
                break;
            }
            case Field::Kind::Current:
                break;
            }
            if (!done && field.required) {
                return false;
            }
            if (run_.left()) {
                return false;
            }
        }
        return true;
    }

    void select(controls::OptionArray& group, std::optional<int> index) {
        if (index) {
            group(*index).Value(true);
        }
    }

    void apply(CodedField field, std::int16_t value) {
        TabGeneral& g = form_.tab0;
        switch (field) {
        case CodedField::BVERF:
            if (const auto state = methodState(value)) {
                g.cboBVERF[0]->ListIndex(state->surface);
                g.cboBVERF[1]->ListIndex(state->method);
                if (state->earthPressure) {
                    g.chkBVERF->Value(*state->earthPressure);
                }
            }
            break;
        case CodedField::BR:
            select(*g.optBR, optionIndex(OptionGroup::BR, value));
            break;
        case CodedField::RR:
            select(*g.optRR, optionIndex(OptionGroup::RR, value));
            break;
        case CodedField::KENIN:
            if (const auto state = checkValue(value)) {
                g.chkKENIN->Value(*state);
            }
            break;
        case CodedField::KENIN1:
            if (const auto state = checkValue(value)) {
                g.chkKENIN1->Value(*state);
            }
            break;
        case CodedField::Z1: {
            const WaterModelState state = waterModelState(value);
            g.chkZ1->Value(state.chkZ1);
            select(*g.optZ1, state.optZ1);
            break;
        }
        case CodedField::Z7:
            select(*g.optZ7, optionIndex(OptionGroup::Z7, value));
            break;
        case CodedField::Z10:
            // A code outside 1 to 4 (also a missing row) names no button: the control array
            // refuses the index and the load goes on after OK.
            (*form_.tab10.optZ10)(optionIndex(OptionGroup::Z10, value).value_or(value - 1))
                .Value(true);
            break;
        }
    }

    bool readGrid(data::clsDATEN& t, const GridTable& table) {
        controls::MSFlexGrid& grid = *form_.grid(table.grid).msgFLX;
        for (std::size_t i = 0; i < table.items.size(); ++i) {
            const GridItem& item = table.items[i];
            const QString column = QString::fromLatin1(item.column);
            switch (item.kind) {
            case GridItem::Kind::Column:
                if (!read([&] {
                        return t.DTFF(column, grid, columnText(item.gridColumn), allKeys(table));
                    })) {
                    return false;
                }
                break;
            case GridItem::Kind::Letter: {
                // The codes that follow each other are decoded together, key by key.
                std::size_t end = i + 1;
                while (end < table.items.size() &&
                       table.items[end].kind == GridItem::Kind::Letter) {
                    ++end;
                }
                if (!decodePerKey(t, table, i, end, grid)) {
                    return false;
                }
                i = end - 1;
                break;
            }
            case GridItem::Kind::CellLetter:
                if (!read([&] {
                        return t.DTFF(column, grid, columnText(item.gridColumn), allKeys(table));
                    })) {
                    return false;
                }
                for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
                    run_.step([&] {
                        // The number the read put there becomes its text; any other text stays.
                        const QString cell = grid.TextMatrix(r, item.gridColumn);
                        bool number = false;
                        const int value = cell.toInt(&number);
                        if (number && value >= -32768 && value <= 32767) {
                            if (const auto text = letterText(item.letter, std::int16_t(value))) {
                                grid.TextMatrix(r, item.gridColumn, *text);
                            }
                        }
                    });
                }
                break;
            case GridItem::Kind::ProfileId:
                break;
            }
            if (run_.left()) {
                return false;
            }
        }
        return true;
    }

    // The codes stored once per key (items first to end − 1 of the table): keys 0 to the last
    // one, each key's codes in turn into row key + 1 (a gap reads as 0; a key beyond the grid's
    // rows shows the error box and OK goes on with the next code).
    bool decodePerKey(data::clsDATEN& t, const GridTable& table, std::size_t first, std::size_t end,
                      controls::MSFlexGrid& grid) {
        const QString key = QString::fromLatin1(table.keys[0]);
        std::int16_t lowest = 0;
        std::int16_t last = 0;
        std::int16_t count = 0;
        t.Index(lowest, last, count, {data::Key(key)});
        if (count <= 0) {
            return true;
        }
        for (int k = 0; k <= last; ++k) {
            for (std::size_t i = first; i < end; ++i) {
                const GridItem& item = table.items[i];
                std::int16_t value = 0;
                if (!read([&] {
                        return t.DTVI(QString::fromLatin1(item.column), value, {data::Key(key, k)});
                    })) {
                    return false;
                }
                run_.step([&] {
                    if (const auto text = letterText(item.letter, value)) {
                        grid.TextMatrix(k + 1, item.gridColumn, *text);
                    }
                });
                if (run_.left()) {
                    return false;
                }
            }
        }
        return true;
    }

    // Every layer from the first to the last number gets a row in the parameter grid k (the
    // grid's last row for the first layer, a new row for every further one), with the layer
    // number in column 0 and its parameters after it; a missing layer or value reads 0.
    bool readParameters(data::clsDATEN& t, int k, std::initializer_list<const char*> columns) {
        controls::MSFlexGrid& grid = *form_.grid(k).msgFLX;
        std::int16_t first = 0;
        std::int16_t last = 0;
        std::int16_t count = 0;
        t.Index(first, last, count, {data::Key("SCHICHTNR")});
        for (int layer = first; layer <= last; ++layer) {
            if (layer > first) {
                grid.Rows(grid.Rows() + 1);
            }
            const int row = grid.Rows() - 1;
            const data::Keys key{data::Key(QStringLiteral("SCHICHTNR"), layer)};
            float number = 0.0f;
            if (!read([&] { return t.DTVS(QStringLiteral("SCHICHTNR"), number, key); })) {
                return false;
            }
            grid.TextMatrix(row, 0, vb::roundTripText(vb::Variant(number)));
            int c = 1;
            for (const char* column : columns) {
                float value = 0.0f;
                if (!read([&] { return t.DTVS(QString::fromLatin1(column), value, key); })) {
                    return false;
                }
                grid.TextMatrix(row, c++, vb::roundTripText(vb::Variant(value)));
            }
        }
        return true;
    }

    // The pore-water pressure of every net node from its hydraulic height.
    void porePressures() {
        FlexGridCells nodes(*form_.grid(flx::netNodes).msgFLX);
        recomputeNetHeights(nodes, netnode::h, form_.tab0.txtGAW->Text(), form_.tab0.txtFGA->Text(),
                            run_);
    }

    mdiEINGABE& form_;
    ui::StepRunner run_;
};

// Whether the name and the comment of data set `id` are stored as UTF-8 text, which the boxes
// show as stored (bytes that are no UTF-8 come into a box as replacement characters).
std::pair<bool, bool> storedTextsIntact(data::clsDATEN& e1, std::int32_t id) {
    std::pair<bool, bool> intact{true, true};
    const std::shared_ptr<db::Connection>& connection = e1.connection();
    if (!connection) {
        return intact;
    }
    const auto isUtf8 = [](const vb::Variant& hex) {
        const QByteArray bytes = QByteArray::fromHex(
            hex.isNull() || hex.isEmpty() ? QByteArray() : hex.toString().toLatin1());
        return QString::fromUtf8(bytes).toUtf8() == bytes;
    };
    try {
        const bool comments = connection->table(QStringLiteral("E1")).columnIndex(u"KOM") >= 0;
        auto rs = connection->query(
            QStringLiteral("SELECT hex([KEN]),%1 FROM [E1] WHERE [ID]=?")
                .arg(comments ? QStringLiteral("hex([KOM])") : QStringLiteral("''")),
            {vb::Variant(id)});
        if (!rs.isEOF()) {
            intact = {isUtf8(rs.value(0)), isUtf8(rs.value(1))};
        }
    } catch (const std::exception&) {
        // The load's read of E1 has shown its own message.
    }
    return intact;
}

} // namespace

bool mdiEINGABE::numbersWhereNumbersGo() {
    const std::shared_ptr<db::Connection>& connection = table(QStringLiteral("E1"))->connection();
    if (!connection) {
        return true;
    }
    // A text in a number column would be stored as Null (after a message per column): the save
    // is refused instead, on the cell, whatever its column's limits (some have none).
    const auto refuse = [&](int k, int r, int c, const QString& tableName, const QString& column) {
        const int tab = gridSetting(k).tab;
        if (tab != currentTab()) {
            SSTab->Tab(tab);
        }
        controls::MSFlexGrid& g = *grid(k).msgFLX;
        g.Row(r);
        g.Col(c);
        g.SetFocus();
        ui::prompts().MsgBox(tableName +
                                 QStringLiteral(", Zeile %1, Spalte %2:\n").arg(r).arg(column) +
                                 QStringLiteral("Eingegeber Wert ist kein gültiges Zahlenformat!"),
                             ui::vbOKOnly | ui::vbExclamation);
        return false;
    };
    const auto isNumber = [](const QString& text) {
        const QString trimmed = text.trimmed();
        const std::optional<double> number = vb::parseNumber(trimmed);
        return trimmed.isEmpty() || (number && vb::fitsSingle(*number));
    };
    for (const char* name : readOrder) {
        const QString tableName = QString::fromLatin1(name);
        if (isSingleValueTable(tableName)) {
            continue;
        }
        const GridTable& t = gridTable(name);
        controls::MSFlexGrid& g = *grid(t.grid).msgFLX;
        if (!g.Enabled()) {
            continue;
        }
        const db::TableInfo& info = connection->table(tableName);
        for (const GridItem& item : t.items) {
            const int index = info.columnIndex(QString::fromLatin1(item.column));
            if (item.kind != GridItem::Kind::Column || index < 0) {
                continue;
            }
            const db::ColumnType type = info.columns[std::size_t(index)].type;
            if (type == db::ColumnType::Text || type == db::ColumnType::Memo ||
                type == db::ColumnType::Unknown || type == db::ColumnType::Date) {
                continue;
            }
            for (int r = g.FixedRows(); r < g.Rows(); ++r) {
                if (!isNumber(g.TextMatrix(r, item.gridColumn))) {
                    return refuse(t.grid, r, item.gridColumn, tableName,
                                  QString::fromLatin1(item.column));
                }
            }
        }
    }
    // The Coulomb and Mohr parameters, each cell a number.
    for (const int k : {flx::coulomb, flx::mohr}) {
        controls::MSFlexGrid& g = *grid(k).msgFLX;
        if (!g.Enabled()) {
            continue;
        }
        for (int r = g.FixedRows(); r < g.Rows(); ++r) {
            for (int c = 0; c < g.Cols(); ++c) {
                if (!isNumber(g.TextMatrix(r, c))) {
                    return refuse(k, r, c, QStringLiteral("E3"), QString::number(c));
                }
            }
        }
    }
    return true;
}

QStringList mdiEINGABE::inputState() {
    QStringList state;
    for (const char* table : {"E1", "E2", "E11", "E15", "P2"}) {
        for (const Field& field : singleValueFields(*this, table)) {
            switch (field.kind) {
            case Field::Kind::Text:
                state << field.text->Text();
                break;
            case Field::Kind::Check:
                state << QString::number(field.check->Value());
                break;
            case Field::Kind::ListIndex:
                state << QString::number(field.combo->ListIndex());
                break;
            case Field::Kind::ComboText:
                state << field.combo->Text();
                break;
            case Field::Kind::Coded: {
                const std::optional<std::int16_t> value = code(*this, field.coded);
                state << (value ? QString::number(*value) : QStringLiteral("-"));
                break;
            }
            case Field::Kind::Current:
                break;
            }
        }
    }
    for (int k = 0; k < gridCount; ++k) {
        const GridControls& companions = grid(k);
        const controls::MSFlexGrid& g = *companions.msgFLX;
        state << QStringLiteral("%1: %2 x %3").arg(k).arg(g.Rows()).arg(g.Cols());
        for (int r = 0; r < g.Rows(); ++r) {
            for (int c = 0; c < g.Cols(); ++c) {
                state << g.TextMatrix(r, c);
            }
        }
        // A value typed into a cell and not yet committed.
        if (companions.txtFLX != nullptr && companions.txtFLX->Visible()) {
            state << QStringLiteral("overlay %1").arg(k) << companions.txtFLX->Text();
        }
        if (companions.cboFLX != nullptr && companions.cboFLX->Visible()) {
            state << QStringLiteral("list %1").arg(k) << companions.cboFLX->Text();
        }
    }
    return state;
}

bool mdiEINGABE::OK(std::int32_t& AKTID) {
    // What the save's updates fill in is no change of the user's when it stops.
    const OwnChanges own(*this);
    // 1. A number box's text that is no number is never replaced by its default, and values
    //    still open in an overlay editor go into their cells: a value its cell's check refuses
    //    is never dropped in favour of the cell's old one. The form stays on it and nothing is
    //    saved.
    if (!numberBoxesHoldNumbers() || !commitOpenEditors()) {
        return false;
    }
    // 2. Every tab up to date: defaults, numbering, dependent lists.
    for (int tab = 0; tab < SSTab->Tabs(); ++tab) {
        AKTUALISIEREN(tab);
    }
    // 3. Every check before the first write, so that a refused save changes nothing.
    std::array<std::optional<FlexGridCells>, gridCount> cells;
    const auto enabledGrid = [&](int k) -> const GridCells* {
        controls::MSFlexGrid& g = *grid(k).msgFLX;
        if (!g.Enabled()) {
            return nullptr;
        }
        cells[std::size_t(k)].emplace(g);
        return &*cells[std::size_t(k)];
    };
    SaveGrids checked;
    checked.layerBoundaries = enabledGrid(flx::layerBoundaries);
    checked.heightLines = enabledGrid(flx::heightLines);
    checked.prismPoints = enabledGrid(flx::prismPoints);
    checked.elements = enabledGrid(flx::elements);
    checked.randomVariables = enabledGrid(flx::randomVariables);
    if (const std::optional<SaveRefusal> refusal = gridRefusal(checked)) {
        ui::prompts().MsgBox(refusal->text, refusal->style);
        return false;
    }
    if (!numbersWhereNumbersGo()) {
        return false;
    }
    // 4. The writes as one piece of work (inside the caller's transaction, a part of it): any
    //    failure leaves every table as it was.
    const std::shared_ptr<db::Connection>& connection = table(QStringLiteral("E1"))->connection();
    std::optional<db::Transaction> transaction;
    if (connection) {
        transaction.emplace(*connection);
    }
    Save save(*this, AKTID);
    return save.writeAll() && save.finish(transaction ? &*transaction : nullptr);
}

void mdiEINGABE::OEFFNEN(std::int32_t& AKTID) {
    // What the load puts into the form is no change of the user's.
    trackChanges_ = false;
    // Every table object reads the data set asked for.
    for (const char* name : readOrder) {
        table(QString::fromLatin1(name))->ESPIDW(AKTID);
    }
    Load load(*this);
    const bool read = load.readAll();
    // What was read, so that a save finds this data set by its ID while the name stays.
    openedId_ = AKTID;
    openedName_ = txtKEN->Text();
    openedComment_ = txtKOM->Text();
    const auto [nameIntact, commentIntact] = storedTextsIntact(*table(QStringLiteral("E1")), AKTID);
    openedNameIntact_ = nameIntact;
    openedCommentIntact_ = commentIntact;
    if (read) {
        AKTUALISIEREN(0);
        FORMATIEREN(0);
    }
    takeInputAsUnchanged();
}

} // namespace input
