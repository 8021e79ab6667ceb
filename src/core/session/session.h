#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "models/customer/customer_model.h"
#include "models/shop/shop_metadata_model.h"
#include "models/shop/shop_model.h"

// The signed-in session, one for the run: the chosen shop with its metadata and zone, the
// customers and the role. The staff id, the login user id and the read-only flag are not
// held here: they are read from the preference store on every call.
//
// Holders and subsystems register the resets of their own session state. reset() ends the
// shop's part of the session (a shop change) or all of it (sign-out): it runs the registered
// resets that apply, then clears the values of that part.
class Session {
public:
    // What a reset ends: the chosen shop's data, or the whole account (its shop included).
    enum class Scope { Shop, Account };
    // When a registered reset runs. The holders go first: what listens to them may still
    // read the caches and the values. Within a stage, resets run in the order first added.
    enum class Stage { Holders, Caches };

    // The one session of the run.
    static Session& current();

    ShopModel shopData;
    ShopMetadataModel shopMetadata;
    QList<CustomerModel> customers;
    QString role = QStringLiteral("Admin");
    // The chosen shop's IANA zone name; the empty text or an unknown name means UTC.
    QString zoneName;

    // The stored "staffId", or "Admin" when none is stored (an owner's session).
    QString staffId() const;
    // The stored "loginUserId", or staffId() when none is stored.
    QString loginUserId() const;
    // The stored "isReadOnly", or false.
    bool isReadOnly() const;

    // The chosen shop with its metadata and zone.
    void setShop(const ShopModel& shop);

    // Adds the reset under this name, or replaces the one added under it (in its place).
    void addReset(const QString& name, Scope scope, Stage stage, std::function<void()> reset);
    void removeReset(const QString& name);

    // Ends the scope: runs the registered resets of the scope (the account's runs the
    // shop's too), stage by stage; a failing reset is logged and the others still run.
    // Then clears the shop, its metadata and zone; for the account also the customers
    // and the role.
    void reset(Scope scope);

    // Every value back to its start, without the registered resets.
    void clear();

private:
    struct RegisteredReset {
        QString name;
        Scope scope;
        Stage stage;
        std::function<void()> run;
    };

    void clearShop();

    QList<RegisteredReset> m_resets;
};
