#include "frmVelumarkMain.h"

#include "BuildGalleryTexts.h"
#include "ColorSelection.h"
#include "OpenImageGalleryTool.h"
#include "PageSample.h"
#include "WriteTemplateFile.h"
#include "core/color/ChannelText.h"
#include "core/color/ColorName.h"
#include "core/page/ContrastVerdict.h"
#include "core/page/PageContrast.h"
#include "core/page/SlotInfo.h"
#include "frmVelumarkAbout.h"
#include "gui/color/frmColorPicker.h"
#include "gui/gallery/frmDirectories.h"
#include "gui/gallery/frmImageTool.h"
#include "gui/look/AppLook.h"
#include "gui/window/Accessibility.h"
#include "gui/window/Controls.h"
#include "gui/window/FormLayout.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace {

CheckState checkState(const QCheckBox *box)
{
    switch (box->checkState()) {
    case Qt::Unchecked:
        return CheckState::Unchecked;
    case Qt::Checked:
        return CheckState::Checked;
    case Qt::PartiallyChecked:
        return CheckState::Grayed;
    }
    return CheckState::Unchecked;
}

} // namespace

frmVelumarkMain::frmVelumarkMain()
    : FormWindow(QStringLiteral("frmVelumarkMain"), QStringLiteral("Velumark"), QPoint(450, 675), QSize(8655, 4965),
          Kind::Main)
    // Each window this one owns is made with it as its parent.
    , m_colorPicker([this] { return new frmColorPicker(this); })
    , m_directories([this] { return new frmDirectories(this); })
    // A tool made anew starts with the texts composed from the page as it is then.
    , m_imageTool([this] {
        auto *tool = new frmImageTool(m_directories, this);
        BuildGalleryTexts(m_page, *tool);
        return tool;
    })
    , m_about([this] { return new frmVelumarkAbout(this); })
{
    createControls();
    // Room for any colour's hex text under each heading.
    for (QLabel *hex : m_hexLabels)
        FormLayout::reserveTexts(
            hex, FormLayout::repeatedTexts(QStringLiteral("#"), QStringLiteral("0123456789ABCDEF"), 6));
    setFocusOrder();
    followControls();

    connect(chkBgImage, &QCheckBox::clicked, this, &frmVelumarkMain::chkBgImageClick);
    // With a background image the ratios hold against the background colour only; the sample says so.
    connect(chkBgImage, &QCheckBox::toggled, this, &frmVelumarkMain::showReadability);
    connect(cmdGenerate, &QPushButton::clicked, this, [this] { WriteTemplateFile(m_page, this); });
    connect(cmdAbout, &QPushButton::clicked, this, [this] { m_about.get()->showModal(); });
    connect(Command1, &QPushButton::clicked, this, [this] { OpenImageGalleryTool(m_page, this, m_imageTool); });
    connect(cmdExit, &QPushButton::clicked, this, &frmVelumarkMain::cmdExitClick);
    // Ctrl+1 to Ctrl+5 click the colour labels in reading order, for those who use no mouse; the
    // labels themselves never take the focus.
    int key = Qt::Key_1;
    for (const SlotInfo &info : slotTable()) {
        ColorLabel *label = swatch(info.id);
        const SlotId slot = info.id;
        connect(label, &ColorLabel::clicked, this,
            [this, slot] { ColorSelection::openForSlot(m_page, m_colorPicker, slot); });
        auto *shortcut = new QShortcut(QKeyCombination(Qt::ControlModifier, Qt::Key(key++)), this);
        connect(shortcut, &QShortcut::activated, label, &ColorLabel::click);
        const QString keyText = shortcut->key().toString(QKeySequence::NativeText);
        label->setPressable(true);
        label->setShortcutText(keyText);
        //: A colour label's tooltip: the colour's heading and the key that opens its dialog.
        label->setToolTip(tr("%1 (%2)").arg(info.shownHeading(), keyText));
    }

    load();
}

