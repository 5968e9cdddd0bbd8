#pragma once

#include <QString>

#include <functional>

class QWidget;

// The Save As question. Tests answer it through a handler instead of a real dialog.
class FileDialog {
public:
    // The chosen path, or the empty text when the user cancelled. filter is in Qt's form,
    // for example "HTM Files (*.htm);;All Files (*.*)".
    static QString saveFileName(QWidget *parent, const QString &filter);

    // Replaces the dialog; an empty function restores it.
    static void setHandler(std::function<QString(const QString &filter)> handler);
};
