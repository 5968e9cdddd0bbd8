#pragma once

#include <QWidget>

namespace bench {

// A window's control by the object name the window gives it; a missing one ends the benchmark.
template <class T> T *control(const QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qFatal("%s has no control named %s", qPrintable(window->objectName()), qPrintable(name));
    return found;
}

} // namespace bench
