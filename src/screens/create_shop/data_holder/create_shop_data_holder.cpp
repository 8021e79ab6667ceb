#include "screens/create_shop/data_holder/create_shop_data_holder.h"

#include "utils/session_end_steps.h"

CreateShopDataHolder::CreateShopDataHolder() {
    SessionEndSteps::add(QStringLiteral("createShopDraft"),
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
