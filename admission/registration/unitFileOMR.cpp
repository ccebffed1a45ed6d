/*
 * Lets the user pick the two scan files the optical mark reader produces, and keeps their paths in
 * section "omr" of setting.ini under the library path. The constructor reads both keys into the
 * edits and into OmrFileDaftar and OmrFileDaftarUlang, with daftar.txt and daftarulang.txt as
 * defaults. Save writes the edits back, and only after that updates the two run-wide names and
 * closes.
 */
#include "admission/registration/unitFileOMR.h"

#include "database/dialogs.h"
#include "database/loginstate.h"
#include "platform/handlers.h"
#include "platform/inifile.h"
#include "platform/settingsfile.h"
#include "platform/sysinfo.h"
#include "platform/widgets.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString OmrSection = QStringLiteral("omr");
const QString OmrFilter = QStringLiteral("All Files|*.*|Text Files|*.txt|Dat Files|*.dat");
} // namespace

QString TfrmOMR::settingsFile()
{
    return PathLibrary + QStringLiteral("setting.ini");
}

TfrmOMR::TfrmOMR(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOMR"));
    setWindowTitle(QStringLiteral("Lokasi File OMR VOVU"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    // Builds one labelled row: a path edit that stretches and is at least 320 pixels wide, and a
    // ".." button that browses for it.
    auto row = [this, form](const char *edit, const char *button, const QString &label, QLineEdit **e,
                            QPushButton **b) {
        *e = makeEdit(this, edit);
        (*e)->setMinimumWidth(320);
        *b = makeButton(this, button, QStringLiteral(".."));
        auto *h = new QHBoxLayout;
        h->addWidget(*e, 1);
        h->addWidget(*b);
        form->addRow(label, h);
    };
    row("lblPendaftaran", "SpeedButton1", QStringLiteral("File Pendaftaran Camaru"), &lblPendaftaran, &SpeedButton1);
    row("lblDaftarUlang", "SpeedButton2", QStringLiteral("File Daftar Ulang"), &lblDaftarUlang, &SpeedButton2);
    layout->addLayout(form);
    auto *buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // As the default button, OK is what Enter in either edit triggers, so Enter saves.
    BitBtn1->setDefault(true);
    BitBtn2 = makeButton(this, "BitBtn2", QStringLiteral("&Batal"));
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);

    // The names are read again on every opening: another workstation's dialog or an
    // editor may have changed the file since start-up.
    const IniFile ini(settingsFile());
    // Opening the dialog already overwrites both run-wide names with the file's values, before the
    // user chooses anything.
    OmrFileDaftar = ini.ReadString(OmrSection, QStringLiteral("daftar"), QStringLiteral("daftar.txt"));
    OmrFileDaftarUlang = ini.ReadString(OmrSection, QStringLiteral("daftarulang"), QStringLiteral("daftarulang.txt"));
    lblPendaftaran->setText(OmrFileDaftar);
    lblDaftarUlang->setText(OmrFileDaftarUlang);

    onSignal(SpeedButton1, &QPushButton::clicked, this, [this] { browse(lblPendaftaran); });
    onSignal(SpeedButton2, &QPushButton::clicked, this, [this] { browse(lblDaftarUlang); });
    onSignal(BitBtn1, &QPushButton::clicked, this, [this] { Save(); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmOMR::browse(QLineEdit *edit)
{
    // The open dialog starts in the folder of the current path, or in the program folder when the
    // edit is empty. For a bare name such as daftar.txt, QFileInfo gives ".".
    const QString folder = edit->text().isEmpty() ? ProgramFolder() : QFileInfo(edit->text()).path();
    const QString chosen = dialogs().openFile(QString(), folder, OmrFilter);
    // A cancelled dialog returns an empty name, and the edit keeps its text.
    if (!chosen.isEmpty())
        edit->setText(chosen);
}

void TfrmOMR::Save()
{
    IniFile ini(settingsFile());
    // A damaged file is not overwritten: its other sections (the connection) would be lost.
    if (!ini.problem().isEmpty()) {
        dialogs().errorBox(QStringLiteral("Settings file %1 cannot be read: %2").arg(settingsFile(), ini.problem()));
        return;
    }
    // The edits are written as they stand, empty text included.
    ini.WriteString(OmrSection, QStringLiteral("daftar"), lblPendaftaran->text());
    ini.WriteString(OmrSection, QStringLiteral("daftarulang"), lblDaftarUlang->text());
    if (!SaveSettingsFile(ini, settingsFile()))
        return;
    // The run-wide names change only after the file was written, so they never hold paths that the
    // file lacks.
    OmrFileDaftar = lblPendaftaran->text();
    OmrFileDaftarUlang = lblDaftarUlang->text();
    accept();
}
