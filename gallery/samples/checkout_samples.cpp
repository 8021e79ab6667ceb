/*
 * Builds the gallery entries for the checkout and billing pages, then appends those for points,
 * reports and the time and staff pickers. An entry names a route and may carry a state label, an
 * `argument` callback that makes the page's argument, and an `opened` callback that receives the
 * page's holder and drives it into the pictured state. The `opened` callbacks cast the holder to
 * the model they need and do nothing when it has another type. Checkout gestures pass through one
 * shared check that waits for the booking before the page is touched.
 */
#include <QObject>

#include "gallery_sample.h"
#include "local_server.h"
#include "screens/settings/report/payroll_cubit.h"
#include "screens/settings/report/select_time_args.h"
#include "utils/app_clock.h"

namespace {

// The reports and the loyalty rules.
QList<GallerySample> reportSamples() {
    // An entry that passes no state is labelled "loaded"; the two report entries that generate
    // nothing pass "empty" instead.
    const auto sample = [](const char* route, const char* state = "loaded") {
        GallerySample s;
        s.route = QString::fromLatin1(route);
        s.state = QString::fromLatin1(state);
        return s;
    };
    // "This week", generated.
    const auto generateThisWeek = [](QObject* holder) {
        if (auto* cubit = qobject_cast<PayrollCubit*>(holder)) {
            // The week is chosen before generate() runs, so the report is made for that range. It
            // is computed from AppClock, which keeps it in step with the other dates in these
            // samples.
            cubit->onChangeSelectedTime(report_range::compute(TimeType::thisWeek, AppClock::now(),
                                                              QDateTime(), QDateTime()));
            cubit->generate();
        }
    };
    QList<GallerySample> out;
    out << sample("/pointsAndReward");
    out << sample("/report");
    out << sample("/payroll", "empty");
    GallerySample ownerReport = sample("/payroll");
    ownerReport.opened = generateThisWeek;
    out << ownerReport;
    GallerySample daily = sample("/daily");
    daily.opened = generateThisWeek;
    out << daily;
    // Route and state equal those of the owner's entry above; asStaff alone tells the two apart.
    GallerySample staffReport = sample("/payroll");
    staffReport.asStaff = true;
    staffReport.opened = generateThisWeek;
    out << staffReport;
    GallerySample staffDaily = sample("/daily", "empty");
    staffDaily.asStaff = true;
    out << staffDaily;
    GallerySample custom = sample("/selectTimePage", "custom");
    custom.argument = [] {
        // The clock is read once, so both ends share the same time of day: 20 March 14:00 gives a
        // range from 10 March 14:00 to 20 March 14:00.
        const QDateTime now = AppClock::now();
        return QVariant::fromValue(SelectTimeArgs{TimeType::custom, now.addDays(-10), now});
    };
    out << custom;
    out << sample("/selectStaffPage");
    return out;
}

}  // namespace

#include <QCoreApplication>

#include "gallery_gestures.h"
#include "models/appointment/appointment_model.h"
#include "screens/billing/payment_method_cubit.h"
#include "screens/billing/payment_success_argument.h"
#include "screens/checkout/checkout_page_model.h"
#include "screens/checkout/payment_page_model.h"
#include "utils/text_editing_controller.h"

