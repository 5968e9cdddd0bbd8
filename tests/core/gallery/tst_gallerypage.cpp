/*
 * Tests how gallery pages are built and written. PageMaker turns a before text, a folder text, an
 * extra text and an after text into one page's bytes around an IMG line for an image name.
 * GalleryPage works out where that page's file goes, and GalleryGenerator::run writes the pages
 * into a folder, appending to files that already exist and collecting failures that failureReport
 * turns into text. Each _data slot fills the QTest rows that its partner slot reads with QFETCH,
 * and every test that writes files works in its own QTemporaryDir. homePage builds the default
 * page titled Home, and the byte counts 182 and 175 used below are the sizes of that page.
 */
#include "RawNames.h"
#include "TestFiles.h"
#include "core/files/FileName.h"
#include "core/gallery/GalleryGenerator.h"
#include "core/gallery/GalleryPage.h"
#include "core/gallery/PageMaker.h"
#include "core/page/TemplateComposer.h"
#include "core/startup/Translations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

using TestFiles::readAll;

namespace {

// The page of the worked example: title Home, every other setting at its default.
QByteArray homePage(const QString &name, const QString &folderText)
{
    // Only the title is set, so every other part of the page comes from the PageSettings defaults
    // that workedExample writes out byte by byte.
    PageSettings settings;
    settings.title = QStringLiteral("Home");
    TemplateComposer::clearPlaceholderHref(settings);
    // galleryTexts gives the texts that go before and after the IMG line, and clearPlaceholderHref
    // runs on the settings before they are read.
    const TemplateComposer::GalleryTexts texts = TemplateComposer::galleryTexts(settings);
    // No extra text is passed, so the IMG tag carries only SRC. With folder text images/ and name
    // cat.gif this gives the 182-byte page of workedExample, and with no folder text it gives 175
    // bytes, seven fewer.
    return PageMaker(texts.before, folderText, QString(), texts.after).page(name);
}

// Mirrors the path GalleryGenerator writes to: pageFolder turns the chosen folder into the folder
// that holds the pages, then pagePathIn adds the page name derived from the image name, so
// /web/pics and cat.gif give /web/pics/cat.htm.
QString pagePathOf(const QString &folder, const QString &name)
{
    return GalleryPage::pagePathIn(GalleryPage::pageFolder(folder), name);
}

} // namespace

// QTest runs the private slots in the order they are declared, and each slot with a _data partner
// runs once for every row that partner adds.
class TestGalleryPage : public QObject {
    Q_OBJECT

private slots:
    void imgLine_data();
    void imgLine();
    void srcEncodesEachCharacterOnItsOwn_data();
    void srcEncodesEachCharacterOnItsOwn();
    void srcValue_data();
    void srcValue();
    void pagePath_data();
    void pagePath();
    void pageNameKeepsTheImageNameBytes_data();
    void pageNameKeepsTheImageNameBytes();
    void lineBreaksBecomeCrLf_data();
    void lineBreaksBecomeCrLf();
    void wholePage_data();
    void wholePage();
    void workedExample();
    void secondGenerateAppends();
    void pageFileDeclaresItsEncoding_data();
    void pageFileDeclaresItsEncoding();
    void twoImagesShareOnePageInListOrder();
    void namesThatAreNotUtf8GetPagesOfTheirOwn();
    void failingPageDoesNotStopTheRest();
    void runStopsWhenToldAfterAPage();
    void failureReport_data();
    void failureReport();
    void failureCountAgrees_data();
    void failureCountAgrees();
};

