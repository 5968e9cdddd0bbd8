/*
 * Writes the page template to a file the user picks: the title check comes first, so no dialog
 * opens for a page without a title.
 */
#include "WriteTemplateFile.h"

#include "FileSaver.h"
#include "TemplateComposer.h"
#include "shell/FileDialog.h"
#include "shell/MessageBox.h"
#include "shell/frmVelumarkMain.h"

#include <QLineEdit>

void WriteTemplateFile(frmVelumarkMain *main)
{
    if (!main->titleCheck())
        return;

    const QString path =
        FileDialog::saveFileName(main, QStringLiteral("HTM Files (*.htm);;All Files (*.*)"));
    if (path.isEmpty())
        return;

    // A copy, so clearing the placeholder here leaves the window's field untouched until the write
    // has worked.
    PageSettings settings = main->pageSettings();
    const bool hrefCleared = TemplateComposer::clearPlaceholderHref(settings);
    const FileSaver::Result result = FileSaver::replace(path, TemplateComposer::templateFileBytes(settings));
    if (!result.ok) {
        MessageBox::failure(main, QStringLiteral("The file could not be written"), path,
            result.reason + QStringLiteral("\n\n") + result.aftermath);
        return;
    }
    // Only after a successful write, so a failed one leaves the window as it was.
    if (hrefCleared)
        main->txtBaseHref->setText(QString());
}
