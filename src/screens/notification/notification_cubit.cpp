/*
 * Keeps the in-app notification list with its unread count, and opens the appointment behind a
 * notification or an audit record. fetch() replaces the list for the current identity and
 * remembers that identity for allMarkedAsRead(). Opening a notification first marks it read
 * locally, then sends that to the service and loads the appointment. fetch() and reset() both
 * raise m_generation, which makes answers still under way stale. openAppointmentDetail() is a free
 * function, so the audit trail can use it without this cubit.
 */
#include "screens/notification/notification_cubit.h"

#include <QPointer>

#include "constants/data_constants.h"
#include "core/api/notification/notification_client.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "core/logging/app_logger.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "routes/app_navigator.h"
#include "routes/navigation_state_ext.h"
#include "utils/animation_loading.h"
#include "utils/dialog_utils.h"

namespace {

// Not sent with the request; it is only compared with the length of the answer to set isFinished.
constexpr int kPageSize = 25;

QJsonObject readAllBody(const QString& id) {
    QJsonObject body;
    body.insert(QLatin1String("identityId"), id);
    body.insert(QLatin1String("channel"), QLatin1String("in-app"));
    return body;
}

QVariantMap detailArguments(const AppointmentModel& item) {
    return QVariantMap{{QString::fromLatin1("apt"), QVariant::fromValue(item)}};
}

}  // namespace

// Staff are identified by their own id, other roles by the stored shop id, which is empty when
// none is stored.
NotificationIdentity NotificationIdentity::current() {
    if (DataConstants::role == QStringLiteral("Staff")) {
        return {DataConstants::staffId(), QStringLiteral("provider")};
    }
    const auto prefs = getIt().get<SharedPrefManager>();
    return {prefs->getString(PrefKeys::shopId).value_or(QString()), QStringLiteral("shop")};
}

NotificationCubit::NotificationCubit(QObject* parent)
    : CubitMixin<NotificationState>(NotificationState{}, parent) {}

void NotificationCubit::reset() {
    ++m_generation;  // whatever is still on its way belongs to the old session
    emit(NotificationState{});
}

QCoro::Task<> NotificationCubit::fetch(bool /*isRefresh: every answer replaces the list*/) {
    QPointer<NotificationCubit> self(this);
    const quint64 generation = ++m_generation;
    // Every fetch replaces the list (the shell's first one too), so two overlapping fetches
    // never double it. The list and the count stay until an answer replaces them: a
    // failed refresh leaves them as they were.
    emit(state().copyWith([](NotificationState& s) { s.isLoading = true; }));
    // Taken before the wait, so that the identity stored later is the one the request was made
    // for, even if the login changes meanwhile.
    const NotificationIdentity identity = NotificationIdentity::current();
    std::optional<ResNotificationDto> data;
    bool failed = false;
    try {
        const auto client = getIt().get<NotificationClient>();
        auto call = client->getNotification(identity.id, identity.type);
        const BaseResponse<ResNotificationDto> r = co_await std::move(call);
        // An answer that says it failed is a failure: the list and the count stay.
        failed = r.success == false;
        data = r.data;
    } catch (...) {
        logError(QString::fromLatin1("notifications fetch failed"),
                 {.error = currentLoggedError()});
        failed = true;
    }
    // A newer fetch or a reset has taken over the state, including its loading flag, so this
    // answer must change nothing.
    if (!self || generation != m_generation) {
        co_return;
    }
    if (failed) {
        emit(state().copyWith([](NotificationState& s) {
            s.isLoading = false;
            s.isFinished = true;
        }));
        co_return;
    }
    // A successful answer without data or messages counts as an empty list and clears what was
    // shown.
    const QList<NotificationDto> messages =
        data ? data->messages.value_or(QList<NotificationDto>()) : QList<NotificationDto>();
    // Stored only together with a new list, so a failed fetch leaves the old list paired with its
    // own identity.
    m_fetchedIdentity = identity;
    // The values follow the field order of NotificationState: loading, finished, list, unread
    // count. An answer of 25 messages is finished, one of 26 is not.
    emit(NotificationState{false, messages.size() <= kPageSize, messages,
                           data ? static_cast<int>(data->unreadCount.value_or(0)) : 0});
}

// Updates the list before the service has answered. An unknown or already read message is left
// alone, so opening it repeatedly lowers the count only once.
void NotificationCubit::onReadMessage(const QString& messageId) {
    if (messageId.isEmpty()) {
        return;
    }
    // The change is made on a copy and published through emit, so that listeners are told of it.
    QList<NotificationDto> list = state().notifications;
    const auto it = std::find_if(list.begin(), list.end(), [&](const NotificationDto& n) {
        return n.messageId == messageId;
    });
    if (it == list.end() || it->isRead) {
        return;
    }
    *it = it->copyWith(true);
    emit(state().copyWith([&](NotificationState& s) {
        s.notifications = list;
        s.unreadCount -= 1;
    }));
    sendRead(messageId);
}