// The rows expect that the folder text and the extra text lose only their outer spaces, that the
// folder text is glued to the name with no separator added, that an extra text empty after
// trimming adds nothing, and that only the name is percent-encoded.
void TestGalleryPage::imgLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("expected");

    QTest::newRow("folder with separator") << "cat.gif"
                                           << "images/"
                                           << ""
                                           << "<IMG SRC=\"images/cat.gif\">";
    // No slash is inserted, so images and cat.gif give imagescat.gif.
    QTest::newRow("folder without separator is glued") << "cat.gif"
                                                       << "images"
                                                       << ""
                                                       << "<IMG SRC=\"imagescat.gif\">";
    QTest::newRow("empty folder text") << "cat.gif"
                                       << ""
                                       << ""
                                       << "<IMG SRC=\"cat.gif\">";
    // A folder text of spaces trims to empty and then acts as no folder text at all.
    QTest::newRow("folder text of spaces") << "cat.gif"
                                           << "   "
                                           << ""
                                           << "<IMG SRC=\"cat.gif\">";
    QTest::newRow("extra text") << "cat.gif"
                                << "images/"
                                << "BORDER=0"
                                << "<IMG SRC=\"images/cat.gif\" BORDER=0>";
    QTest::newRow("extra text of spaces counts as empty") << "cat.gif"
                                                          << "images/"
                                                          << "    "
                                                          << "<IMG SRC=\"images/cat.gif\">";
    QTest::newRow("outer spaces trimmed, inner kept") << "cat.gif"
                                                      << "  my images/  "
                                                      << "  ALT=\"a cat\"  "
                                                      << "<IMG SRC=\"my images/cat.gif\" ALT=\"a cat\">";
    // Tabs are not trimmed, so the extra text \t stays non-empty and still gets its separating
    // blank, which leaves a blank and a tab after the closing quote.
    QTest::newRow("only spaces are trimmed, not tabs") << "cat.gif"
                                                       << "\timages/"
                                                       << "\t"
                                                       << "<IMG SRC=\"\timages/cat.gif\" \t>";
    // The folder text's & stays raw while the name's & becomes %26; the apostrophes and the inner
    // blank in the name are left as they are.
    QTest::newRow("ampersand: the folder text's kept, the name's encoded") << "a&b 'c'.gif"
                                                                           << "x&y/"
                                                                           << ""
                                                                           << "<IMG SRC=\"x&y/a%26b 'c'.gif\">";
    QTest::newRow("quote and angle brackets in a name") << "say \"hi\" <b>.gif"
                                                        << ""
                                                        << ""
                                                        << "<IMG SRC=\"say %22hi%22 %3Cb%3E.gif\">";
    // CR and LF inside a name become %0D and %0A, so a name can never break the IMG line in two.
    QTest::newRow("line breaks in a name") << "a\r\nb\nc.gif"
                                           << ""
                                           << ""
                                           << "<IMG SRC=\"a%0D%0Ab%0Ac.gif\">";
    // Every character of the folder text reaches SRC as typed, quotes included.
    QTest::newRow("folder text is not encoded") << "cat.gif"
                                                << "\"q\"/"
                                                << ""
                                                << "<IMG SRC=\"\"q\"/cat.gif\">";
    // Even %20, a backslash, # and ? in the folder text are kept, while the blank inside the name
    // stays a blank.
    QTest::newRow("folder text keeps its percent signs and the rest") << "a b.gif"
                                                                      << "my%20pics\\#?/"
                                                                      << ""
                                                                      << "<IMG SRC=\"my%20pics\\#?/a b.gif\">";
}

void TestGalleryPage::imgLine()
{
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QFETCH(QString, extra);
    QFETCH(QString, expected);
    // Between a before text "B" and an after text "A", so that the line is seen in its page.
    const QByteArray page = PageMaker(QStringLiteral("B"), folder, extra, QStringLiteral("A")).page(name);
    // Each of the three pieces ends in CR LF, so B, the IMG line and A each take a line of their
    // own.
    QCOMPARE(page, "B\r\n" + expected.toUtf8() + "\r\nA\r\n");
}

// One character at a time, each in a name that needs nothing else, so that every character
// must reach the encoding on its own. The name comes as the system's bytes.
void TestGalleryPage::srcEncodesEachCharacterOnItsOwn_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("src");

    QTest::newRow("double quote") << QByteArray("a\"b.gif") << QByteArray("a%22b.gif");
    QTest::newRow("less than") << QByteArray("a<b.gif") << QByteArray("a%3Cb.gif");
    QTest::newRow("greater than") << QByteArray("a>b.gif") << QByteArray("a%3Eb.gif");
    QTest::newRow("CR") << QByteArray("a\rb.gif") << QByteArray("a%0Db.gif");
    QTest::newRow("LF") << QByteArray("a\nb.gif") << QByteArray("a%0Ab.gif");
    // The percent sign itself is encoded, so %20 in a name becomes %2520 and never stands for a
    // blank.
    QTest::newRow("percent") << QByteArray("pct%20x.gif") << QByteArray("pct%2520x.gif");
    QTest::newRow("number sign") << QByteArray("a#b.gif") << QByteArray("a%23b.gif");
    QTest::newRow("question mark") << QByteArray("a?b.gif") << QByteArray("a%3Fb.gif");
    QTest::newRow("backslash") << QByteArray("a\\b.gif") << QByteArray("a%5Cb.gif");
    // A byte that is not part of valid UTF-8 is encoded as that very byte, so caf\xE9 gives %E9
    // and not the encoding of a replacement character.
    QTest::newRow("Latin-1 byte") << QByteArray("caf\xE9.gif") << QByteArray("caf%E9.gif");
    QTest::newRow("byte 80") << QByteArray("a\x80.gif") << QByteArray("a%80.gif");
    QTest::newRow("byte FF") << QByteArray("bad\xFF.gif") << QByteArray("bad%FF.gif");
    QTest::newRow("byte FE") << QByteArray("bad\xFE.gif") << QByteArray("bad%FE.gif");
    // Overlong and cut-off sequences are not valid UTF-8, and each of their bytes is encoded on
    // its own.
    QTest::newRow("overlong form, every byte") << QByteArray("a\xC0\xAF.gif") << QByteArray("a%C0%AF.gif");
    QTest::newRow("cut-off sequence") << QByteArray("a\xE2\x82.gif") << QByteArray("a%E2%82.gif");
    QTest::newRow("ampersand") << QByteArray("a&b.gif") << QByteArray("a%26b.gif");
    QTest::newRow("tab") << QByteArray("a\tb.gif") << QByteArray("a%09b.gif");
    QTest::newRow("control 01") << QByteArray("a\x01"
                                              "b.gif")
                                << QByteArray("a%01b.gif");
    QTest::newRow("control 1F") << QByteArray("a\x1F"
                                              "b.gif")
                                << QByteArray("a%1Fb.gif");
    QTest::newRow("delete") << QByteArray("a\x7F"
                                          "b.gif")
                            << QByteArray("a%7Fb.gif");
    // A blank is encoded only at either end of a name; the inner blank in the row further down
    // stays as it is.
    QTest::newRow("leading blank") << QByteArray(" a.gif") << QByteArray("%20a.gif");
    QTest::newRow("trailing blank") << QByteArray("a.gif ") << QByteArray("a.gif%20");
    // Valid UTF-8 is encoded byte by byte as well, so every byte from 0x80 up shows as %XX whether
    // or not it belongs to a valid character.
    QTest::newRow("valid UTF-8") << QByteArray("caf\xC3\xA9.gif") << QByteArray("caf%C3%A9.gif");
    QTest::newRow("C1 control U+0085") << QByteArray("a\xC2\x85.gif") << QByteArray("a%C2%85.gif");
    QTest::newRow("no-break space") << QByteArray("a\xC2\xA0.gif") << QByteArray("a%C2%A0.gif");
    QTest::newRow("valid four-byte character") << QByteArray("\xF0\x90\x82\x80.gif") << QByteArray("%F0%90%82%80.gif");
    QTest::newRow("valid replacement character") << QByteArray("a\xEF\xBF\xBD.gif") << QByteArray("a%EF%BF%BD.gif");
    // A colon is encoded when everything in front of it could be a URL scheme, so c:x.gif cannot
    // be read as scheme c. The last row shows that an underscore in front leaves the colon alone.
    QTest::newRow("colon that would end a scheme") << QByteArray("c:x.gif") << QByteArray("c%3Ax.gif");
    // Everything else stands as it is.
    QTest::newRow("inner space, apostrophe") << QByteArray("a 'b'.gif") << QByteArray("a 'b'.gif");
    QTest::newRow("slash-free punctuation")
        << QByteArray("a;b=c,d+e!(f)[g]{h}~$@.gif") << QByteArray("a;b=c,d+e!(f)[g]{h}~$@.gif");
    QTest::newRow("colon after a character no scheme holds") << QByteArray("a_b:c.gif") << QByteArray("a_b:c.gif");
}

