/*
 * Shows a read-only summary of one registration: three programme choices with ranks, receipt
 * number, priority and accepted programme. For an applicant registered in both study groups, it
 * also shows the other registration. The constructor lays out two panels built the same way,
 * REKAYASA and TATA NIAGA, each under its own name row, and then loads the data. Loading fills the
 * panel of the requested study group from the registration's id. A status computed by the database
 * then either hides the other panel or fills it from a second registration matched on birth date,
 * school and school score.
 */
#include "admission/registration/unitInformasiCamaru.h"

#include "database/statements.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The columns both statements read of a registration.
const QString &informationColumns()
{
    // fn_prioritas_text and fn_progditerima get no alias, so fillGroup reads them under the
    // function names. The three choices are aliased satu, dua and tiga, and status is what
    // LoadApplicantInformation compares with TN, TK and TN/TK.
    static const QString columns = QStringLiteral(
        " f_nama, fn_prioritas_text(f_prioritas),  f_nomorkwitansi,f_totalnilaiujian, fn_progditerima(f_camaru_id), "
        "fn_statusambilduabidangstudicamaru(f_camaru_id) as status,  "
        "fn_namaprogdi_kodeprogdipmb(fn_kodeprogdi_kodepmb(f_pilihan_satu, f_kelompokstudi )) as satu, "
        "f_rangking_satu, fn_namaprogdi_kodeprogdipmb(fn_kodeprogdi_kodepmb(f_pilihan_dua, f_kelompokstudi )) as dua  "
        ", f_rangking_dua, fn_namaprogdi_kodeprogdipmb(fn_kodeprogdi_kodepmb(f_pilihan_tiga, f_kelompokstudi )) as "
        "tiga, f_rangking_tiga ");
    return columns;
}

// Every display field is a read-only line edit with an object name, so none of the dialog's values
// can be edited.
QLineEdit *infoField(QWidget *parent, const QString &name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    return e;
}

// Lays out a panel: three rows of choice and rank, then receipt, priority and accepted programme,
// the last spanning the three columns beside its label. The choice and rank field names are built
// from stem, so stem "Rekayasa" gives txtRekayasaPilihan_1 to _3 and txtRekayasaRangking_1 to _3.
// The other three names are passed in whole.
TfrmInformasiCamaru::GroupFields makeGroup(QWidget *parent, const char *panel, const QString &title,
                                            const QString &stem, const QString &kwitansi, const QString &prioritas,
                                            const QString &diterima, const QString &diterimaLabel)
{
    TfrmInformasiCamaru::GroupFields g;
    g.panel = new QGroupBox(title, parent);
    g.panel->setObjectName(QString::fromLatin1(panel));
    auto *grid = new QGridLayout(g.panel);
    // k runs 0 to 2 for the grid rows, while names and labels use k + 1.
    for (int k = 0; k < 3; ++k) {
        g.pilihan[k] = infoField(g.panel, QStringLiteral("txt%1Pilihan_%2").arg(stem).arg(k + 1));
        g.rangking[k] = infoField(g.panel, QStringLiteral("txt%1Rangking_%2").arg(stem).arg(k + 1));
        grid->addWidget(new QLabel(QStringLiteral("PILIHAN %1").arg(k + 1), g.panel), k, 0);
        grid->addWidget(g.pilihan[k], k, 1);
        grid->addWidget(new QLabel(QStringLiteral("RANGKING"), g.panel), k, 2);
        grid->addWidget(g.rangking[k], k, 3);
    }
    g.kwitansi = infoField(g.panel, kwitansi);
    g.prioritas = infoField(g.panel, prioritas);
    g.diterima = infoField(g.panel, diterima);
    grid->addWidget(new QLabel(QStringLiteral("NO KWITANSI"), g.panel), 3, 0);
    grid->addWidget(g.kwitansi, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("PRIORITAS"), g.panel), 4, 0);
    grid->addWidget(g.prioritas, 4, 1);
    grid->addWidget(new QLabel(diterimaLabel, g.panel), 5, 0);
    grid->addWidget(g.diterima, 5, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    return g;
}

// Both statements return the informationColumns names, so either registration can fill either
// panel.
void fillGroup(const TfrmInformasiCamaru::GroupFields &g, const Dataset &row)
{
    auto col = [&row](const char *name) { return row.FieldByName(QString::fromLatin1(name)).asString(); };
    // The choice names are the aliases and the ranks are the table columns, pairing satu with
    // f_rangking_satu and so on.
    const char *choices[] = {"satu", "dua", "tiga"};
    const char *ranks[] = {"f_rangking_satu", "f_rangking_dua", "f_rangking_tiga"};
    for (int k = 0; k < 3; ++k) {
        g.pilihan[k]->setText(col(choices[k]));
        g.rangking[k]->setText(col(ranks[k]));
    }
    g.kwitansi->setText(col("f_nomorkwitansi"));
    g.prioritas->setText(col("fn_prioritas_text"));
    g.diterima->setText(col("fn_progditerima"));
}

} // namespace

