/*
 * Edits the shop's social links and saves them in one request. getSocialMedia first shows the
 * fixed networks with empty fields, then replaces them with the merged answer and marks the form
 * as loaded; until then onSave sends nothing. Switches are written to the state at once, while
 * typed addresses stay in the text controllers until onSave copies them over, and onListener looks
 * at both to decide whether saving is offered. Controllers and links are paired by index, so
 * setControllers has to run with the same list that is emitted next.
 */
#include "screens/settings/social_media/social_media_cubit.h"

#include <QJsonArray>

#include "constants/data_constants.h"
#include "core/api/auth/auth_api_client.h"
#include "core/di/get_it.h"
#include "routes/app_navigator.h"
#include "screens/settings/widgets/settings_save.h"
#include "utils/dialog_utils.h"

namespace {

// Holds a share of the client in the coroutine frame while the call is awaited, so the client
// stays alive even if the cubit that started the request is destroyed before the answer.
template <typename T>
QCoro::Task<BaseResponse<T>> keepAuth(std::shared_ptr<const AuthApiClient> client,
                                      QCoro::Task<BaseResponse<T>> call) {
    auto answer = co_await std::move(call);
    client.reset();
    co_return answer;
}

}  // namespace

const QStringList& SocialMediaCubit::fixedTypes() {
    static const QStringList types = {QStringLiteral("facebook"),  QStringLiteral("yelp"),
                                      QStringLiteral("instagram"), QStringLiteral("tiktok"),
                                      QStringLiteral("linkedin"),  QStringLiteral("youtube"),
                                      QStringLiteral("pinterest"), QStringLiteral("threads")};
    return types;
}

QString SocialMediaCubit::labelOf(const QString& type) {
    return type.isEmpty() ? type : type.left(1).toUpper() + type.mid(1).toLower();
}

// With an empty argument the result is the eight fixed networks, each disabled and without a url,
// which getSocialMedia shows while it waits.
QList<SocialMediaModel> SocialMediaCubit::merged(const QList<SocialMediaModel>& received) {
    QList<SocialMediaModel> out = received;
    for (const QString& type : fixedTypes()) {
        const bool present =
            std::any_of(received.cbegin(), received.cend(),
                        [&type](const SocialMediaModel& m) { return m.type == type; });
        if (!present) {
            out.append(SocialMediaModel{false, type, std::nullopt});
        }
    }
    return out;
}

SocialMediaCubit::SocialMediaCubit(QObject* parent)
    : CubitMixin<SocialMediaState>(SocialMediaState{}, parent),
      m_api(std::shared_ptr<const AuthApiClient>(getIt().get<AuthApiClient>())) {}

SocialMediaCubit::~SocialMediaCubit() = default;

void SocialMediaCubit::setControllers(const QList<SocialMediaModel>& links) {
    for (SettingTextController* c : m_controllers) {
        // Deletion is deferred because the view can still be bound to the old fields until
        // stateChanged makes it read links again.
        c->deleteLater();
    }
    m_controllers.clear();
    for (const SocialMediaModel& link : links) {
        auto* c = new SettingTextController(this);
        // Filled before the connection is made, so that loading a stored address does not run
        // onListener as if it had been typed.
        c->setText(link.url.value_or(QString()));
        connect(c, &SettingTextController::textChanged, this, &SocialMediaCubit::onListener);
        m_controllers.append(c);
    }
}

QVariantList SocialMediaCubit::links() const {
    QVariantList out;
    const auto& list = state().socialMedias;
    for (qsizetype i = 0; i < list.size(); ++i) {
        out.append(QVariantMap{
            {QStringLiteral("type"), list[i].type.value_or(QString())},
            {QStringLiteral("label"), labelOf(list[i].type.value_or(QString()))},
            {QStringLiteral("isEnable"), list[i].isEnable},
            {QStringLiteral("controller"),
             QVariant::fromValue(i < m_controllers.size() ? m_controllers[i] : nullptr)}});
    }
    return out;
}

