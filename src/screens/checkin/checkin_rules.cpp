/*
 * Pure functions that work on the lists and models handed in and keep nothing between calls, so
 * they can run in any order. Two status tests carry the booking part: isOpen decides for
 * hasOpenBookingFor, the narrower mayMarkWaiting for waitingIdsOf. A booking already waiting or in
 * service therefore counts as open yet yields no id to mark. The service and staff lists returned
 * are new ones; the received lists stay unchanged.
 */
#include "screens/checkin/checkin_rules.h"

#include <QTextBoundaryFinder>
#include <algorithm>

#include "utils/email_string_ext.h"
#include "utils/money_format.h"

namespace checkin_rules {

StaffModel anyone() {
    StaffModel staff;
    staff.firstName = QStringLiteral("Anyone");
    staff.id = kAnyoneId;
    staff.products = QList<ServiceModel>{};
    return staff;
}

// Recognised by id alone: a staff member whose first name happens to be "Anyone" is not taken for
// the synthetic one, and a missing id does not match.
bool isAnyone(const StaffModel& staff) {
    return staff.id.value_or(QString()) == kAnyoneId;
}

QList<ServiceCategoryDTO> groupByCategory(const QList<ServiceModel>& services) {
    QList<ServiceCategoryDTO> groups;
    for (const ServiceModel& service : services) {
        auto group = std::find_if(groups.begin(), groups.end(), [&](const ServiceCategoryDTO& g) {
            return g.id == service.catalogId;
        });
        if (group == groups.end()) {
            ServiceCategoryDTO created;
            created.id = service.catalogId;
            // The first service met names the group; a different catalogName on a later service
            // with the same id is ignored.
            created.name = service.catalogName;
            created.products = QList<ServiceModel>{service};
            groups.append(created);
        } else {
            // The product list is optional, so it is copied out, extended and written back.
            QList<ServiceModel> members = group->products.value_or(QList<ServiceModel>{});
            members.append(service);
            group->products = members;
        }
    }
    for (ServiceCategoryDTO& group : groups) {
        QList<ServiceModel> members = group.products.value_or(QList<ServiceModel>{});
        // A missing position counts as 0, and the stable sort keeps the received order on ties:
        // positions 2, none, 0 come out as none, 0, 2.
        std::stable_sort(members.begin(), members.end(),
                         [](const ServiceModel& a, const ServiceModel& b) {
                             return a.productPosition.value_or(0) < b.productPosition.value_or(0);
                         });
        group.products = members;
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const ServiceCategoryDTO& a, const ServiceCategoryDTO& b) {
                         return a.categoryPosition() < b.categoryPosition();
                     });
    return groups;
}

QList<ServiceModel> searchByName(const QList<ServiceModel>& services, const QString& text) {
    const QString needle = text.toLower();
    QList<ServiceModel> kept;
    for (const ServiceModel& service : services) {
        // An empty needle is contained in any string, so clearing the search text brings back the
        // full list.
        const bool matches =
            service.name ? service.name->toLower().contains(needle) : needle.isEmpty();
        if (matches) {
            kept.append(service);
        }
    }
    return kept;
}

QList<StaffModel> staffChoice(const QList<StaffModel>& received) {
    QList<StaffModel> staffs{anyone()};
    for (const StaffModel& member : received) {
        if (member.status.value_or(QString()).isEmpty() && member.available != false) {
            staffs.append(member);
        }
    }
    return staffs;
}

bool isOpen(const AppointmentModel& apt) {
    // The absent status is tested first because the comparisons after it dereference the optional.
    return !apt.status || *apt.status == BookingStatus::UNCONFIRMED ||
           *apt.status == BookingStatus::CONFIRMED || *apt.status == BookingStatus::WAITING ||
           *apt.status == BookingStatus::IN_SERVICE;
}

bool mayMarkWaiting(const AppointmentModel& apt) {
    return !apt.status || *apt.status == BookingStatus::UNCONFIRMED ||
           *apt.status == BookingStatus::CONFIRMED;
}

bool hasOpenBookingFor(const QList<AppointmentModel>& today, const QString& phone) {
    return std::any_of(today.begin(), today.end(), [&phone](const AppointmentModel& apt) {
        const QString stored =
            apt.metadata ? apt.metadata->customerPhone.value_or(QString()) : QString();
        // Only the stored number passes through rawPhone; `phone` is compared as it comes, so the
        // caller has to hand it over in that raw form.
        return isOpen(apt) && EmailStringExt::rawPhone(stored) == phone;
    });
}

QStringList waitingIdsOf(const QList<AppointmentModel>& today, const QString& customerId) {
    QStringList ids;
    for (const AppointmentModel& apt : today) {
        if (apt.id && apt.customerId.value_or(QString()) == customerId && mayMarkWaiting(apt)) {
            ids.append(*apt.id);
        }
    }
    return ids;
}

bool nameAccepted(const QString& text) {
    // Counted as a person sees them: one emoji or accented letter is one character, and
    // blanks around the name do not count.
    const QString name = text.trimmed();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    int characters = 0;
    // Stops at the second character, so a long name is not scanned to its end. "A" reaches
    // boundary 1 and then gets -1, leaving a count of 1; a blank name finds no boundary above 0
    // and counts 0.
    while (finder.toNextBoundary() > 0 && characters < 2) {
        ++characters;
    }
    return characters >= 2;
}

QStringList emailSuggestions() {
    return {QStringLiteral("@gmail.com"), QStringLiteral("@yahoo.com"),
            QStringLiteral("@outlook.com")};
}

QString durationText(const ServiceModel& service) {
    const double minutes = service.metadata ? service.metadata->time.value_or(0) : 0;
    // The cast drops a fraction: 45.5 minutes would show as "45 mins".
    return QString::number(static_cast<qint64>(minutes)) + QStringLiteral(" mins");
}

QString priceText(const ServiceModel& service) {
    const double cost = service.metadata ? service.metadata->cost.value_or(0) : 0;
    return QStringLiteral("$") + DoubleExtenstion::currencyFormat(cost);
}

QString consentText(const QString& shopName) {
    return QStringLiteral(
               "By checking this box and clicking NEXT, I agree to receive Plumeo "
               "notifications as well as notifications from ") +
           shopName +
           QStringLiteral(
               " via auto text. You can unsubscribe at any time and still "
               "participate in Plumeo");
}

}  // namespace checkin_rules
