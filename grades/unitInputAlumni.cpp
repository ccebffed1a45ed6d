/*
 * Sets up three graduate-list windows and one edit dialog on shared bases. The alumni input window
 * and the STLS browse window share one select and one field mapping. They differ in date format,
 * in two column captions, in left-aligned columns and in the hint. A double-click on the input
 * window opens the edit dialog for that graduate and then re-reads only that row. The STLS window
 * has its own layout with a check column, and prints or previews each STLS through a one-row
 * snapshot file. The dialog loads a graduate by id and writes its shown fields back in one update.
 */
#include "grades/unitInputAlumni.h"

#include "database/textroutines.h"
#include "platform/batchwalk.h"
#include "platform/recorddialog.h"
#include "database/errors.h"
#include "database/loginstate.h"
#include "platform/columncombo.h"
#include "platform/datepicker.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/report/reportformat.h"
#include "platform/report/snapshotprint.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/unitLibrary.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Fifteen columns. browse changes only the captions of columns 10 and 11; the fields mapped into
// those columns stay the same in both modes.
QStringList alumniHeaders(bool browse)
{
    return {QStringLiteral("NO"),        QStringLiteral("ID"),       QStringLiteral("NIM"),
            QStringLiteral("N A M A "),  QStringLiteral("L/P "),     QStringLiteral("TTL"),
            QStringLiteral("TGL LULUS"), QStringLiteral("IPK"),      QStringLiteral("SKS TEMPUH"),
            QStringLiteral("NO IJAZAH"),
            browse ? QStringLiteral("NO CETAK IJAZAH") : QStringLiteral("NO STLS"),
            browse ? QStringLiteral("NO LEGAL IJAZAH") : QStringLiteral("NO LEMBAR IJAZAH"),
            QStringLiteral("JURUSAN "),  QStringLiteral("PROGRAM STUDI"), QStringLiteral("ANGKATAN")};
}

// Shared by the list setup and RefreshRow, so a refreshed row fills exactly the same columns as
// the full list. Column 5 comes from ttlColumn, and column 8 gets no field.
QList<std::pair<QString, int>> alumniFields()
{
    return {{QStringLiteral("f_nim"), 2},           {QStringLiteral("f_nama"), 3},
            {QStringLiteral("f_jeniskelamin"), 4},  {QStringLiteral("f_tgllulus"), 6},
            {QStringLiteral("f_ipk"), 7},           {QStringLiteral("f_noijazah"), 9},
            {QStringLiteral("f_nostls"), 10},       {QStringLiteral("f_nolembarijazah"), 11},
            {QStringLiteral("fn_namajurusan"), 12}, {QStringLiteral("fn_namaprogdi"), 13},
            {QStringLiteral("f_angkatan"), 14}};
}

// The alumni list's select, for a programme and intake or (by id) for one graduate.
QString alumniSelect(const QString &dates, const QString &where)
{
    // The dates text is spliced between the birthplace and IPK columns and must carry no commas of
    // its own at either end. The where text is appended unchanged, so it has to start with a space
    // and include any ordering.
    return QStringLiteral(" select  f_mahasiswa_id, f_nim, f_nama,  f_jeniskelamin, initcap(f_namakotalahir) as "
                          "f_namakotalahir,") +
           dates +
           QStringLiteral(", f_ipk,f_noijazah, f_nostls, f_tglstls, f_nolembarijazah,  fn_namajurusan(f_jurusan_id),"
                          "fn_namaprogdi(f_progdi_id),  f_angkatan from t_mahasiswa ") +
           where;
}

// The text is built once on first use. It binds :progdi_id and :angkatan and keeps only graduates
// whose status is 'L'.
const QString &alumniListWhere()
{
    static const QString w = QStringLiteral(" where f_progdi_id = :progdi_id  and  f_angkatan = :angkatan and "
                                            "f_statusaktif = 'L' order by f_nim");
    return w;
}

// Used by the input list and by RefreshRow alike, so a refreshed row shows its dates in the same
// short form as the rest of the list.
QString alumniDigitDates()
{
    // fn_cdate 'short' is "DD/MM/YYYY" and shows no date, and the 1899 placeholder, as nothing.
    return QStringLiteral("fn_cdate(f_tgllahir,'short') as f_tgllahir,  fn_cdate(f_tgllulus,'short') as f_tgllulus");
}

