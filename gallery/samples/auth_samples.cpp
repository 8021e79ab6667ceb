/*
 * Lists samples of the sign-in, password reset, phone check, shop choice and sign-up routes. Their
 * states arise in three ways: arguments or a shared draft set up before the route opens, typing
 * and cubit calls after it has loaded, or a state emitted straight into the cubit without a
 * request. Gestures that work on a cubit cast the holder first and do nothing when it is of
 * another type, so a sample paired with the wrong route shows the plain page.
 */
#include <QCoreApplication>

#include "gallery_gestures.h"
#include "gallery_sample.h"
#include "screens/create_shop/cubits/staff_members/create_staff_member_argument.h"
#include "screens/create_shop/cubits/staff_members/staff_member_for_create_shop_cubit.h"
#include "screens/create_shop/data_holder/create_shop_data_holder.h"
#include "screens/forgot_pass/cubit/forgot_password_cubit.h"
#include "screens/list_shops/cubit/list_shop_cubit.h"
#include "screens/list_shops/list_shop_screen_argument.h"
#include "screens/login/login_cubit.h"
#include "screens/login/login_screen_argument.h"
#include "screens/sign_up/cubits/sign_up_cubit.h"
#include "screens/verify/cubit/verify_cubit.h"
#include "screens/verify/verify_phone_number_arg.h"