void TestGalleryPage::srcEncodesEachCharacterOnItsOwn()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, src);
    // With all other texts empty the page is an empty line, the IMG line and another empty line.
    // FileName::fromSystem turns the raw bytes into the QString the maker takes, and the expected
    // SRC holds the original bytes, including the ones that are not UTF-8.
    QCOMPARE(PageMaker(QString(), QString(), QString(), QString()).page(FileName::fromSystem(name)),
        "\r\n<IMG SRC=\"" + src + "\">\r\n\r\n");
}

// The whole SRC value for a folder text and a name: the names that once pointed elsewhere, the
// plain ones that stay as they were, and the folder text that always stays as typed.
void TestGalleryPage::srcValue_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("src");

    QTest::newRow("cat.gif") << "" << QByteArray("cat.gif") << QByteArray("cat.gif");
    QTest::newRow("My Photo.jpg") << "" << QByteArray("My Photo.jpg") << QByteArray("My Photo.jpg");
    QTest::newRow("semi;colon.gif") << "" << QByteArray("semi;colon.gif") << QByteArray("semi;colon.gif");
    QTest::newRow("plus+sign.gif") << "" << QByteArray("plus+sign.gif") << QByteArray("plus+sign.gif");
    // & is always encoded as %26, whether or not an entity name follows it.
    QTest::newRow("a&copy.gif") << "" << QByteArray("a&copy.gif") << QByteArray("a%26copy.gif");
    QTest::newRow("x&amp;y.gif") << "" << QByteArray("x&amp;y.gif") << QByteArray("x%26amp;y.gif");
    QTest::newRow("leading blank") << "" << QByteArray(" lead.gif") << QByteArray("%20lead.gif");
    QTest::newRow("blanks at both ends, inner kept")
        << "pics/" << QByteArray("  a b.gif  ") << QByteArray("pics/%20%20a b.gif%20%20");
    // In a name made only of blanks every blank sits at an end, so all of them are encoded.
    QTest::newRow("name of blanks only") << "" << QByteArray("  ") << QByteArray("%20%20");
    QTest::newRow("tab") << "" << QByteArray("tab\tx.gif") << QByteArray("tab%09x.gif");
    QTest::newRow("colon, no folder text") << "" << QByteArray("colon:x.gif") << QByteArray("colon%3Ax.gif");
    // The colon check looks at the folder text and the name together: behind images/ the slash
    // rules out a scheme, so the colon stays.
    QTest::newRow("colon behind a folder")
        << "images/" << QByteArray("colon:x.gif") << QByteArray("images/colon:x.gif");
    // pics glued to x gives picsx, which holds only scheme characters, so the colon is encoded.
    QTest::newRow("colon behind a folder text it would glue to")
        << "pics" << QByteArray("x:y.gif") << QByteArray("picsx%3Ay.gif");
    // Tabs in the folder text are skipped when the check decides, so \tpi\tcsx still counts as a
    // possible scheme; the tabs themselves are written as typed.
    QTest::newRow("colon behind a folder text with a tab, which a URL drops")
        << "\tpi\tcs" << QByteArray("x:y.gif") << QByteArray("\tpi\tcsx%3Ay.gif");
    // The folder text's own colon is already the first colon, so the name's colon is not the one a
    // scheme would end at.
    QTest::newRow("colon behind a folder text with its own colon")
        << "http:" << QByteArray("x:y.gif") << QByteArray("http:x:y.gif");
    // Only the first colon can end a scheme, so later colons stay.
    QTest::newRow("only the first colon") << "" << QByteArray("a:b:c.gif") << QByteArray("a%3Ab:c.gif");
    // Letters, digits, plus, minus and dot may all stand in a scheme, so this colon is encoded.
    QTest::newRow("every character a scheme may hold")
        << "" << QByteArray("Az09+-.:x.gif") << QByteArray("Az09+-.%3Ax.gif");
    // A scheme must begin with a letter, so a leading digit keeps the colon, and a colon at the
    // very start has no scheme before it.
    QTest::newRow("colon after a digit first") << "" << QByteArray("2x:y.gif") << QByteArray("2x:y.gif");
    QTest::newRow("colon first") << "" << QByteArray(":x.gif") << QByteArray(":x.gif");
    // The leading blank is written as %20, and a % cannot stand in a scheme, so the colon stays.
    QTest::newRow("colon after an encoded blank") << "" << QByteArray(" a:x.gif") << QByteArray("%20a:x.gif");
    QTest::newRow("caf\u00e9.gif") << "" << QByteArray("caf\xC3\xA9.gif") << QByteArray("caf%C3%A9.gif");
    QTest::newRow("Latin-1 caf\xe9.gif") << "" << QByteArray("caf\xE9.gif") << QByteArray("caf%E9.gif");
    QTest::newRow("\u4e2d\u6587.gif") << "" << QByteArray("\xE4\xB8\xAD\xE6\x96\x87.gif")
                                      << QByteArray("%E4%B8%AD%E6%96%87.gif");
    QTest::newRow("emoji") << "" << QByteArray("\xF0\x9F\x98\x80.gif") << QByteArray("%F0%9F%98%80.gif");
    // Valid UTF-8 and a stray byte are told apart within one name: é gives %C3%A9 and the lone E9
    // gives %E9.
    QTest::newRow("UTF-8 and a stray byte side by side")
        << "" << QByteArray("\xC3\xA9\xE9.gif") << QByteArray("%C3%A9%E9.gif");
    // The folder text goes out as the UTF-8 of its characters, not percent-encoded, while the
    // name's é is.
    QTest::newRow("folder text beyond ASCII stays as typed") << QString::fromUtf8(
        "Fotos café/") << QByteArray("caf\xC3\xA9.gif") << QByteArray("Fotos caf\xC3\xA9/caf%C3%A9.gif");
}

