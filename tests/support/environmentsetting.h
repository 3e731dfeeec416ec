#pragma once

#include <QByteArray>

// An environment variable set for one test and put back as it was afterwards: the test programs
// give the whole run a data folder of its own (gui_test_main.cpp), and a test that sets its own
// must not leave the windows after it writing into the user's home.
class EnvironmentSetting {
public:
    explicit EnvironmentSetting(const char* name)
        : name_(name) {}
    ~EnvironmentSetting() { restore(); }
    EnvironmentSetting(const EnvironmentSetting&) = delete;
    EnvironmentSetting& operator=(const EnvironmentSetting&) = delete;

    void set(const QByteArray& value) {
        if (!changed_) {
            wasSet_ = qEnvironmentVariableIsSet(name_);
            previous_ = qgetenv(name_);
            changed_ = true;
        }
        qputenv(name_, value);
    }

    void restore() {
        if (!changed_)
            return;
        if (wasSet_)
            qputenv(name_, previous_);
        else
            qunsetenv(name_);
        changed_ = false;
    }

private:
    const char* name_;
    bool changed_ = false;
    bool wasSet_ = false;
    QByteArray previous_;
};
