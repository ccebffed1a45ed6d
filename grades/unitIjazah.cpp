/*
 * Sets up two windows. The diploma list reuses the graduate-list base with its own columns, select
 * and check column. Its print button prints one diploma per checked row straight to the printer, a
 * double-click previews a single diploma, and Export writes the grid into the export folder. Every
 * print first saves the student's row as a snapshot file, then passes the layout chosen by the two
 * combos, that snapshot and a date variable to SnapshotPrint on the window's own report and
 * dataset. The receipt window saves a snapshot of one department's, programme's and intake's
 * graduates and prints it into a preview embedded in the window.
 */
#include "grades/unitIjazah.h"

#include "database/datamodule.h"
#include "database/errors.h"
#include "database/formatting.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/textroutines.h"
#include "grades/unitBukuInduk.h"
#include "platform/batchwalk.h"
#include "platform/clock.h"
#include "platform/columncombo.h"
#include "platform/datepicker.h"
#include "platform/exportroot.h"
#include "platform/handlers.h"
#include "platform/report/frpreview.h"
#include "platform/report/reportformat.h"
#include "platform/report/snapshotprint.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/filterbar.h"
#include "selectors/unitLibrary.h"

#include <QComboBox>
#include <QGroupBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Sixteen columns. Column 2 is the check column and column 6 is given as ttlColumn instead of a
// field. Column 9 (SKS TEMPUH) receives no field from this setup.
GraduateListSetup ijazahSetup()
{
    GraduateListSetup s;
    s.instance = "frmIjazah";
    s.caption = QStringLiteral("Cetak Ijazah");
    s.headers = {QStringLiteral("NO"),        QStringLiteral("ID"),        QStringLiteral("CETAK"),
                 QStringLiteral("NIM"),       QStringLiteral("N A M A "),  QStringLiteral("L/P "),
                 QStringLiteral("TTL"),       QStringLiteral("TGL LULUS"), QStringLiteral("IPK"),
                 QStringLiteral("SKS TEMPUH"), QStringLiteral("NO IJAZAH"), QStringLiteral("NO CETAK IJAZAH"),
                 QStringLiteral("NO LEGAL IJAZAH"), QStringLiteral("JURUSAN "), QStringLiteral("PROGRAM STUDI"),
                 QStringLiteral("ANGKATAN")};
    // Only graduates whose status is 'L' in the chosen programme and intake are listed, in NIM
    // order.
    s.listSql = QStringLiteral(
        " select  f_mahasiswa_id, f_nim, initcap(f_nama) as f_nama,  f_jeniskelamin, initcap(f_namakotalahir) as "
        "f_namakotalahir,fn_cdate(f_tgllahir,'long') as f_tgllahir,  fn_cdate(f_tgllulus,'long') as f_tgllulus, "
        "f_ipk,f_noijazah, f_nostls, f_tglstls, f_nolembarijazah,  fn_namajurusan_ijazah(f_jurusan_id) as "
        "fn_namajurusan,fn_namaprogdi_ijazah(f_progdi_id) as fn_namaprogdi,   f_angkatan from t_mahasiswa  where "
        "f_progdi_id = :progdi_id  and  f_angkatan = :angkatan and f_statusaktif = 'L' order by f_nim");
    // f_nostls is shown under NO CETAK IJAZAH and f_nolembarijazah under NO LEGAL IJAZAH;
    // reportFile and the prints do not read these grid cells.
    s.fields = {{QStringLiteral("f_nim"), 3},           {QStringLiteral("f_nama"), 4},
                {QStringLiteral("f_jeniskelamin"), 5},  {QStringLiteral("f_tgllulus"), 7},
                {QStringLiteral("f_ipk"), 8},           {QStringLiteral("f_noijazah"), 10},
                {QStringLiteral("f_nostls"), 11},       {QStringLiteral("f_nolembarijazah"), 12},
                {QStringLiteral("fn_namajurusan"), 13}, {QStringLiteral("fn_namaprogdi"), 14},
                {QStringLiteral("f_angkatan"), 15}};
    s.ttlColumn = 6;
    s.leftColumns = {3, 4, 6};
    s.checkColumn = 2;
    return s;
}

// Builds a combo with the first item selected. reportFile reads these combos only by index, so the
// item order carries the meaning.
QComboBox *ijazahList(QWidget *parent, const char *name, const QStringList &items)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->addItems(items);
    c->setCurrentIndex(0);
    return c;
}

} // namespace

QString ijazahExportName(const QString &programme, const QString &intake)
{
    // The intake is joined with an underscore, and both slash kinds are replaced across the whole
    // joined name before SafeFileStem. For example, programme "TI/Kons" with intake "19" becomes
    // "TI-Kons_19" before SafeFileStem, and ".xls" is added after it.
    QString name = programme + u'_' + intake;
    name.replace(u'/', u'-').replace(u'\\', u'-');
    return SafeFileStem(name) + QStringLiteral(".xls");
}

