#include "utils/string_extension.h"

#include <QRegularExpression>
#include <algorithm>

#include "utils/email_string_ext.h"

bool StringExtension::isNumber(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString StringExtension::rawText(const QString& text) {
    static const QRegularExpression symbols(QStringLiteral("[^\\w\\s]+"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    QString out = text;
    out.remove(symbols);
    return out;
}

QString StringExtension::phoneHidden(const QString& text) {
    const qsizetype length = text.size();
    if (length < 7) {
        return QString(length, QLatin1Char('x'));
    }
    // The national digits decide what shows, so neither a dialling code nor the blanks
    // and brackets of a formatted number shift more digits into view.
    const QString digits = EmailStringExt::rawPhone(text);
    if (digits.size() <= 4) {
        return QString(length, QLatin1Char('x'));
    }
    return QStringLiteral("(xxx) xxx-") + digits.right(4);
}
