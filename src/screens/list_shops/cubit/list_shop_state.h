#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>

#include "models/shop/shop_model.h"

// The shop list's state. Not value-compared: every emission is a new state.
struct ListShopState {
    Q_GADGET
    Q_PROPERTY(bool isLoading MEMBER isLoading)
public:
    // Every shop of the account, sorted by name.
    QList<ShopModel> listShops;
    // The shops that match the current search text.
    QList<ShopModel> searchResults;
    bool isLoading = false;
};
