#include <QCoreApplication>
#include <gtest/gtest.h>

// Core tests need an application object only for timers and event loops; it is cheap to have.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
