#pragma once

#include <QtQml/qqmlregistration.h>

#include "base/cubit_mixin.h"

struct CustomerListState {
    Q_GADGET
    Q_PROPERTY(QString search MEMBER search)
    Q_PROPERTY(bool loading MEMBER loading)
public:
    QString search;
    int page = 0;
    bool loading = true;

    friend bool operator==(const CustomerListState&, const CustomerListState&) = default;
};

// The application-wide customer list.
class CustomerCubit : public CubitMixin<CustomerListState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")
    Q_PROPERTY(CustomerListState state READ state NOTIFY stateChanged)
public:
    explicit CustomerCubit(QObject* parent = nullptr);

    // Clears the search text, the page counter and the list (sign-out).
    Q_INVOKABLE void reset();
};