QCoro::Task<> SocialMediaCubit::getSocialMedia() {
    const QList<SocialMediaModel> fixed = merged({});
    setControllers(fixed);
    emit(SocialMediaState{fixed, false});
    auto call = keepAuth(m_api, m_api->getInfoMediaSocial());
    std::function<void(SocialMediaResponse)> onSuccess = [this](const SocialMediaResponse& r) {
        m_loaded = true;
        if (!r.socialMedias || r.socialMedias->isEmpty()) {
            return;
        }
        const QList<SocialMediaModel> links = merged(*r.socialMedias);
        setControllers(links);
        m_saved = links;
        emit(SocialMediaState{links, false});
        Q_EMIT stateChanged();  // new controllers
    };
    SafeCallOptions options;
    options.showLoading = &settings_save::dotLoading;
    return safeDataCall<SocialMediaResponse>(std::move(call), std::move(onSuccess),
                                             std::move(options));
}

void SocialMediaCubit::onEnableSocial(int index, bool on) {
    QList<SocialMediaModel> list = state().socialMedias;
    if (index < 0 || index >= list.size()) {
        return;
    }
    list[index].isEnable = on;
    // The list goes out with the old isCanSave; onListener then works the flag out again from the
    // new list.
    emit(SocialMediaState{list, state().isCanSave});
    onListener();
}

void SocialMediaCubit::onListener() {
    const auto& list = state().socialMedias;
    // The list comparison finds switched links and addresses that a failed save left in the state;
    // the loop finds text not yet copied there. With "a" saved and "b" sent in vain, field and
    // state both hold "b", yet m_saved still holds "a", so the form still counts as changed.
    bool differs = list != m_saved;
    for (qsizetype i = 0; !differs && i < list.size() && i < m_controllers.size(); ++i) {
        differs = m_controllers[i]->text() != list[i].url.value_or(QString());
    }
    emit(SocialMediaState{list, differs && m_loaded});
}

void SocialMediaCubit::save() {
    DataConstants::checkReadOnlyInvoke([this] { onSave(); });
}

QCoro::Task<> SocialMediaCubit::onSave() {
    if (!m_loaded) {
        // This function is not a coroutine itself, so an early exit has to hand back a finished
        // task.
        return []() -> QCoro::Task<> { co_return; }();
    }
    QList<SocialMediaModel> list = state().socialMedias;
    for (qsizetype i = 0; i < list.size() && i < m_controllers.size(); ++i) {
        list[i].url = m_controllers[i]->text();
    }
    emit(SocialMediaState{list, state().isCanSave});
    // Only enabled links need an address; a disabled one may be saved empty.
    const bool missing = std::any_of(list.cbegin(), list.cend(), [](const SocialMediaModel& m) {
        return m.isEnable && m.url.value_or(QString()).isEmpty();
    });
    if (missing) {
        OkDialogOptions options;
        options.title = QStringLiteral("Warning");
        DialogUtils::showOkDialog(
            QStringLiteral("Please fill in all enabled social fields before saving."), options);
        return []() -> QCoro::Task<> { co_return; }();
    }
    QJsonArray links;
    for (const SocialMediaModel& m : list) {
        links.append(m.toJson());
    }
    auto call = keepAuth(
        m_api, m_api->updateInfoMediaSocial(QJsonObject{{QStringLiteral("socialMedias"), links}}));
    std::function<void(QJsonValue)> onSuccess = [this](const QJsonValue&) {
        // The list just saved becomes the reference that onListener compares later edits with.
        m_saved = state().socialMedias;
        emit(SocialMediaState{state().socialMedias, false});
    };
    SafeCallOptions options;
    options.showLoading = &settings_save::dotLoading;
    return safeDataCall<QJsonValue>(std::move(call), std::move(onSuccess), std::move(options));
}

void SocialMediaCubit::onBack() {
    const auto close = [] {
        if (AppNavigator* navigator = navigatorKey()) {
            navigator->pop();
        }
    };
    // Without unsaved changes the page closes at once; otherwise close is handed to the dialog as
    // its Ok action.
    if (!state().isCanSave) {
        close();
        return;
    }
    OkDialogOptions options;
    options.isCancel = true;
    options.title = QStringLiteral("Confirm");
    options.titleOK = QStringLiteral("Ok");
    options.titleCancel = QStringLiteral("Cancel");
    options.okAction = close;
    DialogUtils::showOkDialog(
        QStringLiteral("Any changes will be removed. Do you want to remove them?"), options);
}
