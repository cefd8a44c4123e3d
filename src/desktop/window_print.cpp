/*
 * Draws a widget into an image, lays the image on a one-page PDF in memory and sends that through
 * CUPS as a single job. The CUPS functions are looked up at run time and called through one table
 * of pointers, which the deleters of the CUPS objects carry as well. Printing connects to the
 * scheduler, finds the default destination, asks for its paper, builds the page and sends it. A
 * failed step ends the print with false, except the paper lookup, which falls back to A4. All of
 * it runs on the calling thread, which waits meanwhile.
 */
#include "desktop/window_print.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>
#include <algorithm>
#include <cups/cups.h>
#include <dlfcn.h>
#include <memory>
#include <optional>

namespace desktop {

namespace {

// The print library is opened at the first print, not at start: it brings
// some twenty libraries of its own (encryption, name lookup, Kerberos) that
// a run which never prints need not map.
struct PrintLibrary {
    // decltype only reads the declarations in the CUPS header, so each pointer has the right
    // signature without a link-time reference to the function.
    decltype(&httpConnect2) connect = nullptr;
    decltype(&httpClose) close = nullptr;
    decltype(&cupsServer) server = nullptr;
    decltype(&ippPort) port = nullptr;
    decltype(&cupsEncryption) encryption = nullptr;
    decltype(&cupsGetNamedDest) namedDest = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsCopyDestInfo) copyDestInfo = nullptr;
    decltype(&cupsFreeDestInfo) freeDestInfo = nullptr;
    decltype(&cupsGetDestMediaDefault) mediaDefault = nullptr;
    decltype(&cupsCreateJob) createJob = nullptr;
    decltype(&cupsStartDocument) startDocument = nullptr;
    decltype(&cupsWriteRequestData) writeRequestData = nullptr;
    decltype(&cupsFinishDocument) finishDocument = nullptr;
    decltype(&cupsCancelJob2) cancelJob = nullptr;
};

template <typename Function> bool Resolve(void* library, const char* name, Function& function)
{
    // The cast takes its type from the field passed in, so the compiler cannot notice a name
    // paired with the wrong field; each pair must be matched by hand.
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// Null when the library or one of its calls is missing. It stays loaded for
// the rest of the run, as a linked library would.
const PrintLibrary* OpenPrintLibrary()
{
    // The initialiser runs once, at the first call, and its failure is kept too: a library missing
    // then is not looked for again in this run.
    static const std::optional<PrintLibrary> library = []() -> std::optional<PrintLibrary> {
        // RTLD_NOW binds every symbol here, so an incomplete library fails at opening and not in
        // the middle of a job.
        void* handle = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            return std::nullopt;
        }
        PrintLibrary l;
        const bool complete =
            Resolve(handle, "httpConnect2", l.connect) && Resolve(handle, "httpClose", l.close) &&
            Resolve(handle, "cupsServer", l.server) && Resolve(handle, "ippPort", l.port) &&
            Resolve(handle, "cupsEncryption", l.encryption) &&
            Resolve(handle, "cupsGetNamedDest", l.namedDest) &&
            Resolve(handle, "cupsFreeDests", l.freeDests) &&
            Resolve(handle, "cupsCopyDestInfo", l.copyDestInfo) &&
            Resolve(handle, "cupsFreeDestInfo", l.freeDestInfo) &&
            Resolve(handle, "cupsGetDestMediaDefault", l.mediaDefault) &&
            Resolve(handle, "cupsCreateJob", l.createJob) &&
            Resolve(handle, "cupsStartDocument", l.startDocument) &&
            Resolve(handle, "cupsWriteRequestData", l.writeRequestData) &&
            Resolve(handle, "cupsFinishDocument", l.finishDocument) &&
            Resolve(handle, "cupsCancelJob2", l.cancelJob);
        if (!complete) {
            return std::nullopt;
        }
        return l;
    }();
    return library ? &*library : nullptr;
}

// unique_ptr calls its deleter only for a non-null pointer, so these deleters need no null test of
// their own.
struct CloseHttp {
    const PrintLibrary* cups;
    void operator()(http_t* http) const { cups->close(http); }
};
struct FreeDest {
    const PrintLibrary* cups;
    // The call takes an array and its length; a single destination counts as an array of one.
    void operator()(cups_dest_t* dest) const { cups->freeDests(1, dest); }
};
struct FreeDestInfo {
    const PrintLibrary* cups;
    void operator()(cups_dinfo_t* info) const { cups->freeDestInfo(info); }
};

// A scheduler that does not answer within this time counts as none.
constexpr int kConnectTimeoutMs = 5000;

// The destination's default paper; A4 when it names none.
QPageSize DefaultPaper(const PrintLibrary& cups, http_t* http, cups_dest_t* dest)
{
    const std::unique_ptr<cups_dinfo_t, FreeDestInfo> info(cups.copyDestInfo(http, dest),
                                                           FreeDestInfo{&cups});
    cups_size_t size{};
    // The order of the tests matters: the lookup needs the info, and the size means something only
    // after the lookup succeeds. A size of 21000 by 29700 becomes 210 by 297 mm; a zero on either
    // side leads to A4.
    if (info != nullptr &&
        cups.mediaDefault(http, dest, info.get(), CUPS_MEDIA_FLAGS_DEFAULT, &size) != 0 &&
        size.width > 0 && size.length > 0) {
        // The print system measures paper in hundredths of a millimetre.
        return QPageSize(QSizeF(size.width / 100.0, size.length / 100.0), QPageSize::Millimeter);
    }
    return QPageSize(QPageSize::A4);
}

// One job of one PDF document; false unless the job is created and the
// whole document accepted.
bool SendPdf(const PrintLibrary& cups, http_t* http, const char* destination, const QByteArray& pdf,
             const QString& title)
{
    const QByteArray name = title.toUtf8();
    const int job = cups.createJob(http, destination, name.constData(), 0, nullptr);
    // Job number 0 means that none was created, so there is nothing to cancel yet.
    if (job == 0) {
        return false;
    }
    // The final 1 marks this as the job's last document, so the scheduler waits for no more.
    if (cups.startDocument(http, destination, job, name.constData(), CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE) {
        // The job already exists here; without the cancel it would stay in the queue with no
        // document.
        cups.cancelJob(http, destination, job, 0);
        return false;
    }
    constexpr qsizetype kChunk = 64 * 1024;
    bool written = true;
    // A PDF of 150000 bytes goes out as 65536, 65536 and 18928 bytes. The first chunk refused ends
    // the loop.
    for (qsizetype at = 0; written && at < pdf.size(); at += kChunk) {
        const auto length = static_cast<size_t>(std::min(kChunk, pdf.size() - at));
        written = cups.writeRequestData(http, pdf.constData() + at, length) == HTTP_STATUS_CONTINUE;
    }
    // The document is finished even after a failed write, to read the answer.
    const bool accepted = cups.finishDocument(http, destination) == IPP_STATUS_OK;
    if (!written || !accepted) {
        cups.cancelJob(http, destination, job, 0);
        return false;
    }
    return true;
}

} // namespace

QImage WindowImage(QWidget& window, int scale)
{
    QImage image(window.size() * scale, QImage::Format_RGB32);
    // Set before rendering, so the window paints in its own coordinates onto denser pixels: 400 by
    // 300 at scale 3 fills 1200 by 900.
    image.setDevicePixelRatio(scale);
    // A new QImage has undefined pixels, so whatever the window leaves unpainted would otherwise
    // show garbage.
    image.fill(Qt::white);
    window.render(&image);
    return image;
}

QRect FitOnPage(QSize image, const QRect& area)
{
    if (image.isEmpty() || area.isEmpty()) {
        return {};
    }
    // Scales up as well as down. An image of 400 by 300 in an area of 1000 by 600 becomes 800 by
    // 600, placed 100 from the left edge.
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
        // Buffer, writer and painter are declared in this order so that they are destroyed in
        // reverse, each before the object it writes to.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        // The resolution must be set before the area is worked out, as that is measured in these
        // dots: 180 mm between the margins is about 8500 of them.
        writer.setResolution(1200);
        // A square image counts as portrait.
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
        // Only the image's shape decides the rectangle, so a larger capture scale adds detail
        // without changing the printed size.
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
    const PrintLibrary* cups = OpenPrintLibrary();
    if (cups == nullptr) {
        return false;
    }
    // AF_UNSPEC accepts any address family, and the 1 asks for a blocking connection.
    const std::unique_ptr<http_t, CloseHttp> http(
        cups->connect(cups->server(), cups->port(), nullptr, AF_UNSPEC, cups->encryption(), 1,
                      kConnectTimeoutMs, nullptr),
        CloseHttp{cups});
    if (http == nullptr) {
        return false;
    }
    // A null name and a null instance ask for the default destination.
    const std::unique_ptr<cups_dest_t, FreeDest> dest(cups->namedDest(http.get(), nullptr, nullptr),
                                                      FreeDest{cups});
    if (dest == nullptr) {
        return false;
    }
    const QByteArray pdf = PdfPage(image, DefaultPaper(*cups, http.get(), dest.get()), title);
    return !pdf.isEmpty() && SendPdf(*cups, http.get(), dest->name, pdf, title);
}

} // namespace desktop
