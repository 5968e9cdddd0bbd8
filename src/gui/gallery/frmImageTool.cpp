#include "frmImageTool.h"

#include "GenerateProgress.h"
#include "core/gallery/GalleryGenerator.h"
#include "core/gallery/PageMaker.h"
#include "frmDirectories.h"
#include "gui/widgets/MultiLineTextBox.h"
#include "gui/window/Controls.h"
#include "gui/window/MessageBox.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <climits>

frmImageTool::frmImageTool(OwnedWindow<frmDirectories> &directories, QWidget *owner)
    : FormWindow(QStringLiteral("frmImageTool"), tr("Image Gallery Tool"), QPoint(855, 1110), QSize(8190, 6975),
          Kind::Dialog, owner)
    , m_directories(directories)
    , m_progressDelay(GenerateProgress::usualDelay)
{
    createControls();
    setFocusOrder();
    setCancelButton(m_cancelButton);

    connect(m_generateButton, &QPushButton::clicked, this, &frmImageTool::generate);
    connect(m_directoriesButton, &QPushButton::clicked, this, &frmImageTool::directoriesClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &QWidget::hide);
}

void frmImageTool::createControls()
{
    using namespace Controls;
    using Bars = MultiLineTextBox::ScrollBars;

    m_htmlFrame = frame(this, "Frame1", tr("HTML"), 120, 120, 7935, 6135);
    m_beforeBox = multiLineTextBox(m_htmlFrame, "txtBefore", Bars::None, 240, 360, 7455, 2415);
    // The pieces of HTML read as written in a right-to-left window too.
    m_imgStartCaption
        = label(m_htmlFrame, "lblImgA", leftToRightText(QStringLiteral("<IMG SRC=\"")), 240, 3000, 975, 255);
    m_folderBox = textBox(m_htmlFrame, "txtDirectory", QString(), 1200, 3000, 1815, 285);
    //: Between the box for the image folder and the box for more IMG attributes, in the line
    //: <IMG SRC="[folder][Picture Name]" [attributes]>: stands for the image's file name; keep the
    //: closing quotation mark, which is HTML.
    m_pictureNameCaption = label(m_htmlFrame, "lblImgB", tr("[Picture Name]\""), 3120, 3000, 1215, 255);
    m_attributesBox = textBox(m_htmlFrame, "txtImgEx", QString(), 4320, 3000, 3015, 285);
    m_imgEndCaption = label(m_htmlFrame, "Label1", leftToRightText(QStringLiteral(">")), 7440, 3000, 255, 255);
    m_afterBox = multiLineTextBox(m_htmlFrame, "txtAfter", Bars::None, 240, 3480, 7455, 2415);
    //: The & marks the access key (Alt and the letter after it), which must differ from every other in the Image
    //: Gallery Tool: &Generate, &Files/Directories, &Cancel.
    m_generateButton = button(this, "Command1", tr("&Generate"), 120, 6480, 1455, 375);
    //: The & marks the access key (Alt and the letter after it), which must differ from every other in the Image
    //: Gallery Tool: &Generate, &Files/Directories, &Cancel.
    m_directoriesButton = button(this, "cmdDirectories", tr("&Files/Directories"), 3360, 6480, 1455, 375);
    //: The & marks the access key (Alt and the letter after it), which must differ from every other in the Image
    //: Gallery Tool: &Generate, &Files/Directories, &Cancel.
    m_cancelButton = button(this, "Command2", tr("&Cancel"), 6600, 6480, 1455, 375);

    // Names for screen readers where no caption says what a box holds.
    m_beforeBox->setAccessibleName(tr("HTML before the image"));
    m_folderBox->setAccessibleName(tr("Image folder in SRC"));
    m_attributesBox->setAccessibleName(tr("Further IMG attributes"));
    m_afterBox->setAccessibleName(tr("HTML after the image"));
}

void frmImageTool::setFocusOrder()
{
    setKeyboardOrder({ m_cancelButton, m_directoriesButton, m_generateButton, m_afterBox, m_attributesBox, m_beforeBox,
        m_folderBox });
}

void frmImageTool::setTexts(const QString &before, const QString &after)
{
    m_beforeBox->setText(before);
    m_afterBox->setText(after);
}

void frmImageTool::directoriesClicked()
{
    directories().get()->showModal();
}

// One page per selected image, in list order, appended to its file in the destination folder.
// Only the file list's entries and the destination are read, so the pages are written whether
// or not the image folder is still there.
// The four texts are read once, before the first page: a short run never returns to the event
// loop and a long one only under its modal progress dialog, so nothing can edit them while it
// runs, and every page gets the same texts it would get from reading them anew.
// A page that fails is rolled back and the rest still written; one message at the end names the
// failures, up to the page where the user may have cancelled.
void frmImageTool::generate()
{
    const frmDirectories *choice = directories().get();
    const QStringList names = choice->selectedImages();

    const PageMaker pages(m_beforeBox->text(), m_folderBox->text(), m_attributesBox->text(), m_afterBox->text());
    qsizetype attempted = 0;
    QList<GalleryGenerator::Failure> failures;
    {
        GenerateProgress progress(this, names.size(), m_progressDelay);
        failures = GalleryGenerator::run(
            choice->destinationFolder(), names, [&pages](const QString &name) { return pages.page(name); },
            [&progress, &attempted](qsizetype done) {
                attempted = done;
                return progress.pageDone(done);
            });
    }
    if (failures.isEmpty())
        return;
    QString report = GalleryGenerator::failureReport(failures, attempted);
    if (attempted < names.size()) {
        const int done = static_cast<int>(std::min<qsizetype>(attempted, INT_MAX));
        //: Ends the failure list of a gallery run that the user cancelled after %n of %1 pages. %n is
        //: the number that the plural forms follow.
        report += QStringLiteral("\n\n")
            + tr("Generate was cancelled after %Ln of %L1 pages.", nullptr, done).arg(names.size());
    }
    MessageBox::error(this, report);
}
