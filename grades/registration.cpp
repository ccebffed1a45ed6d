#include "grades/registration.h"

#include "grades/frmEntriNilai.h"
#include "grades/frmEntriNilaiSkill.h"
#include "grades/frmEntriNilaiUAS.h"
#include "grades/frmEntriNilaiUTS.h"
#include "grades/unitBatasInputNilai.h"
#include "grades/frmCetakNilaiMhs.h"
#include "grades/unitCetakNilaiMhsTemplate.h"
#include "grades/unitCetakRangking.h"
#include "grades/unitKelakuan.h"
// transcripts
#include "grades/unitEditTranskrip.h"
#include "grades/unitNilaiMahasiswa.h"
#include "grades/unitNilaiMahasiswaTranskrip.h"
#include "grades/unitTranskripPindahan.h"
#include "grades/unitBukuInduk.h"
#include "grades/unitIjazah.h"
#include "grades/unitInputAlumni.h"
#include "grades/unitInputLulus.h"
#include "grades/unitSP.h"
#include "platform/mdi.h"

// Class evaluation: semester evaluation, marksheets, semester recap.
#include "grades/unitCetakKHS.h"
#include "grades/unitEvaluasiSemester.h"
#include "grades/unitRekapitulasiNilaiSemester.h"

// The alumni transcript.
#include "grades/unitCetakTranskripAlumni.h"

void registerGradeWindows()
{
    registerWindows<TfrmBatasInputNilai, TfrmInputNilai, TfrmInputNilaiSkill, TfrmInputNilaiUTS,
                    TfrmInputNilaiUAS>();
    // Class evaluation: semester evaluation, marksheets, semester recap.
    registerWindows<TfrmEvaluasiSemester, TfrmCetakKHS, TfrmRekapitulasiNilaiSemester>();
    // Grade lists, blank mark forms, behaviour grades and the IPS ranking.
    registerWindows<TfrmCetakNilai, TfrmCetakNilaiTemplate, TfrmKelakuan, TfrmCetakRangking>();
    // transcripts
    registerWindows<TfrmNilaiMahasiswa, TfrmNilaiMahasiswaTranskrip, TfrmEditTranskrip, TfrmTranskripPindahan>();

    // Graduation, alumni data and certificates, the master register.
    registerWindows<TfrmInputLulus, TfrmInputAlumni, TfrmSTLSBrowse, TfrmSTLS, TfrmIjazah, TfrmTandaTerimaIjazah,
                    TfrmBukuInduk, TfrmBukuIndukBrowse, TfrmBukuIndukAlumni>();
    // Warning letters: one candidate browse and one print list per level.
    for (int level = 1; level <= 3; ++level) {
        registerWindow(QStringLiteral("TfrmSP%1").arg(level),
                       [level](QWidget *parent) -> QWidget * { return new TfrmSP(parent, level); });
        registerWindow(QStringLiteral("TfrmSP%1_Cetak").arg(level),
                       [level](QWidget *parent) -> QWidget * { return new TfrmSP_Cetak(parent, level); });
    }

    // The alumni transcript.
    registerWindows<TfrmCetakTranskripAlumni>();
}
