#pragma once
// The letters one transcript row was given, newest first, as the database recorded them.

#include <QDialog>

class TStringGrid;

class TfrmHistoriTranskrip : public QDialog {
    Q_OBJECT
public:
    TfrmHistoriTranskrip(const QString &transkripId, QWidget *parent = nullptr);

    TStringGrid *Grid;
};
