// The main of the window tests: widgets need a QApplication, which must
// exist before any test runs and outlive them all, so these tests bring
// their own main in place of gtest_main.

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char* argv[])
{
    // No display needed; the test presets set the same.
    setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
    // Fixed, so that the date texts read "2003/01/01(水)" on every machine
    // that has the locale (the set-up generates it).
    setenv("LC_ALL", "ja_JP.UTF-8", /*overwrite=*/1);
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
