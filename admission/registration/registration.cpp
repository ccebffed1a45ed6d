/*
 * Makes the admission registration windows known to the window registry by passing their classes
 * as template arguments to registerWindows.
 */
#include "admission/registration/registration.h"

#include "admission/registration/UnitVariablePMB.h"
#include "admission/registration/unitBrowseCamaru1.h"
#include "admission/registration/unitBrowseCamaruRead.h"
#include "admission/registration/unitCamaruWeb.h"
#include "admission/registration/unitCetakRekapitulasiPenjualan.h"
#include "admission/registration/unitEditCamaru.h"
#include "admission/registration/unitEditKerjasama.h"
#include "admission/registration/unitEksportKerjasama.h"
#include "admission/registration/unitFileOMR.h"
#include "admission/registration/unitPengembalianFormulir.h"
#include "admission/registration/unitPengembalianFormulirJSPRekayasa.h"
#include "admission/registration/unitPenjualanFormulirRekasaya.h"
#include "admission/registration/unitPenjualanFormulirRekasayaJSPTN.h"
#include "admission/registration/unitPemantauDaftarUlang.h"
#include "admission/registration/unitPemantauPMB.h"
#include "admission/registration/unitPengumumanVOVU.h"
#include "admission/registration/unitProgdiWeb.h"
#include "admission/registration/unitSetupPilihanJurusan.h"
#include "platform/mdi.h"

// Five calls list twenty classes in all, each named once: three, three, six, three and five per
// call.
void registerAdmissionRegistrationWindows()
{
    // Settings, the sale desk and its receipts.
    registerWindows<TfrmVariablePMB, TfrmPenjualanFormulirRekayasa, TfrmPenjualanFormulirRekayasaJSPTN>();
    // Lists of the sold forms.
    registerWindows<TfrmEditPenjualanFormulirBrowse, TfrmEditPenjualanFormulir1, TfrmCetakRekapitulasiPenjualan>();
    // Programmes offered online, web registrations and the live screens.
    registerWindows<TfrmProgdiWeb, TfrmCamaruWeb, TfrmMigrasiDataPendaftaran, TfrmPemantauVOVU, TfrmPemantauUMPNJSP,
                    TfrmPemantauDaftarUlang>();
    // Form returns and the scanner files.
    registerWindows<TfrmPengembalianFormulir, TfrmPengembalianFormulirJSPRekayasa, TfrmOMR>();
    // Applicants, their cooperation choices and the announcement kiosk.
    registerWindows<TfrmEditCamaru, TfrmSetupPilihanJurusanKerjasama, TfrmEditKerjasama, TfrmExportKerjasama,
                    TfrmInformasiRODAR>();
}
