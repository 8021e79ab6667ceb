#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <chrono>

class AppSettings;

// The base URL of each service role for the environment in the preference "env":
// "dev" selects the development URL; "prod", any other text and no value the
// production URL. Both come from the settings file; a role without a URL there gives
// the empty text, which the HTTP layer reports as unreachable.
class Config {
public:
    // Installs the settings the getters read (once at start; tests install their own).
    static void install(const AppSettings& settings);
    static const AppSettings& settings();

    static bool isDev();

    static QString apiPlatformPlumeoAIURL();
    static QString identityApiPlatformPlumeoAIURL();
    static QString messageUrl();
    static QString posUrl();
    static QString reviewServiceUrl();
    static QString baseAuthUrl();
    static QString userServiceUrl();
    static QString permissionServiceUrl();
    static QString notificationUrl();
    static QString baseSalonUrl();
    // The desktop installer's download link (no environment).
    static QCoro::Task<QString> storeUrl();
    // The product's public web site ("site/url"), without a trailing "/"; sign-up shows its
    // "/terms-of-service" and "/privacy" pages.
    static QString webSiteUrl();

    // Other settings that start-up and the clients consume.
    static QString apiKey();
    static QString crashReportDsn();
    static QString paymentPublishableKey();
    // The payment provider's base URL ("payment/baseUrl"), without a trailing "/".
    static QString paymentBaseUrl();
    // The booking site's domain ("booking/domain"): every shop's home page is a
    // subdomain of it.
    static QString bookingDomain();
    // The shared HTTP client's receive time-out: "http/receiveTimeoutMs" when it is a
    // positive number of milliseconds, else 60 seconds.
    static std::chrono::milliseconds httpReceiveTimeout();

    // The settings key of a role's base URL in the current environment ("prod/platform").
    static QString roleKey(const QString& role);
};