namespace {

// A sign-up holder as the first page hands it on, typed as far as "Create your login".
QVariant typedSignUp() {
    // A new cubit for each picture, so nothing done at phone size shows at tablet size. The
    // application object is its parent and deletes it at the end if nothing has done so before.
    auto* cubit = new SignUpCubit(QCoreApplication::instance());
    cubit->setName(QStringLiteral("Uma Tran"));
    cubit->setBusinessName(QStringLiteral("Uma Nails"));
    cubit->setEmail(QStringLiteral("uma@nails.test"));
    cubit->setPhone(QStringLiteral("(201) 555-0123"));
    cubit->setPassword(QStringLiteral("secret-pass"));
    cubit->setPasswordConfirm(QStringLiteral("secret-pass"));
    // A variant records the static type it is given; the cast makes that QObject* rather than
    // SignUpCubit*.
    return QVariant::fromValue(static_cast<QObject*>(cubit));
}

// The name goes into both the first and the full name, so "Linh Pham" is not split. Fields not set
// here keep the model's defaults.
StaffModel member(const char* id, const char* name, const char* email) {
    StaffModel m;
    m.id = QString::fromLatin1(id);
    m.firstName = QString::fromLatin1(name);
    m.fullName = QString::fromLatin1(name);
    m.email = QString::fromLatin1(email);
    return m;
}

// The draft is one shared object that the runner's reset does not touch. This function and
// emptyDraft therefore set the same two fields, and a further field changed in one has to be set
// in the other.
void draftWithMembers() {
    CreateShopDataHolder& draft = CreateShopDataHolder::ins();
    draft.ownerName.reset();
    draft.staffs = {member("s-1", "Uma Tran", "uma@nails.test"),
                    member("s-2", "Linh Pham", "linh@nails.test")};
}

// Needed for the empty page as well: the picture must not depend on which samples ran before it.
void emptyDraft() {
    CreateShopDataHolder& draft = CreateShopDataHolder::ins();
    draft.ownerName.reset();
    draft.staffs.clear();
}

namespace gestures = gallery_gestures;

// The sign-in page switched to its e-mail tab with an address typed.
void emailTab(QObject*) {
    if (QQuickItem* page = gestures::item(QStringLiteral("loginScreen"))) {
        // A function written in QML takes its untyped parameters as QVariant, so the tab's index
        // is passed as one. The pause after it gives the e-mail fields time to appear before they
        // are typed into.
        QMetaObject::invokeMethod(page, "switchTab", Q_ARG(QVariant, 1));
        gestures::wait(200);
        gestures::type(QStringLiteral("userNameField"), QStringLiteral("owner@plumeo.test"));
        gestures::type(QStringLiteral("passwordField"), QStringLiteral("demo-owner"));
    }
}

// The sign-in button busy while the sign-in runs.
void busyLogin(QObject* holder) {
    if (auto* cubit = qobject_cast<LoginCubit*>(holder)) {
        // No request is sent. A real sign-in would be over by the time the runner's wait ends,
        // whereas this state stays until the picture is taken.
        cubit->emit(cubit->state().copyWith([](LoginState& s) { s.isLoading = true; }));
    }
}

void checkinTicked(QObject* holder) {
    if (auto* cubit = qobject_cast<LoginCubit*>(holder)) {
        cubit->selectCheckin();
    }
}

// The reset asked for the demo owner: the stand-in sends a code, the page shows its step.
void resetCodeSent(QObject* holder) {
    if (auto* cubit = qobject_cast<ForgotPasswordCubit*>(holder)) {
        cubit->submitUsername(QStringLiteral("owner@plumeo.test"));
        gestures::waitFor([cubit] { return cubit->state().pageIndex == 1; });
    }
}

void resetNewPassword(QObject* holder) {
    if (auto* cubit = qobject_cast<ForgotPasswordCubit*>(holder)) {
        // Jumps straight to the password step without a code having been asked for or entered.
        // Both fields then get the same text, so they agree.
        cubit->updatePageIndex(2);
        gestures::wait(600);  // the pages slide to the step
        gestures::type(QStringLiteral("newPasswordField"), QStringLiteral("new-secret-1"));
        gestures::type(QStringLiteral("confirmPasswordField"), QStringLiteral("new-secret-1"));
    }
}

void resetDone(QObject* holder) {
    if (auto* cubit = qobject_cast<ForgotPasswordCubit*>(holder)) {
        // Step and success are set together in one copied state, so the page goes straight to its
        // end without a password being sent.
        cubit->emit(cubit->state().copyWith([](ForgotPasswordState& s) {
            s.pageIndex = 2;
            s.isSuccess = true;
        }));
    }
}

// The phone check of a sign-in: the code sent, its countdown running.
void phoneCodeSent(QObject* holder) {
    if (auto* cubit = qobject_cast<VerifyCubit*>(holder)) {
        // The number is set before the code is asked for, and it is the same one that phoneCheck
        // passes to the page.
        cubit->setPhone(QStringLiteral("(555) 010-0001"));
        cubit->sendCode();
        // The countdown's item appearing is the sign that the code step is shown. The fixed pause
        // after it is longer than a second, so the countdown has had time to run.
        gestures::waitForItem(QStringLiteral("enterOptCountdown"));
        gestures::wait(1200);
    }
}

QVariant phoneCheck() {
    return QVariant::fromValue(VerifyPhoneNumberArg{QStringLiteral("(555) 010-0001"), {}});
}

ShopModel shop(const char* id, const char* name, const char* address) {
    ShopModel s;
    s.id = QString::fromLatin1(id);
    s.name = QString::fromLatin1(name);
    s.address = QString::fromLatin1(address);
    return s;
}

// The demo owner has one shop, so a longer list has to be put in by hand. The runner calls this
// after the page's own request has settled, so that answer does not replace these four entries.
void severalShops(QObject* holder) {
    if (auto* cubit = qobject_cast<ListShopCubit*>(holder)) {
        QList<ShopModel> shops{
            shop("shop-demo-1", "Lotus Nails & Spa", "120 Congress Ave, Austin"),
            shop("shop-demo-2", "Lotus Nails Domain", "3200 Palm Way, Austin"),
            shop("shop-demo-3", "Lotus Nails Round Rock", "45 Main St, Round Rock"),
            shop("shop-demo-4", "Orchid Beauty Lounge", "9 Lake Dr, Cedar Park")};
        cubit->emit(ListShopState{shops, {}, false});
    }
}

void noShops(QObject* holder) {
    if (auto* cubit = qobject_cast<ListShopCubit*>(holder)) {
        cubit->emit(ListShopState{{}, {}, false});
    }
}

}  // namespace

