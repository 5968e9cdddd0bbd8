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
    , m_directories([this] { return new frmDirectories(m_workingFolder, this); })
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

    connect(m_bgImageCheck, &QCheckBox::clicked, this, &frmVelumarkMain::bgImageClicked);
    // With a background image the ratios hold against the background colour only; the sample says so.
    connect(m_bgImageCheck, &QCheckBox::toggled, this, &frmVelumarkMain::showReadability);
    connect(
        m_generateButton, &QPushButton::clicked, this, [this] { WriteTemplateFile(m_page, m_workingFolder, this); });
    connect(m_aboutButton, &QPushButton::clicked, this, [this] { m_about.get()->showModal(); });
    connect(m_galleryButton, &QPushButton::clicked, this, [this] { openImageGalleryTool(m_page, this, m_imageTool); });
    connect(m_exitButton, &QPushButton::clicked, this, &frmVelumarkMain::exitProgram);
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
        label->setToolTip(tr("%1 (%2)").arg(info.headingInText(), keyText));
    }

    load();
}

frmVelumarkMain::~frmVelumarkMain() = default;

void frmVelumarkMain::createControls()
{
    using namespace Controls;
    using Bars = MultiLineTextBox::ScrollBars;

    m_titleFrame = frame(this, "Frame1", tr("Page Title"), 120, 120, 4455, 615);
    m_titleBox = textBox(m_titleFrame, "txtTitle", QString(), 120, 240, 4215, 285);

    m_metaFrame = frame(this, "Frame2", tr("META Tags"), 120, 840, 4455, 2655);
    m_keywordsCaption = label(m_metaFrame, "lblKeywords", tr("Page Keywords:"), 120, 240, 3975, 255);
    m_keywordsBox = multiLineTextBox(m_metaFrame, "txtKeywords", Bars::Vertical, 120, 480, 4215, 495);
    m_descriptionCaption = label(m_metaFrame, "Label1", tr("Short Page Description:"), 120, 1080, 3975, 255);
    m_descriptionBox = multiLineTextBox(m_metaFrame, "txtDescription", Bars::Vertical, 120, 1320, 4215, 495);
    m_httpEquivCaption = label(m_metaFrame, "Label4", tr("HTTP-EQUIV:"), 120, 1920, 1095, 255);
    m_httpEquivBox = textBox(m_metaFrame, "txtHttpEquiv", QString(), 1200, 1920, 3135, 285);
    m_contentCaption = label(m_metaFrame, "Label5", tr("CONTENT:"), 120, 2280, 855, 255);
    m_contentBox = textBox(m_metaFrame, "txtContent", QString(), 960, 2280, 3375, 285);

    m_baseFrame = frame(this, "fmeBase", tr("BASE Tags"), 120, 3600, 4455, 1215);
    m_baseHrefCaption
        = label(m_baseFrame, "Label2", tr(AppLook::widestCaption), 120, 240, AppLook::widestCaptionTwips, 255);
    m_baseHrefBox = textBox(m_baseFrame, "txtBaseHref", placeholderHref, 120, 480, 4215, 285);
    //: A caption beside the box for the BASE element's TARGET; BASE TARGET is HTML and usually stays.
    m_targetCaption = label(m_baseFrame, "Label3", tr("BASE TARGET (Default Frame Target):"), 120, 840, 2895, 255);
    m_targetBox = textBox(m_baseFrame, "txtTarget", QString(), 3000, 840, 1335, 285);

    m_bodyFrame = frame(this, "fmeBody", tr("BODY Tag"), 4800, 120, 3735, 3375);
    // Each slot's heading, hex caption and colour. The headings are the slots' own; the hex
    // captions and colours come from the page, set by load().
    const auto at = [](SlotId slot) { return static_cast<std::size_t>(slot); };
    const auto heading = [](SlotId slot) { return slotInfo(slot).shownHeading(); };
    using S = SlotId;
    m_headings[at(S::BgColor)] = label(m_bodyFrame, "Label7_0", heading(S::BgColor), 120, 240, 1095, 495);
    m_headings[at(S::TextColor)] = label(m_bodyFrame, "lblText", heading(S::TextColor), 1320, 360, 1095, 255);
    m_headings[at(S::AlinkColor)] = label(m_bodyFrame, "Label7_3", heading(S::AlinkColor), 2520, 240, 1095, 495);
    m_hexLabels[at(S::BgColor)] = label(m_bodyFrame, "lblBgColorHex", QString(), 120, 720, 1095, 255);
    m_hexLabels[at(S::TextColor)] = label(m_bodyFrame, "lblTextColorHex", QString(), 1320, 720, 975, 255);
    m_hexLabels[at(S::AlinkColor)] = label(m_bodyFrame, "lblAlinkColorHex", QString(), 2520, 720, 1095, 255);
    m_swatches[at(S::BgColor)] = colorLabel(m_bodyFrame, "lblBgColor", Qt::black, 120, 1080, 1095, 255);
    m_swatches[at(S::TextColor)] = colorLabel(m_bodyFrame, "lblTextColor", Qt::black, 1320, 1080, 1095, 255);
    m_swatches[at(S::AlinkColor)] = colorLabel(m_bodyFrame, "lblAlinkColor", Qt::black, 2520, 1080, 1095, 255);
    m_headings[at(S::LinkColor)] = label(m_bodyFrame, "Label7_1", heading(S::LinkColor), 120, 1560, 1095, 255);
    m_headings[at(S::VlinkColor)] = label(m_bodyFrame, "Label7_2", heading(S::VlinkColor), 1320, 1440, 1095, 375);
    m_hexLabels[at(S::LinkColor)] = label(m_bodyFrame, "lblLinkColorHex", QString(), 120, 1920, 1095, 255);
    m_hexLabels[at(S::VlinkColor)] = label(m_bodyFrame, "lblVlinkColorHex", QString(), 1320, 1920, 1095, 255);
    m_swatches[at(S::LinkColor)] = colorLabel(m_bodyFrame, "lblLinkColor", Qt::black, 120, 2280, 1095, 255);
    m_swatches[at(S::VlinkColor)] = colorLabel(m_bodyFrame, "lblVlinkColor", Qt::black, 1320, 2280, 1095, 255);
    m_bgImageCheck = checkBox(m_bodyFrame, "chkBgImage", tr("Background Image"), 120, 2640, 1695, 375);
    //: Caption of the box for the background image's URL, under the check box "Background Image".
    m_bgImageUrlCaption = label(m_bodyFrame, "lblBgImage", tr("URL:"), 120, 3000, 495, 255);
    m_bgImageUrlBox = textBox(m_bodyFrame, "txtBgImage", QString(), 600, 3000, 3015, 285);
    m_bgImageUrlCaption->setEnabled(false);
    m_bgImageUrlBox->setEnabled(false);
    // The sixth cell of the colour grid, under the active link's column.
    m_sample = placed(new PageSample(m_bodyFrame), "lblSample", 2520, 1560, 1095, 975);
    //: The page sample's name for a screen reader; its description tells how the colours read.
    m_sample->setAccessibleName(tr("Page sample"));

    m_isIndexCheck = checkBox(this, "chkIsIndex", tr("Insert the ISINDEX Tag"), 4800, 3600, 2055, 255);
    //: The & marks the access key (Alt and the letter after it), which must differ from every other in the main window:
    //: &Generate File, &About, &Image Gallery Tool, E&xit.
    m_generateButton = button(this, "cmdGenerate", tr("&Generate File"), 4800, 3960, 1695, 375);
    //: The & marks the access key (Alt and the letter after it), which must differ from every other in the main window:
    //: &Generate File, &About, &Image Gallery Tool, E&xit.
    m_aboutButton = button(this, "cmdAbout", tr("&About"), 6840, 3960, 1695, 375);
    //: The & marks the access key (Alt and the letter after it), which must differ from every other in the main window:
    //: &Generate File, &About, &Image Gallery Tool, E&xit.
    m_galleryButton = button(this, "Command1", tr("&Image Gallery Tool"), 4800, 4440, 1695, 375);
    //: The & marks the access key (Alt and the letter after it), which must differ from every other in the main window:
    //: &Generate File, &About, &Image Gallery Tool, E&xit.
    m_exitButton = button(this, "cmdExit", tr("E&xit"), 6840, 4440, 1695, 375);

    // Names for screen readers where no caption says what a box holds.
    m_titleBox->setAccessibleName(tr("Page Title"));
    m_keywordsBox->setAccessibleName(tr("Page Keywords"));
    m_descriptionBox->setAccessibleName(tr("Short Page Description"));
    m_httpEquivBox->setAccessibleName(tr("HTTP-EQUIV"));
    m_contentBox->setAccessibleName(tr("CONTENT"));
    m_baseHrefBox->setAccessibleName(tr("BASE HREF"));
    m_targetBox->setAccessibleName(tr("BASE TARGET"));
    m_bgImageUrlBox->setAccessibleName(tr("Background Image URL"));
    // A hex label reads its caption; what the caption is of goes into its description.
    for (const SlotInfo &info : slotTable())
        //: What a hex label shows, for a screen reader: %1 is a colour's heading.
        hexLabel(info.id)->setAccessibleDescription(tr("%1 hex value").arg(Accessibility::spoken(info.shownHeading())));
}

