#include "grades/registration.h"

#include "grades/frmEntriNilai.h"
#include "grades/frmEntriNilaiSkill.h"
#include "grades/frmEntriNilaiUAS.h"
#include "grades/frmEntriNilaiUTS.h"
#include "grades/unitBatasInputNilai.h"
#include "platform/mdi.h"

// The alumni transcript.
#include "grades/unitCetakTranskripAlumni.h"

void registerGradeWindows()
{
    registerWindows<TfrmBatasInputNilai, TfrmInputNilai, TfrmInputNilaiSkill, TfrmInputNilaiUTS,
                    TfrmInputNilaiUAS>();

    // The alumni transcript.
    registerWindows<TfrmCetakTranskripAlumni>();
}
