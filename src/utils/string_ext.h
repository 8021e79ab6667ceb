#pragma once

#include <QString>
#include <optional>

// Tests and transforms on a text that may be absent.
class StringExt {
public:
    StringExt() = delete;

    static bool notNullOrEmpty(const std::optional<QString>& text);
    // The whole text is one e-mail address: a dotted or quoted local part, "@", and a
    // bracketed four-number address or dotted labels ending in two or more letters.
    static bool isValidEmail(const std::optional<QString>& text);
    // First character upper case, the rest lower case (MARY-ann gives Mary-ann).
    static QString capitalize(const std::optional<QString>& text);
    // Present, not empty, and only the digits 0-9.
    static bool isNumericOnly(const std::optional<QString>& text);
    // The last 10 characters (the national digits of a phone number), or the whole text.
    static QString last10(const QString& text);
};
