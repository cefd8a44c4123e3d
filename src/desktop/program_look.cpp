#include "desktop/program_look.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QResource>

#include "desktop/program_style.h"

namespace desktop {

namespace {

// A face from the program's resources, read where it lies rather than copied.
int AddProgramFace(const char* face)
{
    const QResource resource(
        QStringLiteral(":/fonts/LiberationSans-%1.ttf").arg(QLatin1String(face)));
    if (!resource.isValid()) {
        return -1;
    }
    const QByteArray data =
        resource.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                      static_cast<qsizetype>(resource.size()))
            : resource.uncompressedData();
    return QFontDatabase::addApplicationFontFromData(data);
}

} // namespace

QString ProgramFontFamily()
{
    static const QString family = [] {
        QString name;
        for (const char* face : {"Regular", "Bold", "Italic", "BoldItalic"}) {
            const QStringList families =
                QFontDatabase::applicationFontFamilies(AddProgramFace(face));
            if (name.isEmpty() && !families.isEmpty()) {
                name = families.front();
            }
        }
        return name.isEmpty() ? QStringLiteral("Liberation Sans") : name;
    }();
    return family;
}

QFont ProgramFont()
{
    QFont font(ProgramFontFamily());
    // 8 points at 96 dpi, in pixels so the designed twips sizes hold.
    font.setPixelSize(kProgramTextPixels);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

void ApplyProgramLook(QApplication& app)
{
    QApplication::setStyle(new ProgramStyle);
    // The menus belong in the windows, whose designed heights hold them; a
    // desktop-wide menu bar would also cost a wait on the session bus.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // Every widget class, menus and message boxes among them, takes it.
    QApplication::setFont(ProgramFont());
    app.setQuitOnLastWindowClosed(false);
}

} // namespace desktop
