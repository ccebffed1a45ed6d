#include "grades/registration.h"

#include "grades/frmEntriNilai.h"
#include "grades/frmEntriNilaiSkill.h"
#include "grades/frmEntriNilaiUAS.h"
#include "grades/frmEntriNilaiUTS.h"
#include "grades/unitBatasInputNilai.h"
// transcripts
#include "grades/unitEditTranskrip.h"
#include "grades/unitNilaiMahasiswa.h"
#include "grades/unitNilaiMahasiswaTranskrip.h"
#include "grades/unitTranskripPindahan.h"
#include "platform/mdi.h"

// The alumni transcript.
#include "grades/unitCetakTranskripAlumni.h"

void registerGradeWindows()
{
    registerWindows<TfrmBatasInputNilai, TfrmInputNilai, TfrmInputNilaiSkill, TfrmInputNilaiUTS,
                    TfrmInputNilaiUAS>();
    // transcripts
    registerWindows<TfrmNilaiMahasiswa, TfrmNilaiMahasiswaTranskrip, TfrmEditTranskrip, TfrmTranskripPindahan>();

    // The alumni transcript.
    registerWindows<TfrmCetakTranskripAlumni>();
}