// Entries without field names follow the order of GallerySample's fields. In the draft samples the
// third value is an empty argument, the two false values are asStaff and sheet, and the sixth is
// prepare, which fills the draft before the route opens.
QList<GallerySample> gallery_samples::auth() {
    return {
        {QStringLiteral("/login"), QStringLiteral("empty")},
        {QStringLiteral("/login"), QStringLiteral("prefilled"),
         [] {
             // Wrapped in the type the login route is given as its argument; the other login
             // samples pass none and start with the page as it opens by itself.
             return QVariant::fromValue(
                 LoginScreenArgument{QStringLiteral("(555) 010-0001"), QStringLiteral("secret")});
         }},
        {.route = QStringLiteral("/login"), .state = QStringLiteral("email"), .opened = emailTab},
        {.route = QStringLiteral("/login"), .state = QStringLiteral("busy"), .opened = busyLogin},
        {.route = QStringLiteral("/login"),
         .state = QStringLiteral("checkin-mode"),
         .opened = checkinTicked,
         .onlyAt = QStringLiteral("tablet")},
        {QStringLiteral("/forgot_pass"), QStringLiteral("empty")},
        {.route = QStringLiteral("/forgot_pass"),
         .state = QStringLiteral("code"),
         .opened = resetCodeSent},
        {.route = QStringLiteral("/forgot_pass"),
         .state = QStringLiteral("new-password"),
         .opened = resetNewPassword},
        {.route = QStringLiteral("/forgot_pass"),
         .state = QStringLiteral("done"),
         .opened = resetDone},
        {.route = QStringLiteral("/verifyPhone"),
         .state = QStringLiteral("phone"),
         .argument = phoneCheck},
        {.route = QStringLiteral("/verifyPhone"),
         .state = QStringLiteral("code"),
         .argument = phoneCheck,
         .opened = phoneCodeSent},
        {.route = QStringLiteral("/enterShopInfoForRegister"), .state = QStringLiteral("empty")},
        // From the settings the list shows even the demo owner's one shop.
        {QStringLiteral("/list_shop"), QStringLiteral("loaded"),
         [] { return QVariant::fromValue(ListShopScreenArgument{}); }},
        {.route = QStringLiteral("/list_shop"),
         .state = QStringLiteral("several"),
         .argument = [] { return QVariant::fromValue(ListShopScreenArgument{}); },
         .opened = severalShops},
        {.route = QStringLiteral("/list_shop"),
         .state = QStringLiteral("none"),
         .argument = [] { return QVariant::fromValue(ListShopScreenArgument{}); },
         .opened = noShops},
        {QStringLiteral("/signUp"), QStringLiteral("empty")},
        {QStringLiteral("/createYourLogin"), QStringLiteral("typed"), &typedSignUp},
        {QStringLiteral("/verifyPhoneNumber"), QStringLiteral("phone"), &typedSignUp},
        {QStringLiteral("/staffMemberForCreateShop"),
         QStringLiteral("empty"),
         {},
         false,
         false,
         &emptyDraft},
        {QStringLiteral("/staffMemberForCreateShop"),
         QStringLiteral("loaded"),
         {},
         false,
         false,
         &draftWithMembers},
        {QStringLiteral("/createStaffMemberForCreateShop"), QStringLiteral("new"),
         [] { return QVariant::fromValue(CreateStaffMemberArgument{}); }},
        {QStringLiteral("/createStaffMemberForCreateShop"), QStringLiteral("edit"),
         [] {
             // The member repeats the second entry of draftWithMembers but is passed directly, so
             // this sample does not rely on the shared draft having been filled.
             return QVariant::fromValue(
                 CreateStaffMemberArgument{member("s-2", "Linh Pham", "linh@nails.test"), nullptr});
         }},
        {QStringLiteral("/getStared"), QStringLiteral("fresh")},
    };
}
