#include "reference/unitKalender1.h"

#include "database/datamodule.h"
#include "platform/clock.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "reference/unitKalender.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QDateEdit *datePicker(QWidget *parent, const char *name, const QDate &date)
{
    auto *d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    d->setDate(date);
    return d;
}

} // namespace

TfrmKalender1::TfrmKalender1(TfrmKalenderKegiatan *list) : TRecordDialog(list->Grid, list)
{
    setObjectName(QStringLiteral("frmKalender1"));
    setWindowTitle(QStringLiteral("Kalender Kegiatan VOVU"));
    btnTutup()->setText(QStringLiteral("&Batal"));
    btnTutup()->setObjectName(QStringLiteral("btnBatal"));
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
        const QString t = edtKeterangan->toPlainText();
        if (t.size() > 500)
            edtKeterangan->setPlainText(t.left(500));
    });
    form()->addRow(QStringLiteral("Tanggal Mulai Kegiatan"), edtTglMulai);
    form()->addRow(QStringLiteral("Tanggal Akhir Kegiatan"), edtTglAkhir);
    form()->addRow(QStringLiteral("Nama Kegiatan"), edtNama);
    form()->addRow(QStringLiteral("Lokasi"), edtLokasi);
    form()->addRow(QStringLiteral("Keterangan"), edtKeterangan);
    reloadOpener = [list] { list->LoadList(); };
}

void TfrmKalender1::loadRecord()
{
    DM->ZQueryRs->Close();
    DM->ZQueryRs->setSQL(QStringLiteral("select * from web_calendar where id = :id"));
    DM->ZQueryRs->ParamByName(QStringLiteral("id")).setAsInteger(recordId().toLongLong());
    DM->ZQueryRs->Open();
    if (!DM->ZQueryRs->Eof()) {
        const QDate from = DM->ZQueryRs->FieldByName(QStringLiteral("f_tglmulai")).asDate();
        const QDate to = DM->ZQueryRs->FieldByName(QStringLiteral("f_tglakhir")).asDate();
        if (from.isValid())
            edtTglMulai->setDate(from);
        if (to.isValid())
            edtTglAkhir->setDate(to);
        edtNama->setText(DM->ZQueryRs->FieldByName(QStringLiteral("f_nama")).asString());
        edtLokasi->setText(DM->ZQueryRs->FieldByName(QStringLiteral("f_lokasi")).asString());
        edtKeterangan->setPlainText(DM->ZQueryRs->FieldByName(QStringLiteral("f_keterangan")).asString());
    }
    DM->ZQueryRs->Close();
}

void TfrmKalender1::exec(const QString &sql)
{
    DM->ZQueryRs->Close();
    DM->ZQueryRs->setSQL(sql);
    DM->ZQueryRs->ParamByName(QStringLiteral("tglmulai")).setAsString(edtTglMulai->date().toString(QStringLiteral("dd/MM/yyyy")));
    DM->ZQueryRs->ParamByName(QStringLiteral("tglakhir")).setAsString(edtTglAkhir->date().toString(QStringLiteral("dd/MM/yyyy")));
    DM->ZQueryRs->ParamByName(QStringLiteral("nama")).setAsString(edtNama->text());
    DM->ZQueryRs->ParamByName(QStringLiteral("lokasi")).setAsString(edtLokasi->text());
    DM->ZQueryRs->ParamByName(QStringLiteral("keterangan")).setAsString(edtKeterangan->toPlainText());
    if (!isNew())
        DM->ZQueryRs->ParamByName(QStringLiteral("id")).setAsInteger(recordId().toLongLong());
    DM->ZQueryRs->ExecSQL();
    DM->ZQueryRs->Close();
}

bool TfrmKalender1::insertRecord()
{
    exec(QStringLiteral("INSERT INTO web_calendar(    f_tglmulai, f_tglakhir, f_nama, f_lokasi, f_keterangan)  VALUES "
                        "(to_date(:tglmulai, 'DD/MM/YYYY'), to_date(:tglakhir, 'DD/MM/YYYY'), :nama, :lokasi, :keterangan)"));
    return true;
}

bool TfrmKalender1::updateRecord()
{
    exec(QStringLiteral(" UPDATE web_calendar  SET  f_tglmulai=to_date(:tglmulai, 'DD/MM/YYYY'), "
                        "f_tglakhir=to_date(:tglakhir, 'DD/MM/YYYY'), f_nama=:nama, f_lokasi=:lokasi, "
                        "f_keterangan=:keterangan  WHERE id = :id"));
    return true;
}
