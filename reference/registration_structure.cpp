#include "reference/registration_structure.h"

#include "database/datamodule.h"
#include "database/dialogs.h"
#include "database/errors.h"
#include "platform/mdi.h"
#include "platform/recorddialog.h"
#include "platform/stringgrid.h"
#include "reference/lookupwriteback.h"
#include "reference/registration.h"
#include "reference/unitBadanHukum.h"
#include "reference/unitFakultas.h"
#include "reference/unitGelarLulusan.h"
#include "reference/unitJurusan.h"
#include "reference/unitKurikulum.h"
#include "reference/unitProgdi.h"
#include "reference/unitTabelKopertis.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

template <class T>
void reg(const char *name)
{
    registerWindow(QString::fromLatin1(name), [](QWidget *parent) -> QWidget * { return new T(parent); });
}

} // namespace

void registerStructureWindows()
{
    reg<TfrmTabelKopertis>("TfrmTabelKopertis");
    reg<TfrmFakultas>("TfrmFakultas");
    reg<TfrmJurusan>("TfrmJurusan");
    reg<TfrmProgdi>("TfrmProgdi");
    reg<TfrmKurikulum>("TfrmKurikulum");
    reg<TfrmGelarLulusan>("TfrmGelarLulusan");
    reg<TfrmBadanHukum>("TfrmBadanHukum");
}

namespace structure {

void execOdbc(const QString &sql, const Params &params)
{
    DM->ExecRs->setSQL(sql);
    for (const auto &[name, value] : params)
        DM->ExecRs->ParamByName(name, value);
    try {
        DM->ExecRs->ExecSQL();
    } catch (...) {
        CloseAdoConnection();
        throw;
    }
    CloseAdoConnection();
}

bool readOdbcRow(const QString &sql, const Params &params)
{
    DM->dtsRs->setCommandText(sql);
    for (const auto &[name, value] : params)
        DM->dtsRs->ParamByName(name, value);
    OpenClientData(*DM->Rs);
    CloseAdoConnection();
    if (!DM->Rs->Active() || DM->Rs->IsEmpty())
        return false;
    DM->Rs->First();
    return true;
}

bool fillOdbc(TStringGrid *grid, const QStringList &headers, const QString &sql, const Params &params,
              const GridFill &fill)
{
    grid->ResetGrid(headers);
    DM->dtsRs->setCommandText(sql);
    for (const auto &[name, value] : params)
        DM->dtsRs->ParamByName(name, value);
    OpenClientData(*DM->Rs);
    const bool ok = DM->Rs->Active();
    if (ok)
        grid->Fill(headers, *DM->Rs, fill);
    CloseAdoConnection();
    return ok;
}

QString nativeValue(const QString &sql, const Params &params)
{
    TZQuery *q = DM->ZQueryRe;
    q->Close();
    q->setSQL(sql);
    for (const auto &[name, value] : params)
        q->ParamByName(name).setValue(value);
    QString result;
    try {
        q->Open();
        if (!q->Eof() && q->rows().fieldCount() > 0)
            result = q->Fields(0).asString();
    } catch (...) {
        q->Close();
        throw;
    }
    q->Close();
    return result;
}

int execNative(const QString &sql, const Params &params)
{
    TZQuery *q = DM->ZQueryRs;
    q->Close();
    q->setSQL(sql);
    for (const auto &[name, value] : params)
        q->ParamByName(name).setValue(value);
    q->ExecSQL();
    const int affected = q->RowsAffected();
    q->Close();
    return affected;
}

QString staffName(const QString &staffId)
{
    return nativeValue(QStringLiteral("select fn_namapegawai(cint(:id))"), {{QStringLiteral("id"), staffId}});
}

void guarded(const std::function<void()> &fn)
{
    try {
        fn();
    } catch (const TarveloError &e) {
        dialogs().errorBox(e.message());
    }
}

void makeUpperCase(QLineEdit *edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &text) {
        const QString upper = text.toUpper();
        if (upper == text)
            return;
        const int pos = edit->cursorPosition();
        edit->setText(upper);
        edit->setCursorPosition(pos);
    });
}