void frmVelumarkMain::setFocusOrder()
{
    setKeyboardOrder({ m_titleBox, m_keywordsBox, m_descriptionBox, m_httpEquivBox, m_contentBox, m_baseHrefBox,
        m_targetBox, m_bgImageCheck, m_bgImageUrlBox, m_isIndexCheck, m_aboutButton, m_generateButton, m_exitButton,
        m_galleryButton });
}

// The texts and check boxes go one way, from the controls to the page, read when a command asks
// for them; a multi-line box may hold megabytes, which no key should copy. The colours go the other
// way: the page announces them and the window shows them. Emptying a placeholder HREF is the one
// text the page changes; the box is emptied here, and nothing writes back into the page.
void frmVelumarkMain::followControls()
{
    m_page.setFieldReader([this](PageSettings &settings) {
        settings.title = m_titleBox->text();
        settings.keywords = m_keywordsBox->text();
        settings.description = m_descriptionBox->text();
        settings.httpEquiv = m_httpEquivBox->text();
        settings.content = m_contentBox->text();
        settings.baseHref = m_baseHrefBox->text();
        settings.target = m_targetBox->text();
        settings.isIndex = checkState(m_isIndexCheck);
        settings.bgImage = checkState(m_bgImageCheck);
        settings.bgImageUrl = m_bgImageUrlBox->text();
    });

    connect(&m_page, &PageModel::colorChanged, this, &frmVelumarkMain::showSlotColor);
    connect(&m_page, &PageModel::baseHrefCleared, this, [this] { m_baseHrefBox->setText(QString()); });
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
    m_sample->setColors(colors, pairs);

    QStringList words;
    for (const SlotInfo &info : slotTable())
        //: One colour of the page sample for a screen reader: %1 its heading, %2 the colour in words and hex.
        words << tr("%1: %2").arg(
            Accessibility::spoken(info.shownHeading()), ColorName::spoken(m_page.channels(info.id)));
    //: The page sample's description: %1 its colours, %2 how they read.
    const QString verdict = tr("%1. %2").arg(words.join(QStringLiteral("; ")),
        ContrastVerdict::forPage(pairs, checkState(m_bgImageCheck) == CheckState::Checked));
    // Qt tells screen readers of every description set, even an unchanged one.
    if (m_sample->accessibleDescription() == verdict)
        return;
    m_sample->setToolTip(verdict);
    m_sample->setAccessibleDescription(verdict);
}

void frmVelumarkMain::bgImageClicked()
{
    switch (checkState(m_bgImageCheck)) {
    case CheckState::Checked:
        m_bgImageUrlCaption->setEnabled(true);
        m_bgImageUrlBox->setEnabled(true);
        break;
    case CheckState::Unchecked:
        m_bgImageUrlCaption->setEnabled(false);
        m_bgImageUrlBox->setEnabled(false);
        break;
    case CheckState::Grayed:
        break;
    }
}

// Ends the program at once: the event loop stops, no further handler runs, and windows that are
// open or only hidden are discarded without a question.
void frmVelumarkMain::exitProgram()
{
    QCoreApplication::exit(0);
}

void frmVelumarkMain::closeEvent(QCloseEvent *event)
{
    event->accept();
    exitProgram();
}
