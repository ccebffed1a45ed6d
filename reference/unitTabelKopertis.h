#pragma once
// The generic editor of the small code tables (a code f_kode and a description f_nama).
// The command that opens it names the table and its title in CodeTableName and
// CodeTableTitle; every statement is built from that name, so the editor accepts only the
// code tables it knows and quotes the name as an identifier.

#include "platform/recorddialog.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class TStringGrid;

// The code tables the editor may open.
const QStringList &codeTables();
// The table name quoted as an identifier, or empty text for a table the editor does not know.
QString quotedCodeTable(const QString &table);

class TfrmTabelKopertis : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int CodeMaxLength READ codeMaxLength WRITE setCodeMaxLength)
public:
    explicit TfrmTabelKopertis(QWidget *parent = nullptr);

    void LoadList();
    void AddRecord();
    void EditRecord();
    void DeleteRecord(int row);

    int codeMaxLength() const { return CodeMaxLength; }
    void setCodeMaxLength(int n) { CodeMaxLength = quint8(n); }

    QLabel *lblKeterangan;
    TStringGrid *Grid;
    QPushButton *btnTambah;
    QPushButton *btnTutup;

private:
    void openDialog();

    QString table_; // quoted; empty when CodeTableName is not a known code table
    quint8 CodeMaxLength = 1;
    quint8 NameMaxLength = 0; // nothing sets it: the database decides
};

class TfrmTableKopertis1 : public TRecordDialog {
    Q_OBJECT
public:
    TfrmTableKopertis1(const RecordKey &key, const QString &quotedTable, QWidget *parent = nullptr);

    QLineEdit *lblKode;
    QLineEdit *lblNama;

protected:
    void loadRecord() override;
    bool insertRecord() override;
    bool updateRecord() override;

private:
    QString table_;
};
