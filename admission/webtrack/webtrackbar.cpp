/*
 * Provides the shared building blocks of the web-track windows: labelled controls in a row, the
 * intake-year and track combos, the programme list of a web track, the year, department and
 * programme choice, and the print of a list through a snapshot file. TProgrammeChoice shows the
 * admission year read-only, refills its programme combo whenever a department is picked, and emits
 * changed on either pick. Its params() gives the :angkatan and :progdi_id that the posting and
 * numbering windows bind.
 */
#include "admission/webtrack/webtrackbar.h"

#include "database/dataset.h"
#include "database/loginstate.h"
#include "platform/admissionheader.h"
#include "platform/columncombo.h"
#include "platform/report/frreport.h"
#include "platform/widgets.h"
#include "selectors/codetables.h"
#include "selectors/unitLibrary.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

void addLabelled(QHBoxLayout *row, const QString &caption, QWidget *control)
{
    // The label is parented to the control's parent, so the control must already have one.
    row->addWidget(new QLabel(caption, control->parentWidget()));
    row->addWidget(control);
}

QComboBox *makeIntakeYearCombo(QWidget *owner, const char *name)
{
    auto *cmb = new QComboBox(owner);
    cmb->setObjectName(QString::fromLatin1(name));
    FillYearComboFrom(cmb, 2011);
    return cmb;
}

TColumnComboBox *makeTrackCombo(QWidget *owner, const char *name, const QStringList &codes)
{
    auto *cmb = new TColumnComboBox(owner, QString::fromLatin1(name));
    // No codes means the whole k_jalurmasuk table. Otherwise the codes go as one array literal
    // bound to :kode; for example D and C become "{D,C}" for = any(:kode).
    if (codes.isEmpty())
        FillCodeCombo(cmb, "k_jalurmasuk");
    else
        FillColumnComboWidths(cmb, QStringLiteral("select f_kode, f_nama from k_jalurmasuk where f_kode = any(:kode) "
                                                  "order by f_kode"),
                              0, 500, {{QStringLiteral("kode"), QStringLiteral("{%1}").arg(codes.join(u','))}});
    // Selects the first item when there is one, and none otherwise.
    cmb->setItemIndex(cmb->ItemCount() > 0 ? 0 : -1);
    return cmb;
}

QHBoxLayout *addIntakeAndTrack(QWidget *owner, QBoxLayout *layout, QComboBox *&cmbAngkatan,
                               TColumnComboBox *&cmbJalurMasuk)
{
    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    cmbAngkatan = makeIntakeYearCombo(owner);
    addLabelled(row, QStringLiteral("ANGKATAN"), cmbAngkatan);
    cmbJalurMasuk = makeTrackCombo(owner, "cmbJalurMasuk");
    addLabelled(row, QStringLiteral("JALUR MASUK"), cmbJalurMasuk);
    return row;
}

void fillWebProgrammes(TColumnComboBox *cmbProgdi, const QString &track)
{
    // The track is bound, never pasted into the text.
    FillColumnComboWidths(cmbProgdi,
                          QStringLiteral("select  f_progdi_id, f_namaprogdi  from t_web_progdi  where f_jalurmasuk = "
                                         ":jalurmasuk order by f_kelompokstudi, f_urutan"),
                          0, 500, {{QStringLiteral("jalurmasuk"), track}});
    cmbProgdi->setItemIndex(cmbProgdi->ItemCount() > 0 ? 0 : -1);
}

TProgrammeChoice::TProgrammeChoice(QWidget *owner, QHBoxLayout *row, QHBoxLayout *programmeRow) : QObject(owner)
{
    txtAngkatan = makeEdit(owner, "txtAngkatan", 4);
    txtAngkatan->setReadOnly(true);
    txtAngkatan->setText(AdmissionYear());
    cmbJurusan = new TColumnComboBox(owner, QStringLiteral("cmbJurusan"));
    cmbProgdi = new TColumnComboBox(owner, QStringLiteral("cmbProgdi"));
    addLabelled(row, QStringLiteral("ANGKATAN"), txtAngkatan);
    addLabelled(row, QStringLiteral("JURUSAN"), cmbJurusan);
    // Without a programmeRow, the programme follows the department on the same row.
    addLabelled(programmeRow ? programmeRow : row, QStringLiteral("PROGRAM STUDI"), cmbProgdi);
    FillJurusanCombo(cmbJurusan);
    // No department is selected at first, so the programme combo stays empty until one is picked.
    cmbJurusan->setItemIndex(-1);
    connect(cmbJurusan, &QComboBox::activated, this, [this] {
        fillProgrammes();
        Q_EMIT changed();
    });
    connect(cmbProgdi, &QComboBox::activated, this, &TProgrammeChoice::changed);
}

void TProgrammeChoice::fillProgrammes()
{
    // cmbProgdi's signals are held while it is refilled and cleared; callers emit changed
    // themselves once the refill is done.
    const QSignalBlocker block(cmbProgdi);
    // The department id is bound, never pasted into the text.
    FillColumnCombo5(cmbProgdi,
                     QStringLiteral("select f_progdi_id, f_kodeprogdi, (f_namaprogdi || ' ' || fn_waktukuliah(f_waktukuliah_id) "
                                    "||  ' ' || fn_lokasikampus(f_lokasikampus_id)) , f_kodepmb, f_lokasikampus_id  from "
                                    "v_progdi where f_jurusan_id = :jurusan_id and length(trim(f_kodepmb)) > 0  order by "
                                    "f_waktukuliah_id, f_lokasikampus_id, f_kodeprogdi, f_kodepmb"),
                     {{QStringLiteral("jurusan_id"), cmbJurusan->selectedText(0).toInt()}});
    // No programme is selected after a refill; the user or choose() picks one.
    cmbProgdi->setItemIndex(-1);
}

void TProgrammeChoice::choose(int jurusanId, int progdiId)
{
    // Selects by key rather than index, then refills the programmes for that department before the
    // programme key is looked up. changed is emitted once, after both steps.
    cmbJurusan->setItemIndex(cmbJurusan->selectByKey(QString::number(jurusanId)));
    fillProgrammes();
    cmbProgdi->setItemIndex(cmbProgdi->selectByKey(QString::number(progdiId)));
    Q_EMIT changed();
}

QString TProgrammeChoice::angkatan() const
{
    return txtAngkatan->text();
}

int TProgrammeChoice::progdiId() const
{
    return cmbProgdi->selectedText(0).toInt();
}

QString TProgrammeChoice::kode() const
{
    return cmbProgdi->selectedText(1);
}

QString TProgrammeChoice::nama() const
{
    return cmbProgdi->selectedText(2);
}

StatementParams TProgrammeChoice::params() const
{
    return {{QStringLiteral("angkatan"), angkatan()}, {QStringLiteral("progdi_id"), progdiId()}};
}

bool printList(TfrReport &report, Dataset &cdsClient, const ListPrint &list, SnapshotPrintJob::Output output,
               const QString &exportPath, QWidget *parent)
{
    // The rows are queried fresh and written to cdsFile under PathCds before printing. The job
    // then gets that file name, with cdsClient as the dataset named "cdsClient".
    nativeRows(list.sql, list.params).SaveToFile(PathCds + list.cdsFile);
    SnapshotPrintJob job;
    job.reportFile = list.reportFile;
    job.cdsFile = list.cdsFile;
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, QString()}};
    job.variables = list.variables;
    job.output = output;
    job.exportPath = exportPath;
    job.parent = parent;
    return SnapshotPrint(report, job);
}
