/*
 * Registers every reference window by class name and opens the lookup dialogs. OpenLookupDialog
 * stores the caller code in CallerCode before it builds the dialog, so the dialog's pick reads the
 * code of this opening. When the dialog's class name is not yet known, it registers all reference
 * windows first. It then builds the dialog with no parent, shows it as its own window and runs it
 * modally.
 */
#include "reference/registration.h"

#include "database/loginstate.h"
#include "platform/mdi.h"
#include "reference/unitBadanHukum.h"
#include "reference/unitEditKelompokMK.h"
#include "reference/unitFakultas.h"
#include "reference/unitGelarLulusan.h"
#include "reference/unitJamKuliah.h"
#include "reference/unitJenisKeuangan.h"
#include "reference/unitJurusan.h"
#include "reference/unitKalender.h"
#include "reference/unitKurikulum.h"
#include "reference/unitMatakuliah.h"
#include "reference/unitMatakuliahCetak.h"
#include "reference/unitPegawai.h"
#include "reference/unitProgdi.h"
#include "reference/unitRuang.h"
#include "reference/unitSalinMatakuliah.h"
#include "reference/unitSearchMahasiswa.h"
#include "reference/unitSearchPTI.h"
#include "reference/unitSearchPegawai.h"
#include "reference/unitSearchProgdiDikti.h"
#include "reference/unitSearchSMU.h"
#include "reference/unitSearchWilayah.h"
#include "reference/unitSetupGelarPegawai.h"
#include "reference/unitTabelKabupaten.h"
#include "reference/unitTabelKopertis.h"
#include "reference/unitTabelSMU.h"

namespace {

// Maps a lookup kind to the class name its dialog is registered under. The strings are the class
// names of the six lookups registered below.
const char *className(LookupDialog d)
{
    switch (d) {
    case LookupDialog::Mahasiswa: return "TfrmSearchMahasiswa";
    case LookupDialog::Pegawai: return "TfrmSearchPegawai";
    case LookupDialog::Wilayah: return "TfrmSearchWilayah";
    case LookupDialog::SMU: return "TfrmSearchSMU";
    case LookupDialog::PTI: return "TfrmSearchPTI";
    case LookupDialog::ProgdiDikti: return "TfrmSearchProgdiDikti";
    }
    return "";
}

} // namespace

void registerReferenceWindows()
{
    // Lookups.
    registerWindows<TfrmSearchMahasiswa, TfrmSearchPegawai, TfrmSearchWilayah, TfrmSearchSMU, TfrmSearchPTI,
                    TfrmSearchProgdiDikti>();
    // Institution structure.
    registerWindows<TfrmTabelKopertis, TfrmFakultas, TfrmJurusan, TfrmProgdi, TfrmKurikulum, TfrmGelarLulusan,
                    TfrmBadanHukum>();
    // Staff, regions, fees and the admission calendar.
    registerWindows<TfrmPegawai, TfrmGelarPegawai, TfrmTabelKabupaten, TfrmTabelSMU, TfrmJenisKeuangan,
                    TfrmKalenderKegiatan>();
    // Courses, rooms and lecture hours.
    registerWindows<TfrmMatakuliah, TfrmEditKelompokMK, TfrmMatakuliahCetak, TfrmSalinMatakuliah, TfrmRuang,
                    TfrmRuangJurusan, TfrmJamKuliah>();
}

void OpenLookupDialog(LookupDialog dialog, quint8 code, bool maximised)
{
    // Set before the dialog exists and left set afterwards, also when no dialog could be made.
    CallerCode = code;
    const QString name = QString::fromLatin1(className(dialog));
    // Registration runs only when needed, the first time the name is missing.
    if (!isWindowRegistered(name))
        registerReferenceWindows();
    QWidget *w = createRegisteredWindow(name, nullptr);
    if (!w)
        return;
    w->setWindowFlag(Qt::Window);
    if (maximised)
        w->setWindowState(Qt::WindowMaximized);
    else
        centreOnScreen(w);
    // Returns only after the dialog has closed, so any pick has been written by then.
    showModalAndFree(w);
}
