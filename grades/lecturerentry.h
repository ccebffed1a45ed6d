#pragma once
// The lecturers' mark entry: the classes of the logged-in lecturer's teams in the chosen
// period, without a grade-entry window, and the grade list print ("&Cetak").

#include "grades/markentry.h"

class QComboBox;
class QPushButton;

class TLecturerMarkEntry : public TMarkEntryWindow {
    Q_OBJECT
public:
    void LoadJadwalCombo();
    virtual void ResetNilaiGrid() = 0;
    virtual void LoadNilaiGrid() = 0;
    // The grade list of the chosen class; false without one or after an error box.
    virtual bool PrintNilai(SnapshotPrintJob::Output output = SnapshotPrintJob::Output::Preview,
                            const QString &exportPath = QString()) = 0;

    QComboBox *cmbThakad;
    QComboBox *cmbSemester;
    QComboBox *cmbPerkuliahan;
    QPushButton *BitBtn1;

protected:
    TLecturerMarkEntry(const char *instance, const QString &caption, QWidget *parent);
    // The bindings and the first load, once the window's grid is set up.
    void start();
    bool printList(bool uas, const QList<std::pair<QString, QString>> &weights, SnapshotPrintJob::Output output,
                   const QString &exportPath);
};