frmVelumarkMain::~frmVelumarkMain() = default;

void frmVelumarkMain::createControls()
{
    using namespace Controls;
    using Bars = MultiLineTextBox::ScrollBars;

    Frame1 = frame(this, "Frame1", tr("Page Title"), 120, 120, 4455, 615);
    txtTitle = textBox(Frame1, "txtTitle", QString(), 120, 240, 4215, 285);

    Frame2 = frame(this, "Frame2", tr("META Tags"), 120, 840, 4455, 2655);
    lblKeywords = label(Frame2, "lblKeywords", tr("Page Keywords:"), 120, 240, 3975, 255);
    txtKeywords = multiLineTextBox(Frame2, "txtKeywords", Bars::Vertical, 120, 480, 4215, 495);
    Label1 = label(Frame2, "Label1", tr("Short Page Description:"), 120, 1080, 3975, 255);
    txtDescription = multiLineTextBox(Frame2, "txtDescription", Bars::Vertical, 120, 1320, 4215, 495);
    Label4 = label(Frame2, "Label4", tr("HTTP-EQUIV:"), 120, 1920, 1095, 255);
    txtHttpEquiv = textBox(Frame2, "txtHttpEquiv", QString(), 1200, 1920, 3135, 285);
    Label5 = label(Frame2, "Label5", tr("CONTENT:"), 120, 2280, 855, 255);
    txtContent = textBox(Frame2, "txtContent", QString(), 960, 2280, 3375, 285);

    fmeBase = frame(this, "fmeBase", tr("BASE Tags"), 120, 3600, 4455, 1215);
    Label2 = label(fmeBase, "Label2", tr(AppLook::widestCaption), 120, 240, AppLook::widestCaptionTwips, 255);
    txtBaseHref = textBox(fmeBase, "txtBaseHref", m_page.settings().baseHref, 120, 480, 4215, 285);
    //: A caption beside the box for the BASE element's TARGET; BASE TARGET is HTML and usually stays.
    Label3 = label(fmeBase, "Label3", tr("BASE TARGET (Default Frame Target):"), 120, 840, 2895, 255);
    txtTarget = textBox(fmeBase, "txtTarget", QString(), 3000, 840, 1335, 285);

    fmeBody = frame(this, "fmeBody", tr("BODY Tag"), 4800, 120, 3735, 3375);
    // The hex captions and colours of the slots come from the page, set by load().
    //: The five colour headings stand above their colour labels, in narrow columns that may wrap
    //: onto two lines.
    Label7[0] = label(fmeBody, "Label7_0", tr("Background Color"), 120, 240, 1095, 495);
    lblText = label(fmeBody, "lblText", tr("Text Color"), 1320, 360, 1095, 255);
    Label7[3] = label(fmeBody, "Label7_3", tr("Active Link Color"), 2520, 240, 1095, 495);
    lblBgColorHex = label(fmeBody, "lblBgColorHex", QString(), 120, 720, 1095, 255);
    lblTextColorHex = label(fmeBody, "lblTextColorHex", QString(), 1320, 720, 975, 255);
    lblAlinkColorHex = label(fmeBody, "lblAlinkColorHex", QString(), 2520, 720, 1095, 255);
    lblBgColor = colorLabel(fmeBody, "lblBgColor", Qt::black, 120, 1080, 1095, 255);
    lblTextColor = colorLabel(fmeBody, "lblTextColor", Qt::black, 1320, 1080, 1095, 255);
    lblAlinkColor = colorLabel(fmeBody, "lblAlinkColor", Qt::black, 2520, 1080, 1095, 255);
    Label7[1] = label(fmeBody, "Label7_1", tr("Link Color"), 120, 1560, 1095, 255);
    Label7[2] = label(fmeBody, "Label7_2", tr("Visited Link Color"), 1320, 1440, 1095, 375);
    lblLinkColorHex = label(fmeBody, "lblLinkColorHex", QString(), 120, 1920, 1095, 255);
    lblVlinkColorHex = label(fmeBody, "lblVlinkColorHex", QString(), 1320, 1920, 1095, 255);
    lblLinkColor = colorLabel(fmeBody, "lblLinkColor", Qt::black, 120, 2280, 1095, 255);
    lblVlinkColor = colorLabel(fmeBody, "lblVlinkColor", Qt::black, 1320, 2280, 1095, 255);
    chkBgImage = checkBox(fmeBody, "chkBgImage", tr("Background Image"), 120, 2640, 1695, 375);
    //: Caption of the box for the background image's URL, under the check box "Background Image".
    lblBgImage = label(fmeBody, "lblBgImage", tr("URL:"), 120, 3000, 495, 255);
    txtBgImage = textBox(fmeBody, "txtBgImage", QString(), 600, 3000, 3015, 285);
    lblBgImage->setEnabled(false);
    txtBgImage->setEnabled(false);
    // The sixth cell of the colour grid, under the active link's column.
    lblSample = placed(new PageSample(fmeBody), "lblSample", 2520, 1560, 1095, 975);
    //: The page sample's name for a screen reader; its description tells how the colours read.
    lblSample->setAccessibleName(tr("Page sample"));
    m_hexLabels = { lblBgColorHex, lblTextColorHex, lblAlinkColorHex, lblLinkColorHex, lblVlinkColorHex };
    m_swatches = { lblBgColor, lblTextColor, lblAlinkColor, lblLinkColor, lblVlinkColor };

    chkIsIndex = checkBox(this, "chkIsIndex", tr("Insert the ISINDEX Tag"), 4800, 3600, 2055, 255);
    //: The & marks the access key (Alt and the letter after it), which must differ from every other in the main window:
    //: &Generate File, &About, &Image Gallery Tool, E&xit.
    cmdGenerate = button(this, "cmdGenerate", tr("&Generate File"), 4800, 3960, 1695, 375);
    //: The & marks the access key (Alt and the letter after it), which must differ from every other in the main window:
    //: &Generate File, &About, &Image Gallery Tool, E&xit.
    cmdAbout = button(this, "cmdAbout", tr("&About"), 6840, 3960, 1695, 375);
    //: The & marks the access key (Alt and the letter after it), which must differ from every other in the main window:
    //: &Generate File, &About, &Image Gallery Tool, E&xit.
    Command1 = button(this, "Command1", tr("&Image Gallery Tool"), 4800, 4440, 1695, 375);
    //: The & marks the access key (Alt and the letter after it), which must differ from every other in the main window:
    //: &Generate File, &About, &Image Gallery Tool, E&xit.
    cmdExit = button(this, "cmdExit", tr("E&xit"), 6840, 4440, 1695, 375);

    // Names for screen readers where no caption says what a box holds.
    txtTitle->setAccessibleName(tr("Page Title"));
    txtKeywords->setAccessibleName(tr("Page Keywords"));
    txtDescription->setAccessibleName(tr("Short Page Description"));
    txtHttpEquiv->setAccessibleName(tr("HTTP-EQUIV"));
    txtContent->setAccessibleName(tr("CONTENT"));
    txtBaseHref->setAccessibleName(tr("BASE HREF"));
    txtTarget->setAccessibleName(tr("BASE TARGET"));
    txtBgImage->setAccessibleName(tr("Background Image URL"));
    // A hex label reads its caption; what the caption is of goes into its description.
    for (const SlotInfo &info : slotTable())
        //: What a hex label shows, for a screen reader: %1 is a colour's heading.
        hexLabel(info.id)->setAccessibleDescription(tr("%1 hex value").arg(Accessibility::spoken(info.shownHeading())));
}

