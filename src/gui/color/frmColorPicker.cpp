#include "frmColorPicker.h"

#include "ColorControls.h"
#include "core/color/BasicColor.h"
#include "core/color/ChannelText.h"
#include "core/color/ColorName.h"
#include "core/color/WebColor.h"
#include "core/page/ContrastVerdict.h"
#include "gui/access/TextFieldAccessible.h"
#include "gui/window/Beeper.h"
#include "gui/window/Controls.h"
#include "gui/window/FormLayout.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <utility>

namespace {

const QString zeroText = QStringLiteral("0");

const QString hexDigits = QStringLiteral("0123456789ABCDEF");

} // namespace

// One handler's run. The cascades nest handlers inside each other; when the outermost one ends, the
// change is complete and the dialog tells its judgement once, whatever ran inside.
class frmColorPicker::Change {
public:
    explicit Change(frmColorPicker *dialog)
        : m_dialog(dialog)
    {
        ++m_dialog->m_changeDepth;
    }
    ~Change()
    {
        if (--m_dialog->m_changeDepth == 0)
            m_dialog->showJudgement();
    }
    Change(const Change &) = delete;
    Change &operator=(const Change &) = delete;

private:
    frmColorPicker *m_dialog;
};

// The window grows by one row below the channels for the contrast line.
frmColorPicker::frmColorPicker(QWidget *owner)
    : FormWindow(QStringLiteral("frmColorPicker"), tr("Color Selection"), QPoint(1950, 2370), QSize(5550, 3090),
          Kind::Dialog, owner)
{
    createControls();
    // Room for every channel value in the fields and every colour in the caption.
    for (QWidget *field : { m_redField, m_greenField, m_blueField })
        FormLayout::reserveTexts(field, FormLayout::repeatedTexts({}, QStringLiteral("0123456789"), 3));
    FormLayout::reserveTexts(m_hexCaption, FormLayout::repeatedTexts(QStringLiteral("#"), hexDigits, 6));
    // Room for the longest verdicts on the contrast line.
    const std::vector<PageContrast::Need> longest { { SlotId::VlinkColor, {}, Contrast::textMinimum } };
    FormLayout::reserveTexts(
        m_contrastLine, { ContrastVerdict::forColor(longest, { 3.99 }), ContrastVerdict::forColor(longest, { 21.0 }) });
    setFocusOrder();
    connectHandlers();
    setCancelButton(m_cancelButton);
    // The sliders start at 0 (black), which raises no change: the preview's name is told here.
    showJudgement();
}

void frmColorPicker::createControls()
{
    using namespace Controls;

    const QStringList names = BasicColor::sortedCaptions();

    m_basicColorsFrame = frame(this, "fmeBasicColors", tr("Basic Colors"), 120, 120, 2535, 855);
    m_basicColorList = Controls::dropDownList(m_basicColorsFrame, "cmbBasicColors", names, 240, 360, 2055, 315);
    m_hexCaption = label(this, "lblResultHex", QStringLiteral("#000000"), 2880, 120, 1095, 255);
    m_hexCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_preview = colorLabel(this, "lblResultColor", Qt::black, 4320, 120, 1095, 255);
    //: The & marks the access key (Alt and the letter after it), which must differ from every other in the colour
    //: dialog: &Cancel, &OK.
    m_cancelButton = button(this, "cmdCancel", tr("&Cancel"), 2880, 600, 1095, 375);
    //: The & marks the access key (Alt and the letter after it), which must differ from every other in the colour
    //: dialog: &Cancel, &OK.
    m_okButton = button(this, "cmdOK", tr("&OK"), 4320, 600, 1095, 375);

    m_channelsFrame = frame(this, "FmeHex", tr("RGB Values"), 120, 1080, 5295, 1455);
    m_redCaption = label(m_channelsFrame, "lblRed", tr("Red:"), 120, 360, 375, 255);
    m_greenCaption = label(m_channelsFrame, "lblGreen", tr("Green:"), 120, 720, 495, 255);
    m_blueCaption = label(m_channelsFrame, "lblBlue", tr("Blue:"), 120, 1080, 495, 255);
    using ColorControls::horizontalScrollBar;
    m_redSlider
        = horizontalScrollBar(m_channelsFrame, "hsbRed", 0, ChannelText::maxChannel, 1, 25, 720, 360, 3975, 255);
    m_greenSlider
        = horizontalScrollBar(m_channelsFrame, "hsbGreen", 0, ChannelText::maxChannel, 1, 25, 720, 720, 3975, 255);
    m_blueSlider
        = horizontalScrollBar(m_channelsFrame, "hsbBlue", 0, ChannelText::maxChannel, 1, 25, 720, 1080, 3975, 255);
    m_redField = textBox(m_channelsFrame, "txtRed", zeroText, 4800, 360, 375, 285);
    m_greenField = textBox(m_channelsFrame, "txtGreen", zeroText, 4800, 720, 375, 285);
    m_blueField = textBox(m_channelsFrame, "txtBlue", zeroText, 4800, 1080, 375, 285);
    m_contrastLine = label(this, "lblContrast", QString(), 120, 2640, 4095, 375);
    m_nearestButton = button(this, "cmdNearest", tr("Use &Nearest"), 4320, 2640, 1095, 375);
    m_nearestButton->setEnabled(false);

    // Names for screen readers where no caption sits on the control itself.
    m_basicColorList->setAccessibleName(tr("Basic Colors"));
    m_preview->setAccessibleName(tr("Selected color"));
    //: What the contrast line is, for a screen reader; the line itself is its text.
    m_contrastLine->setAccessibleDescription(tr("Contrast of the selected color"));
    m_nearestButton->setAccessibleName(tr("Use the nearest color that passes"));
    m_hexCaption->setAccessibleDescription(tr("Hex value of the selected color"));
    for (auto [bar, box, name, value] : { std::tuple { m_redSlider, m_redField, tr("Red"), tr("Red value") },
             std::tuple { m_greenSlider, m_greenField, tr("Green"), tr("Green value") },
             std::tuple { m_blueSlider, m_blueField, tr("Blue"), tr("Blue value") } }) {
        bar->setAccessibleName(name);
        box->setAccessibleName(value);
        TextFieldAccessible::setNumberRange(box, 0, ChannelText::maxChannel);
        explain(box, QString());
    }
}

