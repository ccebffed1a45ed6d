/*
 * Builds the pieces the acceptance and result windows share, and the SQL they run. Each builder
 * creates a TColumnComboBox or count box, fills it and adds it under a caption to a TSelectionBar
 * or group box. The programme selector also refills whenever the bar's study-group combo emits
 * chosen. acceptedListSql joins the three choice expressions, the caller's conditions and a sort
 * order into one statement whose result names are the ones acceptedListFill maps to grid columns.
 * Counts and capacities are one nativeValue call each, and openApplicantInfoOfRow builds its
 * request from a grid row.
 */
#include "admission/selection/acceptance.h"

#include "admission/registration/applicantinfo.h"
#include "admission/selection/selectionbar.h"
#include "platform/columncombo.h"
#include "platform/stringgrid.h"
#include "selectors/unitLibrary.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QVBoxLayout>

TColumnComboBox *addProgrammeSelector(TSelectionBar *bar)
{
    auto *cmb = new TColumnComboBox(bar, QStringLiteral("cmbProgdi"));
    bar->addLabelled(QStringLiteral("PROGRAM STUDI"), cmb);
    // The list is filled once here for the current group, because the connection below only reacts
    // to later choices.
    fillProgrammeSelector(cmb, bar->kelompok());
    // Passing cmb as the context object ends the connection when the combo is destroyed.
    QObject::connect(bar->cmbKelompokStudi, &TColumnComboBox::chosen, cmb,
                     [bar, cmb] { fillProgrammeSelector(cmb, bar->kelompok()); });
    return cmb;
}

void fillProgrammeSelector(TColumnComboBox *cmb, const QString &kelompok)
{
    // The four selected columns become the combo's columns 0–3: id, programme code, name,
    // admission code. showCapacities reads column 1 and programmeParams reads column 3.
    FillColumnCombo4(cmb,
                     QStringLiteral("select f_progdipmb_id, f_kodeprogdi, f_namaprogdi , f_kodepmb from t_progdipmb "
                                    "where f_kelompokstudi= :kelompok order by f_kodepmb"),
                     {{QStringLiteral("kelompok"), kelompok}});
    // A group with no programmes leaves the combo empty with no entry chosen.
    if (cmb->ItemCount() > 0)
        cmb->setItemIndex(0);
}

TColumnComboBox *addClassCombo(TSelectionBar *bar, bool nonRegular)
{
    auto *cmb = new TColumnComboBox(bar, QStringLiteral("cmbKelas"));
    cmb->addColumn(30, Qt::AlignCenter);
    cmb->addColumn(120, Qt::AlignLeft);
    cmb->addRow({QStringLiteral("A"), QStringLiteral("KELAS PAGI")});
    cmb->addRow({QStringLiteral("B"), QStringLiteral("KELAS SORE")});
    cmb->addRow({QStringLiteral("C"), QStringLiteral("CADANGAN")});
    // D and E are appended after A–C, so A–C keep positions 0–2 in both forms.
    if (nonRegular) {
        cmb->addRow({QStringLiteral("D"), QStringLiteral("Non Reguler")});
        cmb->addRow({QStringLiteral("E"), QStringLiteral("Cadangan NR")});
    }
    cmb->setItemIndex(0);
    bar->addLabelled(QStringLiteral("PROGRAM"), cmb);
    return cmb;
}

namespace {
// The CASE tests the first choice, then the second, then the third, and the first match wins. If
// :pilihan matches only f_pilihan_dua, the second expression is used. If it matches no choice, the
// result is NULL.
QString byChoice(const char *first, const char *second, const char *third)
{
    return QStringLiteral("case when f_pilihan_satu = :pilihan then %1 when f_pilihan_dua = :pilihan then %2 "
                          "when f_pilihan_tiga = :pilihan then %3 end")
        .arg(QLatin1String(first), QLatin1String(second), QLatin1String(third));
}
} // namespace

QString choiceRankSql()
{
    return byChoice("f_rangking_satu", "f_rangking_dua", "f_rangking_tiga");
}

QString choiceScoreSql()
{
    return byChoice("f_totalnilai_1", "f_totalnilai_2", "f_totalnilai_3");
}

