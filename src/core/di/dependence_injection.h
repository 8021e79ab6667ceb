#pragma once

#include <QCoro/QCoroTask>
#include <functional>
#include <memory>

class CredentialStore;
class PreferenceStore;

// Opens the preference store, registers it and the REST clients on getIt(), and sets the
// session defaults.
class DependenceInjection {
public:
    struct Options {
        // The plain preference file (INI).
        QString preferencesPath;
        // Opens the protected store of the session tokens.
        std::function<QCoro::Task<std::unique_ptr<CredentialStore>>()> openCredentials;
    };

    // The options of a normal run: the user's configuration folder and the platform
    // credential store.
    static Options defaultOptions();

    static QCoro::Task<> init(Options options);

    // The one preference store (valid after init).
    static PreferenceStore& preferenceStore();

private:
    static QCoro::Task<> initDio();
};
