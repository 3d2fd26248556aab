// The drawing tests measure text and paint into pictures, which needs a GUI application.
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class GuiUmgebung : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "test_drawing";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QGuiApplication> app_;
};

const auto* const umgebung = ::testing::AddGlobalTestEnvironment(new GuiUmgebung);

}  // namespace
