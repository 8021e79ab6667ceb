/*
 * Turns bodies, addresses, headers and durations into log text, putting a mask where a secret
 * would stand. isMaskedKey() is the one key test shared by the routes a body or address can take:
 * writePretty() for parsed JSON, maskRawText() for text that does not parse, and maskedUrl() for a
 * query. printableText() tries the JSON route first and falls back to the raw one. The append
 * functions write at the end of the caller's string, and the functions that return a string are
 * thin wrappers around them or around writePretty(). The only shared state is a few constant
 * tables, each built on first use.
 */
#include "core/network/console_log_format.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <charconv>
#include <iterator>

#include "core/logging/log_redactor.h"

namespace console_log {

namespace {

// These entries keep their capitals because isMaskedKey() looks them up with the key as it was
// spelled, unlike the sets below, which it searches in lower case. A new entry must follow the
// form of the set it joins.
const QSet<QString>& staffCredentialKeys() {
    static const QSet<QString> keys{
        QStringLiteral("passcode"),       QStringLiteral("resetKey"),
        QStringLiteral("activationKey"),  QStringLiteral("socialSecurity"),
        QStringLiteral("accountNo"),      QStringLiteral("routingNo"),
        QStringLiteral("nameOnAccount"),  QStringLiteral("licenseNo"),
        QStringLiteral("driverLicenseNo")};
    return keys;
}

// A customer's contact details as bookings carry them; the plain "email" and "phone"
// keys are the redactor's.
const QSet<QString>& customerContactKeys() {
    static const QSet<QString> keys{QStringLiteral("customername"), QStringLiteral("customerphone"),
                                    QStringLiteral("customeremail"),
                                    QStringLiteral("customerphonenumber")};
    return keys;
}

// What else a customer's or a staff member's record says about the person: names,
// birthday, the shop's notes, address and photo. Compared in lower case.
const QSet<QString>& personalKeys() {
    static const QSet<QString> keys{
        QStringLiteral("firstname"), QStringLiteral("lastname"),     QStringLiteral("fullname"),
        QStringLiteral("birthday"),  QStringLiteral("monthofbirth"), QStringLiteral("dateofbirth"),
        QStringLiteral("note"),      QStringLiteral("notes"),        QStringLiteral("description"),
        QStringLiteral("street"),    QStringLiteral("address"),      QStringLiteral("zipcode"),
        QStringLiteral("statecode"), QStringLiteral("city"),         QStringLiteral("avatar")};
    return keys;
}

// A signed write address (its query carries the signature) is as good as a credential.
bool isSignedAddressKey(const QString& lowerKey) {
    return lowerKey == QLatin1String("presignedurl") || lowerKey == QLatin1String("signedurl");
}

// The signing parts of a signed address's query.
bool isSignatureQueryKey(const QString& key) {
    const QString k = key.toLower();
    // A substring test, so a prefixed name such as "x-signature" matches as well as the bare word.
    return k.contains(QLatin1String("signature")) || k.contains(QLatin1String("credential"));
}

// QJsonDocument takes only an object or an array at its root, so a lone value is wrapped in an
// array and the two brackets are cut off again: 5 becomes "[5]" and then "5".
QString scalarJson(const QJsonValue& value) {
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}

// A text as a JSON string, escaped as QJsonDocument writes it. Runs of characters that
// need no escape are copied whole.
void writeString(QStringView text, QString& out) {
    out += QLatin1Char('"');
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Works on UTF-16 units. The two halves of a surrogate pair are both above 0x20, so they
        // stay together inside a run and are copied unchanged.
        const char16_t u = text[i].unicode();
        if (u >= 0x20 && u != u'"' && u != u'\\') {
            continue;
        }
        // Flushes the plain run before the escape and restarts behind the escaped character. For
        // a"b the quote is at index 1: "a" is copied, the run restarts at 2, the escape is
        // written, and the line after the loop adds "b".
        out += text.sliced(runStart, i - runStart);
        runStart = i + 1;
        switch (u) {
            case u'"':
                out += QLatin1String("\\\"");
                break;
            case u'\\':
                out += QLatin1String("\\\\");
                break;
            case u'\b':
                out += QLatin1String("\\b");
                break;
            case u'\f':
                out += QLatin1String("\\f");
                break;
            case u'\n':
                out += QLatin1String("\\n");
                break;
            case u'\r':
                out += QLatin1String("\\r");
                break;
            case u'\t':
                out += QLatin1String("\\t");
                break;
            default:
                out += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
        }
    }
    out += text.sliced(runStart);
    out += QLatin1Char('"');
}

void writeIndent(int depth, QString& out) {
    static constexpr QLatin1StringView spaces("                                ");
    // Two spaces per level, taken in slices of the constant. A nesting deeper than the constant
    // covers just goes round the loop again, so depth has no upper limit here.
    qsizetype left = qsizetype(depth) * 2;
    while (left > 0) {
        const qsizetype n = std::min(left, spaces.size());
        out += spaces.first(n);
        left -= n;
    }
}

// Writes the value indented by two spaces, masking as it goes (see maskJson): no masked
// copy of the value is made first.
void writePretty(const QJsonValue& value, int depth, QString& out, bool mask, bool maskData) {
    if (value.isObject()) {
        const QJsonObject o = value.toObject();
        if (o.isEmpty()) {
            out += QLatin1String("{}");
            return;
        }
        out += QLatin1String("{\n");
        qsizetype i = 0;
        for (auto it = o.begin(); it != o.end(); ++it, ++i) {
            const QString key = it.key();
            writeIndent(depth + 1, out);
            writeString(key, out);
            out += QLatin1String(": ");
            const QJsonValue member = it.value();
            // A null member is printed as null even under a masked key, which shows that the value
            // was absent. Otherwise the mask replaces the whole member, so an object or array
            // under a masked key is never entered.
            const bool masked = mask && !member.isNull() &&
                                (isMaskedKey(key) || (maskData && key == QLatin1String("data")));
            if (masked) {
                writeString(kMask, out);
            } else {
                // maskData is dropped on the way down: it concerns a "data" member of the
                // outermost object only, and a deeper "data" is printed with the usual key
                // masking.
                writePretty(member, depth + 1, out, mask, false);
            }
            // i counts along with the iterator just to tell the last member, which gets no comma.
            out += i + 1 < o.size() ? QLatin1String(",\n") : QLatin1String("\n");
        }
        writeIndent(depth, out);
        out += QLatin1Char('}');
    } else if (value.isArray()) {
        const QJsonArray a = value.toArray();
        if (a.isEmpty()) {
            out += QLatin1String("[]");
            return;
        }
        out += QLatin1String("[\n");
        for (qsizetype i = 0; i < a.size(); ++i) {
            writeIndent(depth + 1, out);
            writePretty(a.at(i), depth + 1, out, mask, false);
            out += i + 1 < a.size() ? QLatin1String(",\n") : QLatin1String("\n");
        }
        writeIndent(depth, out);
        out += QLatin1Char(']');
    } else if (value.isUndefined() || value.isNull()) {
        // Undefined has no JSON form, so it is written as null.
        out += QLatin1String("null");
    } else if (value.isString()) {
        writeString(value.toString(), out);
    } else if (value.isBool()) {
        out += value.toBool() ? QLatin1String("true") : QLatin1String("false");
    } else {
        out += scalarJson(value);
    }
}

}  // namespace

