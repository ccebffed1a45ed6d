/*
 * Lists the path 'B' (JSP) candidates of a year and first choice, lets an operator set the
 * programme each is accepted into, and prints two lists. The TWebAcceptance base receives the
 * headers, column settings, update and reset statements and file name; this class supplies the
 * select through listSelect and the row dialog. Enter or a double-click on a row opens
 * TfrmEditPenerimaanJSP1 with the row's applicant and first-choice programme. Saving there writes
 * f_progditerima and calls back to reload the list. Both prints use jspSelect, so they keep the
 * grid's ranking order.
 */
#include "admission/webtrack/unitEditPenerimaanJSP.h"

#include "admission/registration/radiogroup.h"
#include "admission/webtrack/webtrackbar.h"
#include "database/messages.h"
#include "database/statements.h"
#include "database/textroutines.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/report/reportformat.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Column 13 ("ID PROGDI") holds f_pilihan_satu, the first-choice programme; OpenRow reads it to
// find which programme options the dialog offers.
enum { JspProgdi = 13 };

// The nomination: JSP group, score from high to low, earlier web registration, earlier
// form-fee payment. The prints return the group code itself.
QString jspSelect(const QString &groupColumn, const QString &extra)
{
    // Rows are path 'B' applicants of :angkatan whose first choice is :pilihan: valid, locked,
    // f_nilaijsp_admin_check 'T', marked as candidates, and with f_referensi different from
    // f_nomorkwitansi. %1 is the group column and %2 holds extra conditions placed before the
    // ordering. For the accepted print, %2 is " and f_progditerima is not null ", which keeps the
    // ranking order but drops applicants not yet accepted.
    return QStringLiteral("  select f_mahasiswabaru_id, f_angkatan, f_nomorkwitansi, f_nama, f_referensi,    "
                          "f_namasekolahasal,%1, to_char(f_tgllahir, 'DD/MM/YYYY') as lahir, "
                          "fn_namaprogdi_waktu(f_progditerima),   f_totalnilaiujian, f_pilihan_satu,    f_sumbangan, "
                          "f_progditerima from t_mahasiswabaru   where f_jalurmasuk = 'B' and f_angkatan = :angkatan and "
                          "f_referensi <> f_nomorkwitansi and      f_datavalid = 'Y' and f_lock = 'Y' and "
                          "f_nilaijsp_admin_check = 'T' and f_kandidatjsp = 1 and f_pilihan_satu = :pilihan %2  order by "
                          "f_kelompokjsp, f_totalnilaiujian desc, f_tanggaldaftarweb ASC, f_tanggalbayarformulir ASC, f_mahasiswabaru_id ")
        .arg(groupColumn, extra);
}

} // namespace

TfrmEditPenerimaanJSP::TfrmEditPenerimaanJSP(QWidget *parent)
    : TWebAcceptance(parent,
                     {"frmEditPenerimaanJSP",
                      QStringLiteral("Penerimaan Mahasiswa Baru Jalur JSP"),
                      {QStringLiteral("NO"), QStringLiteral("ID"), QStringLiteral("DITERIMA"), QStringLiteral("ANGKATAN"),
                       QStringLiteral("NAMA"), QStringLiteral("USERNAME"), QStringLiteral("NO KWITANSI"),
                       QStringLiteral("NILAI"), QStringLiteral("SEKOLAH"), QStringLiteral("KELOMPOK"),
                       QStringLiteral("TGL LAHIR"), QStringLiteral("DITERIMA"), QStringLiteral("SUMBANGAN"),
                       QStringLiteral("ID PROGDI")},
                      {4, 8, 9},
                      JspProgdi,
                      QStringLiteral("UPDATE t_mahasiswabaru set f_progditerima = :progditerima WHERE f_mahasiswabaru_id "
                                     "= :mahasiswabaru_id"),
                      QStringLiteral("UPDATE t_mahasiswabaru set f_progditerima = null WHERE f_mahasiswabaru_id = "
                                     ":mahasiswabaru_id"),
                      QStringLiteral("daftarlolosjsp.cds")})
{
    finishSelectionRow();
    // Column 12 holds the amounts that FormatAmount formats, so it is right-aligned.
    Grid->setColAlignment(12, Qt::AlignRight | Qt::AlignVCenter);
    // fillWebProgrammes is given path "B", the same path the select filters on.
    guarded([this] { fillWebProgrammes(cmbProgdi, QStringLiteral("B")); });
    onSignal(Grid, &TStringGrid::enterKey, this, [this](int row) { OpenRow(row); });
    onSignal(Grid, &TStringGrid::dblClickRow, this, [this](int row) { OpenRow(row); });
    // The first action prints the nomination list, and any other chosen action prints the accepted
    // list; closing the menu without a choice prints nothing.
    onSignal(btnCetak, &QPushButton::clicked, this, [this] {
        QMenu menu(this);
        QAction *lolos = menu.addAction(QStringLiteral("Cetak Daftar Lolos Nominasi Nilai"));
        menu.addAction(QStringLiteral("Cetak Daftar yang Diterima"));
        if (QAction *chosen = menu.exec(QCursor::pos()))
            PrintList(chosen == lolos ? DaftarLolosNilai : DaftarDiterima);
    });
}