GraduateListSetup alumniSetup(bool browse)
{
    GraduateListSetup s;
    // One setup serves both windows. The browse variant uses long dates and has no hint, while the
    // input variant uses the short digit dates.
    s.instance = browse ? "frmSTLSBrowse" : "frmInputAlumni";
    s.caption = browse ? QStringLiteral("Browse STLS Alumni") : QStringLiteral("Input / Edit Data Alumni Mahasiswa");
    s.headers = alumniHeaders(browse);
    s.listSql = alumniSelect(browse ? QStringLiteral("fn_cdate(f_tgllahir,'long') as f_tgllahir,  "
                                                     "fn_cdate(f_tgllulus,'long') as f_tgllulus")
                                    : alumniDigitDates(),
                             alumniListWhere());
    s.fields = alumniFields();
    s.ttlColumn = 5;
    s.leftColumns = browse ? QList<int>{2, 3, 5} : QList<int>{3, 5, 12, 13};
    // The first four columns stay frozen while the grid is scrolled sideways.
    s.frozenCols = 4;
    // The STLS setup below uses the same snapshot file name.
    s.snapshot = QStringLiteral("daftaralumni.cds");
    if (!browse)
        s.hint = QStringLiteral("klik ganda untuk merubah data kelulusan mahasiswa secara manual");
    return s;
}

GraduateListSetup stlsSetup()
{
    GraduateListSetup s;
    s.instance = "frmSTLS";
    s.caption = QStringLiteral("Cetak STLS Alumni");
    // Sixteen columns, with a check column at 2 and TGL STLS at 12, which is filled from f_tglstls
    // in short form. Column 9 (SKS TEMPUH) receives no field.
    s.headers = {QStringLiteral("NO"),        QStringLiteral("ID"),        QStringLiteral("CETAK"),
                 QStringLiteral("NIM"),       QStringLiteral("N A M A "),  QStringLiteral("L/P "),
                 QStringLiteral("TTL"),       QStringLiteral("TGL LULUS"), QStringLiteral("IPK"),
                 QStringLiteral("SKS TEMPUH"), QStringLiteral("NO IJAZAH"), QStringLiteral("NO STLS"),
                 QStringLiteral("TGL STLS"),  QStringLiteral("JURUSAN "),  QStringLiteral("PROGRAM STUDI"),
                 QStringLiteral("ANGKATAN")};
    s.listSql = QStringLiteral(
        " select  f_mahasiswa_id, f_nim, f_nama,  f_jeniskelamin, initcap(f_namakotalahir) as "
        "f_namakotalahir,fn_cdate(f_tgllahir,'long') as f_tgllahir,  fn_cdate(f_tgllulus,'long') as f_tgllulus, "
        "f_ipk,f_noijazah, f_nostls, fn_cdate(f_tglstls,'short') as f_tglstls,f_nolembarijazah,  "
        "fn_namajurusan_ijazah(f_jurusan_id) as fn_namajurusan,fn_namaprogdi_ijazah(f_progdi_id) as fn_namaprogdi,  "
        "f_angkatan from t_mahasiswa  where f_progdi_id = :progdi_id  and  f_angkatan = :angkatan and f_statusaktif = "
        "'L' order by f_nim");
    s.fields = {{QStringLiteral("f_nim"), 3},           {QStringLiteral("f_nama"), 4},
                {QStringLiteral("f_jeniskelamin"), 5},  {QStringLiteral("f_tgllulus"), 7},
                {QStringLiteral("f_ipk"), 8},           {QStringLiteral("f_noijazah"), 10},
                {QStringLiteral("f_nostls"), 11},       {QStringLiteral("f_tglstls"), 12},
                {QStringLiteral("fn_namajurusan"), 13}, {QStringLiteral("fn_namaprogdi"), 14},
                {QStringLiteral("f_angkatan"), 15}};
    s.ttlColumn = 6;
    s.leftColumns = {3, 4, 6};
    s.checkColumn = 2;
    s.snapshot = QStringLiteral("daftaralumni.cds");
    return s;
}

} // namespace

