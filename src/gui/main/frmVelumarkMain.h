#pragma once

#include "core/page/PageSettings.h"
#include "gui/shell/FormWindow.h"

#include <array>

class ColorLabel;
class MultiLineTextBox;
class QCheckBox;
class Frame;
class QLabel;
class QLineEdit;
class QPushButton;

// The start-up window. Its controls are the page settings, and its buttons and colour labels
// start every command of the program.
class frmVelumarkMain : public FormWindow {
    Q_OBJECT

public:
    frmVelumarkMain();

    // The settings as the controls show them at this moment.
    PageSettings pageSettings() const;

    // The title check of Generate File and of the Image Gallery Tool button: false, after the
    // missing-title message, when the title is empty. A title of blanks passes.
    bool titleCheck();

    // Shows a slot's stored channels in its two labels: the hex caption and the colour.
    void showSlotColor(SlotId slot);

    QLabel *hexLabel(SlotId slot) const;
    ColorLabel *swatch(SlotId slot) const;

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
    QCheckBox *chkIsIndex;
    QPushButton *cmdGenerate;
    QPushButton *cmdAbout;
    QPushButton *Command1; // "&Image Gallery Tool"
    QPushButton *cmdExit;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void load();
    void createControls();
    void setFocusOrder();
    void chkBgImageClick();
    void cmdExitClick();
};
