#pragma once

#include "platform/db/ColumnType.h"
#include "platform/vb/Variant.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3_stmt;

namespace db {

class Connection;
class Statement;
namespace detail {
struct QueryShape;
}

// A static snapshot of the rows a SELECT returned, read completely when it is opened: later
// changes by other statements do not show. Each row remembers the rowid of its table row, so a
// recordset on a plain single-table SELECT can write back:
//   AddNew(), setValue()..., Update()  inserts a row with the assigned columns only (the table's
//                                      DEFAULTs fill the rest); it joins the snapshot at its end
//                                      and becomes the current row.
//   setValue()..., Update()            writes the assigned fields of the current row, by rowid.
//   Delete()                           deletes the current row.
// Values are converted by the declared column type when they are assigned, so a value that does
// not fit raises at setValue (13 type mismatch, 6 overflow). Moving to another row first saves
// pending assignments. Recordsets of other queries (DISTINCT, grouping, joins, expressions) are
// read-only and raise 3251 on any change.
//
// Navigation follows the classic recordset: after opening the first row is current; on an empty
// recordset EOF and BOF are both true; moving past the last row sets EOF, before the first BOF;
// moving on from EOF (or back from BOF) raises 3021, and so does any field access there, and
// MoveFirst or MoveLast on an empty recordset. A deleted row stays current until the next move.
class Recordset {
public:
    Recordset(Recordset&& other) noexcept;
    Recordset& operator=(Recordset&& other) noexcept;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;
    // Pending assignments are discarded, not written.
    ~Recordset();

    bool isOpen() const noexcept { return connection_ != nullptr; }
    void Close() noexcept;
    bool isUpdatable() const;

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    bool isEOF() const;
    bool isBOF() const;
    // Rows in the snapshot, without deleted ones.
    int RecordCount() const;

    int fieldCount() const;
    QString fieldName(int index) const;
    // Index of a field without regard to case; the first one when a name occurs twice; -1 when
    // missing.
    int fieldIndex(const QString& name) const;
    ColumnType fieldType(int index) const;

    // The current row's value; an unknown name or index raises 3265, no current row 3021. While
    // a row is being edited or added, an assigned field reads its pending value; an unassigned
    // field of a new row reads Null.
    vb::Variant value(const QString& name) const;
    vb::Variant value(int index) const;
    void setValue(const QString& name, const vb::Variant& value);
    void setValue(int index, const vb::Variant& value);

    void AddNew();
    void Update();
    void CancelUpdate() noexcept;
    void Delete();

private:
    friend class Connection;

    // A value as SQLite stored it; a field converts it by its declared type when it is read.
    // Texts live in one buffer, so a large snapshot costs no allocation per row or per text.
    struct Cell {
        enum class Kind : std::uint8_t { Null, Integer, Real, Text };
        Kind kind = Kind::Null;
        std::uint32_t size = 0; // bytes of a text
        union {
            std::int64_t integer = 0;
            double real;
            std::size_t offset; // of a text in texts_
        };
    };
    // Cells in blocks of a fixed size: a growing snapshot never copies the cells it has.
    class Cells {
    public:
        std::size_t size() const noexcept { return size_; }
        Cell& operator[](std::size_t i) noexcept { return blocks_[i / blockSize][i % blockSize]; }
        const Cell& operator[](std::size_t i) const noexcept {
            return blocks_[i / blockSize][i % blockSize];
        }
        void push_back(const Cell& cell) {
            if (size_ == blocks_.size() * blockSize) {
                blocks_.push_back(std::make_unique<Cell[]>(blockSize));
            }
            (*this)[size_++] = cell;
        }
        void clear() noexcept {
            blocks_.clear();
            size_ = 0;
        }

    private:
        static constexpr std::size_t blockSize = 4096;
        std::vector<std::unique_ptr<Cell[]>> blocks_;
        std::size_t size_ = 0;
    };
    struct Row {
        std::int64_t rowid = 0;
        std::size_t first = 0; // its first cell
        bool deleted = false;
        // An inserted row is read back from the table when it is first looked at, so that a
        // bulk insert does not pay a SELECT per row.
        bool loaded = true;
    };
    enum class EditMode { None, Edit, Add };

    Recordset(std::shared_ptr<Connection> connection,
              std::shared_ptr<const detail::QueryShape> shape);
    // Reads every row the statement returns (bound and run by the caller).
    void readRows(Statement& statement);
    void appendCell(sqlite3_stmt* statement, int column) const;
    Cell cellOf(const vb::Variant& value) const;
    vb::Variant valueOf(const Cell& cell, ColumnType type) const;

    const QString& sql() const;
    void requireOpen() const;
    void requireUpdatable() const;
    bool onDeletedRow() const;
    bool hasCurrentRow() const;
    void requireCurrentRow() const;
    int indexOf(const QString& name) const;
    void requireIndex(int index) const;
    void load(Row& row) const;
    void flush(); // saves pending assignments before a move
    void insertRow();
    void updateRow();
    void clearPending() noexcept;
    // Statement texts per set of assigned columns, built once.
    QString insertSql();
    QString updateSql();

    std::shared_ptr<Connection> connection_;
    std::shared_ptr<const detail::QueryShape> shape_;
    mutable std::vector<Row> rows_;
    mutable Cells cells_; // fieldCount() per loaded row, from Row::first
    mutable std::string texts_;
    int position_ = 0; // -1 BOF, rows_.size() EOF
    int live_ = 0;     // rows not deleted

    EditMode mode_ = EditMode::None;
    std::vector<vb::Variant> pending_; // by base-table column
    std::string assigned_;             // by base-table column: 1 when assigned
    std::unordered_map<std::string, QString> insertTexts_;
    std::unordered_map<std::string, QString> updateTexts_;
};

} // namespace db
