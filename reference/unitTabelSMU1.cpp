#include "reference/unitTabelSMU1.h"

#include "database/datamodule.h"
#include "platform/columncombo.h"
#include "platform/stringgrid.h"
#include "reference/unitTabelSMU.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

QLineEdit *upperEdit(QWidget *parent, const char *name, int maxLength)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(maxLength);
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
        const int at = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(at);
    });
    return e;
}

} // namespace

TfrmTableSMU1::TfrmTableSMU1(TfrmTabelSMU *list) : TRecordDialog(list->Grid, list)
{
    setObjectName(QStringLiteral("frmTableSMU1"));
    setWindowTitle(QStringLiteral("EDIT SMU"));
    btnTutup()->setText(QStringLiteral("&Batal"));
    btnTutup()->setObjectName(QStringLiteral("btnBatal"));
    lblKode = upperEdit(this, "lblKode", 8);
    lblNama = new QLineEdit(this);
    lblNama->setObjectName(QStringLiteral("lblNama"));
    lblNama->setMaxLength(50);
    lblKodeKab = upperEdit(this, "lblKodeKab", 5);
    lblKodeKab->setReadOnly(true);
    form()->addRow(QStringLiteral("KODE SMU"), lblKode);
    form()->addRow(QStringLiteral("NAMA SMU"), lblNama);
    form()->addRow(QStringLiteral("KODE KABUPATEN"), lblKodeKab);
    requireFilled(lblKode, QStringLiteral("Kode SMU Dimasukkan"));
    requireFilled(lblNama, QStringLiteral("Nama SMU harus dimasukkan"));
    if (isNew())
        lblKodeKab->setText(list->cmbKodya->selectedText(0));
    reloadOpener = [list] { list->LoadList(); };
}

void TfrmTableSMU1::loadRecord()
{
    lblKodeKab->setEnabled(false);
    lblKode->setEnabled(false);
    lblNama->clear();
    DM->dtsRs->setCommandText(QStringLiteral("select * from k_smu  where f_kode = :kode"));
    DM->dtsRs->ParamByName(QStringLiteral("kode"), recordId());
    OpenClientData(*DM->Rs);
    if (DM->Rs->Active() && !DM->Rs->Eof()) {
        lblNama->setText(DM->Rs->FieldByName(QStringLiteral("f_nama")).asString());
        lblKode->setText(DM->Rs->FieldByName(QStringLiteral("f_kode")).asString());
        lblKodeKab->setText(DM->Rs->FieldByName(QStringLiteral("f_kodekabupaten")).asString());
    }
    CloseAdoConnection();
}

void TfrmTableSMU1::exec(const QString &sql, bool withRegency)
{
    DM->ExecRs->setSQL(sql);
    DM->ExecRs->ParamByName(QStringLiteral("kode"), lblKode->text());
    DM->ExecRs->ParamByName(QStringLiteral("nama"), lblNama->text());
    if (withRegency)
        DM->ExecRs->ParamByName(QStringLiteral("kodekab"), lblKodeKab->text());
    try {
        DM->ExecRs->ExecSQL();
    } catch (...) {
        CloseAdoConnection();
        throw;
    }
    CloseAdoConnection();
}

bool TfrmTableSMU1::insertRecord()
{
    // Without a regency the school cannot be stored; the dialog stays open.
    if (lblKodeKab->text().isEmpty())
        return false;
    exec(QStringLiteral("insert into  k_smu  (f_kode, f_nama, f_kodekabupaten) values (:kode, :nama, :kodekab)"), true);
    return true;
}

bool TfrmTableSMU1::updateRecord()
{
    if (lblKodeKab->text().isEmpty())
        return false;
    exec(QStringLiteral("update k_smu set f_nama = :nama where f_kode = :kode "), false);
    return true;
}
