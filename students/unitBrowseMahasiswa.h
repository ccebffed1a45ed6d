#pragma once
// The read-only twin of the student register: students of a department by programme and
// intake, or found by NIM or name, with their photos, and the biodata view of a student.

#include "students/studentlist.h"

class TfrmBrowseMahasiswa : public TStudentList {
    Q_OBJECT
public:
    explicit TfrmBrowseMahasiswa(QWidget *parent = nullptr);

protected:
    QStringList headers() const override;
    QString selectList(bool search) const override;
    bool withPhotos() const override { return true; }
    QDialog *makeBiodata() override;
};
