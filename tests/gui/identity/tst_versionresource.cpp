// Reads the Windows resources that the executable's resource script compiles to, as Windows
// would find them: the version information and the icon.

#include "VelumarkVersion.h"

#include <QFile>
#include <QTest>
#include <QtEndian>

namespace {

// Splits the compiled .res file named by VERSION_RESOURCE into typed resources once, in
// initTestCase, and each test then looks one up by its numeric type and checks bytes at fixed
// offsets. readResources walks the entry headers and uses readId to take each entry's type.
// readVersionNode rebuilds the VS_VERSIONINFO tree recursively, so tests reach StringFileInfo, its
// table and VarFileInfo by key through child(). Every multi-byte read goes through word or dword,
// which take little-endian values at a byte offset.
constexpr quint16 rtIcon = 3;
constexpr quint16 rtGroupIcon = 14;
constexpr quint16 rtVersion = 16;

// type is the numeric resource type, or 0 when the type is given as text; data is the payload
// alone, without the entry header.
struct Resource {
    quint16 type = 0;
    QByteArray data;
};

quint16 word(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 dword(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// Rounds up to the next multiple of 4: 5 gives 8, 8 stays 8, 0 stays 0.
qsizetype aligned(qsizetype at)
{
    return (at + 3) & ~qsizetype(3);
}

// A type or name field: 0xFFFF and a number, or a NUL-terminated UTF-16 text (returned as 0).
quint16 readId(const QByteArray &bytes, qsizetype &at)
{
    // A numeric id takes four bytes, so 0xFFFF 0x0010 returns 16 and moves at by 4.
    if (word(bytes, at) == 0xFFFF) {
        const quint16 id = word(bytes, at + 2);
        at += 4;
        return id;
    }
    // A text name is skipped one UTF-16 unit at a time, and then past its terminator, so at ends
    // on the next field either way.
    while (word(bytes, at) != 0)
        at += 2;
    at += 2;
    return 0;
}

// The entries of a compiled .res file, leaving out the empty entry it starts with.
QList<Resource> readResources(const QByteArray &bytes)
{
    QList<Resource> resources;
    qsizetype at = 0;
    // Each entry starts with DataSize and HeaderSize; the loop ends when fewer than the 8 bytes of
    // these two fields remain.
    while (at + 8 <= bytes.size()) {
        const quint32 dataSize = dword(bytes, at);
        const quint32 headerSize = dword(bytes, at + 4);
        qsizetype field = at + 8;
        Resource resource;
        resource.type = readId(bytes, field);
        // The payload begins HeaderSize bytes after the entry start, so the name and later header
        // fields need no parsing.
        resource.data = bytes.mid(at + headerSize, dataSize);
        // The leading empty entry has DataSize 0 and is dropped here, as any other entry of size 0
        // would be.
        if (dataSize > 0)
            resources.append(resource);
        // Entries start on 4-byte boundaries: an entry at 0 with a 32-byte header and 6 bytes of
        // data is followed by one at 40.
        at = aligned(at + headerSize + dataSize);
    }
    return resources;
}

// One node of the VS_VERSIONINFO tree.
struct VersionNode {
    QString key;
    QByteArray value;
    // Set when wType is 1, which also changes how the value length is read.
    bool text = false;
    QList<VersionNode> children;

    const VersionNode *child(const QString &name) const
    {
        for (const VersionNode &node : children) {
            if (node.key == name)
                return &node;
        }
        return nullptr;
    }

    // Decodes the value as UTF-16 and strips trailing NUL characters so comparisons see only the
    // text.
    QString textValue() const
    {
        QString result = QString::fromUtf16(reinterpret_cast<const char16_t *>(value.constData()), value.size() / 2);
        while (result.endsWith(QChar(0)))
            result.chop(1);
        return result;
    }
};

// Reads wLength, wValueLength and wType, then the NUL-terminated key, padding, the value, padding
// and the children that fill the rest of wLength.
VersionNode readVersionNode(const QByteArray &bytes, qsizetype start)
{
    VersionNode node;
    const quint16 length = word(bytes, start);
    const quint16 valueLength = word(bytes, start + 2);
    node.text = word(bytes, start + 4) == 1;
    qsizetype at = start + 6;
    while (word(bytes, at) != 0) {
        node.key.append(QChar(word(bytes, at)));
        at += 2;
    }
    at = aligned(at + 2);
    // For text nodes the length counts UTF-16 units, so 6 becomes 12 bytes; for binary nodes it is
    // already bytes, such as 52 for the fixed info.
    const qsizetype valueBytes = node.text ? valueLength * 2 : valueLength;
    node.value = bytes.mid(at, valueBytes);
    at = aligned(at + valueBytes);
    while (at < start + length) {
        const VersionNode child = readVersionNode(bytes, at);
        node.children.append(child);
        // Each child's own first word is its length, and the next child starts at the following
        // 4-byte boundary.
        at = aligned(at + word(bytes, at));
    }
    return node;
}

} // namespace

class TestVersionResource : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void oneOfEachResource();
    void fixedVersionInfo_data();
    void fixedVersionInfo();
    void stringTable_data();
    void stringTable();
    void stringTableHoldsNothingElse();
    void translation();
    void iconIs32PixelsInSixteenColours();

private:
    const Resource *find(quint16 type) const;
    VersionNode versionInfo() const;

    // Filled once in initTestCase; find returns pointers into this list, which stay valid while it
    // is unchanged.
    QList<Resource> m_resources;
};

void TestVersionResource::initTestCase()
{
    QFile file(QStringLiteral(VERSION_RESOURCE));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    m_resources = readResources(file.readAll());
}

const Resource *TestVersionResource::find(quint16 type) const
{
    for (const Resource &resource : m_resources) {
        if (resource.type == type)
            return &resource;
    }
    return nullptr;
}

VersionNode TestVersionResource::versionInfo() const
{
    const Resource *version = find(rtVersion);
    // With no version resource an empty node comes back, so the tests fail on their comparisons
    // instead of dereferencing null.
    return version ? readVersionNode(version->data, 0) : VersionNode();
}

void TestVersionResource::oneOfEachResource()
{
    QList<quint16> types;
    for (const Resource &resource : m_resources)
        types.append(resource.type);
    std::sort(types.begin(), types.end());
    // Sorted so the order in the file does not matter; a duplicated type would show as an extra
    // element and fail.
    QCOMPARE(types, (QList<quint16> { rtIcon, rtGroupIcon, rtVersion }));
}

void TestVersionResource::fixedVersionInfo_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<quint32>("expected");

