#pragma once

#include "support/shop_app.h"

// The application for the catalogue's pages, with the session stored for "shop-1".
class CatalogueApp : public ShopApp {
protected:
    CatalogueApp() { m_shopId = QStringLiteral("shop-1"); }
};
