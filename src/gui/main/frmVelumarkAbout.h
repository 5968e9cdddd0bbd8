#pragma once

#include "gui/shell/FormWindow.h"

#include <QImage>

class QLabel;
class QPushButton;

// The About window: the program's name over its picture, the version and contact lines, and
// "&OK", which hides the window.
class frmVelumarkAbout : public FormWindow
{
    Q_OBJECT

public:
    frmVelumarkAbout();

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QPushButton *Command1;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QImage m_picture;
};