    // VS_FIXEDFILEINFO, field by field.
    QTest::newRow("signature") << 0 << 0xFEEF04BDu;
    // Each version is two dwords with the major part in the high word and the minor in the low, so
    // 0.9 packs as 0x00000009 and .0.2 as 0x00000002.
    QTest::newRow("file version 0.9") << 8 << 0x00000009u;
    QTest::newRow("file version .0.2") << 12 << 0x00000002u;
    QTest::newRow("product version 0.9") << 16 << 0x00000009u;
    QTest::newRow("product version .0.2") << 20 << 0x00000002u;
    QTest::newRow("no file flags") << 28 << 0u;
    QTest::newRow("32-bit Windows") << 32 << 0x00000004u;
    QTest::newRow("application") << 36 << 0x00000001u;
    QTest::newRow("no subtype") << 40 << 0u;
}

void TestVersionResource::fixedVersionInfo()
{
    QFETCH(int, offset);
    QFETCH(quint32, expected);

    const VersionNode info = versionInfo();
    QCOMPARE(info.key, QStringLiteral("VS_VERSION_INFO"));
    // 52 bytes is the fixed-info size, 13 dwords, which covers every offset up to 40 in the data
    // rows.
    QCOMPARE(info.value.size(), 52);
    QCOMPARE(dword(info.value, offset), expected);
}

