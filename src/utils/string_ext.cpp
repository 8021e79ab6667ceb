/*
 * Checks and reshapes optional texts, treating an absent one like an empty one.
 */
#include "utils/string_ext.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// Compiled once and anchored at both ends, so an address inside a longer text does not match.
const QRegularExpression& emailPattern() {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(
            QStringLiteral("(?:[^<>()\\[\\]\\\\.,;:\\s@\"]+(?:\\.[^<>()\\[\\]\\\\.,;:\\s@\"]+)*"
                           "|\"[^\\n\\r\\x{2028}\\x{2029}]+\")"
                           "@"
                           "(?:\\[[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}\\]"
                           "|(?:[a-zA-Z0-9-]+\\.)+[a-zA-Z]{2,})")),
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// QChar::isDigit would also accept the digits of other scripts.
bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

}  // namespace

bool StringExt::notNullOrEmpty(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

bool StringExt::isValidEmail(const std::optional<QString>& text) {
    return text && emailPattern().match(*text).hasMatch();
}

QString StringExt::capitalize(const std::optional<QString>& text) {
    if (!text || text->isEmpty()) {
        return QString();
    }
    // The first character may be a surrogate pair.
    const qsizetype firstLength = text->at(0).isHighSurrogate() && text->size() > 1 ? 2 : 1;
    // Cutting a surrogate pair after its first unit would leave two broken halves, so both units
    // go to toUpper together.
    return text->left(firstLength).toUpper() + text->mid(firstLength).toLower();
}

bool StringExt::isNumericOnly(const std::optional<QString>& text) {
    // The first test guards the dereference, and all_of alone would be true for an empty text.
    return notNullOrEmpty(text) && std::all_of(text->cbegin(), text->cend(), isAsciiDigit);
}

QString StringExt::last10(const QString& text) {
    // Counts from the end, so 13125550123 gives 3125550123.
    return text.right(10);
}
