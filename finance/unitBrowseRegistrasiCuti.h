#pragma once
// The students on leave ("CUTI") in a period, for one department.

#include "finance/statuslist.h"

class TfrmBrowseRegistrasiCuti : public TStatusList {
    Q_OBJECT
public:
    explicit TfrmBrowseRegistrasiCuti(QWidget *parent = nullptr);

    // The list's select, for the load and for the benchmark.
    static QString listSql();

protected:
    QString select() const override { return listSql(); }
    QStringList paramNames() const override;
};
