#pragma once
// The list window: a working window whose grid lists the rows of one table and opens a
// record dialog on them. The base owns the heading, the filter row above the grid, the
// grid with its headers, the hint with "&Tambah" and "&Tutup", and wires once:
//   "&Tambah"                      -> OpenRecord({0, ""})
//   Enter or a double-click on a row -> OpenRecord({1, key of the row})
//   Delete on a row                -> the grid asks DeleteConfirmation first; once
//                                     confirmed, DeleteRecord(key) and LoadList()
// A row's key is column 1; a row without one (the empty list's blank row) opens and
// deletes nothing. Every handler runs through onSignal, so an error shows in the default
// error box and the window stays.
//
// A window gives its caption, headers and fill and writes the three hooks:
//
//   TfrmFakultas::TfrmFakultas(QWidget *parent)
//       : TListWindow(parent, "frmFakultas", QStringLiteral("Setup Fakultas"), Headers,
//                     QStringLiteral("   Setup Fakultas"))
//   {
//       LoadList();
//   }
//   void TfrmFakultas::LoadList() { fillList(sql, {}, fill); }
//   void TfrmFakultas::OpenRecord(const RecordKey &key) { openRecord(new TfrmFakultas1(key, this)); }
//   void TfrmFakultas::DeleteRecord(const QString &id) { execNative(deleteSql, {{"kode", id}}); }

#include "database/statements.h"
#include "platform/recorddialog.h"
#include "platform/widgets.h"

#include <QStringList>
#include <QWidget>

class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TStringGrid;
struct GridFill;

class TListWindow : public QWidget {
    Q_OBJECT
public:
    // Fills the grid: the window's one load (also after a save and after a delete).
    virtual void LoadList() = 0;

    QLabel *lblKeterangan = nullptr; // the heading; none when the window gives no heading text
    TStringGrid *Grid = nullptr;
    QLabel *lblHint = nullptr;       // none when the hint text is empty
    QPushButton *btnTambah = nullptr;
    QPushButton *btnTutup = nullptr;

protected:
    // With `image`, the window starts with the shell's banner ("Image1").
    TListWindow(QWidget *parent, const char *instance, const QString &caption, QStringList headers,
                const QString &heading = QString(), const QString &hint = ListHint, QLabel **image = nullptr);

    // The record dialog of the row (mode 1) or of a new record (mode 0).
    virtual void OpenRecord(const RecordKey &key) = 0;
    // Deletes the row with that key; the grid has asked already and the list reloads after.
    virtual void DeleteRecord(const QString &id) = 0;

    // The row above the grid where a window puts its filters, and the row of buttons under it.
    QHBoxLayout *filterRow() const { return filters_; }
    QHBoxLayout *buttonRow() const { return buttons_; }
    // For a list whose grid has no keys of its own: only a double-click opens a row;
    // Enter and Delete do nothing.
    void openOnDoubleClickOnly();
    const QStringList &headers() const { return headers_; }
    // The list fill on the native path: the grid is reset to the headers, then filled.
    void fillList(const QString &sql, const StatementParams &params, const GridFill &fill);
    // Rewrites one row after its record was edited: the fill's columns from the first row
    // of the select, row height 25, columns sized with the fill's margin. The row keeps its
    // place, number and check box; a record that is gone leaves the row as it was.
    void refreshRow(int row, const QString &sql, const StatementParams &params, const GridFill &fill);
    // Opens the record dialog; the list reloads after a save.
    int openRecord(TRecordDialog *dialog);
    // Shown as a dialog of its own (Setup Fakultas), the list closes on Escape as its
    // record dialogs do; inside the main window it stays.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void open(quint8 mode);
    QString keyAt(int row) const;

    QStringList headers_;
    QHBoxLayout *filters_ = nullptr;
    QHBoxLayout *buttons_ = nullptr;
    QMetaObject::Connection enter_;
    QMetaObject::Connection delete_;
};
