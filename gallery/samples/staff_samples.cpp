#include "gallery_sample.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include "models/staff/staff_model.h"
#include "screens/settings/staff_member/cubits/staff_member_detail/staff_member_detail_argument.h"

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
    };
}
