/*
 * Loads the shop's alias record, follows what is typed and sends renames and on/off switches. The
 * text controller holds the typed alias and the state holds the stored record; onListener compares
 * the two to decide canSave. Changes are shown in the state first and then sent without waiting
 * for the answer. The same typed text and the booking domain form the address that is copied or
 * opened.
 */
#include "screens/settings/alias/domain_setting_cubit.h"

#include <QPointer>
#include <memory>

#include "constants/config.h"
#include "core/api/auth/auth_api_client.h"
#include "core/di/get_it.h"
#include "core/logging/app_logger.h"
#include "screens/settings/alias/app_clipboard.h"
#include "screens/settings/setting_gate.h"
#include "utils/dialog_utils.h"
#include "utils/url_opener.h"

namespace {

// Sends the rename (name set) or the switch without waiting; the client lives until the
// answer, and a failure is only logged.
QCoro::Task<> sendAlias(std::shared_ptr<const AuthApiClient> client, SubdomainReqDTO body) {
    // Kept outside the try block so that the handler can tell which request failed.
    const bool rename = body.name.has_value();
    try {
        if (rename) {
            auto call = client->updateSubdomain(body);
            co_await std::move(call);
        } else {
            auto call = client->updateStatus(body);
            co_await std::move(call);
        }
    } catch (...) {
        logError(rename ? QStringLiteral("subdomain alias update failed")
                        : QStringLiteral("subdomain status update failed"),
                 {currentLoggedError(), {}, {}});
    }
}

std::shared_ptr<const AuthApiClient> authClient() {
    return std::shared_ptr<const AuthApiClient>(getIt().get<AuthApiClient>());
}

}  // namespace

DomainSettingCubit::DomainSettingCubit(std::optional<QString> domain, QObject* parent)
    : CubitMixin<DomainSettingState>(DomainSettingState{}, parent),
      m_alias(new SettingTextController(this)),
      m_domain(domain.value_or(Config::bookingDomain())) {
    initData();
}

// Later edits of the field no longer change the state.
void DomainSettingCubit::onClose() {
    disconnect(m_alias, nullptr, this, nullptr);
}

// False until the record is loaded, and also when the record has no active flag.
bool DomainSettingCubit::isActive() const {
    const auto& record = state().subdomain;
    return record && record->isActive.value_or(false);
}

QCoro::Task<> DomainSettingCubit::initData() {
    // The cubit can be destroyed while the request runs, so it is checked again after the wait.
    QPointer<DomainSettingCubit> self(this);
    try {
        const auto client = getIt().get<AuthApiClient>();
        auto call = client->getSubdomain();
        const BaseResponse<SubdomainResDTO> answer = co_await std::move(call);
        if (!self || !answer.success.value_or(false)) {
            co_return;
        }
        // A successful answer without a record still gives an empty one, so the state then holds a
        // record with no alias.
        SubdomainDTO record;
        if (answer.data && answer.data->subdomain) {
            record = *answer.data->subdomain;
        }
        // The text is set before the state is emitted: on a reload the listener is already
        // connected, and the state below puts canSave back to false after any change it reports.
        self->m_alias->setText(record.data.value_or(QString()));
        self->emit(DomainSettingState{record, false, false});
        // Connected once, after the first load, so filling the field does not count as an edit and
        // a reload adds no second connection.
        if (!self->m_loaded) {
            self->m_loaded = true;
            connect(self->m_alias, &SettingTextController::textChanged, self,
                    &DomainSettingCubit::onListener);
        }
    } catch (...) {
        logError(QStringLiteral("subdomain load failed"), {currentLoggedError(), {}, {}});
    }
}

// A missing alias counts as empty text. With "shop" stored, typing "shop1" turns canSave on and
// going back to "shop" turns it off.
void DomainSettingCubit::onListener() {
    const auto& record = state().subdomain;
    const QString stored = record ? record->data.value_or(QString()) : QString();
    DomainSettingState next = state();
    next.canSave = m_alias->text() != stored;
    emit(std::move(next));
}

void DomainSettingCubit::onEditing() {
    DomainSettingState next = state();
    next.editing = true;
    emit(std::move(next));
}

void DomainSettingCubit::updateStatus(bool active) {
    DomainSettingState next = state();
    if (next.subdomain) {
        next.subdomain = next.subdomain->copyWith(std::nullopt, active);
    }
    next.canSave = false;
    emit(std::move(next));
    SubdomainReqDTO body;
    body.isActive = active;
    sendAlias(authClient(), body);
}

void DomainSettingCubit::updateAliasSubdomain() {
    if (!state().canSave) {
        return;
    }
    const QString text = m_alias->text();
    DomainSettingState next = state();
    if (next.subdomain) {
        next.subdomain = next.subdomain->copyWith(text);
    }
    next.canSave = false;
    next.editing = false;
    // The new alias and the end of edit mode show at once; a failed request is logged and does not
    // undo them.
    emit(std::move(next));
    SubdomainReqDTO body;
    body.name = text;  // as typed: the service judges the name
    sendAlias(authClient(), body);
}

QString DomainSettingCubit::homeUrl() const {
    return QStringLiteral("https://") + m_alias->text() + QLatin1Char('.') + m_domain;
}

std::optional<QUrl> DomainSettingCubit::safeHomeUrl(const QString& alias, const QString& domain) {
    if (domain.isEmpty()) {
        return std::nullopt;
    }
    const QUrl url(QStringLiteral("https://") + alias + QLatin1Char('.') + domain,
                   QUrl::StrictMode);
    const QString host = url.host(QUrl::FullyDecoded).toLower();
    // With the domain "book.test", the alias "shop" gives the host "shop.book.test" and passes.
    // The alias "a/b" gives the host "a" and is refused, and an empty alias leaves ".book.test",
    // whose 10 characters fail the length test (9 + 1).
    if (!url.isValid() || url.scheme() != QStringLiteral("https") || !url.userInfo().isEmpty() ||
        !host.endsWith(QLatin1Char('.') + domain.toLower()) || host.size() <= domain.size() + 1 ||
        !url.path().isEmpty() || url.hasQuery() || url.hasFragment()) {
        return std::nullopt;
    }
    return url;
}

void DomainSettingCubit::edit() {
    QPointer<DomainSettingCubit> self(this);
    settingGate(
        [self] {
            // The gate's callback does nothing if the cubit was destroyed in the meantime.
            if (self) {
                self->onEditing();
            }
        },
        StaffPermissionType::accessSetDomainSetting);
}

void DomainSettingCubit::copy() {
    AppClipboard::setText(homeUrl());
    DialogUtils::showSuccessToast(QStringLiteral("Domain copied to clipboard"));
}

void DomainSettingCubit::openHome() {
    // An address that fails the check is not opened.
    if (const std::optional<QUrl> url = safeHomeUrl(m_alias->text(), m_domain)) {
        UrlOpener::open(*url);
    }
}
