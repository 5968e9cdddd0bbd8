#pragma once

#include <QString>

#include <functional>

class QWidget;

// The Save As question. Tests answer it through a handler instead of a real dialog.
class FileDialog {
public:
    // The chosen path, or the empty text when the user cancelled. The dialog opens in folder, or
    // where Qt's dialog opens on its own when folder is empty. filter is in Qt's form, for example
    // "HTM Files (*.htm);;All Files (*.*)".
    static QString saveFileName(QWidget *parent, const QString &folder, const QString &filter);

    // Replaces the dialog; an empty function restores it.
    static void setHandler(std::function<QString(const QString &folder, const QString &filter)> handler);
};
