#pragma once
// What the web-track windows share: the intake-year and track combos, the department and
// programme choice of the temporary-number and posting windows, and the print of a list
// select through a template.

#include "database/statements.h"
#include "platform/report/snapshotprint.h"

#include <QObject>
#include <QString>

class QBoxLayout;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QWidget;
class TColumnComboBox;
class TfrReport;

// A caption and its control, side by side in the row.
void addLabelled(QHBoxLayout *row, const QString &caption, QWidget *control);
// "ANGKATAN": the intake years from 2011 to the server's year plus one, the last chosen.
QComboBox *makeIntakeYearCombo(QWidget *owner, const char *name = "cmbAngkatan");
// The admission tracks (code, name), the first chosen; only the given codes when any.
TColumnComboBox *makeTrackCombo(QWidget *owner, const char *name, const QStringList &codes = {});
// A new row of the layout with "ANGKATAN" (cmbAngkatan) and "JALUR MASUK" (cmbJalurMasuk).
QHBoxLayout *addIntakeAndTrack(QWidget *owner, QBoxLayout *layout, QComboBox *&cmbAngkatan,
                               TColumnComboBox *&cmbJalurMasuk);
// The programmes a track offers online (t_web_progdi): id (hidden) and name, the first chosen.
void fillWebProgrammes(TColumnComboBox *cmbProgdi, const QString &track);

// The admission intake year in txtAngkatan (read when made), the department combo and the
// programme combo of the chosen department. Choosing either emits changed().
class TProgrammeChoice : public QObject {
    Q_OBJECT
public:
    // The three in the row; with programmeRow, the programme in that row of its own.
    TProgrammeChoice(QWidget *owner, QHBoxLayout *row, QHBoxLayout *programmeRow = nullptr);

    QString angkatan() const;
    // The chosen programme's id, code and name; 0 and empty texts while none is chosen.
    int progdiId() const;
    QString kode() const;
    QString nama() const;
    // angkatan and progdi_id.
    StatementParams params() const;
    // Chooses the department and the programme by their ids (tests, callers).
    void choose(int jurusanId, int progdiId);

    QLineEdit *txtAngkatan;
    TColumnComboBox *cmbJurusan;
    TColumnComboBox *cmbProgdi;

Q_SIGNALS:
    void changed();

private:
    void fillProgrammes();
};

// One printed list: the select's rows saved as the snapshot, then the template.
struct ListPrint {
    QString sql;
    StatementParams params;
    QString cdsFile;
    QString reportFile;
    QList<std::pair<QString, QString>> variables;
};
bool printList(TfrReport &report, Dataset &cdsClient, const ListPrint &list, SnapshotPrintJob::Output output,
               const QString &exportPath, QWidget *parent);
