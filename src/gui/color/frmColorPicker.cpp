#include "frmColorPicker.h"

#include "ColorControls.h"
#include "core/color/BasicColor.h"
#include "core/color/ChannelText.h"
#include "gui/shell/Beeper.h"
#include "gui/shell/Controls.h"
#include "gui/shell/FormLayout.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include <utility>

namespace {

const QString zeroText = QStringLiteral("0");

const QString hexDigits = QStringLiteral("0123456789ABCDEF");

} // namespace

frmColorPicker::frmColorPicker()
    : FormWindow(
          QStringLiteral("frmColorPicker"), tr("Color Selection"), QPoint(1950, 2370), QSize(5550, 2610), Kind::Dialog)
{
    createControls();
    // Room for every channel value in the fields and every colour in the caption.
    for (QWidget *field : { txtRed, txtGreen, txtBlue })
        FormLayout::reserveTexts(field, FormLayout::repeatedTexts({}, QStringLiteral("0123456789"), 3));
    FormLayout::reserveTexts(lblResultHex, FormLayout::repeatedTexts(QStringLiteral("#"), hexDigits, 6));
    setFocusOrder();
    connectHandlers();
    setCancelButton(cmdCancel);
    load();
}

void frmColorPicker::createControls()
{
    using namespace Controls;

    const QStringList names = BasicColor::sortedCaptions();

    fmeBasicColors = frame(this, "fmeBasicColors", tr("Basic Colors"), 120, 120, 2535, 855);
    cmbBasicColors = Controls::dropDownList(fmeBasicColors, "cmbBasicColors", names, 240, 360, 2055, 315);
    lblResultHex = label(this, "lblResultHex", QStringLiteral("#000000"), 2880, 120, 1095, 255);
    lblResultHex->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblResultColor = colorLabel(this, "lblResultColor", Qt::black, 4320, 120, 1095, 255);
    cmdCancel = button(this, "cmdCancel", tr("&Cancel"), 2880, 600, 1095, 375);
    cmdOK = button(this, "cmdOK", tr("&OK"), 4320, 600, 1095, 375);

    FmeHex = frame(this, "FmeHex", tr("RGB Values"), 120, 1080, 5295, 1455);
    lblRed = label(FmeHex, "lblRed", tr("Red:"), 120, 360, 375, 255);
    lblGreen = label(FmeHex, "lblGreen", tr("Green:"), 120, 720, 495, 255);
    lblBlue = label(FmeHex, "lblBlue", tr("Blue:"), 120, 1080, 495, 255);
    using ColorControls::horizontalScrollBar;
    hsbRed = horizontalScrollBar(FmeHex, "hsbRed", 0, ChannelText::maxChannel, 1, 25, 720, 360, 3975, 255);
    hsbGreen = horizontalScrollBar(FmeHex, "hsbGreen", 0, ChannelText::maxChannel, 1, 25, 720, 720, 3975, 255);
    hsbBlue = horizontalScrollBar(FmeHex, "hsbBlue", 0, ChannelText::maxChannel, 1, 25, 720, 1080, 3975, 255);
    txtRed = textBox(FmeHex, "txtRed", zeroText, 4800, 360, 375, 285);
    txtGreen = textBox(FmeHex, "txtGreen", zeroText, 4800, 720, 375, 285);
    txtBlue = textBox(FmeHex, "txtBlue", zeroText, 4800, 1080, 375, 285);

    // Names for screen readers where no caption sits on the control itself.
    cmbBasicColors->setAccessibleName(tr("Basic Colors"));
    lblResultColor->setAccessibleName(tr("Selected color"));
    lblResultHex->setAccessibleDescription(tr("Hex value of the selected color"));
    for (auto [bar, box, name, value] : { std::tuple { hsbRed, txtRed, tr("Red"), tr("Red value") },
             std::tuple { hsbGreen, txtGreen, tr("Green"), tr("Green value") },
             std::tuple { hsbBlue, txtBlue, tr("Blue"), tr("Blue value") } }) {
        bar->setAccessibleName(name);
        box->setAccessibleName(value);
    }
}

void frmColorPicker::setFocusOrder()
{
    // The sliders take the blue channel before the green one.
    setKeyboardOrder({ cmbBasicColors, cmdOK, cmdCancel, hsbRed, hsbBlue, hsbGreen, txtRed, txtGreen, txtBlue });
}

