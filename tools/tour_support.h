// What the tours share: the program's parts, waiting for the windows to
// settle, and saving a picture of a window as the screen shows it.
#pragma once

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "catalogue/message_catalogue.h"
#include "desktop/qt_dialogs.h"
#include "desktop/qt_files.h"
#include "desktop/qt_platform.h"
#include "desktop/window_host.h"
#include "program/session.h"
#include "program/state.h"

namespace tour {

// The program as the tours run it, each registering the windows it pictures.
// The windows stay open when the last one closes, so a tour can close one
// and open the next.
template <typename Platform = desktop::QtPlatform> struct Program {
    Program() { host.setExitWhenLastClosed(false); }

    const ::catalogue::MessageCatalogue msg = ::catalogue::MakeMessageCatalogue();
    program::AppState state;
    desktop::WindowHost host;
    desktop::QtDialogs dialogs{host};
    Platform platform{host};
    desktop::QtFiles files;
    program::Session session{msg, state, dialogs, platform, files};
};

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
