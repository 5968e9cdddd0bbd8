#include "TestFiles.h"
#include "WindowControls.h"
#include "core/files/SystemFile.h"
#include "core/startup/ProcessSetup.h"
#include "gui/gallery/FolderList.h"
#include "gui/gallery/frmDirectories.h"
#include "gui/main/WriteTemplateFile.h"
#include "gui/main/frmVelumarkMain.h"
#include "gui/window/FileDialog.h"
#include "gui/window/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

using WindowControls::control;

using TestFiles::readAll;

namespace {

// Expected bytes for the title "Home", with CR LF after every line; tests compare byte for byte,
// so any change to the template's wording or line endings must be made here too.
const QByteArray homePage = "<HTML>\r\n<HEAD>\r\n<TITLE>Home</TITLE>\r\n</HEAD>\r\n"
                            "<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\" LINK=\"#0000FF\" VLINK=\"#FF00FF\" "
                            "ALINK=\"#FF0000\">\r\n\r\n\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>\r\n";

} // namespace

class TestWriteTemplateFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nothingIsWritten_data();
    void nothingIsWritten();
    void blankTitleIsAccepted();
    void generateWritesTheTemplate();
    void altGGeneratesToo();
    void fileTypesOffered();
    void saveAsOpensInTheChosenFolder();
    void secondGenerateLeavesNoTail();
    void noExtensionIsAdded();
    void failureIsReportedAndChangesNothing_data();
    void failureIsReportedAndChangesNothing();
    void sizeLimitKeepsTheOldFile();
    void leftoverIsToldOfTheWrittenFile();

private:
    // Created anew in init after the recorders are installed; cleanup disposes of windows through
    // WindowControls::deleteWindows, not by deleting this pointer.
    frmVelumarkMain *m_main = nullptr;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Hidden files are listed in some checks, so a backup left in the test folder would fail them;
    // this folder takes anything written under the state home instead.
    std::unique_ptr<QTemporaryDir> m_state; // XDG_STATE_HOME, where a save could put a backup
    // Every message box the program raised, in order, recorded in place of showing it.
    QList<MessageBox::Message> m_messages;
    // One filter string per Save As opened, so its size counts the dialogs.
    QStringList m_filters;
    QStringList m_folders; // where each Save As opened ("" for Qt's own choice)
    // Path the Save As recorder returns; empty plays the part of Cancel.
    QString m_answer;
    void answerWith(const QString &path) { m_answer = path; }
};

void TestWriteTemplateFile::init()
{
    // A fresh folder per test, so folder listings see only what this test made.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_state = std::make_unique<QTemporaryDir>();
    QVERIFY(m_state->isValid());
    // Set before the window exists, so the window and any save it makes see this folder from the
    // start.
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_state->path()));
    m_messages.clear();
    m_filters.clear();
    m_folders.clear();
    m_answer.clear();
    MessageBox::setHandler([this](const MessageBox::Message &message) { m_messages << message; });
    // The answer is read when the dialog is asked, not when installed, so a test may call
    // answerWith at any time before its click.
    FileDialog::setHandler([this](const QString &folder, const QString &filter) {
        m_folders << folder;
        m_filters << filter;
        return m_answer;
    });
    m_main = new frmVelumarkMain;
}

void TestWriteTemplateFile::cleanup()
{
    // Emptied so nothing calls these lambdas, which capture this test object, after the test ends.
    MessageBox::setHandler({});
    FileDialog::setHandler({});
    WindowControls::deleteWindows();
}

// No file is written, and the placeholder HREF stays, when the title is empty (the dialog is not
// even offered) or the dialog is cancelled.
void TestWriteTemplateFile::nothingIsWritten_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("answer"); // the dialog's answer, a name in the test folder or nothing
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("dialogs");
    // This row still supplies a valid answer: if the dialog were offered despite the empty title,
    // a file would appear and the empty-folder check would fail.
    QTest::newRow("empty title") << QString() << "page.htm" << QStringList { QStringLiteral("Please add a title.") }
                                 << 0;
    // An empty answer with one dialog counted: the user saw Save As and cancelled, and no warning
    // follows.
    QTest::newRow("dialog cancelled") << "Home" << QString() << QStringList() << 1;
}

