#pragma once

#include "gui/window/FormWindow.h"

class QLabel;
class QPushButton;

// The About window: the program's name over its picture, the version and contact lines, and
// "&OK", which hides the window.
class frmVelumarkAbout : public FormWindow {
    Q_OBJECT

public:
    explicit frmVelumarkAbout(QWidget *owner = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *Label1; // name, version and copyright
    QLabel *Label2; // web address
    QLabel *Label3; // where to send comments
    QLabel *Label4; // "View readme.txt for more information."
    QPushButton *Command1; // "&OK"
};
