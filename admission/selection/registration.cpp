#include "admission/selection/registration.h"

#include "admission/selection/unitBrowseDaftarUlang.h"
#include "admission/selection/unitDaftarUlang.h"
#include "admission/selection/unitEvaluasi.h"
#include "admission/selection/unitPenerimaanCamaruGugur.h"
#include "admission/selection/unitProsesPenerimaanCamaruGugur.h"
#include "admission/selection/unitPenerimaanCamaru.h"
#include "admission/selection/unitPenerimaanCamaruBLK.h"
#include "admission/selection/unitPenerimaanCamaruCadangan.h"
#include "admission/selection/unitRangkingCamaruLists.h"
#include "admission/selection/unitAlokasiRuangUjian.h"
#include "admission/selection/unitCetakDaftarHadirUjianCamaru.h"
#include "admission/selection/unitCetakKartuUJianPMB.h"
#include "admission/selection/unitCetakKartuUjianMeja.h"
#include "admission/selection/unitEntriNilaiCamaru.h"
#include "admission/selection/unitEvaluasiNilaiCamaru.h"
#include "admission/selection/unitInputNilaiNonTulis.h"
#include "admission/selection/unitJawabanVOVU.h"
#include "admission/selection/unitKodeSoal.h"
#include "admission/selection/unitKonverterUjian.h"
#include "admission/selection/unitMateriUjian.h"
#include "admission/selection/unitRuangUjian.h"
#include "admission/selection/unitScoreNilaiCamaru.h"
#include "admission/selection/unitSetupKapasitas.h"
#include "platform/mdi.h"

void registerAdmissionSelectionWindows()
{
    // The written test: subjects, test codes, answer keys, answer sheets.
    registerWindows<TfrmMateriUjian, TfrmKodeSoal, TfrmJawabanMateriVOVU, TfrmKonverterUjian>();
    // Scores, ranks and capacities.
    registerWindows<TfrmInputNilaiNonTulis, TfrmEntriNilaiCamaru, TfrmEvaluasiNilaiCamaru, TfrmSetupKapasitasVOVU>();
    // Acceptance: the evaluation run, the acceptance windows and the result lists.
    registerWindows<TfrmEvaluasi, TfrmPenerimaanMhs, TfrmPenerimaanMhsCadangan, TfrmPenerimaanMhsCadanganNR,
                    TfrmPenerimaanMhsCadanganNRCadangan>();
    registerWindows<TfrmRangkingCamaruProgdi, TfrmPenerimaanMhsAll, TfrmPenerimaanMhsTL, TfrmPenerimaanMhsBLK>();
    // Re-registration: the desk, the evaluation after it, its results and browse.
    registerWindows<TfrmDaftarUlang, TfrmBrowseDaftarUlang, TfrmProsesPenerimaanMhsGugur,
                    TfrmProsesPenerimaanMhsGugur1>();
    registerWindows<TfrmPenerimaanMhsGugur, TfrmCetakHasilEvaluasi, TfrmCetakHasilEvaluasi1>();
    // Test day: rooms and their allocation, the test card, attendance sheets, seat cards,
    // score summaries.
    registerWindows<TfrmRuangUjianCamaru, TfrmAlokasiRuangUjian, TfrmCetakKPUPMB>();
    registerWindows<TfrmCetakDaftarHadirUjianTulis, TfrmCetakKartuUjianMeja, TfrmScoreNilaiCamaru, TfrmDaftarSMUJSP>();
}
