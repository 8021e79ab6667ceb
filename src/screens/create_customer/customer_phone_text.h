#pragma once

#include <QString>

#include "models/customer/customer_model.h"

// The one rule every customer view follows for showing a customer's phone number.
namespace customer_phone {

// True when phone numbers are shown masked: a staff login, a read-only session, or a
// shop that hides its customers' numbers.
bool hidden();

// A stored number as this session may see it: masked when hidden(), else formatted by
// the given phone code (none: the shop's).
QString display(const QString& number, const QString& phoneCode = {});

// The customer's number as a row shows it (an absent number counts as empty).
QString display(const CustomerModel& customer);

}  // namespace customer_phone

#include <QtQml/qqmlregistration.h>
#include <QObject>

// The same rule for views: CustomerPhoneText.display(number, phoneCode).
class CustomerPhoneText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE static QString display(const QString& number, const QString& phoneCode) {
        return customer_phone::display(number, phoneCode);
    }
    Q_INVOKABLE static bool hidden() { return customer_phone::hidden(); }
};