void TestWriteTemplateFile::nothingIsWritten()
{
    QFETCH(QString, title);
    QFETCH(QString, answer);
    QFETCH(QStringList, messages);
    QFETCH(int, dialogs);
    // An empty answer is passed on as empty, because filePath of an empty name would give the
    // folder itself rather than a cancel.
    answerWith(answer.isEmpty() ? QString() : m_dir->filePath(answer));
    m_main->findChild<QLineEdit *>(QStringLiteral("txtTitle"))->setText(title);
    m_main->findChild<QPushButton *>(QStringLiteral("cmdGenerate"))->click();
    QStringList texts;
    for (const MessageBox::Message &message : std::as_const(m_messages)) {
        QCOMPARE(message.icon, QMessageBox::Warning);
        QCOMPARE(message.title, QStringLiteral("Error Message"));
        texts << message.text;
    }
    QCOMPARE(texts, messages);
    // The recorder appends one filter per call, so this counts how often Save As opened: zero for
    // an empty title, one for a cancel.
    QCOMPARE(m_filters.size(), dialogs);
    QVERIFY(QDir(m_dir->path()).isEmpty());
    QCOMPARE(m_main->findChild<QLineEdit *>(QStringLiteral("txtBaseHref"))->text(), QStringLiteral("http://"));
}

void TestWriteTemplateFile::blankTitleIsAccepted()
{
    const QString path = m_dir->filePath(QStringLiteral("blank.htm"));
    answerWith(path);
    // A single blank is not an empty title: no warning, and the blank is written as it stands
    // between the TITLE tags.
    control<QLineEdit>(m_main, QStringLiteral("txtTitle"))->setText(QStringLiteral(" "));
    control<QPushButton>(m_main, QStringLiteral("cmdGenerate"))->click();
    QVERIFY(m_messages.isEmpty());
    QVERIFY(readAll(path).contains("<TITLE> </TITLE>\r\n"));
}

void TestWriteTemplateFile::generateWritesTheTemplate()
{
    const QString path = m_dir->filePath(QStringLiteral("home.htm"));
    answerWith(path);
    control<QLineEdit>(m_main, QStringLiteral("txtTitle"))->setText(QStringLiteral("Home"));
    control<QPushButton>(m_main, QStringLiteral("cmdGenerate"))->click();
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(readAll(path), homePage);
    QCOMPARE(control<QLineEdit>(m_main, QStringLiteral("txtBaseHref"))->text(), QString());
}

void TestWriteTemplateFile::altGGeneratesToo()
{
    const QString path = m_dir->filePath(QStringLiteral("home.htm"));
    answerWith(path);
    // Real key events go only to an active window, so the window is shown and awaited first.
    m_main->show();
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    QTest::keyClicks(control<QLineEdit>(m_main, QStringLiteral("txtTitle")), QStringLiteral("Home"));
    // Sent to the window while the title box has the focus, so the shortcut must reach Generate
    // without the button being focused.
    QTest::keyClick(m_main->windowHandle(), 'g', Qt::AltModifier);
    QTRY_COMPARE(readAll(path), homePage); // an access key animates the click before it lands
}

void TestWriteTemplateFile::fileTypesOffered()
{
    control<QLineEdit>(m_main, QStringLiteral("txtTitle"))->setText(QStringLiteral("Home"));
    control<QPushButton>(m_main, QStringLiteral("cmdGenerate"))->click();
    // No answer is set, so this is also a cancel; only the exact filter passed to the dialog is
    // checked.
    QCOMPARE(m_filters, QStringList { QStringLiteral("HTM Files (*.htm);;All Files (*.*)") });
}

// The destination chosen with OK in the Directories dialog is where Save As opens; the process's
// working folder stays where it was.
void TestWriteTemplateFile::saveAsOpensInTheChosenFolder()
{
    const QString started = QDir::currentPath();
    const QString site = m_dir->filePath(QStringLiteral("site"));
    QVERIFY(QDir().mkpath(site));
    control<QLineEdit>(m_main, QStringLiteral("txtTitle"))->setText(QStringLiteral("Home"));

    // With no answer set, this first Save As is cancelled; it records the folder offered before
    // any destination was chosen.
    control<QPushButton>(m_main, QStringLiteral("cmdGenerate"))->click();
    frmDirectories *directories = m_main->directories().get();
    QVERIFY(control<FolderList>(directories, QStringLiteral("dirExport"))->setPath(site).ok);
    control<QPushButton>(directories, QStringLiteral("cmdOk"))->click();
    control<QPushButton>(m_main, QStringLiteral("cmdGenerate"))->click();

    // An empty folder the first time and the chosen site the second, proving that OK in
    // Directories changed where the dialog opens.
    QCOMPARE(m_folders, (QStringList { QString(), site }));
    QCOMPARE(QDir::currentPath(), started);
    QVERIFY(m_messages.isEmpty());
}