QString choiceNumberSql()
{
    // The quoted literals make the choice number come back as text '1', '2' or '3'.
    return byChoice("'1'", "'2'", "'3'");
}

QString acceptedListSql(const QString &conditions, const TColumnComboBox *cmbSort)
{
    // Column 0 of the sort combo holds its caption. Any caption other than NAMA or RANGKING,
    // including NO UJIAN, sorts by test number.
    const QString sort = cmbSort->selectedText(0);
    const QString order = sort == QLatin1String("NAMA")       ? QStringLiteral("f_nama")
                        : sort == QLatin1String("RANGKING") ? QStringLiteral("rangking asc, f_camaru_id")
                                                             : QStringLiteral("f_noujian asc");
    // conditions is pasted in as raw SQL, so it must be a complete boolean expression. :angkatan,
    // :kelompok, :pilihan and :kelas are left for the caller to bind.
    return QStringLiteral("select fn_namaprogdi_camaru(f_camaru_id), f_camaru_id, f_nama, f_noujian , f_nomorkwitansi, "
                          "fn_progditerima(f_camaru_id),f_progditerima,age(f_tgllahir)::text as f_tgllahir, %1 as rangking, "
                          "%2 as f_totalnilaiujian, %3 as pilihan, fn_statusambilduabidangstudicamaru(f_camaru_id) as status, "
                          "fn_prioritas_text(f_prioritas), to_char(f_tgllahir, 'DD/MM/YYYY') as lahir , f_kodesmu "
                          "from t_camaru where f_angkatan = :angkatan and f_kelompokstudi = :kelompok "
                          "and f_progditerima = :pilihan and f_kelas = :kelas and %4 order by %5")
        .arg(choiceRankSql(), choiceScoreSql(), choiceNumberSql(), conditions, order);
}

GridFill acceptedListFill(int rankCol)
{
    GridFill fill;
    fill.idField = QStringLiteral("f_camaru_id");
    // Each name is an alias or function name from acceptedListSql's select list. Only the rank's
    // grid column comes from the caller; the others are fixed at 2–10 and 12–14.
    fill.fields = {{QStringLiteral("f_noujian"), 2},          {QStringLiteral("f_nama"), 3},
                   {QStringLiteral("f_nomorkwitansi"), 4},    {QStringLiteral("f_totalnilaiujian"), 5},
                   {QStringLiteral("status"), 6},             {QStringLiteral("fn_prioritas_text"), 7},
                   {QStringLiteral("fn_progditerima"), 8},    {QStringLiteral("pilihan"), 9},
                   {QStringLiteral("f_progditerima"), 10},    {QStringLiteral("rangking"), rankCol},
                   {QStringLiteral("lahir"), 12},             {QStringLiteral("f_kodesmu"), 13},
                   {QStringLiteral("fn_namaprogdi_camaru"), 14}};
    fill.margin = 10;
    return fill;
}

QString acceptanceSnapshot()
{
    return QStringLiteral("rangkingcamaruprogdi.cds");
}

QString acceptedCount(const QString &angkatan, const QString &kelompok, const QString &kodepmb, const QString &kelas)
{
    // The function's value comes back as text, ready for a read-only box.
    return nativeValue(QStringLiteral("select fn_totalditerimaprogdicamaru(:angkatan, :kelompok, :kodepmb, :kelas)"),
                       {{QStringLiteral("angkatan"), angkatan},
                        {QStringLiteral("kelompok"), kelompok},
                        {QStringLiteral("kodepmb"), kodepmb},
                        {QStringLiteral("kelas"), kelas}});
}

QString capacityText(const QString &kodeprogdi, const QString &angkatan, int jenis)
{
    return nativeValue(QStringLiteral("select fn_jumlahkapasitascamaru(:kodeprogdi, :angkatan, :jenis)"),
                       {{QStringLiteral("kodeprogdi"), kodeprogdi},
                        {QStringLiteral("angkatan"), angkatan},
                        {QStringLiteral("jenis"), jenis}});
}

