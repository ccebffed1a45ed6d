/*
 * Builds the master-register windows. Each has a filter bar, browse and exit buttons and an
 * embedded report preview. Browse writes the selected rows to a snapshot file under PathCds with
 * saveSelectSnapshot. printEmbedded then loads that snapshot into cdsClient and prepares the
 * report template, with its variables, in the preview. The student book and its browse variant
 * share one constructor that differs in instance name, caption and toolbar. The alumni window
 * replaces the intake selector with graduation-range and ceremony-date pickers.
 */
#include "grades/unitBukuInduk.h"

#include "database/datamodule.h"
#include "database/errors.h"
#include "database/formatting.h"
#include "database/loginstate.h"
#include "database/statements.h"
#include "platform/clock.h"
#include "platform/columncombo.h"
#include "platform/datepicker.h"
#include "platform/handlers.h"
#include "platform/report/frpreview.h"
#include "platform/report/reportformat.h"
#include "platform/report/snapshotprint.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"
#include "selectors/filterbar.h"

#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// "code-NAME" of a chosen department or programme, in capitals.
QString bukuIndukCodeName(const TColumnComboBox *cmb)
{
    // Columns 1 and 2 of the chosen row are uppercased, joined with a hyphen and quoted, so the
    // report receives one string value.
    return QuotedStr(cmb->selectedText(1).toUpper() + u'-' + cmb->selectedText(2).toUpper());
}

} // namespace

// Stretch factor 1 gives the preview all height left under the selectors.
TfrPreview *addEmbeddedPreview(QWidget *window, QVBoxLayout *layout, TfrReport &report, bool toolbar,
                               QPushButton *btnKeluar)
{
    auto *preview = new TfrPreview(window, toolbar);
    preview->setObjectName(QStringLiteral("frPreview1"));
    layout->addWidget(preview, 1);
    report.setPreview(preview);
    QObject::connect(preview, &TfrPreview::closeRequested, window, &QWidget::close);
    QObject::connect(btnKeluar, &QPushButton::clicked, window, &QWidget::close);
    return preview;
}

void saveSelectSnapshot(const QString &cdsFile, const QString &sql, const StatementParams &params)
{
    // Removal is tried only when the file exists, so a first run with no earlier snapshot goes
    // straight to the query.
    QFile file(PathCds + cdsFile);
    if (file.exists() && !file.remove())
        throw TarveloError(QStringLiteral("File data tidak dapat dihapus: %1").arg(file.fileName()));
    // The file is written only after nativeRows returns. A query that throws leaves no snapshot at
    // all.
    nativeRows(sql, params).SaveToFile(PathCds + cdsFile);
}

bool printEmbedded(TfrReport &report, Dataset &cdsClient, QWidget *window, const QString &reportFile,
                   const QString &cdsFile, const QList<std::pair<QString, QString>> &variables)
{
    // The job is filled entirely from the arguments with Embedded output, and SnapshotPrint's
    // result is returned unchanged.
    SnapshotPrintJob job;
    job.reportFile = reportFile;
    job.cdsFile = cdsFile;
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, QString()}};
    job.variables = variables;
    job.output = SnapshotPrintJob::Output::Embedded;
    job.parent = window;
    return SnapshotPrint(report, job);
}

// The public constructor builds the full book with the preview toolbar on.
TfrmBukuInduk::TfrmBukuInduk(QWidget *parent) : TfrmBukuInduk(parent, "frmBukuInduk", QStringLiteral("Buku Induk "), true)
{
}