void frmColorPicker::connectHandlers()
{
    for (Channel channel : allChannels) {
        QScrollBar *bar = slider(channel);
        // Change and Scroll share one handler: the field follows the thumb while it is dragged.
        connect(bar, &QScrollBar::valueChanged, this, [this, channel] { sliderChanged(channel); });
        connect(bar, &QScrollBar::sliderMoved, this, [this, channel] { sliderChanged(channel); });
        connect(field(channel), &QLineEdit::textChanged, this, [this, channel] { fieldChanged(channel); });
    }
    // Choosing a name applies it, also the name already selected; a selection set from code does not.
    connect(cmbBasicColors, &QComboBox::activated, this, &frmColorPicker::ApplyBasicColor);
    connect(cmdOK, &QPushButton::clicked, this, &frmColorPicker::cmdOKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &frmColorPicker::cmdCancelClick);
}

// Load. The sliders are created at 0, so setting them raises nothing: a dialog made anew after its
// close box shows one colour (black) in its preview, caption, fields and sliders.
void frmColorPicker::load()
{
    for (Channel channel : allChannels)
        slider(channel)->setValue(0);
}

std::optional<Channels> frmColorPicker::choose(const Channels &start)
{
    hsbRed->setValue(start.red);
    hsbGreen->setValue(start.green);
    hsbBlue->setValue(start.blue);
    m_chosen.reset();
    // The close box discards the dialog while it is shown.
    const QPointer<frmColorPicker> self(this);
    showModal();
    if (!self)
        return std::nullopt;
    return std::exchange(m_chosen, std::nullopt);
}

QScrollBar *frmColorPicker::slider(Channel channel) const
{
    switch (channel) {
    case Channel::Red:
        return hsbRed;
    case Channel::Green:
        return hsbGreen;
    case Channel::Blue:
        break;
    }
    return hsbBlue;
}

QLineEdit *frmColorPicker::field(Channel channel) const
{
    switch (channel) {
    case Channel::Red:
        return txtRed;
    case Channel::Green:
        return txtGreen;
    case Channel::Blue:
        break;
    }
    return txtBlue;
}

void frmColorPicker::RefreshResult()
{
    const int red = hsbRed->value();
    const int green = hsbGreen->value();
    const int blue = hsbBlue->value();
    lblResultColor->setColor(QColor(red, green, blue));
    lblResultHex->setText(ChannelText::hexCaption(red, green, blue));
}

// Change and Scroll of a slider. While the thumb is dragged the slider reports the thumb's place
// before it takes it as its value; the field follows the thumb, and the field handler then moves
// the value there.
void frmColorPicker::sliderChanged(Channel channel)
{
    // Writing the text the field already holds raises nothing: that ends the cascade that began
    // in the field handler.
    field(channel)->setText(QString::number(slider(channel)->sliderPosition()));
    RefreshResult();
}

// Change of a field. The text is read afresh at each step: the nested runs may have replaced it.
void frmColorPicker::fieldChanged(Channel channel)
{
    QLineEdit *box = field(channel);
    const ChannelText::FieldVerdict verdict = ChannelText::judgeField(box->text());
    if (verdict.beep) {
        Beeper::beep();
        // The nested run for "0" moves the slider and refreshes; nothing is left to do here.
        box->setText(verdict.replacement);
        return;
    }
    if (!verdict.replacement.isEmpty())
        box->setText(verdict.replacement); // runs this handler again, nested, for the corrected text

    // A slider already at the value raises nothing: that ends the cascade that began in the
    // slider handler.
    slider(channel)->setValue(verdict.channel);
    RefreshResult();
}

void frmColorPicker::ApplyBasicColor()
{
    const BasicColor *color = BasicColor::find(cmbBasicColors->currentText());
    if (!color)
        return;
    hsbRed->setValue(color->red);
    hsbGreen->setValue(color->green);
    hsbBlue->setValue(color->blue);
    RefreshResult();
}

void frmColorPicker::cmdOKClick()
{
    hide();
    // The hex caption and the preview are the sliders' colour, so the channels carry all three.
    m_chosen = Channels { hsbRed->value(), hsbGreen->value(), hsbBlue->value() };
    cmbBasicColors->setCurrentIndex(-1);
}

void frmColorPicker::cmdCancelClick()
{
    hide();
    for (Channel channel : allChannels)
        slider(channel)->setValue(0);
    cmbBasicColors->setCurrentIndex(-1);
}
