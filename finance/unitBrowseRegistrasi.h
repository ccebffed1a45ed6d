#pragma once
// The students registered "AKTIF" in a period, for one department, programme and intake,
// with the male and female counts of the last load.

#include "finance/statuslist.h"

class TfrmBrowseRegistrasi : public TStatusList {
    Q_OBJECT
public:
    explicit TfrmBrowseRegistrasi(QWidget *parent = nullptr);
    void LaporanUntukJurusan1Click();
    void LaporanStatusKeuangan1Click();

    int laki = 0;
    int wanita = 0;

    // The list's select, for the load and for the benchmark.
    static QString listSql();

protected:
    QString select() const override { return listSql(); }
    QStringList paramNames() const override;
    void loadStarted() override;
    void counted(const Dataset &row) override;

private:
    QList<std::pair<QString, QString>> cohortVariables() const;
};
