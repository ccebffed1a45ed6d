#pragma once
#include <QString>
#include <QtGlobal>

// A message box with an OK button only and the text upper-cased: kind 0 "Warning"
// (validation failures and refusals), kind 1 "Informasi" (completion notices);
// any other kind shows nothing.
void ShowMsg(const QString &text, quint8 kind);

// The same with a file's path in it: the texts around it are upper-cased, the path is shown
// as it stands, since on this system a path in other letters names another file.
void ShowMsgWithPath(const QString &before, const QString &path, quint8 kind, const QString &after = QString());
// The same for a text that holds the path somewhere in it.
void ShowMsgKeepingPath(const QString &text, const QString &path, quint8 kind);

// The OK/Cancel confirmation; true when OK was chosen.
bool Confirm(const QString &text);

// The text the confirmation of a record delete asks.
inline const QString DeleteConfirmation = QStringLiteral("ANDA YAKIN RECORD INI AKAN DIHAPUS ? ");
