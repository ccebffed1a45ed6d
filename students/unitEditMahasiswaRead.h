#pragma once
// The biodata of the browse list's current student, shown and printed, never changed.

#include "students/biodataform.h"

class TfrmBrowseMahasiswa;

class TfrmEditMahasiswaRead : public TBiodataForm {
    Q_OBJECT
public:
    explicit TfrmEditMahasiswaRead(TfrmBrowseMahasiswa *list);
};
