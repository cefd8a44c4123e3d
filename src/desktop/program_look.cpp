#include "desktop/program_look.h"

#include <QApplication>
#include <QFont>

#include "desktop/program_style.h"

namespace desktop {

void ApplyProgramLook(QApplication& app)
{
    QApplication::setStyle(new ProgramStyle);
    // The menus belong in the windows, whose designed heights hold them; a
    // desktop-wide menu bar would also cost a wait on the session bus.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QFont font = QApplication::font();
    // A narrow sans face where one is installed; the screens' captions are
    // sized for it, and fit the wider fallback too.
    font.setFamilies({QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    // 8 points at 96 dpi, in pixels so the designed twips sizes hold.
    font.setPixelSize(kProgramTextPixels);
    QApplication::setFont(font);
    app.setQuitOnLastWindowClosed(false);
}

} // namespace desktop