TColumnComboBox *addSortCombo(TSelectionBar *bar)
{
    auto *cmb = new TColumnComboBox(bar, QStringLiteral("cmbSort"));
    cmb->addColumn(120, Qt::AlignLeft);
    for (const char *s : {"NO UJIAN", "NAMA", "RANGKING"})
        cmb->addRow({QString::fromLatin1(s)});
    cmb->setItemIndex(0);
    bar->addLabelled(QStringLiteral("SORTING"), cmb);
    return cmb;
}

QGroupBox *addCapacityBoxes(QWidget *owner, QLineEdit *&pagi, QLineEdit *&sore, QLineEdit *&cadangan)
{
    auto *daya = new QGroupBox(QStringLiteral("DAYA TAMPUNG"), owner);
    daya->setLayout(new QHBoxLayout);
    pagi = addCountBox(owner, daya, "txtKapasitasPagi", QStringLiteral("PAGI"));
    sore = addCountBox(owner, daya, "txtKapasitasSore", QStringLiteral("SORE"));
    cadangan = addCountBox(owner, daya, "txtKapasitasCadangan", QStringLiteral("CADANGAN"));
    return daya;
}

void showCapacities(const TColumnComboBox *cmbProgdi, const TSelectionBar *bar, QLineEdit *pagi, QLineEdit *sore,
                    QLineEdit *cadangan)
{
    // Column 1 is the programme code, not the admission code. Each of the three kinds, 1 morning,
    // 2 evening and 3 reserve, costs its own query.
    const QString kode = cmbProgdi->selectedText(1);
    pagi->setText(capacityText(kode, bar->angkatan(), 1));
    sore->setText(capacityText(kode, bar->angkatan(), 2));
    cadangan->setText(capacityText(kode, bar->angkatan(), 3));
}

QLineEdit *addCountBox(QWidget *owner, QWidget *box, const char *name, const QString &caption)
{
    auto *edit = new QLineEdit(owner);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight);
    edit->setMaximumWidth(70);
    auto *column = new QVBoxLayout;
    column->addWidget(new QLabel(caption, box));
    column->addWidget(edit);
    // The cast relies on box already having a QHBoxLayout, which addCapacityBoxes sets before its
    // first call here.
    static_cast<QHBoxLayout *>(box->layout())->addLayout(column);
    return edit;
}

void openApplicantInfoOfRow(QWidget *opener, const TStringGrid *grid, int row, const TSelectionBar *bar,
                            int callerCode, const InfoColumns &columns)
{
    // Row 0 is the header. A blank id cell marks an unused row, so nothing opens.
    if (row < 1 || grid->Cells(1, row).trimmed().isEmpty())
        return;
    ApplicantInfoRequest request;
    request.camaruId = grid->Cells(1, row).toInt();
    request.kelompok = bar->kelompok();
    request.angkatan = bar->angkatan();
    request.callerCode = callerCode;
    // With a non-negative column the value is read from the grid. With -1 only that field is read
    // from t_camaru by id. For example, lahir = 12 reads grid column 12, while -1 queries
    // to_char(f_tgllahir, 'DD/MM/YYYY').
    const auto cell = [&](int col, const char *field) {
        if (col >= 0)
            return grid->Cells(col, row);
        return nativeValue(QStringLiteral("select %1 from t_camaru where f_camaru_id = :id").arg(QLatin1String(field)),
                           {{QStringLiteral("id"), request.camaruId}});
    };
    request.lahir = cell(columns.lahir, "to_char(f_tgllahir, 'DD/MM/YYYY')");
    request.kodesmu = cell(columns.kodesmu, "f_kodesmu");
    request.nilaisttb = cell(columns.nilaisttb, "f_nilaisttb");
    OpenApplicantInformation(opener, request);
}

StatementParams programmeParams(const TSelectionBar *bar, const TColumnComboBox *cmbProgdi)
{
    // The bar's own parameters are kept, and :pilihan is added as the admission code from column
    // 3.
    StatementParams p = bar->params();
    p.append({QStringLiteral("pilihan"), cmbProgdi->selectedText(3)});
    return p;
}

void browseWith(QPushButton *button, const std::function<void()> &load)
{
    button->setEnabled(false);
    // The destructor runs when browseWith returns or when load throws, so the button is enabled
    // again either way.
    struct Enable {
        QPushButton *b;
        ~Enable() { b->setEnabled(true); }
    } enable{button};
    load();
}
