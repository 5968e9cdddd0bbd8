#pragma once

#include "core/gallery/WorkingFolder.h"
#include "core/page/PageModel.h"
#include "gui/window/FormWindow.h"
#include "gui/window/OwnedWindow.h"

#include <array>

class ColorLabel;
class MultiLineTextBox;
class QCheckBox;
class Frame;
class QLabel;
class QLineEdit;
class QPushButton;
class frmColorPicker;
class frmDirectories;
class frmImageTool;
class frmVelumarkAbout;
class PageSample;

// The start-up window. It holds the page's values: its controls show the texts and check boxes,
// which the page reads from them when asked, and it shows the colours the page announces; its
// buttons and colour labels start every command of the program, handing each the page. It owns
// the windows those commands show. Its controls are its own; tests find them by object name.
class frmVelumarkMain : public FormWindow {
    Q_OBJECT

public:
    frmVelumarkMain();
    ~frmVelumarkMain() override;

    PageModel &page() { return m_page; }
    const PageModel &page() const { return m_page; }

    // Test hooks: the windows this one owns, each made at its first use. The program reaches them
    // only through the commands this window runs; tests look into them here.
    OwnedWindow<frmColorPicker> &colorPicker() { return m_colorPicker; }
    OwnedWindow<frmDirectories> &directories() { return m_directories; }
    OwnedWindow<frmImageTool> &imageTool() { return m_imageTool; }
    OwnedWindow<frmVelumarkAbout> &about() { return m_about; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void load();
    void createControls();
    void setFocusOrder();
    void followControls();
    // Shows a slot's colour in its two labels: the hex caption and the colour.
    void showSlotColor(SlotId slot);
    // Shows how the page's colours read together: the sample, its tooltip and what a screen reader
    // hears of it.
    void showReadability();
    void bgImageClicked();
    void exitProgram();

    QLabel *hexLabel(SlotId slot) const { return m_hexLabels[static_cast<std::size_t>(slot)]; }
    ColorLabel *swatch(SlotId slot) const { return m_swatches[static_cast<std::size_t>(slot)]; }

    // The controls, each with its object name (the window table's name) in the comment.
    Frame *m_titleFrame; // Frame1, "Page Title"
    QLineEdit *m_titleBox; // txtTitle
    Frame *m_metaFrame; // Frame2, "META Tags"
    QLabel *m_keywordsCaption; // lblKeywords
    MultiLineTextBox *m_keywordsBox; // txtKeywords
    QLabel *m_descriptionCaption; // Label1, "Short Page Description:"
    MultiLineTextBox *m_descriptionBox; // txtDescription
    QLabel *m_httpEquivCaption; // Label4, "HTTP-EQUIV:"
    QLineEdit *m_httpEquivBox; // txtHttpEquiv
    QLabel *m_contentCaption; // Label5, "CONTENT:"
    QLineEdit *m_contentBox; // txtContent
    Frame *m_baseFrame; // fmeBase, "BASE Tags"
    QLabel *m_baseHrefCaption; // Label2, "BASE HREF (Addition to the beginning of all relative links):"
    QLineEdit *m_baseHrefBox; // txtBaseHref
    QLabel *m_targetCaption; // Label3, "BASE TARGET (Default Frame Target):"
    QLineEdit *m_targetBox; // txtTarget
    Frame *m_bodyFrame; // fmeBody, "BODY Tag"
    // Each slot's three labels, in the order of SlotId: its heading (Label7_0, lblText, Label7_3,
    // Label7_1, Label7_2), its hex caption (lbl...ColorHex) and its colour (lblBgColor, lblTextColor,
    // lblAlinkColor, lblLinkColor, lblVlinkColor).
    std::array<QLabel *, 5> m_headings {};
    std::array<QLabel *, 5> m_hexLabels {};
    std::array<ColorLabel *, 5> m_swatches {};
    QCheckBox *m_bgImageCheck; // chkBgImage, "Background Image"
    QLabel *m_bgImageUrlCaption; // lblBgImage, "URL:"
    QLineEdit *m_bgImageUrlBox; // txtBgImage
    PageSample *m_sample; // lblSample: the page's colours together, marked where a pair reads badly
    QCheckBox *m_isIndexCheck; // chkIsIndex
    QPushButton *m_generateButton; // cmdGenerate
    QPushButton *m_aboutButton; // cmdAbout
    QPushButton *m_galleryButton; // Command1, "&Image Gallery Tool"
    QPushButton *m_exitButton; // cmdExit

    PageModel m_page;
    // Where Save As opens and the Directories dialog starts; OK there moves it.
    WorkingFolder m_workingFolder;
    OwnedWindow<frmColorPicker> m_colorPicker;
    OwnedWindow<frmDirectories> m_directories;
    OwnedWindow<frmImageTool> m_imageTool;
    OwnedWindow<frmVelumarkAbout> m_about;
};
