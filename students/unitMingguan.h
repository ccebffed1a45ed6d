#pragma once
// The lecture weeks of a department in a period: made when missing each time the list
// loads, dated in one go from an assumed first day ("&Apply") or one start date at a time,
// and stored with "&Simpan".

#include <QWidget>

class QPushButton;
class TClassChain;
class TDatePicker;
class TStringGrid;

class TfrmMingguan : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMingguan(QWidget *parent = nullptr);

    enum { ColMinggu = 1, ColAwal = 2, ColAkhir = 3, ColId = 4 };
    static constexpr int AppliedWeeks = 19;

    void LoadMingguan();
    // "&Apply": weeks 1 to 19 from the assumed first day, seven days each.
    void Apply();
    // After a start date is accepted: that week ends six days later.
    void StartAccepted(int row);
    void Simpan();

    TClassChain *Chain;
    TDatePicker *edtTanggal;
    QPushButton *btnBrowse;
    QPushButton *btnAplly;
    QPushButton *btnSimpan;
    QPushButton *btnTutup;
    TStringGrid *Grid;
};