void TestGalleryPage::srcValue()
{
    QFETCH(QString, folder);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, src);
    // Same frame as srcEncodesEachCharacterOnItsOwn, with the folder text now set.
    QCOMPARE(PageMaker(QString(), folder, QString(), QString()).page(FileName::fromSystem(name)),
        "\r\n<IMG SRC=\"" + src + "\">\r\n\r\n");
}

// The rows expect the page name to be the image name with its last three characters replaced by
// htm. photo.jpeg keeps its j and gives photo.jhtm, and PIC.GIF gives PIC.htm in lower case.
void TestGalleryPage::pagePath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("gif") << "/web/pics"
                         << "cat.gif"
                         << "/web/pics/cat.htm";
    QTest::newRow("four-letter extension") << "/web/pics"
                                           << "photo.jpeg"
                                           << "/web/pics/photo.jhtm";
    QTest::newRow("upper case gives lower-case htm") << "/web/pics"
                                                     << "PIC.GIF"
                                                     << "/web/pics/PIC.htm";
    // The root folder gives /cat.htm with a single separator, not //cat.htm.
    QTest::newRow("volume root has one separator") << "/"
                                                   << "cat.gif"
                                                   << "/cat.htm";
    QTest::newRow("spaces in the folder") << "/my pics"
                                          << "a b.jpg"
                                          << "/my pics/a b.htm";
}

void TestGalleryPage::pagePath()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // The expected paths are written with slashes and made native, so the rows hold on Windows as
    // well.
    QCOMPARE(pagePathOf(folder, name), QDir::toNativeSeparators(expected));
}

// The page's name is the image's name with only its last three characters replaced, byte for
// byte: a byte that is not UTF-8 counts as one character.
void TestGalleryPage::pageNameKeepsTheImageNameBytes_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("page");

    QTest::newRow("Latin-1") << QByteArray("caf\xE9.gif") << QByteArray("/w/caf\xE9.htm");
    QTest::newRow("byte FF") << QByteArray("bad\xFF.gif") << QByteArray("/w/bad\xFF.htm");
    // The last three characters are g, \xEE and f, so the stray byte is replaced along with the
    // letters around it.
    QTest::newRow("byte in the extension") << QByteArray("x.g\xEE"
                                                         "f")
                                           << QByteArray("/w/x.htm");
    QTest::newRow("byte just before the extension") << QByteArray("x\xEE.jpg") << QByteArray("/w/x\xEE.htm");
    // Unlike SRC, the file name is not percent-encoded: % and # stay as they are.
    QTest::newRow("percent and number sign") << QByteArray("pct%20#1.gif") << QByteArray("/w/pct%20#1.htm");
}

