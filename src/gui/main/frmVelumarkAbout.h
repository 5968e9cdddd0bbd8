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
    // The controls, each with its object name (the window table's name) in the comment.
    QLabel *m_nameLine; // Label1: name, version and copyright
    QLabel *m_webLine; // Label2: web address
    QLabel *m_commentsLine; // Label3: where to send comments
    QLabel *m_readmeLine; // Label4, "View readme.txt for more information."
    QPushButton *m_okButton; // Command1, "&OK"
};