void TestVersionResource::stringTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // The literal forms are checked once, in tst_versionforms; here the resource must carry them.
    QTest::newRow("FileDescription") << "FileDescription" << VELUMARK_PRODUCT_NAME;
    QTest::newRow("ProductName") << "ProductName" << VELUMARK_PRODUCT_NAME;
    QTest::newRow("FileVersion") << "FileVersion" << VELUMARK_VERSION_RESOURCE;
    QTest::newRow("ProductVersion") << "ProductVersion" << VELUMARK_VERSION_RESOURCE;
    QTest::newRow("InternalName") << "InternalName"
                                  << "Velumark";
    QTest::newRow("OriginalFilename") << "OriginalFilename"
                                      << "Velumark.exe";
}

void TestVersionResource::stringTable()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);

    const VersionNode info = versionInfo();
    const VersionNode *strings = info.child(QStringLiteral("StringFileInfo"));
    QVERIFY(strings);
    // The table key pairs language 0x0409 with code page 0x04B0, which is 1200, the same pair the
    // translation test reads from VarFileInfo.
    const VersionNode *table = strings->child(QStringLiteral("040904B0"));
    QVERIFY(table);
    const VersionNode *entry = table->child(name);
    QVERIFY(entry);
    QVERIFY(entry->text);
    QCOMPARE(entry->textValue(), expected);
}

void TestVersionResource::stringTableHoldsNothingElse()
{
    const VersionNode info = versionInfo();
    // Only StringFileInfo and VarFileInfo under the root.
    QCOMPARE(info.children.size(), 2);
    const VersionNode *strings = info.child(QStringLiteral("StringFileInfo"));
    QVERIFY(strings);
    QCOMPARE(strings->children.size(), 1);
    // Six strings, matching the six rows of stringTable_data.
    QCOMPARE(strings->children.first().children.size(), 6);
}

void TestVersionResource::translation()
{
    const VersionNode info = versionInfo();
    const VersionNode *vars = info.child(QStringLiteral("VarFileInfo"));
    QVERIFY(vars);
    QCOMPARE(vars->children.size(), 1);
    const VersionNode &translation = vars->children.first();
    QCOMPARE(translation.key, QStringLiteral("Translation"));
    QCOMPARE(translation.value.size(), 4);
    QCOMPARE(word(translation.value, 0), quint16(0x0409)); // U.S. English
    QCOMPARE(word(translation.value, 2), quint16(1200)); // Unicode
}

void TestVersionResource::iconIs32PixelsInSixteenColours()
{
    // The icon group: a header, then one 14-byte entry per picture.
    const Resource *group = find(rtGroupIcon);
    QVERIFY(group);
    QCOMPARE(word(group->data, 2), quint16(1)); // an icon, not a cursor
    QCOMPARE(word(group->data, 4), quint16(1)); // one picture
    // Width at offset 6 and height at offset 7, each one byte.
    QCOMPARE(quint8(group->data.at(6)), quint8(32));
    QCOMPARE(quint8(group->data.at(7)), quint8(32));
    QCOMPARE(quint8(group->data.at(8)), quint8(16)); // colours
    QCOMPARE(word(group->data, 12), quint16(4)); // bits per pixel

    // The picture itself: a bitmap whose height counts the colour bits and the mask.
    const Resource *icon = find(rtIcon);
    QVERIFY(icon);
    // The bitmap header gives width at 4, height at 8 and bit count at 14; 64 is 32 rows of colour
    // plus 32 rows of mask.
    QCOMPARE(dword(icon->data, 4), 32u);
    QCOMPARE(dword(icon->data, 8), 64u);
    QCOMPARE(word(icon->data, 14), quint16(4));
}

QTEST_MAIN(TestVersionResource)
#include "tst_versionresource.moc"