void TestGalleryPage::pageNameKeepsTheImageNameBytes()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, page);
    const QString path
        = GalleryPage::pagePathIn(GalleryPage::pageFolder(QStringLiteral("/w")), FileName::fromSystem(name));
    // The path comes back with native separators; it is turned back to slashes and to the system's
    // bytes so that the comparison is made byte for byte.
    QCOMPARE(FileName::toSystem(QDir::fromNativeSeparators(path)), page);
}

// Every CR LF, lone LF and lone CR in the before and after texts becomes CR LF, and a CR LF ends
// each of the three pieces, so an empty text still leaves an empty line.
void TestGalleryPage::lineBreaksBecomeCrLf_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("CR LF kept") << "a\r\nb"
                                << "c" << QByteArray("a\r\nb\r\n<IMG SRC=\"f/i.gif\">\r\nc\r\n");
    QTest::newRow("lone LF") << "a\nb"
                             << "c\nd" << QByteArray("a\r\nb\r\n<IMG SRC=\"f/i.gif\">\r\nc\r\nd\r\n");
    QTest::newRow("lone CR") << "a\rb"
                             << "c" << QByteArray("a\r\nb\r\n<IMG SRC=\"f/i.gif\">\r\nc\r\n");
    QTest::newRow("empty texts give empty lines") << ""
                                                  << "" << QByteArray("\r\n<IMG SRC=\"f/i.gif\">\r\n\r\n");
    // Text beyond ASCII is written as UTF-8: ü and ß each take two bytes.
    QTest::newRow("UTF-8") << QString::fromUtf8("Grüße") << ""
                           << QByteArray("Gr\xC3\xBC\xC3\x9F"
                                         "e\r\n<IMG SRC=\"f/i.gif\">\r\n\r\n");
}

void TestGalleryPage::lineBreaksBecomeCrLf()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QByteArray, expected);
    QCOMPARE(PageMaker(before, QStringLiteral("f/"), QString(), after).page(QStringLiteral("i.gif")), expected);
}

// Every piece of a page in its place, against the bytes written out by hand.
void TestGalleryPage::wholePage_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("expected");

    // A before text that already ends in CR LF still gets its own CR LF, which leaves an empty
    // line above the IMG line.
    QTest::newRow("short example") << "<HTML>\r\n<BODY>\r\n"
                                   << "images/"
                                   << ""
                                   << "</BODY>\r\n</HTML>"
                                   << "cat.gif"
                                   << QByteArray("<HTML>\r\n<BODY>\r\n\r\n<IMG SRC=\"images/cat.gif\">\r\n"
                                                 "</BODY>\r\n</HTML>\r\n");
    // The folder text and the extra text are trimmed, and the name's upper case is kept in SRC.
    QTest::newRow("extra text, spaces trimmed")
        << "a"
        << "  pics/ "
        << " BORDER=0  "
        << "b"
        << "PIC.GIF" << QByteArray("a\r\n<IMG SRC=\"pics/PIC.GIF\" BORDER=0>\r\nb\r\n");
    QTest::newRow("lone LF and CR") << "a\nb\rc"
                                    << ""
                                    << ""
                                    << "d\ne"
                                    << "x.jpg" << QByteArray("a\r\nb\r\nc\r\n<IMG SRC=\"x.jpg\">\r\nd\r\ne\r\n");
    QTest::newRow("empty texts") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "x.jpg" << QByteArray("\r\n<IMG SRC=\"x.jpg\">\r\n\r\n");
    QTest::newRow("name needing percent signs")
        << "a"
        << "f/"
        << "ALT=x"
        << "b"
        << "a\"<b>.gif" << QByteArray("a\r\n<IMG SRC=\"f/a%22%3Cb%3E.gif\" ALT=x>\r\nb\r\n");
    // The folder text as typed; the name as the UTF-8 of its characters, percent-encoded.
    QTest::newRow("UTF-8") << QString::fromUtf8("Grüße") << QString::fromUtf8("Bilder/ä") << ""
                           << QString::fromUtf8("€") << QString::fromUtf8("Straße.jpg")
                           << QByteArray("Gr\xC3\xBC\xC3\x9F"
                                         "e\r\n<IMG SRC=\"Bilder/\xC3\xA4Stra%C3%9Fe.jpg\">\r\n\xE2\x82\xAC\r\n");
}

void TestGalleryPage::wholePage()
{
    QFETCH(QString, before);
    QFETCH(QString, folder);
    QFETCH(QString, extra);
    QFETCH(QString, after);
    QFETCH(QString, name);
    QFETCH(QByteArray, expected);
    QCOMPARE(PageMaker(before, folder, extra, after).page(name), expected);
}

