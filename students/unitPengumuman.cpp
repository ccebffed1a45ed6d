/*
 * Provides the announcement list and its edit dialog on top of the shared list window and record
 * dialog. The list reads every row of t_pengumumanmhs through ODBC, ordered by publication date,
 * shows both dates as day/month/four-digit year and keeps f_pengumumanmhs_id as each row's id.
 * Opening a row hands its key to TfrmPengumuman1, and deleting binds the id as an integer. The
 * dialog fills its fields from the row on load, registers its checks and writes an insert or an
 * update from one shared parameter set.
 */
#include "students/unitPengumuman.h"

#include "database/formatting.h"
#include "database/textroutines.h"
#include "platform/clock.h"
#include "platform/datepicker.h"
#include "platform/stringgrid.h"

#include <QFormLayout>
#include <QLineEdit>

namespace {

// NO and ID take columns 0 and 1; the three data fields fill columns 2 to 4.
const QStringList PengumumanHeaders = {QStringLiteral("NO"), QStringLiteral("ID"), QStringLiteral("TGL PUBLIKASI"),
                                       QStringLiteral("TGL EXPIRED"), QStringLiteral("ISI")};

QString dmy(const QDate &date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

TfrmPengumuman::TfrmPengumuman(QWidget *parent)
    : TListWindow(parent, "frmPengumuman", QStringLiteral("Input / Edit Pengumuman Mahasiswa"), PengumumanHeaders)
{
    resize(720, 480);
    // The announcement text in column 4 is left-aligned.
    Grid->setColAlignment(4, Qt::AlignLeft | Qt::AlignVCenter);
    LoadList();
}

void TfrmPengumuman::LoadList()
{
    GridFill fill;
    fill.idField = QStringLiteral("f_pengumumanmhs_id");
    fill.fields = {{QStringLiteral("f_tglpublikasi"), 2}, {QStringLiteral("f_tglexpired"), 3}, {QStringLiteral("f_isi"), 4}};
    // The two date columns are formatted here; a null date gives an empty cell instead of a
    // formatted one.
    fill.format = [](int column, const Field &f) {
        return (column == 2 || column == 3) && !f.isNull() ? dmy(f.asDate()) : QString();
    };
    fillOdbc(Grid, headers(), QStringLiteral("select * FROM t_pengumumanmhs order by f_tglpublikasi"), {}, fill);
}

void TfrmPengumuman::OpenRecord(const RecordKey &key)
{
    openRecord(new TfrmPengumuman1(key, this));
}

void TfrmPengumuman::DeleteRecord(const QString &id)
{
    // The id text from the grid goes through TextToInt before it is bound.
    execOdbc(QStringLiteral("delete from t_pengumumanmhs where f_pengumumanmhs_id = :kode"),
             {{QStringLiteral("kode"), TextToInt(id)}});
}

TfrmPengumuman1::TfrmPengumuman1(const RecordKey &key, QWidget *parent) : TRecordDialog(key, parent)
{
    setObjectName(QStringLiteral("frmPengumuman1"));
    setWindowTitle(QStringLiteral("Input / Edit Pengumuman Mahasiswa"));
    edtTglPublikasi = new TDatePicker(this, QStringLiteral("edtTglPublikasi"));
    edtTglExpired = new TDatePicker(this, QStringLiteral("edtTglExpired"));
    edtIsi = new QLineEdit(this);
    edtIsi->setObjectName(QStringLiteral("edtIsi"));
    // Typing stops at 254 characters; checkColumn further checks the text against f_isi of
    // t_pengumumanmhs.
    edtIsi->setMaxLength(254);
    form()->addRow(QStringLiteral("Tgl Publikasi"), edtTglPublikasi);
    form()->addRow(QStringLiteral("Tgl Expired"), edtTglExpired);
    form()->addRow(QStringLiteral("Isi"), edtIsi);
    resize(520, 160);

    // These defaults serve a new record; loadRecord overwrites them when an existing row is found.
    const QDate today = workstationClock().today();
    edtTglPublikasi->setValue(today);
    edtTglExpired->setValue(today.addDays(7));
    requireFilled(edtIsi, QStringLiteral("Isi Pengumuman Kosong"));
    checkColumn(edtIsi, QStringLiteral("t_pengumumanmhs"), QStringLiteral("f_isi"));
    // The comparison is <=, so equal dates pass; only an expiry before publication is refused,
    // with this message.
    addCheck(
        edtTglExpired, [this] { return edtTglPublikasi->date() <= edtTglExpired->date(); },
        QStringLiteral("Tanggal Expired Harus Lebih Besar"));
}

void TfrmPengumuman1::loadRecord()
{
    const Dataset rs = readOdbcRow(QStringLiteral("select * from t_pengumumanmhs where f_pengumumanmhs_id = :id "),
                                   {{QStringLiteral("id"), TextToInt(recordId())}});
    // If the row has vanished, the defaults stay and nothing is reported.
    if (rs.IsEmpty())
        return;
    edtTglPublikasi->setValue(rs.FieldByName(QStringLiteral("f_tglpublikasi")).asDate());
    edtTglExpired->setValue(rs.FieldByName(QStringLiteral("f_tglexpired")).asDate());
    edtIsi->setText(rs.FieldByName(QStringLiteral("f_isi")).asString());
}

StatementParams TfrmPengumuman1::params() const
{
    // Both dates are bound through sqlDate, and the text is bound untrimmed.
    return {{QStringLiteral("tglpublikasi"), sqlDate(edtTglPublikasi->date())},
            {QStringLiteral("isi"), edtIsi->text()},
            {QStringLiteral("tglexpired"), sqlDate(edtTglExpired->date())}};
}

bool TfrmPengumuman1::insertRecord()
{
    // f_pengumumanmhs_id is not in the column list, so the table supplies the new id.
    execOdbc(QStringLiteral("insert into t_pengumumanmhs (f_tglpublikasi, f_isi, f_tglexpired) values "
                            "(:tglpublikasi, :isi, :tglexpired )"),
             params());
    // The insert reports true whatever execOdbc returned.
    return true;
}

bool TfrmPengumuman1::updateRecord()
{
    StatementParams p = params();
    // The update takes the same three parameters plus the record's id as an integer.
    p.append({QStringLiteral("id"), TextToInt(recordId())});
    return updated(execOdbc(QStringLiteral("update t_pengumumanmhs set f_tglpublikasi = :tglpublikasi, "
                                           "f_isi = :isi, f_tglexpired = :tglexpired  where "
                                           "f_pengumumanmhs_id = :id"),
                            p));
}
