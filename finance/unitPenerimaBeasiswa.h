#pragma once
// The recipients of one scholarship in one academic year and semester: their awards with
// date and amount, added one by one through the award dialog and removed one by one
// (Delete) or as a batch of ticked rows.

#include "platform/listwindow.h"
#include "platform/recorddialog.h"

#include <QVariant>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TColumnComboBox;

// Where a new award goes: the list's period and scholarship.
struct AwardTarget {
    QString thakad;
    int semester = 1;
    QVariant beasiswaId;
};

class TfrmPenerimaBeasiswa : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmPenerimaBeasiswa(QWidget *parent = nullptr);
    void LoadList() override;

    // The awards of the period and scholarship; nothing while no scholarship is chosen.
    AwardTarget target() const;
    // "&Hapus Penerima": after the warning, deletes every ticked award and reloads.
    void DeleteTicked();

    QLabel *Image1 = nullptr;
    QComboBox *cmbThakad;
    QComboBox *cmbSemester;
    TColumnComboBox *cmbBeasiswa;
    QCheckBox *cekAll;
    QPushButton *btnHapus;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;

protected:
    void OpenRecord(const RecordKey &key) override;
    void DeleteRecord(const QString &id) override;
};

// One new award. Any change of the student number forgets the student found before; a
// number of 10 characters or more is looked up at once (also when the student picker
// writes it). Saving needs a found student and an amount.
class TfrmPenerimaBeasiswa1 : public TRecordDialog {
    Q_OBJECT
public:
    TfrmPenerimaBeasiswa1(const AwardTarget &target, QWidget *parent = nullptr);

    // The student id of the number looked up last; empty when none was found.
    QString studentId() const;

    QLabel *lblHint;
    QLineEdit *edtNIM;
    QToolButton *SpeedButton1;
    QLineEdit *txtNIM;
    QLineEdit *txtNama;
    QLineEdit *txtJurusan;
    QLineEdit *txtProgramStudi;
    QLineEdit *txtIPK;
    QLineEdit *edtBesarBeasiswa;
    QDateEdit *edtTgl;
    QPushButton *btnBatal;

protected:
    bool insertRecord() override;

private:
    void studentNumberChanged(const QString &text);

    AwardTarget target_;
};