void TestGalleryPage::workedExample()
{
    // The defaults give black text on white with the link colours shown, and the folder text
    // images/ sits in front of cat.gif.
    const QByteArray expected = "<HTML>\r\n<HEAD>\r\n<TITLE>Home</TITLE>\r\n</HEAD>\r\n"
                                "<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\" LINK=\"#0000FF\" VLINK=\"#FF00FF\" "
                                "ALINK=\"#FF0000\">\r\n\r\n<IMG SRC=\"images/cat.gif\">\r\n</BODY>\r\n</HTML>\r\n";
    // The length is checked first, so the 182 in secondGenerateAppends and the 175 (182 less the
    // seven bytes of images/) in twoImagesShareOnePageInListOrder are tied to these bytes.
    QCOMPARE(expected.size(), 182);
    QCOMPARE(homePage(QStringLiteral("cat.gif"), QStringLiteral("images/")), expected);
}

// A second run appends and does not overwrite: after two runs with the same name the file holds
// 364 bytes, two identical copies of the 182-byte page.
void TestGalleryPage::secondGenerateAppends()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto page = [](const QString &name) { return homePage(name, QStringLiteral("images/")); };
    // An empty failure list means every page was written.
    QVERIFY(GalleryGenerator::run(dir.path(), { QStringLiteral("cat.gif") }, page).isEmpty());
    QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("cat.htm"))).size(), 182);
    QVERIFY(GalleryGenerator::run(dir.path(), { QStringLiteral("cat.gif") }, page).isEmpty());
    const QByteArray twice = readAll(dir.filePath(QStringLiteral("cat.htm")));
    QCOMPARE(twice.size(), 364);
    QCOMPARE(twice.left(182), twice.mid(182));
}

// The file a Generate leaves, new or appended to, against its bytes: a page beyond ASCII that
// begins its file has a byte order mark in front; what a file held is never touched, so a page
// appended to content gets none.
void TestGalleryPage::pageFileDeclaresItsEncoding_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QByteArray>("expected");

    // Ü as the before text takes the page beyond ASCII, and its UTF-8 bytes C3 9C open the beyond
    // page.
    const QString u = QStringLiteral("\u00dc");
    // The UTF-8 byte order mark.
    const QByteArray bom = "\xEF\xBB\xBF";
    const QByteArray ascii = "B\r\n<IMG SRC=\"pic.gif\">\r\nA\r\n";
    const QByteArray beyond = "\xC3\x9C\r\n<IMG SRC=\"pic.gif\">\r\nA\r\n";
    const QStringList pic { QStringLiteral("pic.gif") };

    QTest::newRow("ASCII, new") << false << QByteArray() << "B" << pic << ascii;
    // Only the page's bytes decide: the name's é is percent-encoded, so the page stays ASCII and
    // gets no mark.
    QTest::newRow("name beyond ASCII, new: the page is ASCII")
        << false << QByteArray() << "B" << QStringList { QString::fromUtf8("pic\u00e9.gif") }
        << QByteArray("B\r\n<IMG SRC=\"pic%C3%A9.gif\">\r\nA\r\n");
    QTest::newRow("ASCII, appended") << true << ascii << "B" << pic << ascii + ascii;
    QTest::newRow("beyond ASCII, new") << false << QByteArray() << u << pic << bom + beyond;
    // A file that exists but is empty counts as a file the page begins, so the mark is still
    // written.
    QTest::newRow("beyond ASCII, into an empty file") << true << QByteArray() << u << pic << bom + beyond;
    QTest::newRow("beyond ASCII, appended to its own page")
        << true << bom + beyond << u << pic << bom + beyond + beyond;
    QTest::newRow("beyond ASCII, appended to an ASCII page") << true << ascii << u << pic << ascii + beyond;
    // A Latin-1 file keeps its bytes, and the UTF-8 page follows it with no mark.
    QTest::newRow("beyond ASCII, appended to a Latin-1 file")
        << true << QByteArray("<P>caf\xE9</P>\r\n") << u << pic << QByteArray("<P>caf\xE9</P>\r\n") + beyond;
    QTest::newRow("ASCII, appended to a page beyond ASCII")
        << true << bom + beyond << "B" << pic << bom + beyond + ascii;
    // pic.gif and pic.jpg share pic.htm, and only the first page, which begins the file, gets the
    // mark.
    QTest::newRow("two images into one new page")
        << false << QByteArray() << u << QStringList { QStringLiteral("pic.gif"), QStringLiteral("pic.jpg") }
        << bom + beyond + QByteArray("\xC3\x9C\r\n<IMG SRC=\"pic.jpg\">\r\nA\r\n");
}

void TestGalleryPage::pageFileDeclaresItsEncoding()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QFETCH(QString, before);
    QFETCH(QStringList, names);
    QFETCH(QByteArray, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The path comes from the first name; in the two-image row both names lead to the same page.
    const QString path = pagePathOf(dir.path(), names.first());
    if (exists)
        QVERIFY(TestFiles::writeFile(path, content));
    // The folder text is empty, so the IMG line holds the bare name and the expected bytes stay
    // short.
    const PageMaker maker(before, QString(), QString(), QStringLiteral("A"));
    QVERIFY(
        GalleryGenerator::run(dir.path(), names, [&maker](const QString &name) { return maker.page(name); }).isEmpty());
    QCOMPARE(readAll(path), expected);
}

