/*
 * Small helpers for settings pages: they look up the shop id and client, send the metadata update
 * and switch the dot loading overlay.
 */
#include "screens/settings/widgets/settings_save.h"

#include "core/di/get_it.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "utils/animation_loading.h"

namespace settings_save {

QString shopId() {
    return getIt().get<SharedPrefManager>()->getString(PrefKeys::shopId).value_or(QString());
}

std::shared_ptr<const ReviewApiClient> reviewClient() {
    return std::shared_ptr<const ReviewApiClient>(getIt().get<ReviewApiClient>());
}

// Being a coroutine, it keeps the client parameter in its frame until the answer; returning the
// call's task directly would let go of it early.
QCoro::Task<BaseResponse<QJsonValue>> updateShopMetadata(
    std::shared_ptr<const ReviewApiClient> client, QString shopId, QJsonObject metadata) {
    QJsonObject body{{QStringLiteral("metadata"), metadata}};
    auto call = client->updateInfoShop(std::move(shopId), std::move(body));
    co_return co_await std::move(call);
}

void dotLoading(bool on) {
    if (on) {
        AnimationLoading::showDotLoading();
    } else {
        AnimationLoading::dismiss();
    }
}

}  // namespace settings_save
