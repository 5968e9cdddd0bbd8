#include "WriteTemplateFile.h"

#include "core/files/FileSaver.h"
#include "core/page/TemplateComposer.h"
#include "frmVelumarkMain.h"
#include "gui/shell/FileDialog.h"
#include "gui/shell/MessageBox.h"

#include <QLineEdit>

void WriteTemplateFile(frmVelumarkMain *main)
{
    if (!main->titleCheck())
        return;

    const QString path = FileDialog::saveFileName(main, QStringLiteral("HTM Files (*.htm);;All Files (*.*)"));
    if (path.isEmpty())
        return;

    PageSettings settings = main->pageSettings();
    const bool hrefCleared = TemplateComposer::clearPlaceholderHref(settings);
    const FileSaver::Result result = FileSaver::replace(path, TemplateComposer::templateFileBytes(settings));
    if (!result.ok) {
        MessageBox::failure(main, QStringLiteral("The file could not be written"), path,
            result.reason + QStringLiteral("\n\n") + result.aftermath);
        return;
    }
    if (hrefCleared)
        main->txtBaseHref->setText(QString());
}
