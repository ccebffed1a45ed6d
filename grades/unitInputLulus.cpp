/*
 * Builds the graduation list from a shared list setup and adds two action buttons, a red colour
 * for students who still owe, and a double-click editor. Both buttons send one database function
 * call per checked row through walk and then reread that row with a narrower query, so the grid
 * shows the status, date and numbers the database left behind. The editor dialog reads one
 * student, shows the identity fields plus the final-project title, and on save writes them back in
 * one update. The list rereads the edited row after the dialog closes, whether it saved or not.
 */
#include "grades/unitInputLulus.h"

#include "database/messages.h"
#include "database/textroutines.h"
#include "platform/batchwalk.h"
#include "platform/columncombo.h"
#include "platform/datepicker.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/unitLibrary.h"

#include <QColor>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Grid column of the remaining balance. The colour hook reads this column, so it must stay equal
// to the index that the field map gives to fn_sisatagihanmhs.
constexpr int LulusColSisa = 17;

// Describes the list for TGraduateList: the header texts, the list query bound to :progdi_id and
// :angkatan, and a map from result field names to grid columns. Columns 0, 1, 2 and 7 are not in
// the field map; column 7 is named through ttlColumn instead, and column 2 is the check column.
GraduateListSetup inputLulusSetup()
{
    GraduateListSetup s;
    s.instance = "frmInputLulus";
    s.caption = QStringLiteral("Input Status Lulus Mahasiswa");
    s.headers = {QStringLiteral("NO"),           QStringLiteral("ID"),         QStringLiteral("PILIH"),
                 QStringLiteral("NIM"),          QStringLiteral("N A M A "),   QStringLiteral("STATUS AKTIF "),
                 QStringLiteral("L/P "),         QStringLiteral("TTL"),        QStringLiteral("TGL LULUS"),
                 QStringLiteral("IPK"),          QStringLiteral("SKS TEMPUH"), QStringLiteral("NO IJAZAH"),
                 QStringLiteral("NO STLS"),      QStringLiteral("NO LEMBAR"),  QStringLiteral("JURUSAN "),
                 QStringLiteral("PROGRAM STUDI"), QStringLiteral("ANGKATAN"),  QStringLiteral("SISA TAGIHAN")};
    s.listSql = QStringLiteral(
        " select  f_mahasiswa_id, f_nim, f_nama,fn_skstempuh(f_mahasiswa_id),   fn_statusaktif(f_statusaktif), "
        "f_jeniskelamin, initcap(f_namakotalahir) as f_namakotalahir,fn_cdate(f_tgllahir,'long') as f_tgllahir,  "
        "fn_cdate(f_tgllulus,'long') as f_tgllulus, f_ipk,f_noijazah, f_nostls, f_tglstls, f_nolembarijazah, "
        "fn_sisatagihanmhs(f_mahasiswa_id),   fn_namajurusan(f_jurusan_id),fn_namaprogdi(f_progdi_id),  f_angkatan "
        "from t_mahasiswa  where f_progdi_id = :progdi_id  and f_statusaktif in ('A','L')  and  f_angkatan = "
        ":angkatan  order by f_nim");
    // Function results carry no alias in the query, so they are keyed by the bare function name,
    // for example fn_skstempuh for column 10.
    s.fields = {{QStringLiteral("f_nim"), 3},           {QStringLiteral("f_nama"), 4},
                {QStringLiteral("fn_statusaktif"), 5},  {QStringLiteral("f_jeniskelamin"), 6},
                {QStringLiteral("f_tgllulus"), 8},      {QStringLiteral("f_ipk"), 9},
                {QStringLiteral("fn_skstempuh"), 10},   {QStringLiteral("f_noijazah"), 11},
                {QStringLiteral("f_nostls"), 12},       {QStringLiteral("f_nolembarijazah"), 13},
                {QStringLiteral("fn_namajurusan"), 14}, {QStringLiteral("fn_namaprogdi"), 15},
                {QStringLiteral("f_angkatan"), 16},     {QStringLiteral("fn_sisatagihanmhs"), LulusColSisa}};
    s.ttlColumn = 7;
    s.leftColumns = {3, 4, 7, 8};
    s.checkColumn = 2;
    s.snapshot = QStringLiteral("daftaralumni.cds");
    s.hint = QStringLiteral("Klik Ganda Untuk Merubah Data Kelulusan");
    return s;
}

// A balance below zero, read without its separators (blank as 0), is still owed.
bool lulusOwes(const QString &balance)
{
    // Example: a balance whose text reads -1500000 once its separators are removed is below zero,
    // so the row turns red. A blank cell or 0 gives false. Text that still fails to parse as an
    // integer reads as 0 through toLongLong, so it is not counted as owed either.
    const QString digits = StripSeparators(balance).trimmed();
    return !digits.isEmpty() && digits.toLongLong() < 0;
}

QString refreshLulusSql()
{
    // Returns fewer columns than the list query; IPK, credits and balance are not reread.
    return QStringLiteral(
        " select  f_mahasiswa_id, f_nim, f_nama,  fn_statusaktif(f_statusaktif),  fn_cdate(f_tgllulus,'long') as "
        "f_tgllulus, f_noijazah, f_nostls, f_tglstls, f_nolembarijazah,  fn_namajurusan(f_jurusan_id),"
        "fn_namaprogdi(f_progdi_id),  f_angkatan from t_mahasiswa  where f_mahasiswa_id = :mahasiswa_id");
}

} // namespace

