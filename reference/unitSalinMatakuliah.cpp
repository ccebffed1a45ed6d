#include "reference/unitSalinMatakuliah.h"

#include "database/datamodule.h"
#include "database/errors.h"
#include "selectors/unitLibrary.h"
#include "database/messages.h"
#include "database/transaction.h"
#include "platform/columncombo.h"
#include "platform/stringgrid.h"
#include "reference/unitMatakuliah.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

const QStringList &salinMatakuliahHeaders()
{
    static const QStringList h = {QStringLiteral("NO"), QStringLiteral("ID"), QStringLiteral("KODEMK"),
                                  QStringLiteral("MATAKULIAH ")};
    return h;
}

TStringGrid *courseGrid(QWidget *parent, const char *name)
{
    auto *g = new TStringGrid(parent, QString::fromLatin1(name));
    g->setRenumberOnSort(false);
    g->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    g->ResetGrid(salinMatakuliahHeaders());
    return g;
}

} // namespace

TfrmSalinMatakuliah::TfrmSalinMatakuliah(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSalinMatakuliah"));
    setWindowTitle(QStringLiteral("SALIN MATAKULIAH"));
    auto *layout = new QGridLayout(this);
    cmbJurusan = new TColumnComboBox(this, QStringLiteral("cmbJurusan"));
    cmbProgdi = new TColumnComboBox(this, QStringLiteral("cmbProgdi"));
    cmbKurikulum = new QComboBox(this);
    cmbKurikulum->setObjectName(QStringLiteral("cmbKurikulum"));
    cmbJurusan1 = new TColumnComboBox(this, QStringLiteral("cmbJurusan1"));
    cmbProgdi1 = new TColumnComboBox(this, QStringLiteral("cmbProgdi1"));
    Button1 = new QPushButton(QStringLiteral("&SALIN >>"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Grid1 = courseGrid(this, "Grid1");
    Grid2 = courseGrid(this, "Grid2");

    auto *left = new QGridLayout;
    left->addWidget(new QLabel(QStringLiteral("JUR"), this), 0, 0);
    left->addWidget(cmbJurusan, 0, 1);
    left->addWidget(new QLabel(QStringLiteral("PROG"), this), 1, 0);
    left->addWidget(cmbProgdi, 1, 1);
    left->addWidget(new QLabel(QStringLiteral("KUR"), this), 2, 0);
    left->addWidget(cmbKurikulum, 2, 1);
    auto *right = new QGridLayout;
    right->addWidget(new QLabel(QStringLiteral("JUR"), this), 0, 0);
    right->addWidget(cmbJurusan1, 0, 1);
    right->addWidget(new QLabel(QStringLiteral("PROG"), this), 1, 0);
    right->addWidget(cmbProgdi1, 1, 1);
    layout->addLayout(left, 0, 0);
    layout->addLayout(right, 0, 2);
    layout->addWidget(Grid1, 1, 0);
    layout->addWidget(Button1, 1, 1, Qt::AlignCenter);
    layout->addWidget(Grid2, 1, 2);

    FillComboFromSQL(cmbKurikulum, QStringLiteral("select distinct f_kurikulum from t_matakuliah order by f_kurikulum"));
    FillJurusanCombo(cmbJurusan);
    FillJurusanCombo(cmbJurusan1);
    FillProgdiOfJurusan(cmbProgdi, cmbJurusan->selectedText(0));
    FillProgdiOfJurusan(cmbProgdi1, cmbJurusan1->selectedText(0));
    LoadSource();
    LoadTarget();

    connect(cmbJurusan, &TColumnComboBox::chosen, this, [this] {
        FillProgdiOfJurusan(cmbProgdi, cmbJurusan->selectedText(0));
        LoadSource();
    });
    connect(cmbProgdi, &TColumnComboBox::chosen, this, [this] { LoadSource(); });
    connect(cmbKurikulum, &QComboBox::activated, this, [this] { LoadSource(); });
    connect(cmbJurusan1, &TColumnComboBox::chosen, this, [this] {
        FillProgdiOfJurusan(cmbProgdi1, cmbJurusan1->selectedText(0));
        LoadTarget();
    });
    connect(cmbProgdi1, &TColumnComboBox::chosen, this, [this] { LoadTarget(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Copy(); });
}

void TfrmSalinMatakuliah::load(TStringGrid *grid, const QString &jurusanId, const QString &progdiId)
{
    grid->ResetGrid(salinMatakuliahHeaders());
    DM->dtsRs->setCommandText(QStringLiteral(
        "select f_matakuliah_id        ,f_kodemk          ,f_namamk  FROM t_matakuliah where (f_jurusan_id,f_progdi_id,"
        "  f_kurikulum) = (:jurusan_id,:progdi_id, :kurikulum) order by f_semester, f_kodemk"));
    DM->dtsRs->ParamByName(QStringLiteral("jurusan_id"), jurusanId.toInt());
    DM->dtsRs->ParamByName(QStringLiteral("progdi_id"), progdiId.toInt());
    DM->dtsRs->ParamByName(QStringLiteral("kurikulum"), cmbKurikulum->currentText());
    OpenClientData(*DM->Rs);
    if (DM->Rs->Active()) {
        GridFill fill;
        fill.idField = QStringLiteral("f_matakuliah_id");
        fill.fields = {{QStringLiteral("f_kodemk"), 2}, {QStringLiteral("f_namamk"), 3}};
        fill.margin = 10;
        grid->Fill(salinMatakuliahHeaders(), *DM->Rs, fill);
    }
    CloseAdoConnection();
}

void TfrmSalinMatakuliah::LoadSource() { load(Grid1, cmbJurusan->selectedText(0), cmbProgdi->selectedText(0)); }

void TfrmSalinMatakuliah::LoadTarget() { load(Grid2, cmbJurusan1->selectedText(0), cmbProgdi1->selectedText(0)); }

// Mended: a programme is never copied onto itself, the copy is one transaction (a
// database error leaves the target as it was), and the closing message says what was
// copied and which courses the database refused.
void TfrmSalinMatakuliah::Copy()
{
    const QString target = cmbProgdi1->selectedText(0);
    if (target.isEmpty()) {
        ShowMsg(QStringLiteral("Program Studi Tujuan Belum Dipilih"), 0);
        return;
    }
    if (target == cmbProgdi->selectedText(0)) {
        ShowMsg(QStringLiteral("Program Studi Asal Dan Tujuan Sama, Matakuliah Tidak Disalin"), 0);
        return;
    }
    if (Grid1->IsEmptyList()) {
        ShowMsg(QStringLiteral("Tidak Ada Matakuliah Yang Disalin"), 0);
        return;
    }
    CloseAdoConnection();
    int copied = 0;
    QStringList refused;
    QString failedAt;
    setEnabled(false);
    try {
        NativeTransaction tx;
        for (int row = 1; row < Grid1->RowCount(); ++row) {
            if (Grid1->Cells(1, row).isEmpty())
                continue;
            failedAt = Grid1->Cells(2, row);
            DM->ZQueryRe->Close();
            DM->ZQueryRe->setSQL(QStringLiteral("select fn_copymatakuliah(:matakuliah_id, :progdi_id)"));
            DM->ZQueryRe->ParamByName(QStringLiteral("matakuliah_id")).setAsInteger(Grid1->Cells(1, row).toLongLong());
            DM->ZQueryRe->ParamByName(QStringLiteral("progdi_id")).setAsInteger(target.toLongLong());
            DM->ZQueryRe->Open();
            const QString answer = DM->ZQueryRe->Eof() ? QString() : DM->ZQueryRe->Fields(0).asString();
            DM->ZQueryRe->Close();
            if (answer.trimmed().isEmpty())
                ++copied;
            else
                refused << Grid1->Cells(2, row) + QStringLiteral(" : ") + answer;
        }
        tx.commit();
    } catch (const TarveloError &e) {
        setEnabled(true);
        LoadTarget();
        ShowMsg(QStringLiteral("Copy Matakuliah Gagal Pada ") + failedAt + QStringLiteral(" : ") + e.message() +
                    QStringLiteral("\r\nTidak Ada Matakuliah Yang Disalin"),
                0);
        return;
    }
    setEnabled(true);
    LoadTarget();
    const QString done = QStringLiteral("Copy Matakuliah Selesai : %1 Matakuliah Disalin").arg(copied);
    if (refused.isEmpty())
        ShowMsg(done, 1);
    else
        ShowMsg(done + QStringLiteral(", %1 Tidak Disalin :\r\n").arg(refused.size()) + refused.join(QStringLiteral("\r\n")), 0);
}
