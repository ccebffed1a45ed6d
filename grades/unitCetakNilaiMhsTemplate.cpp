/*
 * Sets up the blank mark form window on the grade list screen. A department change empties the
 * list and a programme change reloads the schedule list; other parts of the chain are ignored.
 */
#include "grades/unitCetakNilaiMhsTemplate.h"

#include "platform/handlers.h"
#include "selectors/classchain.h"

TfrmCetakNilaiTemplate::TfrmCetakNilaiTemplate(QWidget *parent)
    : TGradeListWindow("frmCetakNilaiTemplate", QStringLiteral("Cetak Form Isian Nilai UTS/UAS Dosen"), "BitBtn1",
                       false, parent)
{
    BitBtn1 = btnPrint;
    onSignal(Chain, &TClassChain::changed, this, [this](TClassChain::Part part) {
        if (part == TClassChain::Jurusan)
            resetGrid();
        else if (part == TClassChain::Progdi)
            LoadDaftarJadwal();
    });
    // The schedule list is loaded once before any change.
    LoadDaftarJadwal();
}
