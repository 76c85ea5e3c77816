#include "platform/db/Recordset.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/QueryShape.h"
#include "platform/db/Statement.h"
#include "platform/db/Values.h"
#include "platform/vb/Error.h"

#include <sqlite3.h>

namespace db {

Recordset::Recordset(std::shared_ptr<Connection> connection,
                     std::shared_ptr<const detail::QueryShape> shape)
    : connection_(std::move(connection)), shape_(std::move(shape)) {
    if (shape_->updatable) {
        pending_.resize(shape_->table->columns.size());
        assigned_.assign(shape_->table->columns.size(), '\0');
    }
}

void Recordset::readRows(Statement& st) {
    sqlite3_stmt* statement = st.handle();
    const int fields = static_cast<int>(shape_->fields.size());
    const int first = shape_->firstField;
    while (st.step()) {
        Row row;
        row.rowid = shape_->updatable ? sqlite3_column_int64(statement, 0) : 0;
        row.first = cells_.size();
        for (int f = 0; f < fields; ++f) {
            appendCell(statement, first + f);
        }
        rows_.push_back(row);
    }
    live_ = static_cast<int>(rows_.size());
}

void Recordset::appendCell(sqlite3_stmt* statement, int column) const {
    Cell cell;
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        break;
    case SQLITE_INTEGER:
        cell.kind = Cell::Kind::Integer;
        cell.integer = sqlite3_column_int64(statement, column);
        break;
    case SQLITE_FLOAT:
        cell.kind = Cell::Kind::Real;
        cell.real = sqlite3_column_double(statement, column);
        break;
    default: {
        // Text, and a blob kept as its bytes (the program writes no blobs).
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        cell.kind = Cell::Kind::Text;
        cell.size = static_cast<std::uint32_t>(sqlite3_column_bytes(statement, column));
        cell.offset = texts_.size();
        texts_.append(text, cell.size);
        break;
    }
    }
    cells_.push_back(cell);
}

// The cell of a value as the binding stores it into a column of a known type (see bindValue).
Recordset::Cell Recordset::cellOf(const vb::Variant& value) const {
    Cell cell;
    auto text = [&](const QString& string) {
        const QByteArray utf8 = string.toUtf8();
        cell.kind = Cell::Kind::Text;
        cell.size = static_cast<std::uint32_t>(utf8.size());
        cell.offset = texts_.size();
        texts_.append(utf8.constData(), std::size_t(utf8.size()));
    };
    switch (value.type()) {
    case vb::VarType::Empty:
    case vb::VarType::Null:
        break;
    case vb::VarType::Boolean:
        cell.kind = Cell::Kind::Integer;
        cell.integer = *value.get<bool>() ? 1 : 0;
        break;
    case vb::VarType::Integer:
        cell.kind = Cell::Kind::Integer;
        cell.integer = *value.get<std::int16_t>();
        break;
    case vb::VarType::Long:
        cell.kind = Cell::Kind::Integer;
        cell.integer = *value.get<std::int32_t>();
        break;
    case vb::VarType::Single:
        cell.kind = Cell::Kind::Real;
        cell.real = static_cast<double>(*value.get<float>());
        break;
    case vb::VarType::Double:
        cell.kind = Cell::Kind::Real;
        cell.real = *value.get<double>();
        break;
    case vb::VarType::Date:
        text(dateToText(*value.get<vb::Date>()));
        break;
    case vb::VarType::String:
        text(*value.get<QString>());
        break;
    }
    return cell;
}

vb::Variant Recordset::valueOf(const Cell& cell, ColumnType type) const {
    switch (cell.kind) {
    case Cell::Kind::Null:
        break;
    case Cell::Kind::Integer:
        return fromInteger(cell.integer, type);
    case Cell::Kind::Real:
        return fromReal(cell.real, type);
    case Cell::Kind::Text:
        return fromText(texts_.data() + cell.offset, cell.size, type);
    }
    return vb::Variant::null();
}

Recordset::Recordset(Recordset&& other) noexcept = default;
Recordset& Recordset::operator=(Recordset&& other) noexcept = default;
Recordset::~Recordset() = default;

void Recordset::Close() noexcept {
    connection_.reset();
    rows_.clear();
    cells_.clear();
    texts_.clear();
    live_ = 0;
    position_ = 0;
    mode_ = EditMode::None;
    clearPending();
}

const QString& Recordset::sql() const {
    return shape_->sql;
}

void Recordset::requireOpen() const {
    if (!connection_) {
        raiseRuntime(ObjectClosed);
    }
}

bool Recordset::isUpdatable() const {
    requireOpen();
    return shape_->updatable;
}

void Recordset::requireUpdatable() const {
    requireOpen();
    if (!shape_->updatable) {
        raiseRuntime(NotUpdatable, sql());
    }
}

