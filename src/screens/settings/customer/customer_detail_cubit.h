#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QVariant>
#include <optional>

#include "core/base/cubit_mixin.h"
#include "models/customer/customer_model.h"
#include "models/customer/visit_customer_model.h"

struct CustomerDetailState {
    // True until the first load has ended, with or without success.
    bool initial = true;
    std::optional<VisitCustomerModel> visitData;
    std::optional<CustomerModel> customer;

    template <typename Edit>
    CustomerDetailState copyWith(Edit&& edit) const {
        CustomerDetailState copy = *this;
        static_cast<Edit&&>(edit)(copy);
        return copy;
    }
    friend bool operator==(const CustomerDetailState&, const CustomerDetailState&) = default;
};

// The customer detail page's holder: the shop's record of the customer and the
// customer's identity record, read side by side and applied together, and the card's
// values made of them.
class CustomerDetailCubit : public CubitMixin<CustomerDetailState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the route")
    Q_PROPERTY(bool initial READ initial NOTIFY stateChanged)
    Q_PROPERTY(QString name READ name NOTIFY stateChanged)
    Q_PROPERTY(QString phone READ phone NOTIFY stateChanged)
    Q_PROPERTY(QString phoneCode READ phoneCode NOTIFY stateChanged)
    Q_PROPERTY(QString email READ email NOTIFY stateChanged)
    // A date-time, or undefined when the last visit is unknown.
    Q_PROPERTY(QVariant lastVisit READ lastVisit NOTIFY stateChanged)
    Q_PROPERTY(QString customerId READ customerId NOTIFY stateChanged)
    Q_PROPERTY(int points READ points NOTIFY stateChanged)
    Q_PROPERTY(bool phoneVerified READ phoneVerified NOTIFY stateChanged)
    Q_PROPERTY(bool emailVerified READ emailVerified NOTIFY stateChanged)
    Q_PROPERTY(QString note READ note NOTIFY stateChanged)
    // "March 7", or empty when no birthday is stored.
    Q_PROPERTY(QString birthday READ birthday NOTIFY stateChanged)
public:
    // Starts the first load.
    explicit CustomerDetailCubit(CustomerModel customer, QObject* parent = nullptr);

    // "March 7" of a stored month and day; empty unless both read as whole numbers of a
    // real month.
    static QString birthdayText(const std::optional<QString>& month,
                                const std::optional<QString>& day);

    // Reads both records again; the values shown stay until both answers are in.
    QCoro::Task<> getData();
    Q_INVOKABLE void reload();
    // The card's points dialog saved a new total: shown at once, nothing is sent.
    Q_INVOKABLE void updatePoints(int points);
    // The app bar's "Edit": read-only guard, permission gate, the form page; the detail
    // is read again when that page closes, with or without a result.
    Q_INVOKABLE void edit();

    bool initial() const { return state().initial; }
    QString name() const;
    QString phone() const;
    QString phoneCode() const;
    QString email() const;
    QVariant lastVisit() const;
    QString customerId() const;
    int points() const;
    bool phoneVerified() const;
    bool emailVerified() const;
    QString note() const;
    QString birthday() const;

private:
    CustomerModel m_routeCustomer;
};
