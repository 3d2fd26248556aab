#pragma once

#include "support/test_ausgabe.h"
#include "app/app.h"

#include <QDir>
#include <QString>

#include <gtest/gtest.h>

// The one application object of the test program, made on first use (widgets need it).
inline App& TestApp() {
    static int argc = 1;
    static char name[] = "test_app";
    static char* argv[] = {name, nullptr};
    static App* app = new App(argc, argv);
    return *app;
}

// Base of the widget tests: the application object exists before any member widget.
class GuiTest : public ::testing::Test {
protected:
    GuiTest() { TestApp(); }
};
