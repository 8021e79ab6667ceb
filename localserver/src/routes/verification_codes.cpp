/*
 * Keeps one-time codes as JSON records in a collection of the store, looked up by subject. A
 * record moves through three steps: issueCode writes it unconfirmed, confirmCode marks it when the
 * text matches, and takeConfirmedCode removes it. The age is measured from the issue time in both
 * later steps, against a clock that can be replaced.
 */
#include "routes/verification_codes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>

#include "local_store.h"
#include "routes/route_support.h"

namespace route_support {

namespace {

const QString kCodes = QStringLiteral("verificationCodes");
const QString kSubject = QStringLiteral("subject");
const QString kCode = QStringLiteral("code");
const QString kConfirmed = QStringLiteral("confirmed");
const QString kIssuedAt = QStringLiteral("issuedAt");

// Being a function-local static, the clock exists from its first use, whichever of setCodeClock
// and now() comes first.
std::function<QDateTime()>& codeClock() {
    static std::function<QDateTime()> clock;
    return clock;
}

QDateTime now() {
    return codeClock() ? codeClock()() : QDateTime::currentDateTimeUtc();
}

// A record whose issue time can't be read counts as lapsed. At exactly 600 whole seconds the code
// still holds; at 601 it doesn't.
bool lapsed(const QJsonObject& record) {
    const QDateTime issued =
        QDateTime::fromString(record.value(kIssuedAt).toString(), Qt::ISODateWithMs);
    return !issued.isValid() || issued.secsTo(now()) > kCodeLifetimeSeconds;
}

}  // namespace

void setCodeClock(std::function<QDateTime()> clock) {
    codeClock() = std::move(clock);
}

QString issueCode(LocalStore& store, const QString& subject, const QString& purpose) {
    // The draw runs from 0 to 999999 and is padded to six digits, so 42 becomes 000042.
    const QString code = QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(1000000), 6,
                                                  10, QLatin1Char('0'));
    QJsonArray& codes = store.collection(kCodes);
    const qsizetype i = indexOf(codes, kSubject, subject);
    const QJsonObject record{{kSubject, subject},
                             {kCode, code},
                             {kConfirmed, false},
                             {kIssuedAt, now().toUTC().toString(Qt::ISODateWithMs)}};
    // Replacing the old record also drops its confirmation, so a new code has to be confirmed
    // again.
    if (i < 0) {
        codes.append(record);
    } else {
        codes.replace(i, record);
    }
    printOnConsole(QStringLiteral("%1 code for %2: %3").arg(purpose, subject, code));
    return code;
}

bool confirmCode(LocalStore& store, const QString& subject, const QString& code) {
    QJsonArray& codes = store.collection(kCodes);
    const qsizetype i = indexOf(codes, kSubject, subject);
    if (i < 0 || code.isEmpty()) {
        return false;
    }
    QJsonObject record = codes.at(i).toObject();
    if (record.value(kCode).toString() != code || lapsed(record)) {
        return false;
    }
    // The issue time stays as it was: a code confirmed after 9 minutes can no longer be taken
    // after 11.
    record.insert(kConfirmed, true);
    codes.replace(i, record);
    return true;
}

bool takeConfirmedCode(LocalStore& store, const QString& subject) {
    QJsonArray& codes = store.collection(kCodes);
    const qsizetype i = indexOf(codes, kSubject, subject);
    if (i < 0 || !codes.at(i).toObject().value(kConfirmed).toBool()) {
        return false;
    }
    // A lapsed record is removed here as well, though the answer is false.
    if (lapsed(codes.at(i).toObject())) {
        codes.removeAt(i);
        return false;
    }
    codes.removeAt(i);
    return true;
}

QString liveCode(const LocalStore& store, const QString& subject) {
    const QJsonArray codes = store.collection(kCodes);
    const qsizetype i = indexOf(codes, kSubject, subject);
    return i < 0 ? QString() : codes.at(i).toObject().value(kCode).toString();
}

}  // namespace route_support