TfrmInputAlumni::TfrmInputAlumni(QWidget *parent) : TGraduateList(parent, alumniSetup(false))
{
    onSignal(Grid, &TStringGrid::dblClickRow, this, [this](int row) {
        // The dialog is modal, so the refresh runs only after it closes. The refresh happens
        // whichever way the dialog was closed.
        showModalAndFree(new TfrmInputAlumni1(Grid->Cells(1, row), this));
        RefreshRow(row);
    });
}

void TfrmInputAlumni::RefreshRow(int row)
{
    QList<std::pair<QString, int>> fields = alumniFields();
    // Re-selects the single graduate by id with the same short dates and field mapping as the
    // list.
    refreshRow(row, alumniSelect(alumniDigitDates(), QStringLiteral(" where f_mahasiswa_id = :mahasiswa_id ")), fields);
}

// Adds nothing to the base; the window only lists and browses.
TfrmSTLSBrowse::TfrmSTLSBrowse(QWidget *parent) : TGraduateList(parent, alumniSetup(true)) {}

TfrmSTLS::TfrmSTLS(QWidget *parent) : TGraduateList(parent, stlsSetup())
{
    btnCetak = makeButton(this, "btnCetak", QStringLiteral("&Cetak"));
    // Inserting before the last widget keeps the row's last control at the end.
    buttonRow()->insertWidget(buttonRow()->count() - 1, btnCetak);
    onSignal(btnCetak, &QPushButton::clicked, this, [this] { btnCetakClick(); });
    // A double-click previews one STLS instead of printing it directly.
    onSignal(Grid, &TStringGrid::dblClickRow, this, [this](int row) { PrintSTLS(Grid->Cells(1, row), true); });
}

void TfrmSTLS::btnCetakClick()
{
    // One job per checked graduate; a print that fails has shown its error box and ends the run.
    struct Stopped {};
    BatchWalk w;
    // Column 2 is the CETAK check column. Unlike the diploma print, this walk keeps no print
    // count.
    w.checkColumn = 2;
    try {
        walkRows(*Grid, w, [this](int row) {
            if (!PrintSTLS(Grid->Cells(1, row), false))
                throw Stopped{};
        });
    } catch (const Stopped &) {
    }
}

bool TfrmSTLS::PrintSTLS(const QString &mahasiswaId, bool preview)
{
    const QString cdsFile = QStringLiteral("stls.cds");
    // The STLS date is formatted in long form here, while the list shows it in short form. The
    // snapshot is written under PathCds as stls.cds for the job below.
    nativeRows(QStringLiteral(" select  f_mahasiswa_id, f_nim, f_nama,  fn_keteranganjenjang(f_progdi_id),f_jeniskelamin, "
                              "initcap(f_namakotalahir) as f_namakotalahir,fn_cdate(f_tgllahir,'long') as f_tgllahir,  "
                              "fn_cdate(f_tgllulus,'long') as f_tgllulus, f_ipk,f_noijazah, "
                              "f_nostls,fn_cdate(f_tglstls,'long') as f_tglstls ,  f_nolembarijazah,  "
                              "fn_namajurusan_ijazah(f_jurusan_id) as fn_namajurusan,fn_namaprogdi_ijazah(f_progdi_id) "
                              "as fn_namaprogdi,  f_angkatan from t_mahasiswa  where f_mahasiswa_id = :mahasiswa_id"),
               {{QStringLiteral("mahasiswa_id"), TextToInt(mahasiswaId)}})
        .SaveToFile(PathCds + cdsFile);
    SnapshotPrintJob job;
    job.reportFile = QStringLiteral("rptSTLS.frf");
    job.cdsFile = cdsFile;
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, QString()}};
    // The director's name and NIP are fetched by two separate queries and quoted so the report
    // reads them as strings.
    job.variables = {{QStringLiteral("direktur"), QuotedStr(nativeValue(QStringLiteral("select fn_namapejabat('direktur')")))},
                     {QStringLiteral("nip"), QuotedStr(nativeValue(QStringLiteral("select fn_nippejabat('direktur')")))}};
    job.output = preview ? SnapshotPrintJob::Output::Preview : SnapshotPrintJob::Output::Direct;
    job.parent = this;
    return SnapshotPrint(frReport1, job);
}

