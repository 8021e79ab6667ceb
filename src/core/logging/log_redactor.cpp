/*
 * Masks bearer tokens, e-mail addresses and phone-like digit runs in text, and decides which
 * attributes may be logged and in what form. Messages are masked and then cut. Attributes are
 * first filtered by key and absence; numbers and booleans pass unchanged, and the rest is turned
 * into text, masked and cut. The regular expressions are built on first use and shared after that.
 */
#include "core/logging/log_redactor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <algorithm>
#include <iterator>

namespace {

constexpr int kMessageLimit = 1024;
constexpr int kAttributeLimit = 512;

const QRegularExpression& bearerRegex() {
    static const QRegularExpression re(QStringLiteral(R"(Bearer\s+[A-Za-z0-9._\-]+)"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression& emailRegex() {
    static const QRegularExpression re(
        QStringLiteral(R"([A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,})"));
    return re;
}

// A match needs at least eight characters: a digit, six or more digits, hyphens or white space,
// and a digit. So 555-0100 is masked, while 1234567 is kept. The lookarounds stop a match from
// beginning or ending inside a longer run of digits.
const QRegularExpression& phoneRegex() {
    static const QRegularExpression re(QStringLiteral(R"((?<!\d)\+?\d[\d\-\s]{6,}\d(?!\d))"));
    return re;
}

// Qt reads a backslash followed by a digit in the replacement as a capture reference, so
// placeholders must not contain one.
QString replaceAll(QString text, const QRegularExpression& re, const QString& replacement) {
    return text.replace(re, replacement);
}

// Bearer tokens go first because the phone pattern could split one: "Bearer abc.12345678" would
// become "Bearer abc.<phone>", and the token pattern would then match just the part before the
// placeholder.
QString redactText(const QString& text) {
    return redactPhoneInString(redactEmailInString(redactBearerInString(text)));
}

}  // namespace

QString redactBearerInString(const QString& text) {
    return replaceAll(text, bearerRegex(), QStringLiteral("Bearer <token>"));
}

QString redactEmailInString(const QString& text) {
    return replaceAll(text, emailRegex(), QStringLiteral("<email>"));
}

QString redactPhoneInString(const QString& text) {
    return replaceAll(text, phoneRegex(), QStringLiteral("<phone>"));
}

QString sanitizeMessage(const QString& message) {
    // Masking comes before the cut; otherwise an address split at character 1024 might no longer
    // match its pattern, and part of it would stay.
    return log_redactor::truncate(redactText(message), kMessageLimit);
}

LogAttrs sanitizeAttributes(const LogAttrs& attrs) {
    LogAttrs out;
    out.reserve(attrs.size());
    for (const LogAttr& attr : attrs) {
        if (log_redactor::isForbiddenKey(attr.key)) {
            continue;
        }
        if (!attr.value.isValid() || attr.value.isNull()) {
            continue;
        }
        if (log_redactor::isTypedScalar(attr.value)) {
            out.append(attr);
            continue;
        }
        // The smaller limit decides the length: 2000 characters shrink to 1025 with the ellipsis,
        // then to 513.
        const QString text = log_redactor::truncate(
            log_redactor::truncate(redactText(log_redactor::textForm(attr.value)), kMessageLimit),
            kAttributeLimit);
        out.append({attr.key, text});
    }
    return out;
}

namespace log_redactor {

bool isForbiddenKey(const QString& key) {
    return isForbiddenLowerKey(key.toLower());
}

// The first list matches anywhere in the key, the second just the entire key: refreshtoken is
// dropped for containing token, while status_code stays although code is listed.
bool isForbiddenLowerKey(QStringView k) {
    static constexpr QLatin1StringView contained[] = {
        QLatin1StringView("password"), QLatin1StringView("token"), QLatin1StringView("secret"),
        // Staff passcodes travel to the permission service.
        QLatin1StringView("passcode")};
    static constexpr QLatin1StringView whole[] = {
        QLatin1StringView("authorization"), QLatin1StringView("auth"), QLatin1StringView("email"),
        QLatin1StringView("phone"), QLatin1StringView("phonenumber"), QLatin1StringView("pin"),
        QLatin1StringView("otp"),
        // One-time codes and card security codes are sent elsewhere and never logged.
        QLatin1StringView("code"), QLatin1StringView("cvc")};
    for (const QLatin1StringView part : contained) {
        if (k.contains(part)) {
            return true;
        }
    }
    return std::find(std::begin(whole), std::end(whole), k) != std::end(whole);
}

QString truncate(const QString& text, int maxLength) {
    if (text.size() <= maxLength) {
        return text;
    }
    return text.left(maxLength) + QChar(0x2026);
}

// A QString of digits is not a scalar here, so it is masked like other text.
bool isTypedScalar(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Double:
        case QMetaType::Float:
            return true;
        default:
            return false;
    }
}

QString textForm(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::QJsonObject:
            return QString::fromUtf8(
                QJsonDocument(value.toJsonObject()).toJson(QJsonDocument::Compact));
        case QMetaType::QJsonArray:
            return QString::fromUtf8(
                QJsonDocument(value.toJsonArray()).toJson(QJsonDocument::Compact));
        case QMetaType::QJsonValue: {
            const QJsonValue v = value.toJsonValue();
            // A JSON string yields its bare text, without the quotes that JSON output would add.
            if (v.isString()) {
                return v.toString();
            }
            return textForm(v.toVariant());
        }
        case QMetaType::QStringList:
            return QLatin1Char('[') + value.toStringList().join(QStringLiteral(", ")) +
                   QLatin1Char(']');
        case QMetaType::QVariantList:
        case QMetaType::QVariantMap:
            return textForm(QVariant(QJsonValue::fromVariant(value)));
        default:
            return value.toString();
    }
}

}  // namespace log_redactor
