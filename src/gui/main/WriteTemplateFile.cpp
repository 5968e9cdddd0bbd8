#include "WriteTemplateFile.h"

#include "TitleCheck.h"
#include "core/files/FileSaver.h"
#include "core/gallery/WorkingFolder.h"
#include "core/page/PageModel.h"
#include "core/page/TemplateComposer.h"
#include "gui/window/FileDialog.h"
#include "gui/window/MessageBox.h"

#include <QCoreApplication>

void WriteTemplateFile(PageModel &page, const WorkingFolder &workingFolder, QWidget *parent)
{
    // The page is read once: the Save As dialog is modal, so it cannot change meanwhile.
    PageSettings settings = page.snapshot();
    if (!checkTitle(settings, parent))
        return;

    //: The Save As dialog's file types; the patterns in brackets stay as they are.
    const QString path = FileDialog::saveFileName(parent, workingFolder.chosen(),
        QCoreApplication::translate("WriteTemplateFile", "HTM Files (*.htm);;All Files (*.*)"));
    if (path.isEmpty())
        return;

    // The composer leaves a BASE HREF of "http://" out; the page loses it only once the file is written.
    const FileSaver::Result result = FileSaver::replace(path, TemplateComposer::templateFileBytes(settings));
    if (!result.ok) {
        const QString what = result.saved
            //: Title of a message after a save that wrote the file but left a backup or a temporary
            //: file behind, which the message names.
            ? QCoreApplication::translate("WriteTemplateFile", "The file was written, but something was left behind")
            : QCoreApplication::translate("WriteTemplateFile", "The file could not be written");
        MessageBox::failure(parent, what, path, result.reason + QStringLiteral("\n\n") + result.aftermath);
        if (!result.saved)
            return;
    }
    page.clearPlaceholderHref(settings);
}