void frmColorPicker::setFocusOrder()
{
    // The sliders take the blue channel before the green one.
    setKeyboardOrder({ m_basicColorList, m_okButton, m_cancelButton, m_redSlider, m_blueSlider, m_greenSlider,
        m_redField, m_greenField, m_blueField, m_nearestButton });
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
    connect(m_basicColorList, &QComboBox::activated, this, &frmColorPicker::ApplyBasicColor);
    connect(m_okButton, &QPushButton::clicked, this, &frmColorPicker::okClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &frmColorPicker::cancelClicked);
    connect(m_nearestButton, &QPushButton::clicked, this, &frmColorPicker::nearestClicked);
    for (QWidget *control : std::initializer_list<QWidget *> { m_basicColorList, m_okButton, m_cancelButton,
             m_redSlider, m_greenSlider, m_blueSlider, m_redField, m_greenField, m_blueField, m_nearestButton })
        control->installEventFilter(this);
}

void frmColorPicker::setReadWith(std::vector<PageContrast::Need> needs)
{
    m_needs = std::move(needs);
    showJudgement();
}

std::optional<Channels> frmColorPicker::choose(const Channels &start)
{
    setColor(start);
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
        return m_redSlider;
    case Channel::Green:
        return m_greenSlider;
    case Channel::Blue:
        break;
    }
    return m_blueSlider;
}

QLineEdit *frmColorPicker::field(Channel channel) const
{
    switch (channel) {
    case Channel::Red:
        return m_redField;
    case Channel::Green:
        return m_greenField;
    case Channel::Blue:
        break;
    }
    return m_blueField;
}

void frmColorPicker::RefreshResult()
{
    const int red = m_redSlider->value();
    const int green = m_greenSlider->value();
    const int blue = m_blueSlider->value();
    m_preview->setColor(QColor(red, green, blue));
    m_hexCaption->setText(ChannelText::hexCaption(red, green, blue));
}

// Change and Scroll of a slider. While the thumb is dragged the slider reports the thumb's place
// before it takes it as its value; the field follows the thumb, and the field handler then moves
// the value there.
void frmColorPicker::sliderChanged(Channel channel)
{
    const Change change(this);
    // Writing the text the field already holds raises nothing: that ends the cascade that began
    // in the field handler.
    field(channel)->setText(QString::number(slider(channel)->sliderPosition()));
    RefreshResult();
}

