// Whether windows and boxes show the face the program ships, as asked and as
// the toolkit resolved it.
#pragma once

#include <QFontInfo>
#include <QStringList>
#include <QWidget>

#include "desktop/program_look.h"

namespace desktop_testing {

// The widgets under `root`, `root` among them, whose font asks for another
// family or resolves to one.
inline QStringList OtherFaces(const QWidget* root)
{
    QStringList faults;
    QList<const QWidget*> widgets{root};
    for (const QWidget* child : root->findChildren<QWidget*>()) {
        widgets << child;
    }
    const QString face = desktop::ProgramFontFamily();
    for (const QWidget* widget : widgets) {
        const QString asked = widget->font().families().join(QLatin1Char(','));
        const QString shown = QFontInfo(widget->font()).family();
        if (asked != face || shown != face) {
            faults << QStringLiteral("%1 (%2) asks for %3 and shows %4")
                          .arg(widget->objectName(),
                               QString::fromLatin1(widget->metaObject()->className()), asked,
                               shown);
        }
    }
    return faults;
}

} // namespace desktop_testing
