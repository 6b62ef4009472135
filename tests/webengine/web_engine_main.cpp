// GoogleTest under a QApplication that can host the browser engine headless:
// no GPU on the offscreen platform, and no sandbox when the tests run as root
// (the engine refuses its sandbox there).

#include <QApplication>

#include <gtest/gtest.h>

#include <unistd.h>

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-dev-shm-usage");
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