// The id is taken by value because the caller's reference may end while the request is under way.
// A thrown error is only logged; the message stays read in the list.
QCoro::Task<> NotificationCubit::sendRead(QString messageId) {
    try {
        const auto client = getIt().get<NotificationClient>();
        auto call = client->readNotification(messageId);
        co_await std::move(call);
    } catch (...) {
        logError(QString::fromLatin1("readNotification failed"),
                 {.error = currentLoggedError(),
                  .attrs = {{QString::fromLatin1("messageId"), messageId}}});
    }
}

// The notification must be a copy: openAt() passes an element of the state's list, and
// onReadMessage() replaces that list before the appointment id is read.
QCoro::Task<> NotificationCubit::onOpenAppointmentView(NotificationDto notification) {
    onReadMessage(notification.messageId.value_or(QString()));
    const QString appointmentId = notification.appointmentId.value_or(QString());
    if (appointmentId.isEmpty()) {
        co_return;
    }
    auto opening = openAppointmentDetail(appointmentId);
    co_await std::move(opening);
}

// An index outside the list is ignored. The task is not awaited, so this returns while the
// appointment is still loading.
void NotificationCubit::openAt(int index) {
    if (index >= 0 && index < state().notifications.size()) {
        onOpenAppointmentView(state().notifications.at(index));
    }
}

QCoro::Task<> openAppointmentDetail(QString appointmentId) {
    if (appointmentId.isEmpty()) {
        // Never an empty id in a path.
        DialogUtils::showFailedToast(
            QString::fromLatin1("Cannot found the appointment, please try again!"));
        co_return;
    }
    // Each path below has to dismiss this indicator before it shows a toast or the sheet, or it
    // would stay on screen.
    AnimationLoading::showDotLoading();
    std::optional<AppointmentModel> item;
    bool failed = false;
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        auto call = client->getAppointmentDetail(appointmentId);
        const BaseResponse<AppointmentModel> r = co_await std::move(call);
        // Only the first item is used. An answer without items leaves item unset and leads to the
        // "cannot found" toast, whereas an exception leads to the general one.
        if (r.data && r.data->items && !r.data->items->isEmpty()) {
            item = r.data->items->first();
        }
    } catch (...) {
        failed = true;
    }
    if (failed) {
        AnimationLoading::dismiss();
        DialogUtils::showFailedToast(
            QString::fromLatin1("Something went wrong, please try again!"));
        co_return;
    }
    if (!item) {
        AnimationLoading::dismiss();
        DialogUtils::showFailedToast(
            QString::fromLatin1("Cannot found the appointment, please try again!"));
        co_return;
    }
    AnimationLoading::dismiss();
    // Without a navigator there is nowhere to show the sheet, and the task ends quietly.
    if (AppNavigator* navigator = navigatorKey()) {
        const QVariantMap arguments = detailArguments(*item);
        auto sheet = NavigationStateExt::showCupertinoModalNamed(
            *navigator, QString::fromLatin1("/detail_appointment"), arguments);
        co_await std::move(sheet);
    }
}

// Unlike a single read, the list changes only after the service confirms. The identity of the last
// successful fetch is used, or the current one when that id is empty.
QCoro::Task<> NotificationCubit::allMarkedAsRead() {
    QPointer<NotificationCubit> self(this);
    AnimationLoading::showDotLoading();
    // The identity the list was fetched for (the staff member for a staff login).
    const NotificationIdentity identity =
        m_fetchedIdentity.id.isEmpty() ? NotificationIdentity::current() : m_fetchedIdentity;
    bool ok = false;
    try {
        const auto client = getIt().get<NotificationClient>();
        const QJsonObject body = readAllBody(identity.id);
        auto call = client->markedReadAll(body);
        // An answer that does not report success leaves the list as it was and shows no toast;
        // only an exception shows one.
        ok = (co_await std::move(call)).success == true;
    } catch (...) {
        AnimationLoading::dismiss();
        DialogUtils::showFailedToast(
            QString::fromLatin1("Something went wrong, please try again!"));
        co_return;
    }
    // Comes before the check of self because the indicator does not belong to the cubit and must
    // go even if the cubit was destroyed during the wait.
    AnimationLoading::dismiss();
    if (!ok || !self) {
        co_return;
    }
    QList<NotificationDto> list = state().notifications;
    for (NotificationDto& n : list) {
        n = n.copyWith(true);
    }
    // The count is set to 0 rather than lowered per message, because it comes from the service
    // separately and need not match the unread entries in the list.
    emit(state().copyWith([&](NotificationState& s) {
        s.notifications = list;
        s.unreadCount = 0;
    }));
}

QCoro::Task<QVariantMap> NotificationCubit::onMessageReceived() {
    co_return QVariantMap();
}
