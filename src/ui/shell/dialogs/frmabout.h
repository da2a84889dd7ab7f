#pragma once
// The about box: program icon, name and version, and a short description.
#include <QDialog>

class frmAbout final : public QDialog
{
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);
    static QString heading(); // "Prentiva 3.3.1"
};
