#include "WriteTemplateFile.h"

#include "FileSaver.h"
#include "TemplateComposer.h"
#include "shell/FileDialog.h"
#include "shell/MessageBox.h"
#include "shell/frmVelumarkMain.h"

#include <QDir>
#include <QLineEdit>

void WriteTemplateFile(frmVelumarkMain *main)
{
    if (main->txtTitle->text().isEmpty()) {
        MessageBox::missingTitle(main);
        return;
    }

    const QString path =
        FileDialog::saveFileName(main, QStringLiteral("HTM Files (*.htm);;All Files (*.*)"));
    if (path.isEmpty())
        return;

    PageSettings settings = main->pageSettings();
    const bool hrefCleared = TemplateComposer::clearPlaceholderHref(settings);
    const Outcome result = FileSaver::replace(path, TemplateComposer::templateFileBytes(settings));
    if (!result.ok) {
        MessageBox::show(main, QMessageBox::Warning, QStringLiteral("Error Message"),
                         QStringLiteral("The file could not be written:\n%1\n\n%2")
                             .arg(QDir::toNativeSeparators(path), result.reason));
        return;
    }
    if (hrefCleared)
        main->txtBaseHref->setText(QString());
}
