/*
 * Builds the gallery entries for the customer form, list and detail, the blacklist and the review
 * pages. Demo records are made in code and wrapped in a QVariant by the `argument` callbacks, so
 * each call yields a fresh record. Two entries also act once their page is open: one types into
 * the search field, the other loads the reviews and opens a reply. That second one needs a
 * GoogleReviewCubit as its holder, the type its own `argument` creates.
 */
#include "gallery_sample.h"

#include <QCoreApplication>

#include "gallery_gestures.h"
#include "screens/google_review/google_review_cubit.h"

#include "models/customer/customer_model.h"
#include "screens/create_customer/customer_edit_arg.h"

namespace {

CustomerModel demoCustomer() {
    CustomerModel c;
    c.userId = QStringLiteral("cust-1");
    c.customerName = QStringLiteral("Sophia Johnson");
    c.firstName = QStringLiteral("Sophia Johnson");
    c.phoneNumber = QStringLiteral("5125552000");
    c.phoneCode = QStringLiteral("1");
    c.email = QStringLiteral("sophia.johnson@mail.test");
    // demoVisit() gives the same total; change both together, or the form receives two records
    // that disagree.
    c.points = 140;
    CustomerMetadata m;
    // The birthday is kept as two texts without leading zeros: 14 March becomes "3" and "14".
    m.monthOfBirth = QStringLiteral("3");
    m.dateOfBirth = QStringLiteral("14");
    c.metadata = m;
    return c;
}

// The shop's record of the demo customer, as the showcase serves it: the form shows its note.
VisitCustomerModel demoVisit() {
    VisitCustomerModel v;
    v.totalVisit = 14;
    v.points = 140;
    v.frequency = QStringLiteral("Every 3 weeks");
    v.note = QStringLiteral(
        "Prefers almond shape, no cuticle cutting. Allergic to acetone-free remover.");
    return v;
}

namespace gestures = gallery_gestures;

// The reply page borrows the reviews page's holder; the gallery makes one, loads the
// reviews and opens the first, which already has the shop's reply.
QVariant reviews() {
    // Each call allocates a new cubit owned by qApp, so it stays alive after this function returns
    // and is deleted with the application object.
    return QVariant::fromValue(new GoogleReviewCubit(qApp));
}

void replyToFirst(QObject* holder) {
    if (auto* cubit = qobject_cast<GoogleReviewCubit*>(holder)) {
        cubit->loadFirst();
        // The reviews arrive after loadFirst() has returned, and index 0 names a review only once
        // the list has an entry, hence the wait between the two calls.
        gestures::waitFor([cubit] { return !cubit->state().reviews.isEmpty(); });
        cubit->openReply(0);
    }
}

}  // namespace

QList<GallerySample> gallery_samples::customer() {
    return {
        {.route = QStringLiteral("/edit_customer"),
         .state = QStringLiteral("create"),
         .argument =
             [] {
                 // A default customer and an empty visit record leave the form nothing to fill in,
                 // as for a new customer.
                 return QVariant::fromValue(CustomerEditArg{CustomerModel{}, {}});
             }},
        {.route = QStringLiteral("/edit_customer"),
         .state = QStringLiteral("edit"),
         .argument =
             [] {
                 return QVariant::fromValue(CustomerEditArg{demoCustomer(), demoVisit()});
             }},
        {.route = QStringLiteral("/edit_customer"),
         .state = QStringLiteral("edit-staff"),
         .argument =
             [] {
                 // Same records as the "edit" entry, so any difference between the two pictures
                 // comes from asStaff.
                 return QVariant::fromValue(CustomerEditArg{demoCustomer(), demoVisit()});
             },
         .asStaff = true},
        {.route = QStringLiteral("/customers"), .state = QStringLiteral("loaded")},
        {.route = QStringLiteral("/customers"), .state = QStringLiteral("staff"), .asStaff = true},
        {.route = QStringLiteral("/customers"),
         .state = QStringLiteral("search"),
         .opened =
             [](QObject*) {
                 // A fragment, not a whole name: it occurs at the end of Johnson, the demo
                 // customer's surname.
                 gestures::type(QStringLiteral("customerSearchField"), QStringLiteral("son"));
             }},
        {.route = QStringLiteral("/blacklist"), .state = QStringLiteral("loaded")},
        {.route = QStringLiteral("/createAReview"),
         .state = QStringLiteral("with-reply"),
         .argument = reviews,
         .opened = replyToFirst},
        {.route = QStringLiteral("/googleReview"), .state = QStringLiteral("loaded")},
        {.route = QStringLiteral("/customer_detail"),
         .state = QStringLiteral("loaded"),
         .argument = [] { return QVariant::fromValue(demoCustomer()); }},
    };
}
