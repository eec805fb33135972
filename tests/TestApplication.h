#pragma once

// The application object that a test binary needs for fonts, screens, printers or widgets.
// It is made the first time a test asks and destroyed when the last test has run, before
// main returns: Qt's widgets must not be torn down among the program's static objects. Use
// QGuiApplication in binaries without widgets and QApplication in those marked WIDGETS.

#include <gtest/gtest.h>

#include <memory>

namespace testutil {

template <class App>
class ApplicationEnvironment : public ::testing::Environment
{
public:
    App& app()
    {
        static int argc = 1;
        static char name[] = "glyphwright-test";
        static char* argv[] = {name, nullptr};
        if (!app_)
            app_ = std::make_unique<App>(argc, argv);
        return *app_;
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<App> app_;
};

template <class App>
App& TestApplication()
{
    // GoogleTest owns the environment and tears it down after the last test.
    static auto* environment = static_cast<ApplicationEnvironment<App>*>(
        ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment<App>));
    return environment->app();
}

} // namespace testutil
