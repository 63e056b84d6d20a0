#pragma once

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

// What every test process sets up around its application object: the
// offscreen platform, a fresh home folder so that no test reads or writes the
// real one, the chart's log lines and message boxes captured instead of shown,
// and the drag and print dialog replaced so that nothing ever blocks.
namespace testsession {

// Chooses the offscreen platform unless the environment names another one.
void useOffscreenPlatform();

// Points the home and the per-user folders into home, which then holds an
// empty Documents folder as a new user's home would. Call it before the
// application object exists, so that nothing Qt starts up ever sees the real
// home.
bool useFreshHome(const QTemporaryDir &home);

// Turns the "graphlet" log category's debug lines on and routes the category
// and the message boxes into testcapture, and makes the drag and the print
// dialog do nothing. Needs the application object.
void installCaptures();

// Runs body(argc, argv) inside an application object of the given class, on
// the offscreen platform and in a fresh home folder that lives as long as the
// application, and returns what body returns.
template <typename Application, typename Body>
int runInSession(int argc, char **argv, Body body)
{
    useOffscreenPlatform();
    const QTemporaryDir home(QDir::tempPath() + QStringLiteral("/graphlet-session-home-XXXXXX"));
    if (!useFreshHome(home)) {
        std::fprintf(stderr, "Cannot make a temporary home folder\n");
        return 1;
    }
    Application app(argc, argv);
    return body(argc, argv);
}

// Runs every test inside an application object of the given class.
template <typename Application>
int runAllTests(int argc, char **argv)
{
    return runInSession<Application>(argc, argv, [](int &argc, char **argv) {
        installCaptures();
        ::testing::InitGoogleTest(&argc, argv);
        return RUN_ALL_TESTS();
    });
}

} // namespace testsession