void TestWriteTemplateFile::secondGenerateLeavesNoTail()
{
    const QString path = m_dir->filePath(QStringLiteral("home.htm"));
    answerWith(path);
    // The long title makes the first file longer than the second, so a write that did not truncate
    // would leave the old tail after the new page.
    control<QLineEdit>(m_main, QStringLiteral("txtTitle"))
        ->setText(QStringLiteral("A much longer title than the second one"));
    control<QPushButton>(m_main, QStringLiteral("cmdGenerate"))->click();
    control<QLineEdit>(m_main, QStringLiteral("txtTitle"))->setText(QStringLiteral("Home"));
    control<QPushButton>(m_main, QStringLiteral("cmdGenerate"))->click();
    QCOMPARE(readAll(path), homePage);
    // Hidden files are listed too, so a temporary or backup name left beside the page fails here.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("home.htm") });
}

void TestWriteTemplateFile::noExtensionIsAdded()
{
    const QString path = m_dir->filePath(QStringLiteral("index"));
    answerWith(path);
    control<QLineEdit>(m_main, QStringLiteral("txtTitle"))->setText(QStringLiteral("Home"));
    control<QPushButton>(m_main, QStringLiteral("cmdGenerate"))->click();
    // Even with "*.htm" as the offered filter, the name is used exactly as the dialog returned it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList { QStringLiteral("index") });
}

void TestWriteTemplateFile::failureIsReportedAndChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << QStringLiteral("missing/home.htm") << "No such file or directory";
    // The test itself makes a folder named "existing" in every row and then offers it as the file
    // name.
    QTest::newRow("folder chosen as the file") << QStringLiteral("existing") << "It is a folder, not a file";
    // An absolute name is used as it stands; the device exists on most Linux systems and is
    // skipped where it does not.
    QTest::newRow("full device") << QStringLiteral("/dev/full") << "It is not a regular file";
    // Made with mkfifo below; it is a name in the folder but not a regular file.
    QTest::newRow("pipe without reader") << QStringLiteral("pipe") << "It is not a regular file";
    // A symbolic link whose target is its own relative name, so resolving it never ends.
    QTest::newRow("symbolic link loop") << QStringLiteral("loop") << "Too many levels of symbolic links";
}

void TestWriteTemplateFile::failureIsReportedAndChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("existing")));
    const QString path = name.startsWith(QLatin1Char('/')) ? name : m_dir->filePath(name);
    if (name.startsWith(QLatin1String("/dev/")) && !QFileInfo::exists(path))
        QSKIP("no such device here");
    // What the folder must hold after the failure: only what the test made, with nothing added by
    // the save.
    QStringList before { QStringLiteral("existing") };
    if (name == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        before << name;
    } else if (name == QLatin1String("loop")) {
        QVERIFY(QFile::link(QStringLiteral("loop"), path));
        before << name;
    }
    answerWith(path);
    control<QLineEdit>(m_main, QStringLiteral("txtTitle"))->setText(QStringLiteral("Home"));
    control<QPushButton>(m_main, QStringLiteral("cmdGenerate"))->click();

    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].icon, QMessageBox::Warning);
    QCOMPARE(m_messages[0].title, QStringLiteral("Error Message"));
    // The path is shown with native separators and wrapped in the Unicode isolate marks U+2066 and
    // U+2069, followed by the system's reason and a promise that nothing changed.
    QCOMPARE(m_messages[0].text,
        QStringLiteral("The file could not be written:\n\u2066%1\u2069\n\n%2\n\nNothing was changed.")
            .arg(QDir::toNativeSeparators(path), reason));
    QCOMPARE(control<QLineEdit>(m_main, QStringLiteral("txtBaseHref"))->text(), QStringLiteral("http://"));
    // Hidden and system entries are listed too, so any temporary file, and the pipe or link the
    // test made, all show up.
    QCOMPARE(
        QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System), before);
    // Choosing the folder as the file must not leave a page inside it either.
    QVERIFY(QDir(m_dir->filePath(QStringLiteral("existing"))).isEmpty());
    // The device is still a character device, so the save did not replace it with a regular file.
    if (name == QLatin1String("/dev/full")) {
        struct stat info;
        QCOMPARE(::stat("/dev/full", &info), 0);
        QVERIFY(S_ISCHR(info.st_mode));
    }
}