TfrmIjazah::TfrmIjazah(QWidget *parent) : TGraduateList(parent, ijazahSetup())
{
    cmbPilihan = ijazahList(this, "cmbPilihan", {QStringLiteral("CETAKAN DEPAN"), QStringLiteral("CETAKAN BELAKANG")});
    cmbPejabat = ijazahList(this, "cmbPejabat", {QStringLiteral("Tanpa Pejabat"), QStringLiteral("Dengan Pejabat")});
    btnCetak = makeButton(this, "btnCetak", QStringLiteral("&Cetak"));
    btnExport = makeButton(this, "btnExport", QStringLiteral("Export"));
    auto *label = new QLabel(QStringLiteral("PILIHAN CETAKAN"), this);
    label->setObjectName(QStringLiteral("Label4"));
    int at = 0;
    // Inserting at increasing positions from 0 puts the label, both combos and both buttons at the
    // head of the row, in this order.
    for (QWidget *w : std::initializer_list<QWidget *>{label, cmbPilihan, cmbPejabat, btnCetak, btnExport})
        buttonRow()->insertWidget(at++, w);
    onSignal(btnCetak, &QPushButton::clicked, this, [this] { btnCetakClick(); });
    onSignal(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
    // Column 1 holds the student id. A double-click previews the diploma instead of sending it to
    // the printer.
    onSignal(Grid, &TStringGrid::dblClickRow, this, [this](int row) { PrintIjazah(Grid->Cells(1, row), true); });
}

QString TfrmIjazah::reportFile() const
{
    // Choosing the back page ignores the officials choice. Otherwise index 1 of cmbPejabat picks
    // the front layout with officials, so Pilihan 0 with Pejabat 1 gives rptIjazah_01.frf.
    if (cmbPilihan->currentIndex() == 1)
        return QStringLiteral("rptIjazahBack.frf");
    return cmbPejabat->currentIndex() == 1 ? QStringLiteral("rptIjazah_01.frf") : QStringLiteral("rptIjazah.frf");
}

bool TfrmIjazah::PrintIjazah(const QString &mahasiswaId, bool preview)
{
    const QString cdsFile = QStringLiteral("ijazah.cds");
    // One student's row, including the officials' names and NIPs, is saved under PathCds. The job
    // below names the same file, so the two names must match.
    nativeRows(QStringLiteral(
                   " select  f_mahasiswa_id, f_nim, initcap(f_nama) as f_nama,  "
                   "fn_keteranganjenjang(f_progdi_id),fn_gelarjenjang(f_progdi_id),f_jeniskelamin, "
                   "initcap(f_namakotalahir) as f_namakotalahir,fn_cdate(f_tgllahir,'long') as f_tgllahir,  "
                   "fn_cdate(f_tgllulus,'long') as f_tgllulus, f_ipk,f_noijazah, f_nostls, f_tglstls, "
                   "f_nolembarijazah, fn_namapejabat('direktur') as direktur, fn_namapejabat('pudir1') as pudir1,   "
                   "fn_nippejabat('direktur') as nip_direktur, fn_nippejabat('pudir1') as nippudir1,   "
                   "fn_namajurusan_ijazah(f_jurusan_id) as fn_namajurusan,fn_namaprogdi_ijazah(f_progdi_id) as "
                   "fn_namaprogdi,  f_angkatan from t_mahasiswa  where f_mahasiswa_id = :mahasiswa_id"),
               {{QStringLiteral("mahasiswa_id"), TextToInt(mahasiswaId)}})
        .SaveToFile(PathCds + cdsFile);
    SnapshotPrintJob job;
    job.reportFile = reportFile();
    job.cdsFile = cdsFile;
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, QString()}};
    // The date variable is today's date in long form, quoted so the report reads it as a string.
    job.variables = {{QStringLiteral("tanggal"), QuotedStr(FormatDateTime(QStringLiteral("DD MMMM YYYY"), Now()))}};
    job.output = preview ? SnapshotPrintJob::Output::Preview : SnapshotPrintJob::Output::Direct;
    job.parent = this;
    // The result is returned so that the batch print can stop at the first failure.
    return SnapshotPrint(frReport1, job);
}

void TfrmIjazah::btnCetakClick()
{
    // One job per checked graduate; a print that fails has shown its error box and ends the run.
    struct Stopped {};
    BatchWalk w;
    // Column 2 is the CETAK check column; rows left unchecked are not printed.
    w.checkColumn = 2;
    // The walk prints and stores nothing: its account counts the diplomas printed.
    WalkAccount account(QStringLiteral("dicetak"));
    w.account = &account;
    try {
        walkRows(*Grid, w, [this](int row) {
            if (!PrintIjazah(Grid->Cells(1, row), false))
                throw Stopped{};
        });
    } catch (const Stopped &) {
    }
}

