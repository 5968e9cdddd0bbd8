#pragma once

#include "gui/shell/FormWindow.h"

class Frame;
class MultiLineTextBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Image Gallery Tool": writes one page per image chosen in the Directories dialog, the before
// text, one IMG line and the after text, into the destination folder.
class frmImageTool : public FormWindow {
    Q_OBJECT

public:
    frmImageTool();

    // What Load runs to fill the before and after boxes. The texts come from the main window's
    // page settings, so the main window hands this in when it is made.
    using TextComposer = void (*)(frmImageTool *tool);
    static void setTextComposer(TextComposer composer);

    Frame *Frame1; // frame "HTML"
    MultiLineTextBox *txtBefore;
    QLabel *lblImgA;
    QLineEdit *txtDirectory;
    QLabel *lblImgB;
    QLineEdit *txtImgEx;
    QLabel *Label1; // ">", closing the IMG element
    MultiLineTextBox *txtAfter;
    QPushButton *Command1; // "&Generate"
    QPushButton *cmdDirectories;
    QPushButton *Command2; // "&Cancel"

private:
    void createControls();
    void setFocusOrder();
    void load();
    void generate();
    void cmdDirectoriesClick();

    static inline TextComposer s_textComposer = nullptr;
};
