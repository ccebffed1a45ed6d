#pragma once
// A transaction on the native connection (DM->ZDBConn): begun on construction, rolled
// back on destruction unless commit() was reached, so a refusal thrown half-way leaves
// nothing written.
//
// Closing ZQueryRs after it was open normally ends the connection, which would end the
// transaction with it and let the remaining statements commit one by one. While the
// transaction is open that close keeps the connection; the connection is released once
// the transaction is over instead.

#include <QString>
#include <functional>
#include <memory>

class TZQuery;

class NativeTransaction {
public:
    NativeTransaction();
    ~NativeTransaction();
    NativeTransaction(const NativeTransaction &) = delete;
    NativeTransaction &operator=(const NativeTransaction &) = delete;

    // Throws DatabaseError when the server refuses the commit or the connection was lost
    // meanwhile (its statements are then not all written).
    void commit();

private:
    void run(const QString &sql);
    bool sameConnection() const;
    void release();

    std::unique_ptr<TZQuery> query_;
    std::function<void()> afterClose_;
    int connection_ = 0;
    bool open_ = false;
    bool closedMeanwhile_ = false;
};