void appendNumber(QString& out, qint64 n) {
    // The longest qint64 has 19 digits and a sign, 20 characters, so the conversion cannot run out
    // of room and its error code needs no check. to_chars writes no terminating zero, hence the
    // explicit length below.
    char digits[24];
    const std::to_chars_result end = std::to_chars(std::begin(digits), std::end(digits), n);
    out += QLatin1StringView(digits, end.ptr - digits);
}

namespace {

void appendPadded(QString& out, qint64 n, qsizetype width) {
    char digits[24];
    const std::to_chars_result end = std::to_chars(std::begin(digits), std::end(digits), n);
    // Writes the missing zeros first: 5 with width 2 gives "05". A number already wider than the
    // width is written in full, never cut.
    for (qsizetype i = end.ptr - digits; i < width; ++i) {
        out += QLatin1Char('0');
    }
    out += QLatin1StringView(digits, end.ptr - digits);
}

}  // namespace

void appendDuration(QString& out, const std::optional<std::chrono::milliseconds>& duration) {
    if (!duration) {
        out += QLatin1StringView("null");
        return;
    }
    const qint64 ms = duration->count();
    // Hours are not wrapped at 24 and not padded; minutes and seconds are the remainders below 60.
    // The milliseconds are scaled to six decimals: 3723045 ms gives 1, 02, 03 and 45 * 1000 =
    // 45000 padded to 045000, so "1:02:03.045000".
    appendNumber(out, ms / 3600000);
    out += QLatin1Char(':');
    appendPadded(out, (ms / 60000) % 60, 2);
    out += QLatin1Char(':');
    appendPadded(out, (ms / 1000) % 60, 2);
    out += QLatin1Char('.');
    appendPadded(out, (ms % 1000) * 1000, 6);
}

QString durationText(std::chrono::milliseconds duration) {
    QString out;
    appendDuration(out, duration);
    return out;
}

QString durationText(const std::optional<std::chrono::milliseconds>& duration) {
    QString out;
    appendDuration(out, duration);
    return out;
}

bool isMaskedKey(const QString& key) {
    const QString lower = key.toLower();
    // The redactor's test expects a key already in lower case, so the key is lowered once and
    // reused. The staff set alone gets the original spelling.
    return log_redactor::isForbiddenLowerKey(lower) || staffCredentialKeys().contains(key) ||
           customerContactKeys().contains(lower) || personalKeys().contains(lower) ||
           isSignedAddressKey(lower);
}