TfrmInformasiCamaru::TfrmInformasiCamaru(const ApplicantInfoRequest &request, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInformasiCamaru"));
    setWindowTitle(QStringLiteral("INFORMASI CAMARU"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowCloseButtonHint);
    auto *layout = new QVBoxLayout(this);
    // Each name row carries its own close button, and both accept the dialog. The first row sits
    // above REKAYASA, the second above TATA NIAGA.
    auto nameRow = [this, layout](const char *edit, const char *button, QPushButton **buttonOut) {
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("NAMA"), this));
        QLineEdit *e = infoField(this, QString::fromLatin1(edit));
        row->addWidget(e, 1);
        *buttonOut = makeButton(this, button, QStringLiteral("&Tutup"));
        row->addWidget(*buttonOut);
        layout->addLayout(row);
        connect(*buttonOut, &QPushButton::clicked, this, &QDialog::accept);
        return e;
    };
    txtNama = nameRow("txtNama", "btnTutup", &btnTutup);
    Rekayasa = makeGroup(this, "PanelRekayasa", QStringLiteral("REKAYASA"), QStringLiteral("Rekayasa"),
                         QStringLiteral("txtKwitansiRekayasa"), QStringLiteral("txtPrioritasRekayasa"),
                         QStringLiteral("txtDiterimaRekayasa"), QStringLiteral("DITERIMA DI"));
    layout->addWidget(Rekayasa.panel);
    txtNama_1 = nameRow("txtNama_1", "btnTutup_1", &btnTutup_1);
    TataNiaga = makeGroup(this, "PanelTataNiaga", QStringLiteral("TATA NIAGA"), QStringLiteral("TataNiaga"),
                          QStringLiteral("txtKwitansiTataniaga"), QStringLiteral("txtPrioritasTataNiaga"),
                          QStringLiteral("txtDiterimaTataniaga"), QStringLiteral("DI TERIMA DI"));
    layout->addWidget(TataNiaga.panel);

    // Loading starts only after every field exists.
    guarded([this, &request] { LoadApplicantInformation(request); });
}

// The other registration is matched on the applicant's own birth date, school and school
// score as the database holds them, whichever list opened the dialog: the regular
// acceptance list shows no school score.
void TfrmInformasiCamaru::LoadApplicantInformation(const ApplicantInfoRequest &request)
{
    // Besides the shared columns, the first statement reads the birth date as DD/MM/YYYY text, the
    // school code and the school score, which the second statement matches on.
    const Dataset row = readNativeRow(QStringLiteral(" select ") + informationColumns() +
                                          QStringLiteral(", to_char(f_tgllahir, 'DD/MM/YYYY') as lahir, f_kodesmu, "
                                                         "f_nilaisttb  from t_camaru  where f_camaru_id = :id "),
                                      {{QStringLiteral("id"), request.camaruId}});
    // With no row for the id, every field stays empty and the method returns before showPending.
    if (row.IsEmpty())
        return;
    // Only "R" counts as engineering; any other study group is shown in the TATA NIAGA panel.
    const bool engineering = request.kelompok == QLatin1String("R");
    const QString status = row.FieldByName(QStringLiteral("status")).asString();
    // txtNama takes the requested applicant's name whichever panel is filled; txtNama_1 is set
    // only from a second registration.
    txtNama->setText(row.FieldByName(QStringLiteral("f_nama")).asString());
    // For a request that is not "R", status TN hides REKAYASA; for an "R" request, TK hides TATA
    // NIAGA. Any other status leaves both panels shown.
    if (!engineering) {
        fillGroup(TataNiaga, row);
        if (status == QLatin1String("TN"))
            Rekayasa.panel->setVisible(false);
    } else {
        fillGroup(Rekayasa, row);
        if (status == QLatin1String("TK"))
            TataNiaga.panel->setVisible(false);
    }
    // Example: a request with kelompok "R" and status TN/TK fills REKAYASA, then looks up group
    // "T" with the same year, birth date, school and score. That row's f_kelompokstudi is "T", not
    // "R", so it fills TATA NIAGA. A request that is not "R" looks for "R" instead.
    if (status == QLatin1String("TN/TK")) {
        // The birth date is compared as DD/MM/YYYY text on both sides, so any time of day on the
        // stored date plays no part.
        const Dataset other = readNativeRow(
            QStringLiteral(" select  f_kelompokstudi, ") + informationColumns() +
                QStringLiteral("  from t_camaru  where f_camaru_id = (select f_camaru_id from t_camaru where "
                               "(f_kelompokstudi,f_angkatan, to_char(f_tgllahir,'DD/MM/YYYY'), f_kodesmu, f_nilaisttb) "
                               "= (:kelompok, :angkatan, :lahir, :kodesmu,:nilaisttb) ) "),
            {{QStringLiteral("kelompok"), engineering ? QStringLiteral("T") : QStringLiteral("R")},
             {QStringLiteral("angkatan"), request.angkatan},
             {QStringLiteral("lahir"), row.FieldByName(QStringLiteral("lahir")).asString()},
             {QStringLiteral("kodesmu"), row.FieldByName(QStringLiteral("f_kodesmu")).asString()},
             {QStringLiteral("nilaisttb"), row.FieldByName(QStringLiteral("f_nilaisttb")).asString()}});
        // Without a match, the second name and panel stay empty but visible.
        if (!other.IsEmpty()) {
            txtNama_1->setText(other.FieldByName(QStringLiteral("f_nama")).asString());
            // The panel is chosen by the found row's own study group, not by the request's.
            fillGroup(other.FieldByName(QStringLiteral("f_kelompokstudi")).asString() == QLatin1String("R") ? Rekayasa
                                                                                                           : TataNiaga,
                      other);
        }
    }
    // Reached only when the first statement found a row, whether or not a second registration was
    // found.
    showPending();
}