bool Recordset::onDeletedRow() const {
    return position_ >= 0 && position_ < static_cast<int>(rows_.size()) &&
           rows_[std::size_t(position_)].deleted;
}

bool Recordset::hasCurrentRow() const {
    return mode_ == EditMode::Add ||
           (position_ >= 0 && position_ < static_cast<int>(rows_.size()) &&
            !rows_[std::size_t(position_)].deleted);
}

void Recordset::requireCurrentRow() const {
    if (!hasCurrentRow()) {
        raiseRuntime(vb::NoCurrentRecord, sql());
    }
}

bool Recordset::isEOF() const {
    requireOpen();
    if (mode_ == EditMode::Add || onDeletedRow()) {
        return false;
    }
    return live_ == 0 || position_ >= static_cast<int>(rows_.size());
}

bool Recordset::isBOF() const {
    requireOpen();
    if (mode_ == EditMode::Add || onDeletedRow()) {
        return false;
    }
    return live_ == 0 || position_ < 0;
}

int Recordset::RecordCount() const {
    requireOpen();
    return live_;
}

void Recordset::MoveFirst() {
    requireOpen();
    flush();
    if (live_ == 0) {
        raiseRuntime(vb::NoCurrentRecord, sql());
    }
    position_ = 0;
    while (rows_[std::size_t(position_)].deleted) {
        ++position_;
    }
}

void Recordset::MoveLast() {
    requireOpen();
    flush();
    if (live_ == 0) {
        raiseRuntime(vb::NoCurrentRecord, sql());
    }
    position_ = static_cast<int>(rows_.size()) - 1;
    while (rows_[std::size_t(position_)].deleted) {
        --position_;
    }
}

void Recordset::MoveNext() {
    requireOpen();
    flush();
    if (isEOF()) {
        raiseRuntime(vb::NoCurrentRecord, sql());
    }
    const int end = static_cast<int>(rows_.size());
    do {
        ++position_;
    } while (position_ < end && rows_[std::size_t(position_)].deleted);
}

void Recordset::MovePrevious() {
    requireOpen();
    flush();
    if (isBOF()) {
        raiseRuntime(vb::NoCurrentRecord, sql());
    }
    do {
        --position_;
    } while (position_ >= 0 && rows_[std::size_t(position_)].deleted);
}

int Recordset::fieldCount() const {
    requireOpen();
    return static_cast<int>(shape_->fields.size());
}

void Recordset::requireIndex(int index) const {
    requireOpen();
    if (index < 0 || index >= static_cast<int>(shape_->fields.size())) {
        raiseRuntime(vb::ItemNotFound, sql());
    }
}

QString Recordset::fieldName(int index) const {
    requireIndex(index);
    return shape_->fields[std::size_t(index)].name;
}

int Recordset::fieldIndex(const QString& name) const {
    requireOpen();
    return shape_->names.find(name);
}

ColumnType Recordset::fieldType(int index) const {
    requireIndex(index);
    return shape_->fields[std::size_t(index)].type;
}

int Recordset::indexOf(const QString& name) const {
    const int index = fieldIndex(name);
    if (index < 0) {
        raiseRuntime(vb::ItemNotFound, sql());
    }
    return index;
}

vb::Variant Recordset::value(const QString& name) const {
    return value(indexOf(name));
}

vb::Variant Recordset::value(int index) const {
    requireIndex(index);
    requireCurrentRow();
    if (mode_ != EditMode::None) {
        const int column = shape_->fields[std::size_t(index)].tableColumn;
        if (column >= 0 && assigned_[std::size_t(column)] != '\0') {
            return pending_[std::size_t(column)];
        }
        if (mode_ == EditMode::Add) {
            return vb::Variant::null();
        }
    }
    Row& row = rows_[std::size_t(position_)];
    if (!row.loaded) {
        load(row);
    }
    return valueOf(cells_[row.first + std::size_t(index)], shape_->fields[std::size_t(index)].type);
}

void Recordset::load(Row& row) const {
    Statement& st = connection_->statement(shape_->reloadSql);
    StatementUse use(st);
    st.bindInt64(1, row.rowid);
    const bool found = st.step();
    row.first = cells_.size();
    for (std::size_t i = 0; i < shape_->fields.size(); ++i) {
        if (found) {
            appendCell(st.handle(), static_cast<int>(i));
        } else {
            cells_.push_back(Cell()); // a row that another writer deleted meanwhile reads as Null
        }
    }
    row.loaded = true;
}

void Recordset::setValue(const QString& name, const vb::Variant& value) {
    setValue(indexOf(name), value);
}

void Recordset::setValue(int index, const vb::Variant& value) {
    requireIndex(index);
    requireUpdatable();
    requireCurrentRow();
    const detail::Field& field = shape_->fields[std::size_t(index)];
    vb::Variant stored;
    try {
        stored = toColumnValue(field.type, value);
    } catch (const vb::RuntimeError& error) {
        throw Error(error.error(), sql());
    }
    if (mode_ == EditMode::None) {
        mode_ = EditMode::Edit;
    }
    pending_[std::size_t(field.tableColumn)] = std::move(stored);
    assigned_[std::size_t(field.tableColumn)] = '\1';
}

