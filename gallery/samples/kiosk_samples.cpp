/*
 * Builds the gallery entries for the check-in kiosk, from the phone number to the success screen.
 * Gestures for the input pages find keys, wheels and fields by item name and ignore the holder,
 * while those for the later pages cast the holder to CheckinCubit and act through it. The service
 * gestures build on one another: choosing a staff member first runs the staff sheet, which first
 * sets the known customer.
 */
#include <QTimer>

#include "gallery_gestures.h"
#include "gallery_sample.h"
#include "screens/checkin/checkin_cubit.h"

namespace {

// A returning customer with points, so that the success screen shows them.
void knownCustomer(QObject* holder) {
    if (auto* cubit = qobject_cast<CheckinCubit*>(holder)) {
        CustomerModel customer;
        customer.userId = QStringLiteral("cust-6");
        customer.firstName = QStringLiteral("Evelyn");
        customer.points = 35;
        cubit->setCustomer(customer);
    }
}

namespace gestures = gallery_gestures;

// A phone number typed key by key on the kiosk's keypad.
void digitsTyped(QObject*) {
    for (const QChar digit : QStringLiteral("5125550147")) {
        // The item name is the prefix plus the digit, so "5" taps kioskKey_5; the ten digits make
        // ten taps, in order.
        gestures::tap(QStringLiteral("kioskKey_") + digit);
    }
}

// A birthday picked on both wheels (15 March).
void birthdayPicked(QObject*) {
    // Index 3 stands for March and 15 for the fifteenth, so both wheels count from 1 here; a
    // change to their first entries would shift the date shown.
    gestures::set(QStringLiteral("birthdayMonthWheel"), "currentIndex", 3);
    gestures::set(QStringLiteral("birthdayDayWheel"), "currentIndex", 15);
    gestures::wait(1000);
}

// An address being typed, its domain from a chip.
void emailTyped(QObject*) {
    gestures::type(QStringLiteral("kioskFieldInput"), QStringLiteral("evelyn.park"));
    gestures::tap(QStringLiteral("emailChip_@gmail.com"));
}

// The staff sheet of a tapped service (the shop asks for a staff member).
void staffSheet(QObject* holder) {
    knownCustomer(holder);
    if (auto* cubit = qobject_cast<CheckinCubit*>(holder)) {
        // The sheet offers staff members, so the service is tapped only after the staff list has
        // loaded.
        gestures::waitFor([cubit] { return !cubit->state().staffs.isEmpty(); });
        cubit->serviceTapped(QStringLiteral("svc-2"));
        gestures::waitForItem(QStringLiteral("SelectStaffBottomDialog"));
    }
}

// Runs the whole of staffSheet() first, because a pick belongs to the service tapped there.
void staffChosen(QObject* holder) {
    staffSheet(holder);
    if (auto* cubit = qobject_cast<CheckinCubit*>(holder)) {
        cubit->staffPicked(1);
    }
}

}  // namespace

QList<GallerySample> gallery_samples::kiosk() {
    return {
        {.route = QStringLiteral("/fillPhone")},
        {.route = QStringLiteral("/fillPhone"),
         .state = QStringLiteral("typed"),
         .opened = digitsTyped},
        {.route = QStringLiteral("/fillName"), .state = QStringLiteral("empty")},
        {.route = QStringLiteral("/fillBirthday"), .state = QStringLiteral("empty")},
        {.route = QStringLiteral("/fillBirthday"),
         .state = QStringLiteral("picked"),
         .opened = birthdayPicked},
        {.route = QStringLiteral("/fillEmail"), .state = QStringLiteral("empty")},
        {.route = QStringLiteral("/fillEmail"),
         .state = QStringLiteral("typed"),
         .opened = emailTyped},
        {.route = QStringLiteral("/selectService"),
         .state = QStringLiteral("known customer"),
         .opened = knownCustomer},
        {.route = QStringLiteral("/selectService"),
         .state = QStringLiteral("staff-sheet"),
         .opened = staffSheet},
        {.route = QStringLiteral("/selectService"),
         .state = QStringLiteral("staff-chosen"),
         .opened = staffChosen},
        {.route = QStringLiteral("/checkinSuccess"),
         .state = QStringLiteral("points"),
         .opened = knownCustomer},
    };
}
