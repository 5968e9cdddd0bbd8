#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// File names as the system holds them, which on Unix are bytes in no promised encoding, carried
// in a QString without loss. Valid UTF-8 is decoded as usual; every byte that is not part of
// valid UTF-8 (a Latin-1 "caf\xE9.gif" from an older disk) becomes the lone low surrogate
// U+DC00 + byte, which no valid name can hold, and turns back into the same byte on the way to
// the system. (QFile::decodeName puts U+FFFD in its place, and the name is lost.)
namespace FileName {

QString fromSystem(const char *bytes, qsizetype size);
QString fromSystem(const QByteArray &bytes);

// The bytes to hand to the system for a name or path that fromSystem made or the user typed.
QByteArray toSystem(const QString &name);

// The byte that the character at index i stands for, or -1 when it is a character of a valid
// name. (A low surrogate that follows a high one is half of a valid character, not a byte.)
int rawByteAt(QStringView name, qsizetype i);

// The name for people to read: every byte that is not valid UTF-8 shown as U+FFFD.
QString shown(const QString &name);

// A name, path or pattern to be shown inside a text of either direction, marked to read left to
// right as one piece (between U+2066 LEFT-TO-RIGHT ISOLATE and U+2069 POP DIRECTIONAL ISOLATE):
// in a right-to-left window "*.gif" would otherwise show as "gif.*" and "/home/ann" as "home/ann/".
// The marks are invisible; they are for showing only, never for the system.
QString leftToRight(const QString &text);

// The text with the marks of leftToRight taken out again.
QString withoutDirectionMarks(const QString &text);

// The process's current folder, empty when it cannot be had (it was removed, say).
QString currentFolder();

} // namespace FileName
