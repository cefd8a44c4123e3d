#include "desktop/window_print.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>
#include <algorithm>
#include <cups/cups.h>
#include <memory>

namespace desktop {

namespace {

struct CloseHttp {
    void operator()(http_t* http) const { httpClose(http); }
};
struct FreeDest {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct FreeDestInfo {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};

// A scheduler that does not answer within this time counts as none.
constexpr int kConnectTimeoutMs = 5000;

// The destination's default paper; A4 when it names none.
QPageSize DefaultPaper(http_t* http, cups_dest_t* dest)
{
    const std::unique_ptr<cups_dinfo_t, FreeDestInfo> info(cupsCopyDestInfo(http, dest));
    cups_size_t size{};
    if (info != nullptr &&
        cupsGetDestMediaDefault(http, dest, info.get(), CUPS_MEDIA_FLAGS_DEFAULT, &size) != 0 &&
        size.width > 0 && size.length > 0) {
        // The print system measures paper in hundredths of a millimetre.
        return QPageSize(QSizeF(size.width / 100.0, size.length / 100.0), QPageSize::Millimeter);
    }
    return QPageSize(QPageSize::A4);
}

// One job of one PDF document; false unless the job is created and the
// whole document accepted.
bool SendPdf(http_t* http, const char* destination, const QByteArray& pdf, const QString& title)
{
    const QByteArray name = title.toUtf8();
    const int job = cupsCreateJob(http, destination, name.constData(), 0, nullptr);
    if (job == 0) {
        return false;
    }
    if (cupsStartDocument(http, destination, job, name.constData(), CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE) {
        cupsCancelJob2(http, destination, job, 0);
        return false;
    }
    constexpr qsizetype kChunk = 64 * 1024;
    bool written = true;
    for (qsizetype at = 0; written && at < pdf.size(); at += kChunk) {
        const auto length = static_cast<size_t>(std::min(kChunk, pdf.size() - at));
        written = cupsWriteRequestData(http, pdf.constData() + at, length) == HTTP_STATUS_CONTINUE;
    }
    // The document is finished even after a failed write, to read the answer.
    const bool accepted = cupsFinishDocument(http, destination) == IPP_STATUS_OK;
    if (!written || !accepted) {
        cupsCancelJob2(http, destination, job, 0);
        return false;
    }
    return true;
}

} // namespace

QImage WindowImage(QWidget& window, int scale)
{
    QImage image(window.size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    window.render(&image);
    return image;
}

QRect FitOnPage(QSize image, const QRect& area)
{
    if (image.isEmpty() || area.isEmpty()) {
        return {};
    }
    const QSize size = image.scaled(area.size(), Qt::KeepAspectRatio);
    return {area.left() + (area.width() - size.width()) / 2, area.top(), size.width(),
            size.height()};
}

QByteArray PdfPage(const QImage& image, const QPageSize& paper, const QString& title)
{
    if (image.isNull()) {
        return {};
    }
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setResolution(1200);
        const auto orientation =
            image.width() > image.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
        const QMarginsF margins(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm);
        writer.setPageLayout(QPageLayout(paper, orientation, margins, QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer)) {
            return {};
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The painter's origin is the corner of the area inside the margins.
        const QRect area(QPoint(0, 0),
                         writer.pageLayout().paintRectPixels(writer.resolution()).size());
        painter.drawImage(FitOnPage(image.size(), area), image);
        if (!painter.end()) {
            return {};
        }
    }
    return pdf;
}

bool PrintOnDefaultDestination(const QImage& image, const QString& title)
{
    if (image.isNull()) {
        return false;
    }
    const std::unique_ptr<http_t, CloseHttp> http(httpConnect2(cupsServer(), ippPort(), nullptr,
                                                               AF_UNSPEC, cupsEncryption(), 1,
                                                               kConnectTimeoutMs, nullptr));
    if (http == nullptr) {
        return false;
    }
    const std::unique_ptr<cups_dest_t, FreeDest> dest(
        cupsGetNamedDest(http.get(), nullptr, nullptr));
    if (dest == nullptr) {
        return false;
    }
    const QByteArray pdf = PdfPage(image, DefaultPaper(http.get(), dest.get()), title);
    return !pdf.isEmpty() && SendPdf(http.get(), dest->name, pdf, title);
}

} // namespace desktop