void TfrmEditPenerimaanJSP::listSelect(QString &sql, StatementParams &params, GridFill &fill) const
{
    // The grid shows the group through fn_kelompokjsp, while the prints use the raw column. The
    // select gives no alias to the fn_namaprogdi_waktu and fn_kelompokjsp results, and the fill
    // relies on their fields carrying the function names.
    sql = jspSelect(QStringLiteral("fn_kelompokjsp(f_kelompokjsp)"), QString());
    params = selection();
    fill.checkField = QStringLiteral("fn_namaprogdi_waktu");
    fill.fields = {{QStringLiteral("f_angkatan"), 3},         {QStringLiteral("f_nama"), 4},
                   {QStringLiteral("f_referensi"), 5},        {QStringLiteral("f_nomorkwitansi"), 6},
                   {QStringLiteral("f_totalnilaiujian"), 7},  {QStringLiteral("f_namasekolahasal"), 8},
                   {QStringLiteral("fn_kelompokjsp"), 9},     {QStringLiteral("lahir"), 10},
                   {QStringLiteral("fn_namaprogdi_waktu"), 11}, {QStringLiteral("f_sumbangan"), 12},
                   {QStringLiteral("f_pilihan_satu"), JspProgdi}};
    // Only column 12, the f_sumbangan amount, is reformatted; every other column gets an empty
    // QString back.
    fill.format = [](int column, const Field &f) {
        return column == 12 ? FormatAmount(f.asString()) : QString();
    };
}

void TfrmEditPenerimaanJSP::OpenRow(int row)
{
    // The applicant id comes from column 1 and the programme from column 13. The dialog calls
    // LoadList after saving, so the grid shows the new accepted programme.
    showModalAndFree(new TfrmEditPenerimaanJSP1(Grid->Cells(1, row).toInt(), Grid->Cells(JspProgdi, row).toInt(),
                                                [this] { LoadList(); }, this));
}

bool TfrmEditPenerimaanJSP::PrintList(Print which, SnapshotPrintJob::Output output, const QString &exportPath)
{
    // The two lists save to different file names and share rptPenerimaanJSP_Nilai.frf and
    // selection(). Each report variable is a quoted literal: the titles carry their quotes in the
    // string, and the year and programme name get them from QuotedStr.
    const bool lolos = which == DaftarLolosNilai;
    return printList(frReport1, cdsClient,
                     {jspSelect(QStringLiteral("f_kelompokjsp"),
                                lolos ? QString() : QStringLiteral(" and f_progditerima is not null ")),
                      selection(),
                      lolos ? QStringLiteral("daftarlolosjsp_nilai.cds") : QStringLiteral("daftarlolosjsp_diterima.cds"),
                      QStringLiteral("rptPenerimaanJSP_Nilai.frf"),
                      {{QStringLiteral("angkatan"), QuotedStr(cmbAngkatan->currentText())},
                       {QStringLiteral("progdi"), QuotedStr(programmeName())},
                       {QStringLiteral("judul"), lolos ? QStringLiteral("'CETAK DAFTAR LOLOS NOMINASI NILAI'")
                                                       : QStringLiteral("'CETAK DAFTAR DITERIMA'")}}},
                     output, exportPath, this);
}

