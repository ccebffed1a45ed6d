/*
 * Builds a print window. A department and programme are picked on a filter bar and a lecturer is
 * chosen by staff number; that lecturer's active advisees in the chosen programme are then printed
 * into the preview embedded below. PrintAdvisees does the whole run in order: it looks the NIP up
 * among lecturers and keeps the staff id as the hint of the name label. It then saves the matching
 * students under PathCds as daftarpa.cds and hands the report file, the dataset and the header
 * variables to SnapshotPrint. Any edit of the NIP wipes the shown lecturer, so a name never stands
 * beside a number it was not found for.
 */
#include "students/unitPAMahasiswacetak.h"

#include "database/formatting.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/statements.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/report/reportformat.h"
#include "platform/widgets.h"
#include "reference/lookupfields.h"
#include "reference/lookupwriteback.h"
#include "selectors/filterbar.h"
#include "students/checkedstudents.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TfrmPAMahasiswaCetak::TfrmPAMahasiswaCetak(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmPAMahasiswaCetak", QStringLiteral("Cetak Pembimbing Mahasiswa"));
    filterBar = new TAcademicFilterBar(TAcademicFilterBar::Jurusan | TAcademicFilterBar::Progdi, this);
    filterBar->setCaption(TAcademicFilterBar::Progdi, QStringLiteral("PROGRAM STUDI / KONSENTRASI"));
    cmbJurusan = filterBar->cmbJurusan;
    cmbProgdi = filterBar->cmbProgdi;
    edtNIP = makeEdit(this, "edtNIP", 20, true);
    edtNIP->setToolTip(QStringLiteral("Ketik NIP & Tekan Enter"));
    // A whole staff number shows in the field.
    edtNIP->setMinimumWidth(edtNIP->fontMetrics().horizontalAdvance(QString(20, QLatin1Char('9'))) + 12);
    btnSearch = makeLookupButton(this, "btnSearch", LookupDialog::Pegawai, 12);
    edtNama = new QLabel(this);
    edtNama->setObjectName(QStringLiteral("edtNama"));
    edtNama->setFrameShape(QFrame::Panel);
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));
    layout->addWidget(filterBar);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("NIP "), this));
    row->addWidget(edtNIP);
    row->addWidget(btnSearch);
    row->addWidget(new QLabel(QStringLiteral("DOSEN PEMBIMBING"), this));
    row->addWidget(edtNama, 1);
    row->addWidget(btnBrowse);
    row->addWidget(btnKeluar);
    layout->addLayout(row);
    frPreview1 = new TfrPreview(this);
    frPreview1->setObjectName(QStringLiteral("frPreview1"));
    layout->addWidget(frPreview1, 1);
    // The report draws into this embedded preview, which matches the default Embedded output of
    // PrintAdvisees.
    frReport1.setPreview(frPreview1);

    connect(edtNIP, &QLineEdit::textChanged, this, [this] { clearLecturer(); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { PrintAdvisees(); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmPAMahasiswaCetak::clearLecturer()
{
    edtNama->clear();
    setControlHint(edtNama, QString());
}

bool TfrmPAMahasiswaCetak::PrintAdvisees(SnapshotPrintJob::Output output, const QString &exportPath)
{
    // Clearing first means a failed lookup leaves both the label and its hint empty.
    clearLecturer();
    const Dataset lecturer = readNativeRow(QStringLiteral("select f_pegawai_id , f_namapegawai , f_nip from t_pegawai  "
                                                          "where f_jenispegawai = 'D' and f_nip = :nip"),
                                           {{QStringLiteral("nip"), edtNIP->text()}});
    // An unknown NIP, or the NIP of a non-lecturer, returns false before daftarpa.cds is written
    // or anything is printed.
    if (lecturer.IsEmpty()) {
        ShowMsg(QStringLiteral("Dosen Tidak DiKetemukan / Bukan Dosen "), 0);
        return false;
    }
    edtNama->setText(lecturer.FieldByName(QStringLiteral("f_namapegawai")).asString());
    setControlHint(edtNama, lecturer.FieldByName(QStringLiteral("f_pegawai_id")).asString());

    CdsFile = QStringLiteral("daftarpa.cds");
    // Selects students with status 'A' in the selected programme whose f_dosenpa equals the found
    // staff id, sorted by intake and then student number. The programme code is taken from column
    // 0 of the combo's selected row and passed through orNull.
    nativeRows(QStringLiteral("select f_mahasiswa_id,  f_nim, f_nama, fn_namajurusan(f_jurusan_id),"
                              "fn_namaprogdi(f_progdi_id),  f_angkatan from t_mahasiswa where f_progdi_id = :progdi_id  "
                              "and f_dosenpa = :dosen_pa   and f_statusaktif = 'A' order by f_angkatan, f_nim"),
               {{QStringLiteral("progdi_id"), orNull(cmbProgdi->selectedText(0))},
                {QStringLiteral("dosen_pa"), controlHint(edtNama)}})
        .SaveToFile(PathCds + CdsFile);

    // Builds header text from columns 1 and 2 of a combo's selected row, upper-cased, joined by a
    // hyphen and passed through QuotedStr. For example, "ti" and "teknik" become TI-TEKNIK in
    // quotes.
    auto codeAndName = [](const TColumnComboBox *c) {
        return QuotedStr(c->selectedText(1).toUpper() + u'-' + c->selectedText(2).toUpper());
    };
    SnapshotPrintJob job;
    // The report and data file names are also kept in ReportFile and CdsFile, besides the job.
    job.reportFile = ReportFile = QStringLiteral("rptPA.frf");
    job.cdsFile = CdsFile;
    // The report sees cdsClient under the name "cdsClient"; the job reads the file saved just
    // above.
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, QString()}};
    job.variables = {{QStringLiteral("jurusan"), codeAndName(cmbJurusan)},
                     {QStringLiteral("progdi"), codeAndName(cmbProgdi)},
                     {QStringLiteral("nip"), QuotedStr(edtNIP->text().toUpper())},
                     {QStringLiteral("nama"), QuotedStr(edtNama->text().toUpper())}};
    job.output = output;
    job.exportPath = exportPath;
    job.parent = this;
    // The window's result is whatever SnapshotPrint returns.
    return SnapshotPrint(frReport1, job);
}
