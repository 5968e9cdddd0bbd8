#pragma once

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

    // The windows this one owns, each made at its first use.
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
    void chkBgImageClick();
    void cmdExitClick();

    QLabel *hexLabel(SlotId slot) const { return m_hexLabels[static_cast<std::size_t>(slot)]; }
    ColorLabel *swatch(SlotId slot) const { return m_swatches[static_cast<std::size_t>(slot)]; }

    Frame *Frame1; // frame "Page Title"
    QLineEdit *txtTitle;
    Frame *Frame2; // frame "META Tags"
    QLabel *lblKeywords;
    MultiLineTextBox *txtKeywords;
    QLabel *Label1; // "Short Page Description:"
    MultiLineTextBox *txtDescription;
    QLabel *Label4; // "HTTP-EQUIV:"
    QLineEdit *txtHttpEquiv;
    QLabel *Label5; // "CONTENT:"
    QLineEdit *txtContent;
    Frame *fmeBase;
    QLabel *Label2; // "BASE HREF (Addition to the beginning of all relative links):"
    QLineEdit *txtBaseHref;
    QLabel *Label3; // "BASE TARGET (Default Frame Target):"
    QLineEdit *txtTarget;
    Frame *fmeBody;
    std::array<QLabel *, 4> Label7; // colour headings: [0] Background, [1] Link, [2] Visited Link, [3] Active Link
    QLabel *lblText;
    QLabel *lblBgColorHex;
    QLabel *lblTextColorHex;
    QLabel *lblAlinkColorHex;
    ColorLabel *lblBgColor;
    ColorLabel *lblTextColor;
    ColorLabel *lblAlinkColor;
    QLabel *lblLinkColorHex;
    QLabel *lblVlinkColorHex;
    ColorLabel *lblLinkColor;
    ColorLabel *lblVlinkColor;
    QCheckBox *chkBgImage;
    QLabel *lblBgImage;
    QLineEdit *txtBgImage;
    PageSample *lblSample; // the page's colours together, marked where a pair reads badly
    QCheckBox *chkIsIndex;
    QPushButton *cmdGenerate;
    QPushButton *cmdAbout;
    QPushButton *Command1; // "&Image Gallery Tool"
    QPushButton *cmdExit;

    PageModel m_page;
    // A slot's two labels, in the order of SlotId.
    std::array<QLabel *, 5> m_hexLabels {};
    std::array<ColorLabel *, 5> m_swatches {};
    OwnedWindow<frmColorPicker> m_colorPicker;
    OwnedWindow<frmDirectories> m_directories;
    OwnedWindow<frmImageTool> m_imageTool;
    OwnedWindow<frmVelumarkAbout> m_about;
};
