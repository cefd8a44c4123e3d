// Printing an image: where it lands on the page, and a real print path
// (a PDF printer) that writes one page or reports its failure.
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "desktop/window_print.h"
#include "program_test_main.h"

class WindowPrintTest : public QObject {
    Q_OBJECT

  private slots:
    void imageFitsThePageKeepingItsShape_data();
    void imageFitsThePageKeepingItsShape();
    void printsOneLandscapePageOnAPdfPrinter();
    void aPrinterThatCannotStartFails();
};

void WindowPrintTest::imageFitsThePageKeepingItsShape_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("placed");
    QTest::newRow("wide image, wide area: full height, centred")
        << QSize(858, 600) << QRect(0, 0, 3000, 1500) << QRect(427, 0, 2145, 1500);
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

void WindowPrintTest::printsOneLandscapePageOnAPdfPrinter()
{
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("page.pdf")));
    QImage image(858, 600, QImage::Format_RGB32);
    image.fill(Qt::red);

    QVERIFY(desktop::PrintImage(image, printer));
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
    QCOMPARE(printer.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(15, 15, 15, 15));

    QFile pdf(folder.filePath(QStringLiteral("page.pdf")));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(pdf.readAll());
    QVERIFY(text.startsWith(QStringLiteral("%PDF")));
    QCOMPARE(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))), 1);
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("/Width\\s+858\\b"))));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("/Height\\s+600\\b"))));
}

void WindowPrintTest::aPrinterThatCannotStartFails()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/nonexistent-folder/page.pdf"));
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QVERIFY(!desktop::PrintImage(image, printer));
    QVERIFY(!desktop::PrintImage(QImage(), printer));
}

PROGRAM_TEST_MAIN(WindowPrintTest)
#include "window_print_test.moc"