void frmVelumarkMain::setFocusOrder()
{
    setKeyboardOrder({ txtTitle, txtKeywords, txtDescription, txtHttpEquiv, txtContent, txtBaseHref, txtTarget,
        chkBgImage, txtBgImage, chkIsIndex, cmdAbout, cmdGenerate, cmdExit, Command1 });
}

// The texts and check boxes go one way, from the controls to the page, read when a command asks
// for them; a multi-line box may hold megabytes, which no key should copy. The colours go the other
// way: the page announces them and the window shows them. Emptying a placeholder HREF is the one
// text the page changes; the box is emptied here, and nothing writes back into the page.
void frmVelumarkMain::followControls()
{
    m_page.setFieldReader([this](PageSettings &settings) {
        settings.title = txtTitle->text();
        settings.keywords = txtKeywords->text();
        settings.description = txtDescription->text();
        settings.httpEquiv = txtHttpEquiv->text();
        settings.content = txtContent->text();
        settings.baseHref = txtBaseHref->text();
        settings.target = txtTarget->text();
        settings.isIndex = checkState(chkIsIndex);
        settings.bgImage = checkState(chkBgImage);
        settings.bgImageUrl = txtBgImage->text();
    });

    connect(&m_page, &PageModel::colorChanged, this, &frmVelumarkMain::showSlotColor);
    connect(&m_page, &PageModel::baseHrefCleared, this, [this] { txtBaseHref->setText(QString()); });
}

