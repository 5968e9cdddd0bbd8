// Feeds arbitrary bytes to the file name round trip: whatever a folder holds, the name read from
// it must name the same file again, and a valid UTF-8 name must read as any UTF-8 text does.

#include "core/files/FileName.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString name = FileName::fromSystem(bytes);
    check(FileName::toSystem(name) == bytes);

    // Qt's own decoder tells valid UTF-8 from the rest; a leading byte order mark is a character.
    QStringDecoder decoder(
        QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString decoded = decoder(bytes);
    bool raw = false;
    for (qsizetype i = 0; i < name.size(); ++i)
        raw = raw || FileName::rawByteAt(name, i) >= 0;
    if (!decoder.hasError()) {
        check(name == decoded);
        check(!raw);
        check(FileName::shown(name) == name);
    } else {
        // A byte that is not valid UTF-8 stands in the name as itself, and people see U+FFFD there.
        check(raw);
        check(FileName::shown(name).contains(QChar::ReplacementCharacter));
    }
    return 0;
}
