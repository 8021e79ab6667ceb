#include <QCoreApplication>

#include "gallery_sample.h"
#include "screens/create_shop/cubits/staff_members/create_staff_member_argument.h"
#include "screens/create_shop/cubits/staff_members/staff_member_for_create_shop_cubit.h"
#include "screens/create_shop/data_holder/create_shop_data_holder.h"
#include "screens/list_shops/list_shop_screen_argument.h"
#include "screens/login/login_screen_argument.h"
#include "screens/sign_up/cubits/sign_up_cubit.h"

namespace {

// A sign-up holder as the first page hands it on, typed as far as "Create your login".
QVariant typedSignUp() {
    auto* cubit = new SignUpCubit(QCoreApplication::instance());
    cubit->setName(QStringLiteral("Uma Tran"));
    cubit->setBusinessName(QStringLiteral("Uma Nails"));
    cubit->setEmail(QStringLiteral("uma@nails.test"));
    cubit->setPhone(QStringLiteral("(201) 555-0123"));
    cubit->setPassword(QStringLiteral("secret-pass"));
    cubit->setPasswordConfirm(QStringLiteral("secret-pass"));
    return QVariant::fromValue(static_cast<QObject*>(cubit));
}

StaffModel member(const char* id, const char* name, const char* email) {
    StaffModel m;
    m.id = QString::fromLatin1(id);
    m.firstName = QString::fromLatin1(name);
    m.fullName = QString::fromLatin1(name);
    m.email = QString::fromLatin1(email);
    return m;
}

void draftWithMembers() {
    CreateShopDataHolder& draft = CreateShopDataHolder::ins();
    draft.ownerName.reset();
    draft.staffs = {member("s-1", "Uma Tran", "uma@nails.test"),
                    member("s-2", "Linh Pham", "linh@nails.test")};
}

void emptyDraft() {
    CreateShopDataHolder& draft = CreateShopDataHolder::ins();
    draft.ownerName.reset();
    draft.staffs.clear();
}

}  // namespace

QList<GallerySample> gallery_samples::auth() {
    return {
        {QStringLiteral("/login"), QStringLiteral("empty")},
        {QStringLiteral("/login"), QStringLiteral("prefilled"),
         [] {
             return QVariant::fromValue(
                 LoginScreenArgument{QStringLiteral("(555) 010-0001"), QStringLiteral("secret")});
         }},
        {QStringLiteral("/forgot_pass"), QStringLiteral("empty")},
        // From the settings the list shows even the demo owner's one shop.
        {QStringLiteral("/list_shop"), QStringLiteral("loaded"),
         [] { return QVariant::fromValue(ListShopScreenArgument{}); }},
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
             return QVariant::fromValue(
                 CreateStaffMemberArgument{member("s-2", "Linh Pham", "linh@nails.test"), nullptr});
         }},
        {QStringLiteral("/getStared"), QStringLiteral("fresh")},
    };
}
