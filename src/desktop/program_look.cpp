#include "desktop/program_look.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include "desktop/program_style.h"

namespace desktop {

QString ProgramFontFamily()
{
    static const QString family = [] {
        QString name;
        for (const char* face : {"Regular", "Bold", "Italic", "BoldItalic"}) {
            const int id = QFontDatabase::addApplicationFont(
                QStringLiteral(":/fonts/LiberationSans-%1.ttf").arg(QLatin1String(face)));
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (name.isEmpty() && !families.isEmpty()) {
                name = families.front();
            }
        }
        return name.isEmpty() ? QStringLiteral("Liberation Sans") : name;
    }();
    return family;
}

void ApplyProgramLook(QApplication& app)
{
    QApplication::setStyle(new ProgramStyle);
    // The menus belong in the windows, whose designed heights hold them; a
    // desktop-wide menu bar would also cost a wait on the session bus.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QFont font = QApplication::font();
    font.setFamilies({ProgramFontFamily()});
    // 8 points at 96 dpi, in pixels so the designed twips sizes hold.
    font.setPixelSize(kProgramTextPixels);
    QApplication::setFont(font);
    app.setQuitOnLastWindowClosed(false);
}

} // namespace desktop
