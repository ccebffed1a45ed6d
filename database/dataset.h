#pragma once
// In-memory dataset: the rows a query fetched, kept after the connection is gone.
//
// Cells are stored as bytes in one arena, in the canonical text form the server sends
// (dates "yyyy-MM-dd", timestamps "yyyy-MM-dd HH:mm:ss[.ffffff][+zz]", booleans "t"/"f",
// numbers as decimal text) or as raw bytes for blobs. Typed readers convert on demand,
// so a fetch is a copy and a snapshot save or load is close to a memcpy.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include "database/blockmemory.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

enum class FieldType : quint8 {
    String = 1, // varchar, char, name and anything without a better match
    Memo,       // text
    Integer,    // int2, int4
    LargeInt,   // int8
    Float,      // float4, float8
    Numeric,    // numeric (exact decimal text)
    Boolean,
    Date,
    Time,
    DateTime,
    Blob,       // bytea, and large-object (oid) columns read as their bytes
};

struct FieldDef {
    QString name;
    FieldType type = FieldType::String;
    bool operator==(const FieldDef &) const = default;
};

class Dataset;

// A handle on one column at the dataset's current record (or a given row).
class Field {
public:
    Field(const Dataset *ds, int column, int row = -1) : ds_(ds), col_(column), row_(row) {}

    QString name() const;
    FieldType type() const;
    int index() const { return col_; }

    bool isNull() const;
    // Display text in the program's locale: dates "dd/MM/yyyy", date-times with " HH:mm:ss"
    // unless the time is midnight, numbers with "." and without trailing zeros,
    // booleans "True"/"False", NULL as empty text.
    QString asString() const;
    // Conversion errors (ConversionError) for text that is not a number.
    qint64 asInteger() const;
    double asFloat() const;
    bool asBoolean() const;
    QDateTime asDateTime() const; // local time; invalid for NULL
    QDate asDate() const;
    QByteArray asBytes() const;   // the stored bytes: blob content or UTF-8 text
    QVariant value() const;       // typed value, invalid QVariant for NULL

private:
    int row() const;
    const Dataset *ds_;
    int col_;
    int row_;
};

class Dataset {
public:
    Dataset() = default;
    explicit Dataset(QList<FieldDef> fields) { setFields(std::move(fields)); }

    // Structure. setFields clears every row.
    void setFields(QList<FieldDef> fields);
    const QList<FieldDef> &fields() const { return fields_; }
    int fieldCount() const { return int(fields_.size()); }
    int fieldIndex(const QString &name) const; // -1 when absent; case-insensitive

    // Cursor, in the style the screens walk it: First(); while (!Eof()) { ...; Next(); }
    bool Active() const { return active_; }
    void setActive(bool on);
    void Close() { clear(); active_ = false; }
    int RecordCount() const { return rows_; }
    bool IsEmpty() const { return rows_ == 0; }
    void First() { cur_ = 0; }
    void Last() { cur_ = rows_ > 0 ? rows_ - 1 : 0; }
    void Next() { if (cur_ < rows_) ++cur_; }
    void Prior() { if (cur_ > 0) --cur_; }
    bool Eof() const { return rows_ == 0 || cur_ >= rows_; }
    bool Bof() const { return cur_ == 0; }
    int RecNo() const { return cur_; } // 0-based current row
    void setRecNo(int row);
    // Moves to the first row whose column equals the text (display text); false when none.
    bool Locate(const QString &field, const QString &text);

    Field FieldByName(const QString &name) const; // throws DatasetError for an unknown name
    Field Fields(int column) const;                // throws DatasetError when out of range
    Field cell(int row, int column) const { return Field(this, column, row); }

