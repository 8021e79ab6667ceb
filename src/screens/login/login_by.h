#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

// How a user name is typed, in tab order.
enum class LoginBy { phone = 0, email = 1 };

// The rules of the user-name fields that sign-in and the password reset share: the two
// tabs, the dial-code picker and the phone formatting.
class LoginFormRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // "Phone", "Email".
    Q_INVOKABLE static QStringList tabTitles();
    static QString title(LoginBy by);
    // The selectable countries as maps {"name", "code", "flag", "label"}; the label is the
    // flag, one space and the code.
    Q_INVOKABLE static QVariantList countryEntries();
    // Whether a tap on `tapped` changes the tab (the chosen tab ignores taps).
    Q_INVOKABLE static bool switchesTab(int current, int tapped);
    // The phone text in the form of the dial code: digits only for "+61", otherwise the
    // grouped form of the first ten digits.
    Q_INVOKABLE static QString formatPhone(const QString& dialCode, const QString& text);
    // Whether the dial code takes the digits-only form.
    Q_INVOKABLE static bool isDigitsOnly(const QString& dialCode);
    // The user name that sign-in sends: the dial code followed by the phone text exactly as
    // shown, or the e-mail text.
    Q_INVOKABLE static QString signInUserName(int loginBy, const QString& dialCode,
                                              const QString& text);
};