TfrmInputLulus::TfrmInputLulus(QWidget *parent) : TGraduateList(parent, inputLulusSetup())
{
    btnProses = makeButton(this, "btnProses", QStringLiteral("&Proses Kelulusan "));
    btnBatal = makeButton(this, "btnBatal", QStringLiteral("&Batalkan Kelulusan"));
    // count() - 1 puts each button in front of the row's last item, so btnProses comes before
    // btnBatal and both come before that last item.
    buttonRow()->insertWidget(buttonRow()->count() - 1, btnProses);
    buttonRow()->insertWidget(buttonRow()->count() - 1, btnBatal);
    Grid->setToolTip(QStringLiteral("Baris Berwarna Merah Bila Mahasiswa Masih Memiliki Tagihan Aktif"));
    Grid->setColorHook([this](int, int row, const QString &) {
        // Row 0 is the header and is never coloured. Rows that do not owe get an invalid QColor.
        return row > 0 && lulusOwes(Grid->Cells(LulusColSisa, row)) ? QColor(Qt::red) : QColor();
    });
    onSignal(btnProses, &QPushButton::clicked, this, [this] { ProsesKelulusan(); });
    onSignal(btnBatal, &QPushButton::clicked, this, [this] { BatalKelulusan(); });
    onSignal(Grid, &TStringGrid::dblClickRow, this, [this](int row) {
        // Column 1 holds the student id. RefreshRow runs once the modal dialog returns, saved or
        // cancelled.
        showModalAndFree(new TfrmInputLulus1(Grid->Cells(1, row), this));
        RefreshRow(row);
    });
}

// Runs the given statement once for each row walked over the check column, binding :id to the
// row's id as an integer. Each row is reread straight away, so the grid shows what the database
// function changed.
void TfrmInputLulus::walk(const QString &sql)
{
    BatchWalk w;
    w.checkColumn = 2;
    w.followRow = true;
    walkRows(*Grid, w, [&](int row) {
        nativeValue(sql, {{QStringLiteral("id"), TextToInt(Grid->Cells(1, row))}});
        RefreshRow(row);
    });
}

void TfrmInputLulus::ProsesKelulusan()
{
    // The notice appears before any row is processed. Whether a student without a graduation date
    // is skipped is left to fn_proseskelulusanmhs.
    ShowMsg(QStringLiteral("BILA TANGGAL LULUS BELUM DIMASUKKAN MAKA AKAN DIABAIKAN !!!"), 0);
    walk(QStringLiteral("select fn_proseskelulusanmhs(f_mahasiswa_id) from t_mahasiswa where f_mahasiswa_id = :id"));
}

void TfrmInputLulus::BatalKelulusan()
{
    walk(QStringLiteral("select fn_prosesbatalkelulusanmhs(f_mahasiswa_id) from t_mahasiswa where f_mahasiswa_id = :id"));
}

void TfrmInputLulus::RefreshRow(int row)
{
    // Only the status, graduation date and three document numbers are rewritten. Every other
    // column, including the balance that drives the red colour, keeps its value from the last full
    // load.
    refreshRow(row, refreshLulusSql(),
               {{QStringLiteral("fn_statusaktif"), 5},
                {QStringLiteral("f_tgllulus"), 8},
                {QStringLiteral("f_noijazah"), 11},
                {QStringLiteral("f_nostls"), 12},
                {QStringLiteral("f_nolembarijazah"), 13}});
}

TfrmInputLulus1::TfrmInputLulus1(const QString &mahasiswaId, QWidget *parent)
    : TGraduateDialog(mahasiswaId, "frmInputLulus1", parent)
{
    edtTA = new QPlainTextEdit(this);
    edtTA->setObjectName(QStringLiteral("edtTA"));
    form()->addRow(QStringLiteral("JUDUL TA"), edtTA);
    finish([this] { return Simpan(); });
    // The read runs inside guarded. showIdentity gets the dataset even when it is empty, but the
    // title is filled only when the student row exists.
    guarded([this] {
        const Dataset rs = readNativeRow(
            QStringLiteral(" select  f_mahasiswa_id, f_nim, f_nama,  f_jeniskelamin, f_namakotalahir,f_tgllahir,  "
                           "f_tgllulus , f_judultugasakhir   from t_mahasiswa  where f_mahasiswa_id = :mahasiswa_id"),
            {{QStringLiteral("mahasiswa_id"), TextToInt(id_)}});
        showIdentity(rs);
        if (!rs.IsEmpty())
            edtTA->setPlainText(rs.FieldByName(QStringLiteral("f_judultugasakhir")).asString());
    });
}

bool TfrmInputLulus1::Simpan()
{
    // An empty picker would store the 1899 placeholder as a graduation date.
    if (edtTglLulus->isEmpty() || edtTglLulus->date().year() == 1899) {
        ShowMsg(QStringLiteral("Anda Belum Merubah Tanggal Lulus"), 0);
        return false;
    }
    // One update writes the identity fields from identityParams plus the title. Every column in
    // the SET clause is overwritten, so the identity fields must still hold the values loaded in
    // the constructor, or edited ones.
    execNative(QStringLiteral(
                   " update t_mahasiswa set f_nama = :nama,  f_jeniskelamin = :jeniskelamin,  f_namakotalahir "
                   "= :namakotalahir,f_tgllahir = :tgllahir,  f_tgllulus = "
                   ":tgllulus , f_judultugasakhir = :judultugasakhir    where f_mahasiswa_id = "
                   ":mahasiswa_id"),
               identityParams() << std::pair<QString, QVariant>(QStringLiteral("judultugasakhir"),
                                                                edtTA->toPlainText()));
    return true;
}
