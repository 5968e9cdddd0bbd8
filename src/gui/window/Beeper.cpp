/*
 * Runs the set handler in place of the system beep; with none set, or an empty one, Qt's beep
 * sounds.
 */
#include "Beeper.h"

#include <QApplication>

namespace {
std::function<void()> &handler()
{
    static std::function<void()> instance;
    return instance;
}
} // namespace

void Beeper::beep()
{
    if (handler())
        handler()();
    else
        QApplication::beep();
}

void Beeper::setHandler(std::function<void()> newHandler)
{
    handler() = std::move(newHandler);
}