QLineEdit *addEdit(QFormLayout *form, QWidget *owner, const char *name, const QString &label, int maxLength,
                   bool upperCase)
{
    auto *edit = new QLineEdit(owner);
    edit->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    if (upperCase)
        makeUpperCase(edit);
    form->addRow(label, edit);
    return edit;
}

QLineEdit *addStaffField(QFormLayout *form, QWidget *owner, const char *name, const char *button,
                         const QString &label, quint8 callerCode, QToolButton **btn)
{
    auto *edit = new QLineEdit(owner);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    auto *b = new QToolButton(owner);
    b->setObjectName(QString::fromLatin1(button));
    b->setText(QStringLiteral(".."));
    QObject::connect(b, &QToolButton::clicked, owner,
                     [callerCode] { OpenLookupDialog(LookupDialog::Pegawai, callerCode); });
    auto *row = new QHBoxLayout;
    row->addWidget(edit, 1);
    row->addWidget(b);
    form->addRow(label, row);
    *btn = b;
    return edit;
}

DiktiField addDiktiField(QFormLayout *form, QWidget *owner, quint8 callerCode)
{
    DiktiField f;
    f.edtKodeDikti = new QLineEdit(owner);
    f.edtKodeDikti->setObjectName(QStringLiteral("edtKodeDikti"));
    f.SpeedButton1 = new QToolButton(owner);
    f.SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    f.SpeedButton1->setText(QStringLiteral(".."));
    f.txtKodeDikti = new QLabel(owner);
    f.txtKodeDikti->setObjectName(QStringLiteral("txtKodeDikti"));
    auto *row = new QHBoxLayout;
    row->addWidget(f.edtKodeDikti);
    row->addWidget(f.SpeedButton1);
    row->addWidget(f.txtKodeDikti, 1);
    form->addRow(QStringLiteral("Kode Dikti"), row);
    QObject::connect(f.SpeedButton1, &QToolButton::clicked, owner,
                     [callerCode] { OpenLookupDialog(LookupDialog::ProgdiDikti, callerCode); });
    QLabel *name = f.txtKodeDikti;
    QObject::connect(f.edtKodeDikti, &QLineEdit::textChanged, name, [name](const QString &code) {
        guarded([&] {
            name->setText(nativeValue(QStringLiteral("select fn_progdidikti(:kode)"), {{QStringLiteral("kode"), code}}));
        });
    });
    return f;
}

ListFrame addListFrame(QWidget *window, QVBoxLayout *layout, const QString &heading, const QString &hint)
{
    ListFrame f;
    f.heading = new QLabel(heading, window);
    f.heading->setObjectName(QStringLiteral("lblKeterangan"));
    QFont bold = f.heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    f.heading->setFont(bold);
    layout->addWidget(f.heading);

    f.Grid = new TStringGrid(window);
    layout->addWidget(f.Grid, 1);

    auto *bottom = new QHBoxLayout;
    if (!hint.isEmpty()) {
        f.hint = new QLabel(hint, window);
        f.hint->setObjectName(QStringLiteral("lblHint"));
        bottom->addWidget(f.hint);
    }
    bottom->addStretch();
    f.btnTambah = makeButton(window, "btnTambah", QStringLiteral("&Tambah"));
    f.btnTutup = makeButton(window, "btnTutup", QStringLiteral("&Tutup"));
    bottom->addWidget(f.btnTambah);
    bottom->addWidget(f.btnTutup);
    layout->addLayout(bottom);
    QObject::connect(f.btnTutup, &QPushButton::clicked, window, &QWidget::close);
    return f;
}

int runRecordDialog(TRecordDialog *dialog, std::function<void()> reload)
{
    dialog->reloadOpener = std::move(reload);
    try {
        dialog->ensureLoaded();
    } catch (const TarveloError &e) {
        delete dialog;
        dialogs().errorBox(e.message());
        return 0;
    }
    centreOnScreen(dialog);
    return showModalAndFree(dialog);
}

} // namespace structure