TfrmBukuInduk::TfrmBukuInduk(QWidget *parent, const char *instance, const QString &caption, bool toolbar)
    : QWidget(parent)
{
    // beginWorkingWindow returns the window's layout and receives the address of Image1.
    auto *layout = beginWorkingWindow(this, instance, caption, &Image1);
    // The combo members point at the filter bar's own widgets rather than separate ones, so what
    // the bar shows is what the queries read.
    filterBar = new TAcademicFilterBar(TAcademicFilterBar::Jurusan | TAcademicFilterBar::Progdi |
                                           TAcademicFilterBar::Angkatan,
                                       this);
    filterBar->setCaption(TAcademicFilterBar::Progdi, QStringLiteral("PROGRAM STUDI / KONSENTRASI"));
    cmbJurusan = filterBar->cmbJurusan;
    cmbProgdi = filterBar->cmbProgdi;
    cmbAngkatan = filterBar->cmbAngkatan;
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));
    // Both buttons sit at the end of the filter row.
    filterBar->row()->addWidget(btnBrowse);
    filterBar->row()->addWidget(btnKeluar);
    layout->addWidget(filterBar);
    frPreview1 = addEmbeddedPreview(this, layout, frReport1, toolbar, btnKeluar);
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { btnBrowseClick(); });
}

bool TfrmBukuInduk::btnBrowseClick()
{
    const QString cdsFile = QStringLiteral("bukuinduk.cds");
    {
        // The wait cursor covers only the query and the file write; it ends before printing
        // starts.
        WaitCursor wait;
        // The select's :jurusan_id and :progdi_id must come from filterBar->params(). Only
        // :angkatan is appended here, as the combo's text.
        saveSelectSnapshot(cdsFile, QStringLiteral(
                       " select f_mahasiswa_id, f_nim, f_nama, fn_namajurusan,fn_namaprogdi,  f_angkatan,   "
                       "f_jeniskelamin , f_alamat, f_norumah, f_kodert, f_koderw, f_kodepos, fn_kodetempat, "
                       "initcap(f_namakotalahir) as f_namakotalahir,  f_teleponarea, f_notelepon, f_namaortu, "
                       "fn_pendidikanterakhirortu(f_pendidikanayah),fn_pekerjaanortu(f_pekerjaanortu),  extract(year "
                       "from   umurortu) as umur, fn_golongandarah(f_golongandarah) , fn_kodettl, f_tgllahir, "
                       "fn_agama(f_agama),fn_kodesmu, f_foto  from v_mahasiswa  where f_jurusan_id = :jurusan_id  and "
                       "f_progdi_id = :progdi_id and f_angkatan = :angkatan order by  f_nim"),
                   filterBar->params() << std::pair<QString, QVariant>(QStringLiteral("angkatan"), cmbAngkatan->currentText()));
    }
    // The template reads the intake as a number; a text that is not one is passed as text.
    const QString angkatan = cmbAngkatan->currentText();
    // Example: "2019" parses, so the template gets 2019. "2019A" does not, so it gets '2019A',
    // quoted.
    bool number = false;
    angkatan.toInt(&number);
    // The clicked handler ignores this result; a failed print reports only through printEmbedded's
    // error box.
    return printEmbedded(frReport1, cdsClient, this, QStringLiteral("rptBukuInduk.frf"), cdsFile,
                         {{QStringLiteral("jurusan"), bukuIndukCodeName(cmbJurusan)},
                          {QStringLiteral("programstudi"), bukuIndukCodeName(cmbProgdi)},
                          {QStringLiteral("tglcetak"),
                           QuotedStr(FormatDateTime(QStringLiteral("DD MMMM YYYY"), GetServerTime()))},
                          {QStringLiteral("angkatan"), number ? angkatan : QuotedStr(angkatan)}});
}

// Same window as the student book but without the preview toolbar.
TfrmBukuIndukBrowse::TfrmBukuIndukBrowse(QWidget *parent)
    : TfrmBukuInduk(parent, "frmBukuIndukBrowse", QStringLiteral("Browse Buku Induk "), false)
{
}

