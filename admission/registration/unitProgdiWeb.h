#pragma once
// Programmes offered online: the list of what the web registration offers per admission
// track and study group, its record dialog and the programme picker of that dialog.
// Each online programme names the institution's programme of its morning class, and
// optionally those of the afternoon and the reserve class.

#include "platform/listwindow.h"
#include "platform/recorddialog.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QToolButton;
class TColumnComboBox;

class TfrmProgdiWeb : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmProgdiWeb(QWidget *parent = nullptr);
    void LoadList() override;

    TColumnComboBox *cmbJalurMasuk;
    TColumnComboBox *cmbKelompok;

protected:
    void OpenRecord(const RecordKey &key) override;
    void DeleteRecord(const QString &id) override;
};

class TfrmProgdiWeb1 : public TRecordDialog {
    Q_OBJECT
public:
    // A new row goes to the track and study group chosen in the list.
    TfrmProgdiWeb1(const RecordKey &key, const QString &jalurMasuk, const QString &kelompokStudi,
                   QWidget *parent = nullptr);

    // The programme fields by picker code: 0 morning, 1 afternoon, 2 reserve.
    enum { Pagi, Siang, Cadangan };
    QLineEdit *programmeField(int code) const { return fields_[code]; }
    // The programme id beside a field; "0" while none is chosen.
    QString programmeId(int code) const { return ids_[code]; }
    // What the picker writes back for its code.
    void setProgramme(int code, const QString &id, const QString &name);
    // Opens the picker for a field (the ".." buttons).
    void pickProgramme(int code);

    QLineEdit *edtNamaProgdi;
    QLineEdit *edtKelasPagi;
    QLineEdit *edtUrutan;
    QGroupBox *GroupSiang;
    QLineEdit *edtKelasSiang;
    QLineEdit *edtKelascadangan;
    QCheckBox *cekKelasSiang;
    QCheckBox *cekKelasSore;
    QToolButton *btnPagi;
    QToolButton *btnSiang;
    QToolButton *btnCadangan;

protected:
    void loadRecord() override;
    bool insertRecord() override;
    bool updateRecord() override;

private:
    QString jalurMasuk_;
    QString kelompokStudi_;
    QLineEdit *fields_[3];
    QString ids_[3] = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
};

// Lists the programmes of one lecture time ('A' for code 0, 'B' for 1, 'C' for 2) of the
// study group, without the institution-wide department '00'; Enter or a double-click on
// a row writes it into the dialog's field of that code and closes.
class TfrmProgdiWeb2 : public QDialog {
    Q_OBJECT
public:
    TfrmProgdiWeb2(TfrmProgdiWeb1 *opener, int callerCode, const QString &kelompokStudi);

    class TStringGrid *Grid;
    void choose(int row);

private:
    TfrmProgdiWeb1 *opener_;
    int callerCode_;
};
