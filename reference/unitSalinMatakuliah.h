#pragma once
// Copies every course of a source programme and curriculum into another programme.
// The copy is all or nothing: one transaction, and a report of what was copied and
// what the database refused.

#include <QWidget>

class QPushButton;
class TAcademicFilterBar;
class TStringGrid;

class TfrmSalinMatakuliah : public QWidget {
    Q_OBJECT
public:
    explicit TfrmSalinMatakuliah(QWidget *parent = nullptr);

    void LoadSource();
    void LoadTarget();
    void Copy();

    // The source department, programme and curriculum (cmbJurusan, cmbProgdi,
    // cmbKurikulum) and the target department and programme (cmbJurusan1, cmbProgdi1).
    TAcademicFilterBar *Source;
    TAcademicFilterBar *Target;
    QPushButton *Button1;
    TStringGrid *Grid1;
    TStringGrid *Grid2;
};