// A file-size limit met half way through the page, in a process started as the program starts:
// the program lives on, says what happened, and the old page is there byte for byte.
void TestWriteTemplateFile::sizeLimitKeepsTheOldFile()
{
    const QString path = m_dir->filePath(QStringLiteral("home.htm"));
    const QByteArray old(100, 'o');
    QVERIFY(TestFiles::writeFile(path, old));
    answerWith(path);
    control<QLineEdit>(m_main, QStringLiteral("txtTitle"))->setText(QStringLiteral("Home"));

    // The limit is set only in the child, so the test process keeps no file-size limit; the child
    // reports back through its exit code alone, since its recorded messages live in its own copy
    // of memory.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Applies the program's own start-up process setup in the child before the limit, as the
        // program itself would at start.
        ProcessSetup::apply();
        // Worked numbers: the old page is 100 bytes and fits under 120, while homePage passes 120
        // bytes before its BODY tag is finished.
        const rlimit limit { 120, 120 }; // room for the old page, not for the new one
        ::setrlimit(RLIMIT_FSIZE, &limit);
        control<QPushButton>(m_main, QStringLiteral("cmdGenerate"))->click();
        const QString expected = QStringLiteral("The file could not be written:\n\u2066%1\u2069\n\nFile too large\n\n"
                                                "The file was left as it was.")
                                     .arg(QDir::toNativeSeparators(path));
        const bool told = m_messages.size() == 1 && m_messages[0].text == expected
            && control<QLineEdit>(m_main, QStringLiteral("txtBaseHref"))->text() == QLatin1String("http://");
        ::_exit(told ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // A child killed by a signal, such as the one a file-size limit can raise, is not counted as
    // exited.
    QVERIFY2(WIFEXITED(status), "the program must outlive the limit");
    QCOMPARE(WEXITSTATUS(status), 0);
    // Read in the parent after the child has finished, so it shows what the child's save left on
    // disk.
    QCOMPARE(readAll(path), old);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
        QStringList { QStringLiteral("home.htm") });
}

QTEST_MAIN(TestWriteTemplateFile)
#include "tst_writetemplatefile.moc"

// A save that wrote the page but could not remove a name of its own again says so under a title
// that does not claim the file was not written, and the page counts as written.
void TestWriteTemplateFile::leftoverIsToldOfTheWrittenFile()
{
    const QString path = m_dir->filePath(QStringLiteral("home.htm"));
    QVERIFY(TestFiles::writeFile(path, QByteArray(100, 'o')));
    // A second name makes the save write in place, after a backup that it removes at the end.
    QCOMPARE(::link(QFile::encodeName(path).constData(),
                 QFile::encodeName(m_dir->filePath(QStringLiteral("second.htm"))).constData()),
        0);
    answerWith(path);
    control<QLineEdit>(m_main, QStringLiteral("txtTitle"))->setText(QStringLiteral("Home"));
    bool refused = false;
    // Refuses only the first unlink with EPERM and lets every other call through, so the save
    // finishes apart from removing one name.
    SystemFile::setWatcher([&](SystemFile::Call call) {
        if (call == SystemFile::Call::Unlink && !refused) {
            refused = true;
            return EPERM;
        }
        return 0;
    });
    control<QPushButton>(m_main, QStringLiteral("cmdGenerate"))->click();
    // Removed before the checks, so a failed check cannot leave the watcher in place.
    SystemFile::setWatcher(nullptr);

    QVERIFY(refused);
    QCOMPARE(m_messages.size(), 1);
    // Only the opening and the closing words are checked; the reason in the middle is left free,
    // and the whole text is printed if the check fails.
    QVERIFY2(m_messages[0].text.startsWith(
                 QStringLiteral("The file was written, but something was left behind:\n\u2066%1\u2069\n\n")
                     .arg(QDir::toNativeSeparators(path))),
        qPrintable(m_messages[0].text));
    QVERIFY(m_messages[0].text.endsWith(QStringLiteral("\n\nThe new content is in the file.")));
    QVERIFY(readAll(path).startsWith("<HTML>"));
    // A page written this way counts as a success, so the base HREF box is emptied as in
    // generateWritesTheTemplate.
    QCOMPARE(control<QLineEdit>(m_main, QStringLiteral("txtBaseHref"))->text(), QString());
}
