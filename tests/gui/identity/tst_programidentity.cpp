#include "OwnedWindows.h"
#include "VelumarkVersion.h"
#include "WindowControls.h"
#include "gui/color/frmColorPicker.h"
#include "gui/gallery/frmDirectories.h"
#include "gui/gallery/frmImageTool.h"
#include "gui/identity/ProgramIdentity.h"
#include "gui/main/frmVelumarkAbout.h"
#include "gui/main/frmVelumarkMain.h"
#include "gui/window/FormWindow.h"

#include <QApplication>
#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

class TestProgramIdentity : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void nameAndVersion();
    void aboutPictureIsIndexed();
    void iconIs32PixelsInSixteenColours();
    void iconComesInDesktopSizes();
    void everyWindowCarriesTheIcon_data();
    void everyWindowCarriesTheIcon();
};

void TestProgramIdentity::initTestCase()
{
    ProgramIdentity::apply(*qApp);
}

void TestProgramIdentity::cleanup()
{
    WindowControls::deleteWindows();
}

void TestProgramIdentity::nameAndVersion()
{
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Velumark"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(VELUMARK_VERSION));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.example.Velumark"));
}

void TestProgramIdentity::aboutPictureIsIndexed()
{
    const QImage picture = ProgramIdentity::aboutPicture();
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), QSize(512, 384));
    QCOMPARE(picture.format(), QImage::Format_Indexed8);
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

    // Dark red and black with a white edge that reads on a dark panel, on a transparent ground,
    // and nothing else.
    QSet<QRgb> used;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb pixel = icon.pixel(x, y);
            used.insert(qAlpha(pixel) == 0 ? 0 : pixel);
        }
    }
    const QSet<QRgb> expected { 0, qRgb(0, 0, 0), qRgb(0x80, 0, 0), qRgb(0xFF, 0xFF, 0xFF) };
    QCOMPARE(used, expected);
    QCOMPARE(icon.pixel(0, 0), 0u); // a corner shows what lies below
}

void TestProgramIdentity::iconComesInDesktopSizes()
{
    const QIcon icon = ProgramIdentity::icon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : { 16, 24, 32, 48, 64, 128, 256 })
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    QCOMPARE(icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32),
        QImage(ProgramIdentity::iconPath32()).convertToFormat(QImage::Format_ARGB32));
}

void TestProgramIdentity::everyWindowCarriesTheIcon_data()
{
    QTest::addColumn<QString>("form");
    for (const char *form :
        { "frmVelumarkMain", "frmVelumarkAbout", "frmColorPicker", "frmImageTool", "frmDirectories" })
        QTest::newRow(form) << QString::fromLatin1(form);
}

// What each shown window hands to the window system for its title bar and task-bar button: the
// pictures of the program icon, whichever way the window comes by it.
void TestProgramIdentity::everyWindowCarriesTheIcon()
{
    QFETCH(QString, form);

    // The Directories dialog lists the current folder when it is created.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString savedCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    auto *main = new frmVelumarkMain;
    FormWindow *window = OwnedWindows::named(*main, form);
    QVERIFY(QDir::setCurrent(savedCurrent));
    QCOMPARE(window->objectName(), form);

    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QIcon shown = window->windowHandle()->icon();
    QVERIFY(!shown.isNull());
    const QList<QSize> sizes = shown.availableSizes();
    for (int size : { 16, 24, 32, 48, 64, 128, 256 })
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    for (const char *picture :
        { ":/velumark/velumark-32.png", ":/velumark/icons/velumark-16.png", ":/velumark/icons/velumark-256.png" }) {
        // Compared premultiplied, the form a pixmap keeps its pixels in.
        const QImage expected = QImage(QLatin1String(picture)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY2(!expected.isNull(), picture);
        QCOMPARE(
            shown.pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
    }
}

QTEST_MAIN(TestProgramIdentity)
#include "tst_programidentity.moc"