// Change of a field. The text is read afresh at each step: the nested runs may have replaced it.
void frmColorPicker::fieldChanged(Channel channel)
{
    const Change change(this);
    QLineEdit *box = field(channel);
    const ChannelText::FieldVerdict verdict = ChannelText::judgeField(box->text());
    if (verdict.beep) {
        Beeper::beep();
        explain(box, tr("Not a number, so the value is 0."));
        // The nested run for "0" moves the slider and refreshes; nothing is left to do here.
        const QScopedValueRollback correcting(m_correcting, true);
        box->setText(verdict.replacement);
        return;
    }
    if (!verdict.replacement.isEmpty()) {
        explain(box, verdict.channel == 0 ? tr("Below 0, so the value is 0.") : tr("Above 255, so the value is 255."));
        const QScopedValueRollback correcting(m_correcting, true);
        box->setText(verdict.replacement); // runs this handler again, nested, for the corrected text
    } else if (!m_correcting) {
        explain(box, QString());
    }

    // A slider already at the value raises nothing: that ends the cascade that began in the
    // slider handler.
    slider(channel)->setValue(verdict.channel);
    RefreshResult();
}

void frmColorPicker::explain(QLineEdit *box, const QString &why)
{
    //: A colour field's description for a screen reader.
    const QString range = tr("A number from 0 to 255.");
    const QString description = why.isEmpty() ? range : why + QLatin1Char(' ') + range;
    if (box->accessibleDescription() != description)
        box->setAccessibleDescription(description);
}

void frmColorPicker::ApplyBasicColor()
{
    const BasicColor *color = BasicColor::find(m_basicColorList->currentText());
    if (!color)
        return;
    const Change change(this);
    m_redSlider->setValue(color->red);
    m_greenSlider->setValue(color->green);
    m_blueSlider->setValue(color->blue);
    RefreshResult();
}

void frmColorPicker::okClicked()
{
    hide();
    // The hex caption and the preview are the sliders' colour, so the channels carry all three.
    m_chosen = Channels { m_redSlider->value(), m_greenSlider->value(), m_blueSlider->value() };
    m_basicColorList->setCurrentIndex(-1);
}

void frmColorPicker::cancelClicked()
{
    hide();
    setColor(Channels {});
    m_basicColorList->setCurrentIndex(-1);
}

void frmColorPicker::setColor(const Channels &color)
{
    const Change change(this);
    m_redSlider->setValue(color.red);
    m_greenSlider->setValue(color.green);
    m_blueSlider->setValue(color.blue);
}

void frmColorPicker::showJudgement()
{
    const Channels color { m_redSlider->value(), m_greenSlider->value(), m_blueSlider->value() };
    //: The preview's name for a screen reader: %1 the colour in words and its hex text ("dark red, #800000").
    const QString name = tr("Selected color, %1").arg(ColorName::spoken(color));
    // Qt tells screen readers of every name set, even an unchanged one.
    if (m_preview->accessibleName() != name)
        m_preview->setAccessibleName(name);

    m_suggestion.reset();
    QString verdict;
    QString offer;
    if (!m_needs.empty()) {
        verdict = ContrastVerdict::forColor(m_needs, PageContrast::ratios(color, m_needs));
        if (!PageContrast::meetsAll(color, m_needs)) {
            m_suggestion = PageContrast::nearestPassing(color, m_needs);
            //: What the Use Nearest button sets: %1 the colour in words and its hex text.
            offer = m_suggestion ? tr("Nearest that passes: %1").arg(ColorName::spoken(*m_suggestion))
                                 : tr("No shade of this hue passes");
        }
    }
    m_contrastLine->setText(verdict);
    m_nearestButton->setEnabled(m_suggestion.has_value());
    if (m_nearestButton->toolTip() != offer) {
        m_nearestButton->setToolTip(offer);
        m_nearestButton->setAccessibleDescription(offer);
    }
}

void frmColorPicker::nearestClicked()
{
    if (const std::optional<Channels> suggestion = m_suggestion)
        setColor(*suggestion);
}

bool frmColorPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return FormWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool inField = watched == m_redField || watched == m_greenField || watched == m_blueField;
    if (key->matches(QKeySequence::Paste)) {
        if (!inField) {
            pasteColor(false);
            return true;
        }
        // In a field, a number is the field's own; only a colour that cannot be a number is taken.
        if (WebColor::readInField(QGuiApplication::clipboard()->text())) {
            pasteColor(true);
            return true;
        }
    } else if (key->matches(QKeySequence::Copy) && !inField) {
        copyHex();
        return true;
    }
    return FormWindow::eventFilter(watched, event);
}

void frmColorPicker::pasteColor(bool inField)
{
    const QString text = QGuiApplication::clipboard()->text();
    const std::optional<Channels> color = inField ? WebColor::readInField(text) : WebColor::read(text);
    if (!color) {
        Beeper::beep();
        return;
    }
    setColor(*color);
}

void frmColorPicker::copyHex()
{
    QGuiApplication::clipboard()->setText(m_hexCaption->text());
}
