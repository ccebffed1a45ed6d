#pragma once
// Program-wide values that live for the whole run: the connection profile, the logged-in
// operator, the active periods, the folders, the scanner file names and the values one
// window hands to the next one it opens. Windows read and write them directly.
// Short texts keep a fixed capacity: a longer value is cut when it is stored.

#include <QString>
#include <QtGlobal>

template <int Capacity>
class ShortText {
public:
    ShortText() = default;
    ShortText(const QString &s) : v_(s.left(Capacity)) {}
    ShortText(const char *s) : v_(QString::fromUtf8(s).left(Capacity)) {}
    ShortText &operator=(const QString &s) { v_ = s.left(Capacity); return *this; }
    ShortText &operator=(const char *s) { v_ = QString::fromUtf8(s).left(Capacity); return *this; }
    operator const QString &() const { return v_; }
    const QString &str() const { return v_; }
    bool isEmpty() const { return v_.isEmpty(); }
    bool operator==(const QString &s) const { return v_ == s; }
    static constexpr int capacity = Capacity;

private:
    QString v_;
};

template <int N>
inline QString operator+(const QString &a, const ShortText<N> &b) { return a + b.str(); }
template <int N>
inline QString operator+(const ShortText<N> &a, const QString &b) { return a.str() + b; }
template <int N>
inline QString operator+(const char *a, const ShortText<N> &b) { return QString::fromUtf8(a) + b.str(); }
template <int N>
inline QString operator+(const ShortText<N> &a, const char *b) { return a.str() + QString::fromUtf8(b); }

// Connection profile, set once when the main window is created.
inline QString ConnectionProfile;
inline ShortText<15> DbHost;
inline ShortText<50> DbUser;
inline ShortText<50> DbPassword;
inline ShortText<50> DbName;
inline ShortText<6> DbPort;
inline QString AppVersion;

// The logged-in operator, set by the login.
inline ShortText<20> LoginUserName;
inline ShortText<20> LoginUserId;
inline ShortText<50> LoginFullName;
inline ShortText<50> LoginComputer;
inline ShortText<50> LoginLastTime;
inline ShortText<50> LoginPasswordDigest; // md5 of the typed password, lower-case hex
inline int LoginPasswordId = 0;
inline quint8 LoginGroupId = 0;           // 3 is the lecturers' group

// Active periods: 'A' semester-based programmes, 'B' term-based ones.
inline ShortText<9> ActiveThakadA;
inline quint8 ActiveSemesterA = 0;
inline ShortText<9> ActiveThakadB;
inline quint8 ActiveSemesterB = 0;

// Folders beside the program, each ending with "/", and the scanner file names.
inline QString PathLibrary;
inline QString PathCds;
inline QString PathFastReport;
inline QString PathRepMand;
inline QString PathData;
inline QString PathFoto;
inline QString OmrFileDaftar;
inline QString OmrFileDaftarUlang;
inline QString OmrFileJawaban;

// Hand-over values, written by a window immediately before it creates another.
inline quint8 EditMode = 0;   // 0 new record, 1 edit the opener's current row, 2 a third mode
inline quint8 CallerCode = 0; // who opened a lookup dialog
inline QString CodeTableName;
inline QString CodeTableTitle;
inline QString CodeTableKey;
inline QString ReportFile;
inline QString CdsFile;