TfrmEditPenerimaanJSP1::TfrmEditPenerimaanJSP1(int mahasiswabaruId, int progdiId, std::function<void()> reload,
                                               QWidget *parent)
    : QDialog(parent), id_(mahasiswabaruId), reload_(std::move(reload))
{
    setObjectName(QStringLiteral("frmEditPenerimaanJSP1"));
    setWindowTitle(QStringLiteral("Ubah Program Studi Diterima"));
    auto *layout = new QVBoxLayout(this);
    // The t_web_progdi row of path "B" for the first-choice programme gives three programme ids,
    // morning, afternoon and reserve, with their names. names and rbChild are filled in the same
    // order, so a radio index picks the matching id.
    const Dataset rs = readNativeRow(
        QStringLiteral("select *, fn_namaprogdi_waktu(f_progdi_id) as pagi,   fn_namaprogdi_waktu(f_progdisore) as siang,   "
                       "fn_namaprogdi_waktu(f_progdicadangan) as cadangan  from t_web_progdi where (f_jalurmasuk, "
                       "f_progdi_id) = (:jalurmasuk, :progdi_id) "),
        {{QStringLiteral("jalurmasuk"), QStringLiteral("B")}, {QStringLiteral("progdi_id"), progdiId}});
    QStringList names;
    if (!rs.IsEmpty()) {
        names = {rs.FieldByName(QStringLiteral("pagi")).asString(), rs.FieldByName(QStringLiteral("siang")).asString(),
                 rs.FieldByName(QStringLiteral("cadangan")).asString()};
        rbChild = {rs.FieldByName(QStringLiteral("f_progdi_id")).asString(),
                   rs.FieldByName(QStringLiteral("f_progdisore")).asString(),
                   rs.FieldByName(QStringLiteral("f_progdicadangan")).asString()};
    }
    rbParent = new TRadioGroup(this, "rbParent", names);
    rbParent->setTitle(QStringLiteral("Pilih Program Studi"));
    // With no row found, the radio group is empty and nothing is checked, so Save refuses.
    if (!names.isEmpty())
        rbParent->setItemIndex(0);
    layout->addWidget(rbParent);
    auto *buttons = new QHBoxLayout;
    Button1 = makeButton(this, "Button1", QStringLiteral("&Simpan"));
    Button2 = makeButton(this, "Button2", QStringLiteral("&Batal"));
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
    onSignal(Button1, &QPushButton::clicked, this, [this] { Save(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmEditPenerimaanJSP1::Save()
{
    // An index outside rbChild, as when nothing is chosen, gives an empty id, and an id of "0"
    // counts as not set up. Example: choosing the second option when f_progdisore is 0 shows the
    // message and writes nothing.
    const int chosen = rbParent->ItemIndex();
    const QString id = chosen >= 0 && chosen < rbChild.size() ? rbChild[chosen].trimmed() : QString();
    if (id.isEmpty() || id == QLatin1String("0")) {
        ShowMsg(QStringLiteral("Program Studi Yang dipilih Belum diSetup"), 0);
        return;
    }
    execNative(QStringLiteral("UPDATE t_mahasiswabaru set f_progditerima = :progditerima WHERE f_mahasiswabaru_id = "
                              ":mahasiswabaru_id"),
               {{QStringLiteral("progditerima"), id.toInt()}, {QStringLiteral("mahasiswabaru_id"), id_}});
    // The list reloads before the dialog is accepted, so the grid already shows the new programme
    // when the dialog closes.
    if (reload_)
        reload_();
    accept();
}