void TestGalleryPage::twoImagesShareOnePageInListOrder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(GalleryGenerator::run(
        dir.path(), { QStringLiteral("pic.gif"), QStringLiteral("pic.jpg") }, [](const QString &name) {
            return homePage(name, QString());
        }).isEmpty());
    const QByteArray page = readAll(dir.filePath(QStringLiteral("pic.htm")));
    // With no folder text each home page is 175 bytes, and both of them land in pic.htm.
    QCOMPARE(page.size(), 2 * 175);
    QVERIFY(page.indexOf("<IMG SRC=\"pic.gif\">") >= 0);
    // The pages follow the order of the list, not the order of the names.
    QVERIFY(page.indexOf("<IMG SRC=\"pic.gif\">") < page.indexOf("<IMG SRC=\"pic.jpg\">"));
    // No other file is left in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("pic.htm") });
}

// bad\xFF.gif and bad\xFE.gif once shared one page named with U+FFFD.
void TestGalleryPage::namesThatAreNotUtf8GetPagesOfTheirOwn()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const RawNames::Cleanup cleanup(QFile::encodeName(dir.path()));
    // fromSystem keeps each raw byte apart in the QString, so the two names stay different and map
    // to different pages.
    const QStringList names { FileName::fromSystem(QByteArray("bad\xFF.gif")),
        FileName::fromSystem(QByteArray("bad\xFE.gif")) };
    const PageMaker maker { QString(), QString(), QString(), QString() };
    QVERIFY(
        GalleryGenerator::run(dir.path(), names, [&maker](const QString &name) { return maker.page(name); }).isEmpty());
    // The pages are read through their raw byte paths, because their names are not valid UTF-8.
    const QByteArray folder = QFile::encodeName(dir.path());
    QCOMPARE(RawNames::read(folder + "/bad\xFF.htm"), QByteArray("\r\n<IMG SRC=\"bad%FF.gif\">\r\n\r\n"));
    QCOMPARE(RawNames::read(folder + "/bad\xFE.htm"), QByteArray("\r\n<IMG SRC=\"bad%FE.gif\">\r\n\r\n"));
}

void TestGalleryPage::failingPageDoesNotStopTheRest()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A folder where b's page should go: no file can be opened there, not even by root.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("b.htm")));
    const QList<GalleryGenerator::Failure> failures = GalleryGenerator::run(dir.path(),
        { QStringLiteral("a.gif"), QStringLiteral("b.gif"), QStringLiteral("c.gif") },
        [](const QString &name) { return homePage(name, QString()); });
    // Only b's page fails, and the run goes on to c.
    QCOMPARE(failures.size(), 1);
    QCOMPARE(failures.first().pagePath, QDir::toNativeSeparators(dir.path() + QStringLiteral("/b.htm")));
    QVERIFY(!failures.first().reason.isEmpty());
    // a and c hold exactly their own pages.
    QCOMPARE(readAll(dir.filePath(QStringLiteral("a.htm"))), homePage(QStringLiteral("a.gif"), QString()));
    QCOMPARE(readAll(dir.filePath(QStringLiteral("c.htm"))), homePage(QStringLiteral("c.gif"), QString()));
}

// Told to stop after the second page, the run writes the first two pages whole and no other.
void TestGalleryPage::runStopsWhenToldAfterAPage()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QList<qsizetype> told;
    const QList<GalleryGenerator::Failure> failures = GalleryGenerator::run(
        dir.path(), { QStringLiteral("a.gif"), QStringLiteral("b.gif"), QStringLiteral("c.gif") },
        [](const QString &name) { return homePage(name, QString()); },
        [&told](qsizetype done) {
            told.append(done);
            return done < 2;
        });
    // Stopping when told is not counted as a failure.
    QVERIFY(failures.isEmpty());
    QCOMPARE(told, (QList<qsizetype> { 1, 2 }));
    QCOMPARE(readAll(dir.filePath(QStringLiteral("a.htm"))), homePage(QStringLiteral("a.gif"), QString()));
    QCOMPARE(readAll(dir.filePath(QStringLiteral("b.htm"))), homePage(QStringLiteral("b.gif"), QString()));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("c.htm"))));
}

void TestGalleryPage::failureReport_data()
{
    // failed is how many failures are made, attempted is the count of pages tried that is passed
    // in, listed is how many failure lines the report should hold, ending is its last text and
    // heading is its first line.
    QTest::addColumn<int>("failed");
    QTest::addColumn<int>("attempted");
    QTest::addColumn<int>("listed");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("heading");

    // Each path ends in the mark that closes its left-to-right run (U+2069).
    QTest::newRow("one page") << 1 << 1 << 1 << "p0.htm\u2069: No space left on device"
                              << "The page could not be written:";
    QTest::newRow("some of many") << 3 << 10 << 3 << "p2.htm\u2069: No space left on device"
                                  << "3 of 10 pages could not be written:";
    QTest::newRow("exactly twenty") << 20 << 20 << 20 << "p19.htm\u2069: No space left on device"
                                    << "20 of 20 pages could not be written:";
    // The list stops at twenty entries, and the rest are counted in a closing line.
    QTest::newRow("one more") << 21 << 40 << 20 << "and 1 more page."
                              << "21 of 40 pages could not be written:";
    // Counts are written as the locale writes them; Qt groups the digits of the C locale with commas.
    QTest::newRow("many more") << 40000 << 40000 << 20 << "and 39,980 more pages."
                               << "40,000 of 40,000 pages could not be written:";
}

