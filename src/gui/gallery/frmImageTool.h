#pragma once

#include "gui/window/FormWindow.h"
#include "gui/window/OwnedWindow.h"

class Frame;
class frmDirectories;
class MultiLineTextBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Image Gallery Tool": writes one page per image chosen in the Directories dialog, the before
// text, one IMG line and the after text, into the destination folder.
class frmImageTool : public FormWindow {
    Q_OBJECT

public:
    // The Directories dialog belongs to the tool's owner: it keeps its choice when the tool's close
    // box discards the tool.
    explicit frmImageTool(OwnedWindow<frmDirectories> &directories, QWidget *owner = nullptr);

    // The Directories dialog, made at its first use: a Generate before it was ever shown makes it
    // with nothing selected.
    OwnedWindow<frmDirectories> &directories() { return m_directories; }

    // Replaces the before and after texts, as its owner composes them from the page.
    void setTexts(const QString &before, const QString &after);

private:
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

    void createControls();
    void setFocusOrder();
    void generate();
    void cmdDirectoriesClick();

    OwnedWindow<frmDirectories> &m_directories;
};
