#pragma once

#include "core/page/Channels.h"
#include "core/page/PageContrast.h"
#include "gui/window/FormWindow.h"

#include <array>
#include <optional>

class ColorLabel;
class Frame;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

// "Color Selection": edits one BODY colour as three channels. Each channel's slider and field
// always agree; after every change the preview and its hex caption follow. The sliders hold the
// colour; everything else shows it.
class frmColorPicker : public FormWindow {
    Q_OBJECT

public:
    explicit frmColorPicker(QWidget *owner = nullptr);

    // Opens the dialog modally on a colour: the sliders move to it (each that moves runs its
    // channel's cascade), and the dialog returns the colour of its sliders after OK, or nothing
    // after Cancel or its close box.
    std::optional<Channels> choose(const Channels &start);

    // The page's colours that the colour being chosen is read with, and by how much it must stand
    // apart from each: the contrast line judges every change against them and offers the nearest
    // shade that passes. Without any, the line stays empty.
    void setReadWith(std::vector<PageContrast::Need> needs);

protected:
    // Ctrl+V puts a colour as the web writes it into the three channels; Ctrl+C copies the hex text.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Channel { Red, Green, Blue };
    static constexpr std::array<Channel, 3> allChannels { Channel::Red, Channel::Green, Channel::Blue };

    // Brings the preview and the caption up to date from the sliders.
    void RefreshResult();

    // Moves the sliders to the named colour chosen in cmbBasicColors and shows that colour.
    void ApplyBasicColor();

    QScrollBar *slider(Channel channel) const;
    QLineEdit *field(Channel channel) const;

    // Moves the three sliders to a colour, as one change.
    void setColor(const Channels &color);
    // Tells what follows from the colour once a change is complete: the preview's name in words,
    // the contrast line and its offer. A change runs nested handlers; only the outermost tells.
    void showJudgement();
    void pasteColor(bool inField);
    void copyHex();
    void cmdNearestClick();

    // Counts the handlers running, so the outermost one tells the judgement once.
    class Change;
    int m_changeDepth = 0;

    Frame *fmeBasicColors;
    QComboBox *cmbBasicColors;
    QLabel *lblResultHex;
    ColorLabel *lblResultColor;
    QPushButton *cmdCancel;
    QPushButton *cmdOK;
    Frame *FmeHex;
    QLabel *lblRed;
    QLabel *lblGreen;
    QLabel *lblBlue;
    QScrollBar *hsbRed;
    QScrollBar *hsbGreen;
    QScrollBar *hsbBlue;
    QLineEdit *txtRed;
    QLineEdit *txtGreen;
    QLineEdit *txtBlue;
    QLabel *lblContrast; // the contrast of the colour against what it is read with
    QPushButton *cmdNearest; // "Use &Nearest": the nearest shade that passes

    void createControls();
    void setFocusOrder();
    void connectHandlers();
    void load();
    void sliderChanged(Channel channel);
    void fieldChanged(Channel channel);
    // Tells a screen reader why a field's number was changed (why empty: it was taken as typed).
    void explain(QLineEdit *box, const QString &why);
    void cmdOKClick();
    void cmdCancelClick();

    std::optional<Channels> m_chosen;
    std::vector<PageContrast::Need> m_needs;
    std::optional<Channels> m_suggestion;
    // While a field's handler writes its correction back.
    bool m_correcting = false;
};
