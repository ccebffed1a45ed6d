#pragma once
// The test rooms of one building with their seat counts, and their edit dialog. Choosing a
// building does not reload the list: "&Browse" does, and a new room goes under the building
// chosen when it is saved, whatever the list on screen shows.

#include "platform/listwindow.h"
#include "platform/recorddialog.h"

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class TColumnComboBox;

// The building combo of the test-room windows ("GEDUNG"), standing on the first building,
// added to the row; its column 0 (hidden) is the building id.
TColumnComboBox *addBuildingCombo(QWidget *owner, QHBoxLayout *row);

class TfrmRuangUjianCamaru : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmRuangUjianCamaru(QWidget *parent = nullptr);

    void LoadList() override; // LoadTestRoomList

    TColumnComboBox *cmbGedung;
    QPushButton *BitBtn1;

protected:
    void OpenRecord(const RecordKey &key) override;
    void DeleteRecord(const QString &id) override;
};

// A new room of the given building (mode 0) or the room of the list's row (mode 1).
class TfrmRuangUjian1 : public TRecordDialog {
    Q_OBJECT
public:
    TfrmRuangUjian1(const RecordKey &key, QString gedungId, QWidget *parent = nullptr);

    QLineEdit *edtKodeRuang;
    QLineEdit *edtDayaTampung;

protected:
    void loadRecord() override;
    bool insertRecord() override;
    bool updateRecord() override;

private:
    StatementParams params() const;
    QString gedungId_;
};
