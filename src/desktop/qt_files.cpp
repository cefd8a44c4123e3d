/*
 * Writes a file in the current directory whole or not at all, and turns each failure into a result
 * with its reason.
 */
#include "desktop/qt_files.h"

#include <QDir>
#include <QSaveFile>

#include "desktop/geometry.h"

namespace desktop {

forms::FileWrite QtFiles::writeWholeFile(const std::string& name, std::string_view bytes)
{
    const QString fileName = ToQString(name);
    // Both separators are refused on every platform, so "a/b.txt" and "..\b.txt" fail before a
    // file is opened.
    if (fileName.isEmpty() || fileName == QStringLiteral(".") || fileName == QStringLiteral("..") ||
        fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\'))) {
        return {false, "The name is not that of a file in the current directory"};
    }
    QSaveFile file(QDir::current().absoluteFilePath(fileName));
    if (!file.open(QIODevice::WriteOnly)) {
        return {false, ToStdString(file.errorString())};
    }
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        // Copied first, because cancelWriting() replaces the error text with its own.
        const std::string reason = ToStdString(file.errorString());
        file.cancelWriting();
        return {false, reason};
    }
    if (!file.commit()) {
        return {false, ToStdString(file.errorString())};
    }
    return {true, {}};
}

} // namespace desktop
