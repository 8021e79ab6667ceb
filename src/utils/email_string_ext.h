#pragma once

#include <QString>

// Phone and e-mail helpers on texts.
class EmailStringExt {
public:
    EmailStringExt() = delete;

    // The phone number's national digits: an Australian "+61" or the chosen shop's
    // dialling code ("+1" when it has none) removed, then everything but the digits 0-9.
    static QString rawPhone(const QString& text);
    // The text begins like an e-mail address (anything may follow).
    static bool emailValid(const QString& text);
};