void Recordset::AddNew() {
    requireUpdatable();
    flush();
    clearPending();
    mode_ = EditMode::Add;
}

void Recordset::Update() {
    requireOpen();
    switch (mode_) {
    case EditMode::Add:
        insertRow();
        break;
    case EditMode::Edit:
        updateRow();
        break;
    case EditMode::None:
        requireCurrentRow();
        break;
    }
}

void Recordset::CancelUpdate() noexcept {
    mode_ = EditMode::None;
    clearPending();
}

void Recordset::flush() {
    if (mode_ != EditMode::None) {
        Update();
    }
}

void Recordset::clearPending() noexcept {
    for (std::size_t c = 0; c < assigned_.size(); ++c) {
        if (assigned_[c] != '\0') {
            pending_[c] = vb::Variant();
            assigned_[c] = '\0';
        }
    }
}

QString Recordset::insertSql() {
    auto& text = insertTexts_[assigned_];
    if (text.isEmpty()) {
        const auto& columns = shape_->table->columns;
        QString names;
        QString marks;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (assigned_[c] != '\0') {
                names += (names.isEmpty() ? QString() : QStringLiteral(",")) +
                         detail::quoteIdentifier(columns[c].name);
                marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(",?");
            }
        }
        const QString table = detail::quoteIdentifier(shape_->table->name);
        text = names.isEmpty()
                   ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                   : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names, marks);
    }
    return text;
}

QString Recordset::updateSql() {
    auto& text = updateTexts_[assigned_];
    if (text.isEmpty()) {
        const auto& columns = shape_->table->columns;
        QString assignments;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (assigned_[c] != '\0') {
                assignments += (assignments.isEmpty() ? QString() : QStringLiteral(",")) +
                               detail::quoteIdentifier(columns[c].name) + QStringLiteral("=?");
            }
        }
        text = QStringLiteral("UPDATE %1 SET %2 WHERE rowid=?")
                   .arg(detail::quoteIdentifier(shape_->table->name), assignments);
    }
    return text;
}

void Recordset::insertRow() {
    Statement& st = connection_->statement(insertSql());
    {
        StatementUse use(st);
        int parameter = 0;
        for (std::size_t c = 0; c < assigned_.size(); ++c) {
            if (assigned_[c] != '\0') {
                st.bind(++parameter, pending_[c]);
            }
        }
        st.step();
    }
    Row row;
    row.rowid = sqlite3_last_insert_rowid(connection_->handle());
    row.loaded = false;
    rows_.push_back(row);
    position_ = static_cast<int>(rows_.size()) - 1;
    ++live_;
    mode_ = EditMode::None;
    clearPending();
}

void Recordset::updateRow() {
    if (assigned_.find('\1') == std::string::npos) {
        mode_ = EditMode::None;
        return;
    }
    Row& row = rows_[std::size_t(position_)];
    const auto& columns = shape_->table->columns;
    const QString text = updateSql();
    Statement& st = connection_->statement(text);
    {
        StatementUse use(st);
        int parameter = 0;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (assigned_[c] != '\0') {
                st.bind(++parameter, pending_[c]);
            }
        }
        st.bindInt64(++parameter, row.rowid);
        st.step();
    }
    if (sqlite3_changes(connection_->handle()) == 0) {
        throw Error(ProviderError, SQLITE_NOTFOUND,
                    QStringLiteral("the row to be updated no longer exists"), text,
                    connection_->path());
    }
    if (row.loaded) {
        for (std::size_t i = 0; i < shape_->fields.size(); ++i) {
            const detail::Field& field = shape_->fields[i];
            if (assigned_[std::size_t(field.tableColumn)] == '\0') {
                continue;
            }
            if (field.type == ColumnType::Unknown) {
                row.loaded = false; // the table's affinity decides what was stored
                break;
            }
            cells_[row.first + i] = cellOf(pending_[std::size_t(field.tableColumn)]);
        }
    }
    mode_ = EditMode::None;
    clearPending();
}

void Recordset::Delete() {
    requireUpdatable();
    if (mode_ == EditMode::Add) {
        CancelUpdate(); // the new row was never stored
        return;
    }
    requireCurrentRow();
    CancelUpdate();
    Row& row = rows_[std::size_t(position_)];
    const QString text = QStringLiteral("DELETE FROM %1 WHERE rowid=?")
                             .arg(detail::quoteIdentifier(shape_->table->name));
    Statement& st = connection_->statement(text);
    StatementUse use(st);
    st.bindInt64(1, row.rowid);
    st.step();
    row.deleted = true;
    --live_;
}

} // namespace db
