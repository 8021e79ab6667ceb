#pragma once

#include <QList>
#include <QString>

// The sections of a staff record, in order.
enum class StaffMemberTabBarEnum { details, services, workingHours, timeOff, permission };

// The section's label ("Working Hours").
QString staffMemberTabLabel(StaffMemberTabBarEnum tab);
// The sections offered: the first four for the role "Staff", all five for other roles.
QList<StaffMemberTabBarEnum> staffMemberTabs(const QString& role);
