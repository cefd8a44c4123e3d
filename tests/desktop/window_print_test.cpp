// Printing an image: where it lands on the page, and the one PDF page that
// goes to the print system, in the image's orientation on the given paper.
#include <QRegularExpression>
#include <QtTest>

#include "desktop/window_print.h"
#include "program_test_main.h"

// Checks the placing and the page apart from any printer: FitOnPage only works out a rectangle,
// and PdfPage returns bytes that are read back as text and searched. Both run from data tables,
// one row for each case of shape or paper. The last test gives an empty image to PdfPage and to
// the print call itself, where a refusal is the expected answer.
class WindowPrintTest : public QObject {
    Q_OBJECT

  private slots:
    void imageFitsThePageKeepingItsShape_data();
    void imageFitsThePageKeepingItsShape();
    void pdfHoldsOnePageInTheImagesOrientation_data();
    void pdfHoldsOnePageInTheImagesOrientation();
    void anEmptyImageGivesNoPage();
};

void WindowPrintTest::imageFitsThePageKeepingItsShape_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("placed");
    // The height sets the scale: 858 x 1500 / 600 = 2145 wide, which leaves 855 over, and half of
    // that, cut to a whole pixel, is 427.
    QTest::newRow("wide image, wide area: full height, centred")
        << QSize(858, 600) << QRect(0, 0, 3000, 1500) << QRect(427, 0, 2145, 1500);
    // Here the width sets it: 600 x 1000 / 858 = 699.3, so 699 high. The space left below is not
    // shared out.
    QTest::newRow("wide image, tall area: full width, at the top")
        << QSize(858, 600) << QRect(0, 0, 1000, 2000) << QRect(0, 0, 1000, 699);
    QTest::newRow("smaller image grows")
        << QSize(100, 50) << QRect(10, 20, 400, 400) << QRect(10, 20, 400, 200);
    QTest::newRow("empty image") << QSize(0, 0) << QRect(0, 0, 400, 400) << QRect();
}

void WindowPrintTest::imageFitsThePageKeepingItsShape()
{
    QFETCH(QSize, image);
    QFETCH(QRect, area);
    QFETCH(QRect, placed);
    QCOMPARE(desktop::FitOnPage(image, area), placed);
}

void WindowPrintTest::pdfHoldsOnePageInTheImagesOrientation_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QPageSize>("paper");
    // The page's width and height in points, as its media box gives them.
    QTest::addColumn<QSize>("page");
    QTest::newRow("wide image on A4: landscape")
        << QSize(858, 600) << QPageSize(QPageSize::A4) << QSize(842, 595);
    QTest::newRow("tall image on A4: portrait")
        << QSize(600, 858) << QPageSize(QPageSize::A4) << QSize(595, 842);
    // Only an image wider than it is tall turns the page.
    QTest::newRow("square image: portrait")
        << QSize(500, 500) << QPageSize(QPageSize::A4) << QSize(595, 842);
    QTest::newRow("wide image on Letter: landscape")
        << QSize(858, 600) << QPageSize(QPageSize::Letter) << QSize(792, 612);
}

void WindowPrintTest::pdfHoldsOnePageInTheImagesOrientation()
{
    QFETCH(QSize, image);
    QFETCH(QPageSize, paper);
    QFETCH(QSize, page);
    QImage picture(image, QImage::Format_RGB32);
    picture.fill(Qt::red);

    // Latin-1 makes one character of each byte, so the binary parts of the PDF do not upset the
    // search.
    const QString text =
        QString::fromLatin1(desktop::PdfPage(picture, paper, QStringLiteral("Report")));

    QVERIFY(text.startsWith(QStringLiteral("%PDF")));
    // The word boundary keeps "/Pages", the page tree's own type, out of the count.
    QCOMPARE(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))), 1);
    const QRegularExpressionMatch box =
        QRegularExpression(
            QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)\\s*\\]"))
            .match(text);
    QVERIFY2(box.hasMatch(), qPrintable(text.left(2000)));
    // Media boxes may hold fractions: A4 is 210 mm or 595.28 points wide, which rounds to 595.
    QCOMPARE(qRound(box.captured(1).toDouble()), page.width());
    QCOMPARE(qRound(box.captured(2).toDouble()), page.height());
    // The image goes in whole, at its own pixels.
    QVERIFY(
        text.contains(QRegularExpression(QStringLiteral("/Width\\s+%1\\b").arg(image.width()))));
    QVERIFY(
        text.contains(QRegularExpression(QStringLiteral("/Height\\s+%1\\b").arg(image.height()))));
}

void WindowPrintTest::anEmptyImageGivesNoPage()
{
    QVERIFY(desktop::PdfPage(QImage(), QPageSize(QPageSize::A4), QString()).isEmpty());
    // Nothing reaches the print system, whatever its default.
    QVERIFY(!desktop::PrintOnDefaultDestination(QImage(), QString()));
}

PROGRAM_TEST_MAIN(WindowPrintTest)
#include "window_print_test.moc"
