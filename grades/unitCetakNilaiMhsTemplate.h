#pragma once
// The blank mid-term or final mark form of each checked class, for its lecturer to fill
// in by hand: the grade list's screen without letters. A change of department empties the
// list; the year, semester and teaching mode wait for "&Browse".

#include "grades/frmCetakNilaiMhs.h"

class TfrmCetakNilaiTemplate : public TGradeListWindow {
    Q_OBJECT
public:
    explicit TfrmCetakNilaiTemplate(QWidget *parent = nullptr);
    QPushButton *BitBtn1;
};
