#pragma once

#include <QMetaType>

// The shop list opened from the settings ("Switch account").
struct ListShopScreenArgument {
    bool fromSettings = true;
};

Q_DECLARE_METATYPE(ListShopScreenArgument)