    // Raw access and building.
    bool isNull(int row, int column) const;
    QByteArray raw(int row, int column) const;
    const char *rawData(int row, int column, int *length) const;
    // Whether a field of the type is shown as its stored text: text and whole numbers,
    // whose plain ASCII bytes are their own display text.
    static bool shownAsStored(FieldType type)
    {
        return type == FieldType::String || type == FieldType::Memo || type == FieldType::Integer ||
               type == FieldType::LargeInt;
    }
    int appendRow();                                  // all cells NULL; returns its index
    // A row with every column's bytes (length < 0: NULL), none of them this dataset's own;
    // returns its index.
    int appendRow(const char *const *data, const int *lengths);
    void setRaw(int row, int column, const char *data, int length); // length < 0: NULL
    void setRaw(int row, int column, const QByteArray &bytes) { setRaw(row, column, bytes.constData(), int(bytes.size())); }
    void setNull(int row, int column) { setRaw(row, column, nullptr, -1); }
    // Stores a value in the column's canonical form (QDate as yyyy-MM-dd and so on).
    void setValue(int row, int column, const QVariant &value);
    void reserve(int rows, qsizetype bytes);
    void clear();

    // Snapshot files (.cds): a versioned binary format of our own with a checksum.
    // A missing, truncated, damaged or foreign file throws SnapshotError and leaves
    // the dataset as it was.
    void SaveToFile(const QString &path) const;
    void LoadFromFile(const QString &path);
    QByteArray toSnapshot() const;
    void fromSnapshot(const QByteArray &bytes, const QString &origin = QString());

    // Structure and values equal (cursor and active flag aside).
    bool sameContent(const Dataset &other) const;

private:
    static constexpr std::uint32_t kNull = 0xFFFFFFFFu;
    struct Cell { std::uint32_t offset; std::uint32_t length; };

    // Cell table and cell bytes grow in ByteBlocks, which move a large block by remapping
    // its pages instead of copying them: a fetch of a million rows never holds two copies.
    // Copies share both until one of them writes (a grid keeps the rows it shows this way
    // without copying them).
    class Cells {
    public:
        size_t size() const { return b_ ? b_->n : 0; }
        const Cell &operator[](size_t i) const { return cells()[i]; }
        Cell &operator[](size_t i) { detach(); return cells()[i]; }
        const Cell *begin() const { return b_ ? cells() : nullptr; }
        const Cell *end() const { return b_ ? cells() + b_->n : nullptr; }
        void reserve(size_t n);
        void resize(size_t n); // new cells are NULL
        // Appends n cells left for the caller to fill.
        Cell *grow(size_t n);
        void release() { b_.reset(); }

    private:
        struct Block {
            ByteBlock mem;
            size_t n = 0;
        };
        Cell *cells() const { return reinterpret_cast<Cell *>(b_->mem.data()); }
        void detach();
        std::shared_ptr<Block> b_;
    };

    // The cell bytes back to back: owned, or the bytes of a loaded snapshot file.
    class Arena {
    public:
        const char *data() const { return b_ ? b_->base : nullptr; }
        size_t size() const { return b_ ? b_->n : 0; }
        // Room for `bytes` more; returns where they go, at offset size().
        char *grow(size_t bytes);
        void reserve(size_t bytes);
        void adopt(QByteArray bytes);
        void adopt(ByteBlock &&bytes, size_t size);
        void release() { b_.reset(); }

    private:
        struct Block {
            ByteBlock mem;
            QByteArray adopted;
            const char *base = nullptr;
            size_t n = 0;
        };
        void detach(size_t more);
        std::shared_ptr<Block> b_;
    };

    // Reads a snapshot whose bytes the arena holds; the cells keep pointing into them.
    void readSnapshot(Arena &&file, const QString &origin);
    // The snapshot in pieces, in file order, its checksum last.
    void writeSnapshot(const std::function<void(const char *, qsizetype)> &write) const;

    QList<FieldDef> fields_;
    Arena arena_;
    Cells cells_;
    int rows_ = 0;
    int cur_ = 0;
    bool active_ = false;
};

// Display text of one stored value, shared by Field and the grids.
QString displayText(FieldType type, const char *data, int length);
