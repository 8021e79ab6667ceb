#pragma once

#include <QString>

// Text helpers of the forms and lists.
class StringExtension {
public:
    StringExtension() = delete;

    // Not empty and only the digits 0-9.
    static bool isNumber(const QString& text);
    // The text without the characters that are neither letters, digits, "_" nor white space.
    static QString rawText(const QString& text);
    // A masked phone number that shows at most its last four national digits:
    // (xxx) xxx-4567; a text below seven characters is all "x".
    static QString phoneHidden(const QString& text);
};
