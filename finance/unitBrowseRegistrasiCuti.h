#pragma once
// The students on leave ("CUTI") in a period, for one department.

#include "finance/statuslist.h"

class QAction;
class QMenu;

class TfrmBrowseRegistrasiCuti : public TStatusList {
    Q_OBJECT
public:
    explicit TfrmBrowseRegistrasiCuti(QWidget *parent = nullptr);

    QMenu *PopupMenu1;
    QAction *LaporanUntukJurusan1;
    QAction *LaporanStatusKeuangan1;

    // The list's select, for the load and for the benchmark.
    static QString listSql();

protected:
    QString select() const override { return listSql(); }
    QStringList paramNames() const override;
};
