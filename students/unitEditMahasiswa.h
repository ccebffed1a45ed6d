#pragma once
// The biodata editor: a new student of the register list's department, programme and
// intake, or the list's current student; the photo picked with a double-click and stored
// at once; the biodata print.

#include "students/biodataform.h"

class TfrmMahasiswa;

class TfrmEditMahasiswa : public TBiodataForm {
    Q_OBJECT
public:
    explicit TfrmEditMahasiswa(TfrmMahasiswa *list);

    // "&Simpan": the insert or update; a refusal keeps the dialog open as it is.
    void Save();
    // Double-click on the photo: a picked JPEG file is stored at once, byte for byte.
    void PickPhoto();
    void done(int result) override;
};
