/*
 * Checks Volumes::rootOf against a fixed table of four volume roots installed with
 * Volumes::setOverride, so no real mount decides a result. Each data row pairs a path with the
 * root expected for it. That root is the deepest one holding the path as whole folder names, not
 * as a text prefix, with "/" taken when nothing deeper matches. cleanup passes std::nullopt after
 * every row, so the table never outlives a row.
 */
#include "core/gallery/Volumes.h"

#include <QTest>

// Finding the volume that holds a path, on a volume table of our own.
class TestVolumes : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void rootOfPicksTheVolumeThatHoldsThePath_data();
    void rootOfPicksTheVolumeThatHoldsThePath();

private:
    static void useVolumes();
};

void TestVolumes::cleanup()
{
    Volumes::setOverride(std::nullopt);
}

void TestVolumes::rootOfPicksTheVolumeThatHoldsThePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("root");

    QTest::newRow("a volume's root") << QStringLiteral("/media/usb") << QStringLiteral("/media/usb");
    QTest::newRow("a folder on it") << QStringLiteral("/media/usb/photos") << QStringLiteral("/media/usb");
    // The trailing separator is ignored, so this finds the same root as the row above.
    QTest::newRow("its root with a separator") << QStringLiteral("/media/usb/") << QStringLiteral("/media/usb");
    // "/media/usb2" begins with the text "/media/usb", yet its own root is expected, so the match
    // works on whole names.
    QTest::newRow("neighbour whose name extends it") << QStringLiteral("/media/usb2") << QStringLiteral("/media/usb2");
    QTest::newRow("folder on that neighbour") << QStringLiteral("/media/usb2/photos") << QStringLiteral("/media/usb2");
    // "usbstick" only extends "usb" as text, so neither USB root holds it and only "/" is left.
    QTest::newRow("folder named like a root plus text") << QStringLiteral("/media/usbstick/a") << QStringLiteral("/");
    QTest::newRow("folder beside the neighbours") << QStringLiteral("/media/usb20/a") << QStringLiteral("/");
    QTest::newRow("folder above both") << QStringLiteral("/media") << QStringLiteral("/");
    // Both "/media/usb" and "/media/usb/inner" hold this path; the longer, deeper root is
    // expected.
    QTest::newRow("volume inside a volume")
        << QStringLiteral("/media/usb/inner/x") << QStringLiteral("/media/usb/inner");
    QTest::newRow("file system root") << QStringLiteral("/") << QStringLiteral("/");
    // Cleaned, the path is "/media/usb2", and that is what gets matched.
    QTest::newRow("unclean path") << QStringLiteral("/media//usb2/./a/..") << QStringLiteral("/media/usb2");
}

void TestVolumes::rootOfPicksTheVolumeThatHoldsThePath()
{
    QFETCH(QString, path);
    QFETCH(QString, root);
    // Set again in each row, because cleanup cleared the table after the row before.
    useVolumes();
    QCOMPARE(Volumes::rootOf(path), root);
}

// None of these folders is read: the table alone decides.
void TestVolumes::useVolumes()
{
    Volumes::setOverride(
        QList<Volume> { { QStringLiteral("/"), QString() }, { QStringLiteral("/media/usb"), QString() },
            { QStringLiteral("/media/usb/inner"), QString() }, { QStringLiteral("/media/usb2"), QString() } });
}

QTEST_GUILESS_MAIN(TestVolumes)
#include "tst_volumes.moc"