TfrmInputAlumni1::TfrmInputAlumni1(const QString &mahasiswaId, QWidget *parent)
    : TGraduateDialog(mahasiswaId, "frmInputAlumni1", parent)
{
    edtNoIjazah = makeEdit(this, "edtNoIjazah", 30, true);
    edtNoSTLS = makeEdit(this, "edtNoSTLS", 30, true);
    edtTglSTLS = new TDatePicker(this, QStringLiteral("edtTglSTLS"));
    edtLembarIjazah = makeEdit(this, "edtLembarIjazah", 30, true);
    edtNC = makeEdit(this, "edtNC", 30, true);
    edtNoTranskrip = makeEdit(this, "edtNoTranskrip", 10, true);
    form()->addRow(QStringLiteral("NO IJAZAH"), edtNoIjazah);
    auto *stls = new QHBoxLayout;
    stls->addWidget(edtNoSTLS);
    stls->addWidget(edtTglSTLS);
    form()->addRow(QStringLiteral("NO. STLS / TGL SURAT"), stls);
    form()->addRow(QStringLiteral("NO. LEMBAR"), edtLembarIjazah);
    form()->addRow(QStringLiteral("NO. NC"), edtNC);
    form()->addRow(QStringLiteral("NO TRANSKRIP"), edtNoTranskrip);
    // Simpan returns nothing, so once it has returned the callback reports true without any
    // condition.
    finish([this] {
        Simpan();
        return true;
    });
    guarded([this] {
        const Dataset rs = readNativeRow(
            QStringLiteral(" select  f_mahasiswa_id, f_nim, f_nama,  f_jeniskelamin, f_namakotalahir,f_tgllahir,f_tglstls, "
                           "  f_tgllulus, f_noijazah, f_nostls,f_nc,  f_tglstls, f_nolembarijazah , f_nomortranskrip  from "
                           "t_mahasiswa  where f_mahasiswa_id = :mahasiswa_id"),
            {{QStringLiteral("mahasiswa_id"), TextToInt(id_)}});
        // The identity part is shown before the empty check. When no row matches, the number edits
        // and the STLS date keep the values they were created with.
        showIdentity(rs);
        if (rs.IsEmpty())
            return;
        // Each edit is paired with the column it displays; f_tglstls is handled on its own below
        // because it goes to the date picker.
        showFields(rs, {{edtNoIjazah, "f_noijazah"}, {edtNoSTLS, "f_nostls"}, {edtLembarIjazah, "f_nolembarijazah"},
                        {edtNC, "f_nc"}, {edtNoTranskrip, "f_nomortranskrip"}});
        edtTglSTLS->setValue(shownDate(rs.FieldByName(QStringLiteral("f_tglstls")).asDate()));
    });
}

// Saved without checks of its own; a date left empty is stored as no date.
void TfrmInputAlumni1::Simpan()
{
    // The query's remaining placeholders (nama, jeniskelamin, namakotalahir, tgllahir, tgllulus
    // and mahasiswa_id) are expected to come from identityParams. Only the six values appended
    // here are read from this dialog's own edits.
    execNative(QStringLiteral(
                   " update t_mahasiswa set f_nama = :nama,  f_jeniskelamin = :jeniskelamin, f_nc= :nc, f_tglstls = "
                   ":tglstls , f_namakotalahir = :namakotalahir,f_tgllahir = :tgllahir"
                   ",  f_tgllulus = :tgllulus , f_noijazah = :noijazah, f_nostls = "
                   ":nostls ,f_nolembarijazah = :nolembarijazah, f_nomortranskrip = :nomortranskrip    where "
                   "f_mahasiswa_id = :mahasiswa_id"),
               identityParams() << std::pair<QString, QVariant>(QStringLiteral("nc"), edtNC->text())
                                << std::pair<QString, QVariant>(QStringLiteral("tglstls"), graduationDate(edtTglSTLS))
                                << std::pair<QString, QVariant>(QStringLiteral("noijazah"), edtNoIjazah->text())
                                << std::pair<QString, QVariant>(QStringLiteral("nostls"), edtNoSTLS->text())
                                << std::pair<QString, QVariant>(QStringLiteral("nolembarijazah"),
                                                                edtLembarIjazah->text())
                                << std::pair<QString, QVariant>(QStringLiteral("nomortranskrip"),
                                                                edtNoTranskrip->text()));
}
