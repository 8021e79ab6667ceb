#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

#include "models/service/service_model.h"

// One catalogue service with whether the member performs it.
struct StaffServiceModel {
    ServiceModel service;
    bool isActive = false;

    StaffServiceModel copyWith(bool mark) const { return {service, mark}; }
    QString id() const { return service.id.value_or(QString()); }
};

// One category of the tablet list.
struct StaffServiceGroupModel {
    // The services' catalogId, or "default" for services without one.
    QString catalogId;
    // The catalogName of the group's last service in list order.
    std::optional<QString> catalogName;
    QList<StaffServiceModel> services;

    StaffServiceGroupModel updateAllServiceState(bool mark) const;
};

// Groups by catalogId in order of first appearance (an absent id is a group of its own,
// named "default").
QList<StaffServiceGroupModel> groupStaffServices(const QList<StaffServiceModel>& services);

// The phone row's second line: "1 h 30 mins $25.00"; either part alone when the other is
// missing; empty without metadata or without both.
QString staffServiceDetailText(const ServiceModel& service);

// The ids of the member's services (none: empty).
QStringList memberServiceIds(const std::optional<QList<ServiceModel>>& products);
