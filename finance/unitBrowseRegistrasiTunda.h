#pragma once
// The students not yet registered ("BELUM REGISTRASI") in a period, for one department:
// only those still studying and with a bill for the period.

#include "finance/statuslist.h"

class TfrmBrowseRegistrasiTunda : public TStatusList {
    Q_OBJECT
public:
    explicit TfrmBrowseRegistrasiTunda(QWidget *parent = nullptr);

    // The list's select, for the load and for the benchmark.
    static QString listSql();

protected:
    QString select() const override { return listSql(); }
    QStringList paramNames() const override;
};
