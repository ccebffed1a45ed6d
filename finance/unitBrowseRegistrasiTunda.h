#pragma once
// The students not yet registered ("BELUM REGISTRASI") in a period, for one department:
// only those still studying and with a bill for the period.

#include "finance/statuslist.h"

class TfrmBrowseRegistrasiTunda : public TStatusList {
    Q_OBJECT
public:
    explicit TfrmBrowseRegistrasiTunda(QWidget *parent = nullptr);

protected:
    QString select() const override;
    QStringList paramNames() const override;
};
