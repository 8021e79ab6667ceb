#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QList>
#include <QTimer>
#include <QVariantList>
#include <chrono>

#include "core/base/cubit_mixin.h"
#include "core/logging/app_logger.h"
#include "models/activity/activity_dto.h"

struct AptActivitiesState {
    QList<ActivityDto> activities;
    bool isLoading = false;
};

// The audit trail of one appointment group, read once when the detail's history section
// opens. A read that takes longer than the limit (10 s) ends as a failure: logged, and
// the list stays as it was.
class AptActivitiesCubit : public CubitMixin<AptActivitiesState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the appointment detail")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    // Maps with "icon" (asset), "time", "rich" (the actor in bold, escaped) and "diffs".
    Q_PROPERTY(QVariantList rows READ rows NOTIFY stateChanged)
public:
    static constexpr std::chrono::milliseconds kDefaultLimit{10000};

    // Loads at once.
    explicit AptActivitiesCubit(QString appointmentId,
                                std::chrono::milliseconds limit = kDefaultLimit,
                                QObject* parent = nullptr);

    bool isLoading() const { return state().isLoading; }
    QVariantList rows() const;

    QCoro::Task<> getTicketHistory();

    // The icon of an audit action (none: the edit icon).
    static QString iconFor(const std::optional<ActivityType>& action);

protected:
    void onClose() override;

private:
    void fail(int generation, std::optional<LoggedError> error);

    QString m_appointmentId;
    QTimer m_limit;
    int m_generation = 0;
};
