/*
 * Holds the single registration draft, built by the first ins() call; its constructor registers
 * dispose() as an account-level session reset, so a run that never touches the draft registers
 * nothing to clear.
 */
#include "screens/create_shop/data_holder/create_shop_data_holder.h"

#include "core/session/session.h"

CreateShopDataHolder::CreateShopDataHolder() {
    Session::current().addReset(QStringLiteral("createShopDraft"), Session::Scope::Account,
                                Session::Stage::Caches,
                                [] { CreateShopDataHolder::ins().dispose(); });
}

CreateShopDataHolder& CreateShopDataHolder::ins() {
    static CreateShopDataHolder holder;
    return holder;
}

void CreateShopDataHolder::dispose() {
    businessName.reset();
    ownerName.reset();
    phoneNumber.reset();
    isReady = false;
    staffs.clear();
}
