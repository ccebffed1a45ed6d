#pragma once
// The slots (day, start and end, room) of the current schedule row of an opener: the
// weekly meetings of the timetable, or the exam slots of the exam timetable. A slot is
// added with "&Tambah" after the field checks, whatever else the database decides, and
// deleted with DEL.

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TColumnComboBox;
class TStringGrid;

// What a slot dialog keeps and how it words it.
struct SlotKind {
    const char *name;   // the dialog's object name
    QString caption;
    QString word;       // in the check messages: "Jam Mulai " + word + " Kosong"
    QString allRooms;   // cekRuang
    QString deleteHint; // under the grid
    QString note;       // a further line under the grid; empty: none
    QString listSql;    // the slots of :id, keyed by idField, with fn_hari, the times and f_koderuang
    QString idField;
    QString inputSql;   // :jadwal_id, :hari, :jam1, :jam2, :ruang; an empty answer is a slot added
    QString deleteSql;  // :kode
};

class TfrmJadwalPertemuan : public QDialog {
    Q_OBJECT
public:
    // The weekly meetings of the timetable's current row.
    explicit TfrmJadwalPertemuan(QWidget *parent = nullptr);
    // The slots of kind of schedule row jadwalId, with the rooms of department jurusanId.
    TfrmJadwalPertemuan(const SlotKind &kind, const QString &jadwalId, const QString &jurusanId,
                        QWidget *parent = nullptr);

    void LoadPertemuan();
    void Tambah();
    void FillRuang();

    QComboBox *cmbHari;
    QLineEdit *edtJam1;
    QLineEdit *edtJam2;
    TColumnComboBox *cmbJamKuliah;
    TColumnComboBox *cmbRuang;
    QCheckBox *cekRuang;
    QPushButton *Button1;
    QPushButton *Button2;
    TStringGrid *Grid;
    QLabel *Label4;

private:
    SlotKind kind_;
    QString jadwalId_;
    QString jurusanId_;
};

// The text of a time edit as typed, five characters, an empty position a blank.
QString timeText(const QLineEdit *edit);
