#pragma once
// What the written-test windows work on: the admission header with the cohort (read once,
// when the window is made), the study group and, where the window asks, the registration
// location. The combos send their code (column 0).

#include "database/statements.h"

#include <QWidget>

class QBoxLayout;
class QHBoxLayout;
class QPushButton;
class TAdmissionHeader;
class TColumnComboBox;

class TSelectionBar : public QWidget {
    Q_OBJECT
public:
    enum Parts { Group, GroupAndLocation };
    // Adds the header and the bar to the layout.
    TSelectionBar(QWidget *window, QBoxLayout *layout, Parts parts,
                  const char *groupName = "cmbKelompokStudi");

    // The bar's row that controls are added to: the last one.
    QHBoxLayout *row() const { return row_; }
    // A labelled control in the bar.
    void addLabelled(const QString &caption, QWidget *w);
    // What is added from now on goes to a new row under the bar's last one, for a window
    // whose selectors do not read whole in one row.
    void wrap();
    // A named button of the window, at the bar's end.
    QPushButton *addButton(const char *name, const QString &caption);

    QString angkatan() const;
    QString kelompok() const;
    QString lokasi() const;
    // angkatan, kelompok and, with a location, lokasipendaftaran.
    StatementParams params() const;

    TAdmissionHeader *Header;
    TColumnComboBox *cmbKelompokStudi;
    TColumnComboBox *cmbLokasi = nullptr;

private:
    QBoxLayout *rows_;
    QHBoxLayout *row_;
};
