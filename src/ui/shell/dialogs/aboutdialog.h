#pragma once
// The about box: program icon, name and version, and a short description.
#include <QDialog>

class AboutDialog final : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);
    static QString heading(); // "Prentiva 3.3.1"
};