QString TfrmIjazah::btnExportClick()
{
    // The file is named after the programme text in the combo's third column and the intake text.
    const QString path = ExportRootFile(ijazahExportName(cmbProgdi->selectedText(2), cmbAngkatan->currentText()));
    Grid->SaveToXLS(path); // a failed write reaches the error box, never the message below
    ShowMsgWithPath(QStringLiteral("Data disimpan di "), path, 1);
    // The path is returned to the caller after the message has been shown.
    return path;
}

TfrmTandaTerimaIjazah::TfrmTandaTerimaIjazah(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmTandaTerimaIjazah", QStringLiteral("Buku Induk Alumni"), &Image1);
    filterBar = new TAcademicFilterBar(TAcademicFilterBar::Jurusan | TAcademicFilterBar::Progdi |
                                           TAcademicFilterBar::Angkatan,
                                       this);
    filterBar->setCaption(TAcademicFilterBar::Progdi, QStringLiteral("PROGRAM STUDI / KONSENTRASI"));
    cmbJurusan = filterBar->cmbJurusan;
    cmbProgdi = filterBar->cmbProgdi;
    cmbAngkatan = filterBar->cmbAngkatan;
    layout->addWidget(filterBar);
    edtTglWisuda = new TDatePicker(this, QStringLiteral("edtTglWisuda"));
    // The printed graduation date defaults to today until it is changed.
    edtTglWisuda->setValue(Now().date());
    cmbThakad = new QComboBox(this);
    cmbThakad->setObjectName(QStringLiteral("cmbThakad"));
    cmbSemester = new QComboBox(this);
    cmbSemester->setObjectName(QStringLiteral("cmbSemester"));
    FillThakadCombo(cmbThakad);
    FillSemesterCombo(cmbSemester);
    auto *period = new QGroupBox(QStringLiteral("Periode Cetak Alumni"), this);
    auto *periodForm = new QFormLayout(period);
    periodForm->addRow(QStringLiteral("Tahun Vevuzova"), cmbThakad);
    periodForm->addRow(QStringLiteral("Semester"), cmbSemester);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("TGL CETAK WISUDA"), this));
    row->addWidget(edtTglWisuda);
    row->addWidget(period);
    // btnBrowse and btnKeluar are handed to addBrowseButtons here. The connect at the end of the
    // constructor uses btnBrowse, so it has to stay after this call.
    addBrowseButtons(this, row, btnBrowse, btnKeluar);
    layout->addLayout(row);
    // The preview is placed inside this window and is tied to frReport1, which btnBrowseClick
    // prints into.
    frPreview1 = addEmbeddedPreview(this, layout, frReport1, true, btnKeluar);
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { btnBrowseClick(); });
}

bool TfrmTandaTerimaIjazah::btnBrowseClick()
{
    const QString cdsFile = QStringLiteral("tandaterimaijazah.cds");
    // The select reads the view v_mahasiswa. Rows are ordered by the first two NIM characters,
    // then by characters 5 and 6, then by the whole NIM. The intake is appended to the filter
    // bar's parameters as text from its combo.
    saveSelectSnapshot(cdsFile, QStringLiteral(
                   " select  f_nim, f_nama, fn_namajurusan,fn_namaprogdi,    f_angkatan,   f_jeniskelamin , f_alamat, "
                   "f_norumah, f_kodert, f_koderw, f_kodepos, fn_kodetempat,  f_teleponarea, f_notelepon, "
                   "fn_cdate(f_tgllulus,'long') as f_tgllulus, f_namaortu, "
                   "fn_pendidikanterakhirortu(f_pendidikanayah),fn_pekerjaanortu(f_pekerjaanortu),  extract(year from "
                   "  umurortu) as umur, f_namakotalahir,   fn_agama(f_agama), f_nc,     fn_cdate(f_tgllahir,'long') as "
                   "f_tgllahir, fn_kodettl,   f_foto , f_nostls, f_noijazah,f_nolembarijazah  from v_mahasiswa  where  "
                   "f_jurusan_id = :jurusan_id and  f_progdi_id = :progdi_id and f_angkatan = :angkatan and "
                   "f_statusaktif = 'L' order by  substr(f_nim, 1,2) , substr(f_nim, 5,2) asc, f_nim"),
               filterBar->params() << std::pair<QString, QVariant>(QStringLiteral("angkatan"), cmbAngkatan->currentText()));
    // Two variables go to the report: the graduation date in upper case, and the semester text in
    // upper case followed by a space and the academic year text. The result of printEmbedded is
    // returned.
    return printEmbedded(frReport1, cdsClient, this, QStringLiteral("rptTandaTerimaIjazah.frf"), cdsFile,
                         {{QStringLiteral("tanggal"),
                           QuotedStr(FormatDateTime(QStringLiteral("DD MMMM YYYY"), edtTglWisuda->date()).toUpper())},
                          {QStringLiteral("semester"),
                           QuotedStr(cmbSemester->currentText().toUpper() + u' ' + cmbThakad->currentText())}});
}