TfrmBukuIndukAlumni::TfrmBukuIndukAlumni(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmBukuIndukAlumni", QStringLiteral("Buku Induk Alumni"), &Image1);
    // Only department and programme are chosen; the graduation range below takes the place of the
    // intake.
    filterBar = new TAcademicFilterBar(TAcademicFilterBar::Jurusan | TAcademicFilterBar::Progdi, this);
    filterBar->setCaption(TAcademicFilterBar::Progdi, QStringLiteral("PROGRAM STUDI / KONSENTRASI"));
    cmbJurusan = filterBar->cmbJurusan;
    cmbProgdi = filterBar->cmbProgdi;
    edtTglLulus1 = new TDatePicker(this, QStringLiteral("edtTglLulus1"));
    edtTglLulus2 = new TDatePicker(this, QStringLiteral("edtTglLulus2"));
    edtTglWisuda = new TDatePicker(this, QStringLiteral("edtTglWisuda"));
    // The defaults are a range from today to 30 days later and a ceremony date of today.
    const QDate today = Now().date();
    edtTglLulus1->setValue(today);
    edtTglLulus2->setValue(today.addDays(30));
    edtTglWisuda->setValue(today);
    layout->addWidget(filterBar);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("RANGE TGL LULUS"), this));
    row->addWidget(edtTglLulus1);
    row->addWidget(new QLabel(QStringLiteral("s.d"), this));
    row->addWidget(edtTglLulus2);
    row->addWidget(new QLabel(QStringLiteral("TGL CETAK WISUDA"), this));
    row->addWidget(edtTglWisuda);
    // btnBrowse and btnKeluar are set only through this call, and addEmbeddedPreview below
    // connects btnKeluar, so this call must come first.
    addBrowseButtons(this, row, btnBrowse, btnKeluar);
    layout->addLayout(row);
    frPreview1 = addEmbeddedPreview(this, layout, frReport1, true, btnKeluar);
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { btnBrowseClick(); });
}

bool TfrmBukuIndukAlumni::btnBrowseClick()
{
    const QString cdsFile = QStringLiteral("bukuindukalumni.cds");
    {
        WaitCursor wait;
        // Both ends of the range are included; a start after the end selects nobody.
        saveSelectSnapshot(cdsFile, QStringLiteral(
                       " select  f_nim, f_nama, fn_namajurusan,fn_namaprogdi,f_judultugasakhir,   f_angkatan,  "
                       "fn_kelamin(f_jeniskelamin) as f_jeniskelamin, f_alamat, f_norumah, f_kodert, f_koderw, "
                       "f_kodepos, fn_kodetempat,  f_teleponarea, f_notelepon,f_hp, fn_cdate(f_tgllulus,'long') as "
                       "f_tgllulus, initcap(f_namakotalahir) as f_namakotalahir,    fn_kodettl, "
                       "fn_cdate(f_tgllahir,'long') as f_tgllahir,   f_foto  from v_mahasiswa  where  f_jurusan_id = "
                       ":jurusan_id and  f_progdi_id = :progdi_id and f_tgllulus between :tgllulus1 and :tgllulus2  "
                       "and  f_statusaktif = 'L' order by  substr(f_nim, 1,2) , substr(f_nim, 5,2) asc, f_nim"),
                   filterBar->params()
                       << std::pair<QString, QVariant>(QStringLiteral("tgllulus1"), sqlDate(edtTglLulus1->value()))
                       << std::pair<QString, QVariant>(QStringLiteral("tgllulus2"), sqlDate(edtTglLulus2->value())));
    }
    // The ceremony date is the only template variable; it is formatted "DD MMMM YYYY" after the
    // words "Wisuda Tgl ".
    return printEmbedded(frReport1, cdsClient, this, QStringLiteral("rptBukuIndukAlumni.frf"), cdsFile,
                         {{QStringLiteral("tglwisuda"),
                           QuotedStr(QStringLiteral("Wisuda Tgl ") +
                                     FormatDateTime(QStringLiteral("DD MMMM YYYY"), edtTglWisuda->date()))}});
}