// Load: the page starts at the slot table's colours; the labels show them.
void frmVelumarkMain::load()
{
    for (SlotId slot : allSlots)
        showSlotColor(slot);
}

void frmVelumarkMain::showSlotColor(SlotId slot)
{
    const Channels &channels = m_page.channels(slot);
    const QString hex = ChannelText::hexCaption(channels.red, channels.green, channels.blue);
    hexLabel(slot)->setText(hex);
    ColorLabel *label = swatch(slot);
    label->setColor(QColor(channels.red, channels.green, channels.blue));
    //: A colour label's name for a screen reader: the colour's heading and the colour in words with its hex
    //: value ("white, #FFFFFF").
    label->setAccessibleName(
        tr("%1, %2").arg(Accessibility::spoken(slotInfo(slot).shownHeading()), ColorName::spoken(channels)));
    showReadability();
}

void frmVelumarkMain::showReadability()
{
    const PageContrast::PageColors colors = m_page.colors();
    const std::vector<PageContrast::Pair> pairs = PageContrast::judgePage(colors);
    lblSample->setColors(colors, pairs);

    QStringList words;
    for (const SlotInfo &info : slotTable())
        //: One colour of the page sample for a screen reader: %1 its heading, %2 the colour in words and hex.
        words << tr("%1: %2").arg(
            Accessibility::spoken(info.shownHeading()), ColorName::spoken(m_page.channels(info.id)));
    //: The page sample's description: %1 its colours, %2 how they read.
    const QString verdict = tr("%1. %2").arg(words.join(QStringLiteral("; ")),
        ContrastVerdict::forPage(pairs, checkState(chkBgImage) == CheckState::Checked));
    // Qt tells screen readers of every description set, even an unchanged one.
    if (lblSample->accessibleDescription() == verdict)
        return;
    lblSample->setToolTip(verdict);
    lblSample->setAccessibleDescription(verdict);
}

void frmVelumarkMain::chkBgImageClick()
{
    switch (checkState(chkBgImage)) {
    case CheckState::Checked:
        lblBgImage->setEnabled(true);
        txtBgImage->setEnabled(true);
        break;
    case CheckState::Unchecked:
        lblBgImage->setEnabled(false);
        txtBgImage->setEnabled(false);
        break;
    case CheckState::Grayed:
        break;
    }
}

// Ends the program at once: the event loop stops, no further handler runs, and windows that are
// open or only hidden are discarded without a question.
void frmVelumarkMain::cmdExitClick()
{
    QCoreApplication::exit(0);
}

void frmVelumarkMain::closeEvent(QCloseEvent *event)
{
    event->accept();
    cmdExitClick();
}
