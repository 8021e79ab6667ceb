#include "routes/auth_customer_routes.h"

#include <QDateTime>

#include "local_router.h"
#include "local_store.h"
#include "routes/route_support.h"

using namespace route_support;

namespace {

const QString kCheckouts = QStringLiteral("checkouts");

bool matches(const QJsonObject& customer, const QString& keyword) {
    if (keyword.isEmpty()) {
        return true;
    }
    const QString name = customer.value(QStringLiteral("firstName")).toString() + QLatin1Char(' ') +
                         customer.value(QStringLiteral("lastName")).toString();
    const QString digits = phoneDigits(keyword);
    return name.contains(keyword, Qt::CaseInsensitive) ||
           customer.value(QStringLiteral("email"))
               .toString()
               .contains(keyword, Qt::CaseInsensitive) ||
           (!digits.isEmpty() &&
            customer.value(QStringLiteral("phone")).toString().contains(digits));
}

LocalReply customersPage(const LocalStore& store, const LocalRequest& r) {
    const int page = std::max(1, r.query.queryItemValue(QStringLiteral("page")).toInt());
    const int size = std::clamp(r.query.queryItemValue(QStringLiteral("size")).toInt(), 1, 200);
    const QString keyword =
        r.query.queryItemValue(QStringLiteral("keyword"), QUrl::FullyDecoded).trimmed();
    QJsonArray found;
    for (const QJsonValue& v : store.collection(QStringLiteral("customers"))) {
        if (matches(v.toObject(), keyword)) {
            found.append(customerJson(v.toObject()));
        }
    }
    QJsonArray items;
    for (qsizetype i = qsizetype(page - 1) * size; i < found.size() && items.size() < size; ++i) {
        items.append(found.at(i));
    }
    return LocalReply::envelope(
        QJsonObject{{QStringLiteral("currentPage"), page},
                    {QStringLiteral("totalItems"), found.size()},
                    {QStringLiteral("totalPages"), (found.size() + size - 1) / size},
                    {QStringLiteral("data"), items}});
}

LocalReply pointHistory(const LocalStore& store, const LocalRequest& r) {
    const QJsonObject body = r.jsonObject();
    const QString customerId = body.value(QStringLiteral("customerId")).toString();
    const int offset = std::max(0, body.value(QStringLiteral("offset")).toInt());
    const int limit = body.value(QStringLiteral("limit")).toInt(20);
    const QJsonArray history = store.collection(QStringLiteral("pointHistory"));
    QJsonArray items;
    int skipped = 0;
    for (qsizetype i = history.size() - 1; i >= 0 && items.size() < limit; --i) {
        const QJsonObject entry = history.at(i).toObject();
        if (entry.value(QStringLiteral("customer_id")).toString() != customerId) {
            continue;
        }
        if (skipped++ < offset) {
            continue;
        }
        items.append(entry);
    }
    return LocalReply::envelope(items);
}

// Closing a checkout gives it a ticket number and completes its appointment.
void closeAppointment(LocalStore& store, const QString& appointmentId) {
    QJsonArray& appointments = store.collection(QStringLiteral("appointments"));
    for (qsizetype i = 0; i < appointments.size(); ++i) {
        QJsonObject apt = appointments.at(i).toObject();
        if (apt.value(QStringLiteral("id")).toString() == appointmentId ||
            apt.value(QStringLiteral("appointmentId")).toString() == appointmentId) {
            apt.insert(QStringLiteral("status"), QStringLiteral("COMPLETED"));
            appointments.replace(i, apt);
        }
    }
}

}  // namespace

void registerAuthCustomerRoutes(LocalRouter& router, LocalStore& store) {
    router.on("GET", QStringLiteral("/services/user/v3/customers"),
              [&store](const LocalRequest& r) { return customersPage(store, r); });

    router.on("POST", QStringLiteral("/services/audit/v3/logs/search"),
              [&store](const LocalRequest& r) { return pointHistory(store, r); });

    router.on("GET", QStringLiteral("/services/checkout/v3/{appointmentId}"),
              [&store](const LocalRequest& r) {
                  const auto checkout = recordBy(store, kCheckouts, QStringLiteral("appointmentId"),
                                                 r.params.value(QStringLiteral("appointmentId")));
                  return LocalReply::envelope(checkout ? QJsonValue(*checkout) : QJsonValue());
              });

    router.on("POST", QStringLiteral("/services/checkout/v3"), [&store](const LocalRequest& r) {
        QJsonObject checkout = r.jsonObject();
        if (checkout.value(QStringLiteral("appointmentId")).toString().isEmpty()) {
            return LocalReply::failure(422, QStringLiteral("appointmentId is needed"));
        }
        const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
        checkout.insert(QStringLiteral("id"), newId(store, QStringLiteral("checkout")));
        checkout.insert(QStringLiteral("createDate"), now);
        checkout.insert(QStringLiteral("lastModifiedDate"), now);
        if (!checkout.contains(QStringLiteral("status"))) {
            checkout.insert(QStringLiteral("status"), QStringLiteral("open"));
        }
        store.collection(kCheckouts).append(checkout);
        // The service answers with the appointment record of the new checkout.
        return LocalReply::envelope(QJsonObject{
            {QStringLiteral("id"), checkout.value(QStringLiteral("id"))},
            {QStringLiteral("appointmentId"), checkout.value(QStringLiteral("appointmentId"))},
            {QStringLiteral("customerId"), checkout.value(QStringLiteral("customerId"))},
            {QStringLiteral("status"), QStringLiteral("CHECK_OUT")}});
    });

    router.on(
        "PUT", QStringLiteral("/services/checkout/v3/{checkoutId}"),
        [&store](const LocalRequest& r) {
            auto checkout = recordBy(store, kCheckouts, QStringLiteral("id"),
                                     r.params.value(QStringLiteral("checkoutId")));
            if (!checkout) {
                return LocalReply::failure(404, QStringLiteral("Checkout not found"));
            }
            const QJsonObject body = r.jsonObject();
            for (auto it = body.begin(); it != body.end(); ++it) {
                if (it.key() != QStringLiteral("id") &&
                    it.key() != QStringLiteral("ticketNumber")) {
                    checkout->insert(it.key(), it.value());
                }
            }
            checkout->insert(QStringLiteral("lastModifiedDate"),
                             QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
            if (checkout->value(QStringLiteral("status")).toString() == QStringLiteral("close") &&
                !checkout->contains(QStringLiteral("ticketNumber"))) {
                QJsonArray& tickets = store.collection(QStringLiteral("ticketNumbers"));
                tickets.append(checkout->value(QStringLiteral("id")));
                checkout->insert(QStringLiteral("ticketNumber"), 100 + tickets.size());
                closeAppointment(store,
                                 checkout->value(QStringLiteral("appointmentId")).toString());
            }
            upsertBy(store, kCheckouts, QStringLiteral("id"), *checkout);
            return LocalReply::envelope(*checkout);
        });
}
