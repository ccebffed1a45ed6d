/*
 * Registers the grade windows in two registerWindows calls: the entry windows first, then the
 * printing and ranking windows.
 */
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
#include "platform/mdi.h"

void registerGradeWindows()
{
    // The first list holds the mark-entry windows and TfrmBatasInputNilai, the window of entry
    // deadlines.
    registerWindows<TfrmBatasInputNilai, TfrmInputNilai, TfrmInputNilaiSkill, TfrmInputNilaiUTS,
                    TfrmInputNilaiUAS>();
    // Grade lists, blank mark forms, behaviour grades and the IPS ranking.
    registerWindows<TfrmCetakNilai, TfrmCetakNilaiTemplate, TfrmKelakuan, TfrmCetakRangking>();
}
