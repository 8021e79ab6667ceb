/*
 * Reads one appointment's audit trail as soon as it is built and turns the events into rows for
 * the history list. A generation number decides whose result counts: starting, failing or closing
 * raises it, and an answer that carries an older number is dropped. The answer and the time limit
 * race each other, and both a thrown error and a timeout end in the same failure method.
 */
#include "screens/appointment_detail/apt_activities_cubit.h"

#include <QPointer>
#include <QVariantMap>

#include "core/api/audit/audit_api_client.h"
#include "core/di/get_it.h"
#include "core/logging/app_logger.h"
#include "utils/date_texts.h"
#include "utils/date_time_utils.h"

AptActivitiesCubit::AptActivitiesCubit(QString appointmentId, std::chrono::milliseconds limit,
                                       QObject* parent)
    : CubitMixin<AptActivitiesState>(AptActivitiesState{}, parent),
      m_appointmentId(std::move(appointmentId)) {
    m_limit.setSingleShot(true);
    m_limit.setInterval(limit);
    // Reads m_generation when the timer fires, not when it is connected, so the timeout belongs to
    // the read that last started the timer.
    connect(&m_limit, &QTimer::timeout, this, [this] {
        fail(m_generation, LoggedError{QStringLiteral("TimeoutException"),
                                       QStringLiteral("the activity read took too long")});
    });
    getTicketHistory();
}

void AptActivitiesCubit::onClose() {
    m_limit.stop();
    ++m_generation;
}

// Starts from a copy of the current state, so activities already listed stay and only the loading
// flag changes.
void AptActivitiesCubit::fail(int generation, std::optional<LoggedError> error) {
    if (generation != m_generation || isClosed()) {
        return;
    }
    // A late answer of this read is dropped.
    ++m_generation;
    m_limit.stop();
    logError(QStringLiteral("aptActivities load failed"),
             {.error = std::move(error), .attrs = {{QStringLiteral("apt.id"), m_appointmentId}}});
    AptActivitiesState next = state();
    next.isLoading = false;
    emit(std::move(next));
}

QCoro::Task<> AptActivitiesCubit::getTicketHistory() {
    // The cubit may be destroyed while the read is suspended, so self is tested before any member
    // is touched afterwards.
    QPointer<AptActivitiesCubit> self(this);
    const int generation = ++m_generation;
    AptActivitiesState loading = state();
    loading.isLoading = true;
    emit(std::move(loading));
    m_limit.start();
    try {
        const auto client = getIt().get<AuditApiClient>();
        // Named locals live in the coroutine frame, so they outlast the suspension below.
        const QString id = m_appointmentId;
        const QString type = QStringLiteral("appointment");
        auto call = client->getResourceTrail(id, type);
        const auto response = co_await std::move(call);
        if (!self || self->isClosed() || generation != self->m_generation) {
            co_return;
        }
        self->m_limit.stop();
        // A fresh state has loading off and an empty list, so an answer without events clears the
        // list.
        AptActivitiesState next;
        if (response.data && response.data->events) {
            next.activities = *response.data->events;
        }
        self->emit(std::move(next));
    } catch (...) {
        const LoggedError error = currentLoggedError();
        if (self) {
            self->fail(generation, error);
        }
    }
}

// Goes by the title text rather than the enum value: changing the titles "Create" or "Delete"
// elsewhere would silently bring back the edit icon.
QString AptActivitiesCubit::iconFor(const std::optional<ActivityType>& action) {
    if (!action || *action == ActivityType::all) {
        return QStringLiteral("assets/icons/ic_edit_3.svg");
    }
    const QString title = activityTypeTitle(*action);
    if (title == QLatin1String("Create")) {
        return QStringLiteral("assets/icons/ic_work_sheet.svg");
    }
    if (title == QLatin1String("Delete")) {
        return QStringLiteral("assets/icons/ic_round-cancel.svg");
    }
    return QStringLiteral("assets/icons/ic_edit_3.svg");
}

// The bold tags are added after the actor's name is escaped, so they stay the only markup in the
// line. A missing actor leaves just the description, a missing timestamp an empty time.
QVariantList AptActivitiesCubit::rows() const {
    QVariantList out;
    for (const ActivityDto& activity : state().activities) {
        const QString actor = activity.actorDisplayName().value_or(QString());
        // Names and descriptions come from outside: escaped before rich text.
        const QString rich = (actor.isEmpty() ? QString()
                                              : QStringLiteral("<b>") + actor.toHtmlEscaped() +
                                                    QStringLiteral("</b> ")) +
                             activity.describeActivity().toHtmlEscaped();
        out.append(QVariantMap{
            {QStringLiteral("icon"), iconFor(activity.action)},
            {QStringLiteral("time"),
             activity.timestamp
                 ? DateTexts::toDateHHmmA(DateTimeUtils::convertToShopTz(*activity.timestamp))
                 : QString()},
            {QStringLiteral("rich"), rich},
            {QStringLiteral("diffs"), QVariant::fromValue(activity.computedDiffs())},
        });
    }
    return out;
}
