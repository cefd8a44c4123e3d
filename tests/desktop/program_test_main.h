// A QtTest main that starts as the program does: with the program's own font
// configuration and look, so that no test depends on the machine's fonts.
#pragma once

#include <QApplication>
#include <QtTest>

#include "desktop/program_look.h"
#include "desktop/start_up.h"

#define PROGRAM_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        const desktop::StartUp startUp;                                                            \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        desktop::ApplyProgramLook(app);                                                            \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
