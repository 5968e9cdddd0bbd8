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

    // Moves the sliders to the named colour chosen in the basic colour list and shows that colour.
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
    void nearestClicked();

    // Counts the handlers running, so the outermost one tells the judgement once.
    class Change;
    int m_changeDepth = 0;

    // The controls, each with its object name (the window table's name) in the comment.
    Frame *m_basicColorsFrame; // fmeBasicColors, "Basic Colors"
    QComboBox *m_basicColorList; // cmbBasicColors
    QLabel *m_hexCaption; // lblResultHex: the chosen colour's hex text
    ColorLabel *m_preview; // lblResultColor: the chosen colour
    QPushButton *m_cancelButton; // cmdCancel
    QPushButton *m_okButton; // cmdOK
    Frame *m_channelsFrame; // FmeHex, "RGB Values"
    QLabel *m_redCaption; // lblRed
    QLabel *m_greenCaption; // lblGreen
    QLabel *m_blueCaption; // lblBlue
    QScrollBar *m_redSlider; // hsbRed
    QScrollBar *m_greenSlider; // hsbGreen
    QScrollBar *m_blueSlider; // hsbBlue
    QLineEdit *m_redField; // txtRed
    QLineEdit *m_greenField; // txtGreen
    QLineEdit *m_blueField; // txtBlue
    QLabel *m_contrastLine; // lblContrast: the contrast of the colour against what it is read with
    QPushButton *m_nearestButton; // cmdNearest, "Use &Nearest": the nearest shade that passes

    void createControls();
    void setFocusOrder();
    void connectHandlers();
    void sliderChanged(Channel channel);
    void fieldChanged(Channel channel);
    // Tells a screen reader why a field's number was changed (why empty: it was taken as typed).
    void explain(QLineEdit *box, const QString &why);
    void okClicked();
    void cancelClicked();

    std::optional<Channels> m_chosen;
    std::vector<PageContrast::Need> m_needs;
    std::optional<Channels> m_suggestion;
    // While a field's handler writes its correction back.
    bool m_correcting = false;
};
