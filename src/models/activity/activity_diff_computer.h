#pragma once

#include <QList>

#include "models/activity/activity_diff.h"

struct ActivityDto;

// Turns the before and after states of one audit event into its display lines. Made
// for one event, used once; it never changes the event.
class ActivityDiffComputer {
public:
    explicit ActivityDiffComputer(const ActivityDto& event);

    // The lines in display order; empty when the action has no rule or the data needed
    // is missing.
    QList<ActivityDiff> compute() const;

private:
    QList<ActivityDiff> appointmentEdit() const;
    QList<ActivityDiff> statusChange() const;
    QList<ActivityDiff> serviceCreation() const;
    QList<ActivityDiff> serviceDeletion() const;
    QList<ActivityDiff> serviceEdit() const;
    QList<ActivityDiff> categoryRule() const;
    QList<ActivityDiff> staffEdit() const;
    QList<ActivityDiff> timeOffEdit() const;
    QList<ActivityDiff> timeOffPeriod(bool creation) const;

    const ActivityDto& m_event;
};
