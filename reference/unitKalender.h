/*
 * Declares the activity list window, with a Refresh button that reloads it, and its open and
 * delete overrides.
 */
#pragma once
// The activity calendar of the written-test admission.

#include "platform/listwindow.h"

class TfrmKalenderKegiatan : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmKalenderKegiatan(QWidget *parent = nullptr);
    void LoadList() override;

    QPushButton *btnRefresh;

protected:
    void OpenRecord(const RecordKey &key) override;
    void DeleteRecord(const QString &id) override;
};
