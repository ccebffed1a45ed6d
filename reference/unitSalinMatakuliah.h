#pragma once
// Copies every course of a source programme and curriculum into another programme.
// The copy is all or nothing: one transaction, and a report of what was copied and
// what the database refused.

#include <QWidget>

class QComboBox;
class QPushButton;
class TColumnComboBox;
class TStringGrid;

class TfrmSalinMatakuliah : public QWidget {
    Q_OBJECT
public:
    explicit TfrmSalinMatakuliah(QWidget *parent = nullptr);

    void LoadSource();
    void LoadTarget();
    void Copy();

    TColumnComboBox *cmbJurusan;
    TColumnComboBox *cmbProgdi;
    QComboBox *cmbKurikulum;
    TColumnComboBox *cmbJurusan1;
    TColumnComboBox *cmbProgdi1;
    QPushButton *Button1;
    TStringGrid *Grid1;
    TStringGrid *Grid2;

private:
    void load(TStringGrid *grid, const QString &jurusanId, const QString &progdiId);
};
