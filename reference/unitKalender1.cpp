/*
 * Edits one web_calendar activity: two date pickers, a name, a location and a note cut to 500
 * characters. The constructor starts the pickers at today and ten days later, and loadRecord
 * replaces them only with valid stored dates. insertRecord and updateRecord both go through exec,
 * which binds the same parameters and adds the id only for an existing record. A save is refused
 * for an empty name or an end date before the start.
 */
#include "reference/unitKalender1.h"

#include "database/statements.h"
#include "database/textroutines.h"
#include "platform/clock.h"
#include "platform/datepicker.h"
#include "platform/widgets.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Builds a TDatePicker with the given object name and date, and returns it through its QDateEdit
// base.
QDateEdit *datePicker(QWidget *parent, const char *name, const QDate &date)
{
    auto *d = new TDatePicker(parent, QString::fromLatin1(name));
    d->setDate(date);
    return d;
}

} // namespace

TfrmKalender1::TfrmKalender1(const RecordKey &key, QWidget *parent) : TRecordDialog(key, parent)
{
    setObjectName(QStringLiteral("frmKalender1"));
    setWindowTitle(QStringLiteral("Kalender Kegiatan VOVU"));
    btnTutup()->setText(QStringLiteral("&Batal"));
    btnTutup()->setObjectName(QStringLiteral("btnBatal"));
    // The defaults come from workstationClock rather than QDate::currentDate; for example, a today
    // of 10 March starts the end picker at 20 March.
    const QDate today = workstationClock().today();
    edtTglMulai = datePicker(this, "edtTglMulai", today);
    edtTglAkhir = datePicker(this, "edtTglAkhir", today.addDays(10));
    edtNama = makeEdit(this, "edtNama", 100);
    edtLokasi = new QLineEdit(this);
    edtLokasi->setObjectName(QStringLiteral("edtLokasi"));
    edtLokasi->setMaxLength(100);
    edtKeterangan = new QPlainTextEdit(this);
    edtKeterangan->setObjectName(QStringLiteral("edtKeterangan"));
    // A memo has no length limit of its own; the column holds 500 characters.
    connect(edtKeterangan, &QPlainTextEdit::textChanged, this, [this] {
        // Cuts the text back to its first 500 characters, so a paste of 520 keeps the first 500.
        // setPlainText raises textChanged again, and that second call finds 500 and changes
        // nothing.
        const QString t = edtKeterangan->toPlainText();
        if (t.size() > 500)
            edtKeterangan->setPlainText(t.left(500));
    });
    form()->addRow(QStringLiteral("Tanggal Mulai Kegiatan"), edtTglMulai);
    form()->addRow(QStringLiteral("Tanggal Akhir Kegiatan"), edtTglAkhir);
    form()->addRow(QStringLiteral("Nama Kegiatan"), edtNama);
    form()->addRow(QStringLiteral("Lokasi"), edtLokasi);
    form()->addRow(QStringLiteral("Keterangan"), edtKeterangan);
    // The web front end lists the activities by name and period: one without a name or
    // ending before it starts would show there as it was typed.
    requireFilled(edtNama, QStringLiteral("NAMA KEGIATAN HARUS DIISI"));
    // Whole dates are compared, so an activity may start and end on the same day; the check is
    // attached to the end picker.
    addCheck(edtTglAkhir, [this] { return edtTglAkhir->date() >= edtTglMulai->date(); },
             QStringLiteral("TANGGAL AKHIR KEGIATAN TIDAK BOLEH SEBELUM TANGGAL MULAI KEGIATAN"));
    checkColumn(edtNama, QStringLiteral("web_calendar"), QStringLiteral("f_nama"));
    checkColumn(edtLokasi, QStringLiteral("web_calendar"), QStringLiteral("f_lokasi"));
    checkColumn(edtKeterangan, QStringLiteral("web_calendar"), QStringLiteral("f_keterangan"));
}

void TfrmKalender1::loadRecord()
{
    const Dataset row = readNativeRow(QStringLiteral("select * from web_calendar where id = :id"),
                                      {{QStringLiteral("id"), TextToInt(recordId())}});
    // No row found leaves the default dates and empty texts.
    if (row.IsEmpty())
        return;
    const QDate from = row.FieldByName(QStringLiteral("f_tglmulai")).asDate();
    const QDate to = row.FieldByName(QStringLiteral("f_tglakhir")).asDate();
    // An invalid stored date keeps the constructor's default of today or today plus ten days.
    if (from.isValid())
        edtTglMulai->setDate(from);
    if (to.isValid())
        edtTglAkhir->setDate(to);
    showFields(row, {{edtNama, "f_nama"}, {edtLokasi, "f_lokasi"}});
    edtKeterangan->setPlainText(row.FieldByName(QStringLiteral("f_keterangan")).asString());
}

int TfrmKalender1::exec(const QString &sql)
{
    StatementParams p = {{QStringLiteral("tglmulai"), sqlDate(edtTglMulai->date())},
                         {QStringLiteral("tglakhir"), sqlDate(edtTglAkhir->date())},
                         {QStringLiteral("nama"), edtNama->text()},
                         {QStringLiteral("lokasi"), edtLokasi->text()},
                         {QStringLiteral("keterangan"), edtKeterangan->toPlainText()}};
    // Only an existing record gets :id, since the insert has none; the update relies on it in its
    // WHERE.
    if (!isNew())
        p.append({QStringLiteral("id"), TextToInt(recordId())});
    // Returns execNative's result, which updateRecord hands to updated and insertRecord ignores.
    return execNative(sql, p);
}

bool TfrmKalender1::insertRecord()
{
    exec(QStringLiteral("INSERT INTO web_calendar(    f_tglmulai, f_tglakhir, f_nama, f_lokasi, f_keterangan)  VALUES "
                        "(:tglmulai, :tglakhir, :nama, :lokasi, :keterangan)"));
    return true;
}

bool TfrmKalender1::updateRecord()
{
    return updated(exec(QStringLiteral(" UPDATE web_calendar  SET  f_tglmulai=:tglmulai, f_tglakhir=:tglakhir, "
                                       "f_nama=:nama, f_lokasi=:lokasi, f_keterangan=:keterangan  WHERE id = :id")));
}
