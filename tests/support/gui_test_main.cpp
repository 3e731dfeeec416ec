#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A window keeps the unsaved text it was told to drop in the user's data folder, and its
    // console's session file in the cache folder: the run's windows keep theirs in a folder of the
    // run's own, never in the home folder.
    const QTemporaryDir dataHome(QDir::tempPath() + QStringLiteral("/vessik-tests-data-XXXXXX"));
    if (!dataHome.isValid()) {
        std::fprintf(stderr, "no data folder for the tests: %s\n",
                     qPrintable(dataHome.errorString()));
        return 1;
    }
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(dataHome.path() + QStringLiteral("/cache")));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