QJsonValue maskJson(const QJsonValue& value, bool maskData) {
    if (value.isObject()) {
        // A copy that detaches on the first write, so the caller's value stays as it was. The
        // masking rules here must stay equal to those in writePretty(), which promises the same
        // result in one pass.
        QJsonObject o = value.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            const bool masked =
                isMaskedKey(it.key()) || (maskData && it.key() == QStringLiteral("data"));
            if (masked && !it.value().isNull()) {
                it.value() = kMask;
            } else {
                // Called without maskData, which limits that switch to the outermost object.
                it.value() = maskJson(it.value());
            }
        }
        return o;
    }
    if (value.isArray()) {
        QJsonArray a = value.toArray();
        for (auto it = a.begin(); it != a.end(); ++it) {
            *it = maskJson(*it);
        }
        return a;
    }
    return value;
}

QString prettyJson(const QJsonValue& value) {
    QString out;
    writePretty(value, 0, out, false, false);
    return out;
}

QString maskedPrettyJson(const QJsonValue& value, bool maskData) {
    QString out;
    writePretty(value, 0, out, true, maskData);
    return out;
}

void appendMaskedPrettyJson(QString& out, const QJsonValue& value, bool maskData) {
    writePretty(value, 0, out, true, maskData);
}

QString maskRawText(const QString& text) {
    // A quoted key and its value (a quoted text, possibly cut off, or a bare word), or an
    // unquoted key=value pair as in a form body or a query.
    static const QRegularExpression pairs(
        QStringLiteral(R"re("((?:[^"\\]|\\.)*)"(\s*:\s*)("(?:[^"\\]|\\.)*"?|[^,}\]\s]*)|)re"
                       R"re(([A-Za-z0-9_.\-]+)(=)([^&\s]*))re"));
    QString out;
    qsizetype from = 0;
    // Matches come from left to right without overlap. from marks the end of the text already
    // copied, so everything between two replaced values is carried over unchanged.
    for (auto it = pairs.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Groups 1 to 3 belong to the quoted form and 4 to 6 to key=value. A group that took no
        // part in the match starts at -1, which tells the two apart.
        const bool quoted = m.capturedStart(1) >= 0;
        const QString key = quoted ? m.captured(1) : m.captured(4);
        const int valueGroup = quoted ? 3 : 6;
        // from does not move here, so the skipped pair is copied together with the text before the
        // next replacement or with the tail.
        if (!isMaskedKey(key) || m.captured(valueGroup).isEmpty()) {
            continue;
        }
        const bool quotedValue = m.captured(valueGroup).startsWith(QLatin1Char('"'));
        out += text.mid(from, m.capturedStart(valueGroup) - from);
        // A quoted value gets both quotes back even when its closing one was cut off: "passcode":
        // "12 becomes "passcode": "***". In passcode=12&page=3 only the bare value changes, giving
        // passcode=***&page=3.
        out += quotedValue ? QLatin1Char('"') + kMask + QLatin1Char('"') : kMask;
        from = m.capturedEnd(valueGroup);
    }
    out += text.mid(from);
    return out;
}

QString printableText(const QString& text, bool maskData, bool secretBody) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        // Empty text is a parse error too, but it is returned as it is, so an empty body does not
        // look like a hidden one.
        if (text.isEmpty()) {
            return text;
        }
        // secretBody counts only on this branch. A token operation's body that parses as JSON goes
        // on to the masking by key below.
        return maskData || secretBody ? kMask : maskRawText(text);
    }
    const QJsonValue value = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
    return maskedPrettyJson(value, maskData);
}

QString maskedUrl(const QUrl& url) {
    if (!url.hasQuery()) {
        return url.toString(QUrl::FullyEncoded);
    }
    // The query is split while still encoded, because an ampersand inside a value is then %26 and
    // cannot be taken for a separator.
    const QByteArray query = url.query(QUrl::FullyEncoded).toUtf8();
    QList<QByteArray> pairs = query.split('&');
    for (QByteArray& pair : pairs) {
        const qsizetype eq = pair.indexOf('=');
        const QByteArray rawKey = eq < 0 ? pair : pair.left(eq);
        QByteArray keyBytes = rawKey;
        // In form encoding a plus is a space. It is replaced before percent-decoding, so that an
        // encoded %2B still comes out as a real plus.
        keyBytes.replace('+', ' ');
        const QString key = QUrl::fromPercentEncoding(keyBytes);
        // The decoded key is used for the test, but the raw one is written back, so the address
        // keeps its spelling: signature=ab&page=1 becomes signature=***&page=1. A pair without an
        // equals sign has no value to hide and stays.
        if (eq >= 0 && (isMaskedKey(key) || isSignatureQueryKey(key))) {
            pair = rawKey + '=' + kMask.toUtf8();
        }
    }
    QUrl masked = url;
    masked.setQuery(QString::fromUtf8(pairs.join('&')), QUrl::StrictMode);
    return masked.toString(QUrl::FullyEncoded);
}

QString headerValue(const QByteArray& name, const QByteArray& value) {
    // Header names are case-insensitive in HTTP, so "authorization" has to match too. The whole
    // value is masked, including the scheme word.
    if (name.compare("Authorization", Qt::CaseInsensitive) == 0 ||
        name.compare("x-api-key", Qt::CaseInsensitive) == 0) {
        return kMask;
    }
    return QString::fromUtf8(value);
}

}  // namespace console_log
