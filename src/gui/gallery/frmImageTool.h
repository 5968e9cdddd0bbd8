#pragma once

#include "gui/window/FormWindow.h"
#include "gui/window/OwnedWindow.h"

#include <chrono>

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

    // Test hook: how long a Generate runs before its progress shows (0 shows it at once).
    void setProgressDelay(std::chrono::milliseconds delay) { m_progressDelay = delay; }

private:
    // The controls, each with its object name (the window table's name) in the comment.
    Frame *m_htmlFrame; // Frame1, "HTML"
    MultiLineTextBox *m_beforeBox; // txtBefore
    QLabel *m_imgStartCaption; // lblImgA: <IMG SRC="
    QLineEdit *m_folderBox; // txtDirectory: the folder text in SRC
    QLabel *m_pictureNameCaption; // lblImgB: [Picture Name]"
    QLineEdit *m_attributesBox; // txtImgEx: further IMG attributes
    QLabel *m_imgEndCaption; // Label1: >, closing the IMG element
    MultiLineTextBox *m_afterBox; // txtAfter
    QPushButton *m_generateButton; // Command1, "&Generate"
    QPushButton *m_directoriesButton; // cmdDirectories, "&Files/Directories"
    QPushButton *m_cancelButton; // Command2, "&Cancel"

    void createControls();
    void setFocusOrder();
    void generate();
    void directoriesClicked();

    OwnedWindow<frmDirectories> &m_directories;
    std::chrono::milliseconds m_progressDelay;
};
