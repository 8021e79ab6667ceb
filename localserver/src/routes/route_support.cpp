/*
 * Gives the route handlers their common work on the store: JSON records are found, replaced and
 * numbered in named collections, and requests are resolved to a token, a shop and an account.
 * Lookups scan a collection from the front and hand back copies, so a changed record must be
 * written back with upsertBy or saveShop. The session lookup builds on the token and record
 * helpers. Shops are split between the store's own shop and a collection of further ones.
 */
#include "routes/route_support.h"

#include <QFile>
#include <QJsonDocument>
#include <cstdio>

#include "local_store.h"

namespace route_support {

void seedCollection(LocalStore& store, const QString& name) {
    // This refers to the array inside the store, so the assignment below fills the store itself. A
    // file that can't be opened or parsed leaves the array empty.
    QJsonArray& records = store.collection(name);
    if (!records.isEmpty()) {
        return;
    }
    QFile file(QStringLiteral(":/localserver/seed/") + name + QStringLiteral(".json"));
    if (file.open(QIODevice::ReadOnly)) {
        records = QJsonDocument::fromJson(file.readAll()).array();
    }
}

qsizetype indexOf(const QJsonArray& records, const QString& key, const QString& value) {
    for (qsizetype i = 0; i < records.size(); ++i) {
        // A field that is missing or not a string reads as empty text, so a numeric id never
        // matches a non-empty value.
        if (records.at(i).toObject().value(key).toString() == value) {
            return i;
        }
    }
    return -1;
}

std::optional<QJsonObject> recordBy(const LocalStore& store, const QString& collection,
                                    const QString& key, const QString& value) {
    const QJsonArray records = store.collection(collection);
    const qsizetype i = indexOf(records, key, value);
    if (i < 0) {
        return std::nullopt;
    }
    return records.at(i).toObject();
}

void upsertBy(LocalStore& store, const QString& collection, const QString& key,
              const QJsonObject& record) {
    QJsonArray& records = store.collection(collection);
    const qsizetype i = indexOf(records, key, record.value(key).toString());
    if (i < 0) {
        records.append(record);
    } else {
        // The new record takes the old one's place whole: fields it lacks are lost, not merged.
        records.replace(i, record);
    }
}

QString newId(LocalStore& store, const QString& prefix) {
    QJsonArray& issued = store.collection(QStringLiteral("issuedIds"));
    // The entry goes in before the count is taken, and one count serves all prefixes: with no ids
    // issued yet, the first ends in 1001 and the next in 1002, whatever their prefixes. Removing
    // entries would make numbers repeat.
    issued.append(prefix);
    return QStringLiteral("%1-%2").arg(prefix).arg(1000 + issued.size());
}

QString phoneDigits(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (c.isDigit()) {
            out += c;
        }
    }
    return out;
}

bool samePhone(const QString& written, const QString& code, const QString& national) {
    const QString digits = phoneDigits(written);
    const QString number = phoneDigits(national);
    // Without this check two missing numbers would count as the same phone.
    if (digits.isEmpty() || number.isEmpty()) {
        return false;
    }
    // With the code "+1" and the national number "555 010 0001", both "5550100001" and "1 555 010
    // 0001" match.
    return digits == number || digits == phoneDigits(code) + number;
}

QString bearerToken(const LocalRequest& request) {
    const QByteArray header = request.header("Authorization");
    // 7 is the length of "Bearer " with its space; another scheme gives an empty token.
    return header.startsWith("Bearer ") ? QString::fromUtf8(header.mid(7)) : QString();
}

QString tenantId(const LocalRequest& request, const LocalStore& store) {
    const QString header = QString::fromUtf8(request.header("X-Tenant-Id"));
    return header.isEmpty() ? store.shop().value(QStringLiteral("id")).toString() : header;
}

std::optional<QJsonObject> sessionAccount(const LocalStore& store, const LocalRequest& request) {
    const QJsonArray sessions = store.collection(QStringLiteral("sessions"));
    // The call of last() further down needs at least one session.
    if (sessions.isEmpty()) {
        return std::nullopt;
    }
    const QString token = bearerToken(request);
    const qsizetype i = indexOf(sessions, QStringLiteral("accessToken"), token);
    QString userId;
    if (i >= 0) {
        userId = sessions.at(i).toObject().value(QStringLiteral("userId")).toString();
    } else if (store.collection(QStringLiteral("issuedAccessTokens")).contains(token)) {
        userId = sessions.last().toObject().value(QStringLiteral("userId")).toString();
    } else {
        return std::nullopt;
    }
    return recordBy(store, QStringLiteral("accounts"), QStringLiteral("id"), userId);
}

LocalReply refusal(int status, const QString& messageKey, const QString& message) {
    return LocalReply::json(QJsonObject{{QStringLiteral("statusCode"), status},
                                        {QStringLiteral("success"), false},
                                        {QStringLiteral("messageKey"), messageKey},
                                        {QStringLiteral("message"), message}},
                            status);
}

std::optional<QJsonObject> shopById(const LocalStore& store, const QString& id) {
    if (store.shop().value(QStringLiteral("id")).toString() == id) {
        return store.shop();
    }
    return recordBy(store, QStringLiteral("shops"), QStringLiteral("id"), id);
}

void saveShop(LocalStore& store, const QJsonObject& shop) {
    // This is the same split as in shopById, so a saved shop lies where the lookup expects it.
    if (store.shop().value(QStringLiteral("id")) == shop.value(QStringLiteral("id"))) {
        store.shop() = shop;
    } else {
        upsertBy(store, QStringLiteral("shops"), QStringLiteral("id"), shop);
    }
}

QJsonObject customerJson(const QJsonObject& record) {
    QJsonObject out = record;
    const QString first = record.value(QStringLiteral("firstName")).toString();
    const QString last = record.value(QStringLiteral("lastName")).toString();
    // Trimming drops the space that join leaves when one name is empty: "Ana" and "" give "Ana".
    const QString full = QStringList{first, last}.join(QLatin1Char(' ')).trimmed();
    // The copy keeps the record's other fields; id and point come back below as userId and points,
    // while visitCount is left out.
    out.remove(QStringLiteral("id"));
    out.remove(QStringLiteral("point"));
    out.remove(QStringLiteral("visitCount"));
    out.insert(QStringLiteral("userId"), record.value(QStringLiteral("id")));
    out.insert(QStringLiteral("fullName"), full);
    out.insert(QStringLiteral("customerName"), full);
    out.insert(QStringLiteral("phoneNumber"), record.value(QStringLiteral("phone")));
    if (!out.contains(QStringLiteral("phoneCode"))) {
        out.insert(QStringLiteral("phoneCode"), QStringLiteral("1"));
    }
    out.insert(QStringLiteral("points"), record.value(QStringLiteral("point")).toInt());
    return out;
}

void printOnConsole(const QString& line) {
    std::fprintf(stderr, "[plumeo-localserver] %s\n", qPrintable(line));
    std::fflush(stderr);
}

}  // namespace route_support
