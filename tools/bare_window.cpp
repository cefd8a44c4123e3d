// A bare Qt window of the fan screen's size, the start-up benchmark's
// yardstick.
#include <QApplication>
#include <QWidget>

#include "desktop/first_paint_probe.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(859, 585);
    window.show();
    desktop::InstallFirstPaintProbe(&window);
    return QApplication::exec();
}