namespace {

// A seeded booking by its group id.
QVariant seededBooking(const char* groupId) {
    // Only the group id is filled in, which is why the checkout gestures wait for the page to have
    // its record.
    AppointmentModel apt;
    apt.appointmentId = QString::fromLatin1(groupId);
    return QVariant::fromValue(apt);
}

// The billing pages share the billing page's holder; the gallery keeps one for the run.
QVariant billingHolder() {
    // Each call makes a new cubit. With qApp as its parent it outlives the page that uses it and
    // is deleted with the application object.
    return QVariant::fromValue(static_cast<QObject*>(new PaymentMethodCubit(qApp)));
}

namespace gestures = gallery_gestures;

// Returns the page once it has a record and has stopped loading, or null when the holder is of
// another type or the wait gives up. Callers must test the result before using it.
CheckoutPageModel* checkoutOf(QObject* holder) {
    auto* page = qobject_cast<CheckoutPageModel*>(holder);
    if (!page || !gestures::waitFor([page] { return page->hasRecord() && !page->isLoading(); })) {
        return nullptr;
    }
    return page;
}

// An empty list gives an empty id, because constFirst() may not be called on a list without
// elements.
QString firstLineId(const CheckoutPageModel& page) {
    return page.lines().isEmpty() ? QString()
                                  : page.lines().constFirst().toMap().value("id").toString();
}

// The first line opened and its price tapped: the editor with its keypad.
void lineEditor(QObject* holder) {
    if (CheckoutPageModel* page = checkoutOf(holder)) {
        page->toggleLine(firstLineId(*page));
        // Opening the line changes what the page shows, so the pause lets the price field appear
        // before it is tapped.
        gestures::wait(200);
        gestures::tap(QStringLiteral("linePriceField"));
    }
}

// Opens the first line as lineEditor() does, then waits for the dialog after the tap, so that the
// gesture does not end while it is still opening.
void discountDialog(QObject* holder) {
    if (CheckoutPageModel* page = checkoutOf(holder)) {
        page->toggleLine(firstLineId(*page));
        gestures::wait(200);
        gestures::tap(QStringLiteral("addDiscountButton"));
        gestures::waitForItem(QStringLiteral("discountDialog"));
    }
}

// The payments page: a 15 % tip and $20 paid in cash, the rest still to pay.
void partPayment(QObject* holder) {
    CheckoutPageModel* page = checkoutOf(holder);
    if (!page) {
        return;
    }
    page->goToPayments();
    // Both conditions are needed: the page index tells that the switch has happened, and the
    // payment model is used below without another null check.
    if (!gestures::waitFor([page] { return page->pageIndex() == 1 && page->payment(); })) {
        return;
    }
    PaymentPageModel* payment = page->payment();
    payment->chooseTip(15);
    gestures::wait(200);
    // The amount is entered after the tip and before payCash(), so the field already reads $20.00
    // when the cash is taken. The pauses let the page follow each step.
    payment->amountController()->setText(QStringLiteral("$20.00"));
    gestures::wait(200);
    payment->payCash();
    gestures::wait(800);
}

// Shows the menu by setting its `visible` property instead of tapping a button; the page pointer
// serves only to tell that the booking is ready.
void reopenMenu(QObject* holder) {
    if (checkoutOf(holder)) {
        gestures::set(QStringLiteral("reopenMenu"), "visible", true);
    }
}

GallerySample checkoutSample(const char* state, const char* groupId,
                             std::function<void(QObject*)> opened) {
    GallerySample s;
    s.route = QStringLiteral("/checkoutPage");
    s.state = QString::fromLatin1(state);
    // QByteArray copies the characters, so the callback owns its id and does not rely on the
    // caller's pointer when it runs later.
    const QByteArray id(groupId);
    s.argument = [id] { return seededBooking(id.constData()); };
    s.sheet = true;
    s.opened = std::move(opened);
    return s;
}

}  // namespace

QList<GallerySample> gallery_samples::checkout() {
    // Designated initializers must follow the order in which GallerySample declares its members,
    // and members left out keep their defaults. Bookings grp-1, grp-37 and grp-43 each serve two
    // entries; grp-44 serves only the part payment, the one gesture here that pays.
    QList<GallerySample> samples = {
        {.route = QStringLiteral("/checkoutPage"),
         .state = QStringLiteral("open"),
         .argument = [] { return seededBooking("grp-37"); },
         .sheet = true},
        {.route = QStringLiteral("/checkoutPage"),
         .state = QStringLiteral("closed"),
         .argument = [] { return seededBooking("grp-1"); },
         .sheet = true},
        checkoutSample("line-editor", "grp-43", lineEditor),
        checkoutSample("discount-dialog", "grp-43", discountDialog),
        checkoutSample("points-row", "grp-37",
                       [](QObject* h) {
                           if (checkoutOf(h)) {
                               gestures::tap(QStringLiteral("pointsRow"));
                           }
                       }),
        checkoutSample("part-payment", "grp-44", partPayment),
        checkoutSample("reopen-menu", "grp-1", reopenMenu),
        {.route = QStringLiteral("/billingPage")},
        {.route = QStringLiteral("/billingPaymentMethod"),
         .state = QStringLiteral("form"),
         .argument = billingHolder},
        {.route = QStringLiteral("/billingAddCredit"), .argument = billingHolder},
        {.route = QStringLiteral("/billingPaymentSuccess"),
         .argument =
             [] {
                 // Built by hand, so the success page can be shown without a payment being made
                 // first.
                 return QVariant::fromValue(
                     PaymentSuccessArgument{{.paymentMethodId = QStringLiteral("pm_demo_4242"),
                                             .amount = 5500.0,
                                             .autoRecharge = true},
                                            QStringLiteral("4242"),
                                            QStringLiteral("Visa")});
             }},
    };
    return samples + reportSamples();
}
