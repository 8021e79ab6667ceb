#include "gallery_sample.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include "models/staff/staff_model.h"
#include "screens/settings/staff_member/cubits/staff_member_detail/staff_member_detail_argument.h"
#include "screens/settings/staff_member/cubits/time_off_mobile/enter_time_off_argument.h"

QList<GallerySample> gallery_samples::staff() {
    return {
        {.route = QStringLiteral("/staffMember"), .state = QStringLiteral("loaded")},
        {.route = QStringLiteral("/staffMember"),
         .state = QStringLiteral("selected"),
         .argument =
             [] {
                 return QVariant(
                     QVariantMap{{QStringLiteral("staffId"), QStringLiteral("user-staff-1")},
                                 {QStringLiteral("isWorkingHour"), false}});
             }},
        {.route = QStringLiteral("/staffMember"), .state = QStringLiteral("own"), .asStaff = true},
        {.route = QStringLiteral("/staffMemberDetail"),
         .state = QStringLiteral("loaded"),
         .argument =
             [] {
                 StaffModel staff;
                 staff.id = QStringLiteral("staff-1");
                 return QVariant::fromValue(StaffMemberDetailArgument{staff, false, false});
             }},
        {.route = QStringLiteral("/staffPermissions"),
         .state = QStringLiteral("loaded"),
         .argument = [] { return QVariant(QStringLiteral("staff-1")); }},
        {.route = QStringLiteral("/staffPermissions"),
         .state = QStringLiteral("empty"),
         .argument = [] { return QVariant(QStringLiteral("staff-4")); }},
        {.route = QStringLiteral("/timeOff"),
         .state = QStringLiteral("loaded"),
         .argument =
             [] {
                 StaffModel staff;
                 staff.id = QStringLiteral("staff-4");
                 return QVariant::fromValue(staff);
             }},
        {.route = QStringLiteral("/timeOff"),
         .state = QStringLiteral("empty"),
         .argument =
             [] {
                 StaffModel staff;
                 staff.id = QStringLiteral("staff-2");
                 return QVariant::fromValue(staff);
             }},
        {.route = QStringLiteral("/enterTimeOff"),
         .state = QStringLiteral("new"),
         .argument =
             [] {
                 return QVariant::fromValue(EnterTimeOffArgument{std::nullopt, "staff-4"});
             }},
        {.route = QStringLiteral("/enterTimeOff"),
         .state = QStringLiteral("read-only"),
         .argument =
             [] {
                 TimeOffDTO t;
                 t.id = QStringLiteral("timeoff-2");
                 t.note = QStringLiteral("Family trip");
                 t.fromDate = QDateTime(QDate::currentDate().addDays(10), QTime(0, 0));
                 t.toDate = QDateTime(QDate::currentDate().addDays(14), QTime(0, 0));
                 return QVariant::fromValue(EnterTimeOffArgument{t, "staff-4"});
             }},
    };
}
