// What the tours share: waiting for the windows to settle, and saving a
// picture of a window as the screen shows it.
#pragma once

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace tour {

inline void Save(const QPixmap& picture, const QString& dir, const QString& name)
{
    const QString path = QDir(dir).filePath(name + ".png");
    std::printf("%s %s\n", picture.save(path) ? "saved" : "could not save", qPrintable(path));
}

inline QPixmap Desktop(const QWidget* window, const QWidget* box = nullptr)
{
    // From the screen, so a box over the window shows too.
    QRect area = window->frameGeometry();
    if (box != nullptr) {
        area = area.united(box->frameGeometry());
    }
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(),
                                                        area.height());
}

inline void Settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace tour