void TestGalleryPage::failureReport()
{
    QFETCH(int, failed);
    QFETCH(int, attempted);
    QFETCH(int, listed);
    QFETCH(QString, ending);
    QFETCH(QString, heading);

    QList<GalleryGenerator::Failure> failures;
    // Each failure gets its own path p0.htm, p1.htm and so on, all with the same reason.
    for (int i = 0; i < failed; ++i)
        failures.append({ QStringLiteral("/w/p%1.htm").arg(i), QStringLiteral("No space left on device") });
    const QString text = GalleryGenerator::failureReport(failures, attempted);
    // The ending is the last listed entry or the line that counts the rest, and the whole text is
    // printed if it does not match.
    QVERIFY2(text.endsWith(QString::fromUtf8(ending.toUtf8())), qPrintable(text));
    // Counting the reason together with its colon gives the number of listed entries.
    QCOMPARE(text.count(QStringLiteral(": No space left on device")), listed);
    // The heading is everything before the first line break.
    QCOMPARE(text.section(QLatin1Char('\n'), 0, 0), heading);
}

void TestGalleryPage::failureCountAgrees_data()
{
    QTest::addColumn<QString>("catalogue"); // the program's German, or a test catalogue naming its forms
    QTest::addColumn<int>("failed");
    QTest::addColumn<QString>("heading");

    // de loads the program's own German catalogue through Translations; the other values are
    // resource paths of test catalogues whose texts name the plural form that was chosen.
    const QString german = QStringLiteral("de");
    QTest::newRow("German 1") << german << 1 << "1 von 130 Seiten konnte nicht geschrieben werden:";
    QTest::newRow("German 2") << german << 2 << "2 von 130 Seiten konnten nicht geschrieben werden:";
    QTest::newRow("German 5") << german << 5 << "5 von 130 Seiten konnten nicht geschrieben werden:";
    QTest::newRow("German 21") << german << 21 << "21 von 130 Seiten konnten nicht geschrieben werden:";
    const QString french = QStringLiteral(":/plurals/plurals_fr.qm");
    // French puts 1 in the one form and 2, 5 and 21 in the other form.
    QTest::newRow("French 1") << french << 1 << "[one] 1 / 130";
    QTest::newRow("French 2") << french << 2 << "[other] 2 / 130";
    QTest::newRow("French 5") << french << 5 << "[other] 5 / 130";
    QTest::newRow("French 21") << french << 21 << "[other] 21 / 130";
    const QString arabic = QStringLiteral(":/plurals/plurals_ar.qm");
    // The Arabic rows reach five forms: 1 one, 2 two, 5 few, 21 and 111 many, and 102 other.
    QTest::newRow("Arabic 1") << arabic << 1 << "[one] 1 / 130";
    QTest::newRow("Arabic 2") << arabic << 2 << "[two] 2 / 130";
    QTest::newRow("Arabic 5") << arabic << 5 << "[few] 5 / 130";
    QTest::newRow("Arabic 21") << arabic << 21 << "[many] 21 / 130";
    QTest::newRow("Arabic 102") << arabic << 102 << "[other] 102 / 130";
    QTest::newRow("Arabic 111") << arabic << 111 << "[many] 111 / 130";
}

// The first line of the failure list takes the plural form that its language gives the count.
void TestGalleryPage::failureCountAgrees()
{
    QFETCH(QString, catalogue);
    QFETCH(int, failed);
    QFETCH(QString, heading);

    // Only one of the two is used in a row: program keeps the German translations alive until the
    // slot returns, and test is installed into the application for the catalogue rows.
    std::unique_ptr<Translations> program;
    QTranslator test;
    if (catalogue == QLatin1String("de")) {
        program = std::make_unique<Translations>(QLocale(QStringLiteral("de_DE")));
        // programTranslated must hold, so a German row that fails points to the catalogue and not
        // to the heading text.
        QVERIFY(program->programTranslated());
    } else {
        QVERIFY(test.load(catalogue));
        QVERIFY(QCoreApplication::installTranslator(&test));
    }
    QList<GalleryGenerator::Failure> failures;
    for (int i = 0; i < failed; ++i)
        failures.append({ QStringLiteral("/w/p%1.htm").arg(i), QStringLiteral("No space left on device") });
    // Every row reports against 130 pages tried.
    const QString text = GalleryGenerator::failureReport(failures, 130);
    // The test translator is removed before the comparison, so a QCOMPARE that fails and returns
    // early cannot leave it installed for the next row; in the German rows it was never installed
    // and nothing is removed.
    QCoreApplication::removeTranslator(&test);
    QCOMPARE(text.section(QLatin1Char('\n'), 0, 0), heading);
}

// QTEST_GUILESS_MAIN creates the QCoreApplication that installTranslator needs, without a GUI.
QTEST_GUILESS_MAIN(TestGalleryPage)
#include "tst_gallerypage.moc"
