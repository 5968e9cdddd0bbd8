/*
 * Checks the identity that ProgramIdentity::apply gives the application, once, in initTestCase:
 * its name, version and desktop file name, an indexed About picture, a 32-pixel icon in at most
 * sixteen colours, an icon in every common desktop size, and the application icon on the windows.
 * Each slot only reads what apply set. After every slot, cleanup calls FormWindow::discardAll
 * before the next one runs.
 */
#include "shell/FormWindow.h"
#include "shell/ProgramIdentity.h"
#include "shell/frmVelumarkAbout.h"
#include "shell/frmVelumarkMain.h"

#include <QApplication>
#include <QSet>
#include <QTest>

class TestProgramIdentity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void nameAndVersion();
    void aboutPictureIsIndexed();
    void iconIs32PixelsInSixteenColours();
    void iconComesInDesktopSizes();
    void everyWindowCarriesTheIcon();
};

void TestProgramIdentity::initTestCase()
{
    ProgramIdentity::apply(*qApp);
}

void TestProgramIdentity::cleanup()
{
    FormWindow::discardAll();
}

void TestProgramIdentity::nameAndVersion()
{
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Velumark"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("0.9.0.2"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.example.Velumark"));
}

void TestProgramIdentity::aboutPictureIsIndexed()
{
    const QImage picture = ProgramIdentity::aboutPicture();
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), QSize(512, 384));
    QCOMPARE(picture.format(), QImage::Format_Indexed8);
    // At most 256 follows from Format_Indexed8. The check for more than 64 colours, just below,
    // rules out a flat fill.
    QVERIFY(picture.colorCount() <= 256);
    // A picture, not a flat fill: it uses a good part of its palette.
    QVERIFY2(picture.colorCount() > 64, qPrintable(QString::number(picture.colorCount())));
}

void TestProgramIdentity::iconIs32PixelsInSixteenColours()
{
    const QImage icon(ProgramIdentity::iconPath32());
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(icon.format(), QImage::Format_Indexed8);
    QVERIFY(icon.colorCount() <= 16);

    // Dark red and black on a transparent ground, and nothing else.
    QSet<QRgb> used;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb pixel = icon.pixel(x, y);
            // Any fully transparent pixel is counted as 0, whatever its colour bits, so the
            // transparent ground counts once as a single value.
            used.insert(qAlpha(pixel) == 0 ? 0 : pixel);
        }
    }
    // qRgb sets alpha to 255, so a half-transparent or anti-aliased pixel would add a fourth value
    // and the compare would fail.
    const QSet<QRgb> expected{0, qRgb(0, 0, 0), qRgb(0x80, 0, 0)};
    QCOMPARE(used, expected);
    // 0u is a transparent pixel with zero colour bits.
    QCOMPARE(icon.pixel(0, 0), 0u); // a corner shows what lies below
}

void TestProgramIdentity::iconComesInDesktopSizes()
{
    const QIcon icon = ProgramIdentity::icon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    // Both sides are converted to ARGB32, because the file is indexed. The 32-pixel rendering of
    // the icon must then equal the file pixel for pixel.
    QCOMPARE(icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32),
             QImage(ProgramIdentity::iconPath32()).convertToFormat(QImage::Format_ARGB32));
}

void TestProgramIdentity::everyWindowCarriesTheIcon()
{
    // QIcon copies share a cache key, so equal keys mean each window holds the application's own
    // icon, not a separately loaded one that merely looks the same.
    const qint64 programIcon = QApplication::windowIcon().cacheKey();
    QVERIFY(!QApplication::windowIcon().isNull());
    QCOMPARE(FormInstance<frmVelumarkMain>::get()->windowIcon().cacheKey(), programIcon);
    QCOMPARE(FormInstance<frmVelumarkAbout>::get()->windowIcon().cacheKey(), programIcon);
}

QTEST_MAIN(TestProgramIdentity)
#include "tst_programidentity.moc"
