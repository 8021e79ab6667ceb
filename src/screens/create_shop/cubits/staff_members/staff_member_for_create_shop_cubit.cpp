/*
 * Keeps the staff list of a shop being registered both in the cubit's state and in the shared
 * draft, with setStaffs() writing the two together. A new member is listed after the server
 * confirms it, while an edit shows at once and is undone by restore() if its request fails. The
 * member page comes back through onModifyStaff(), which picks the path by the id. done() starts
 * onDone(), which sends the draft's shop data and, on success, copies parts of it into the global
 * shop data and the preferences before opening the main shell.
 */
#include "screens/create_shop/cubits/staff_members/staff_member_for_create_shop_cubit.h"

#include <QJsonArray>
#include <QPointer>
#include <QUuid>
#include <QVariantMap>

#include "constants/data_constants.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/api/review/review_api_client.h"
#include "core/di/get_it.h"
#include "core/logging/app_logger.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "routes/app_navigator.h"
#include "screens/create_shop/cubits/staff_members/create_staff_member_argument.h"
#include "screens/create_shop/data_holder/create_shop_data_holder.h"
#include "utils/animation_loading.h"
#include "utils/dialog_utils.h"

namespace {

// The parameters of these senders are taken by value because a coroutine keeps its own copies
// across the wait, whereas a reference could outlive the caller's object.
QCoro::Task<BaseResponse<StaffModel>> sendNewStaff(StaffModel staff) {
    const auto client = getIt().get<PlatformPlumeoAIClient>();
    co_return co_await client->addNewStaff(std::move(staff));
}

QCoro::Task<BaseResponse<StaffModel>> sendStaffChange(StaffModel staff, QString id) {
    const auto client = getIt().get<PlatformPlumeoAIClient>();
    co_return co_await client->updateStaffInfo(std::move(staff), std::move(id));
}

QCoro::Task<BaseResponse<QJsonValue>> sendShopUpdate(QString shopId, QJsonObject body) {
    const auto client = getIt().get<ReviewApiClient>();
    co_return co_await client->updateInfoShop(std::move(shopId), std::move(body));
}

// The draft's businessHours are what the server and the global shop data receive as bookingHours.
// The result is empty when the draft has no metadata or no hours in it.
std::optional<QList<WorkingHoursModel>> draftHours() {
    const ShopModel& shop = CreateShopDataHolder::ins().shop;
    if (!shop.metadata || !shop.metadata->businessHours) {
        return std::nullopt;
    }
    return shop.metadata->businessHours;
}

// Gives -1 when nothing matches. A member without an id matches no text, not even an empty one,
// because an empty optional differs from every string.
qsizetype indexOfId(const QList<StaffModel>& staffs, const QString& id) {
    for (qsizetype i = 0; i < staffs.size(); ++i) {
        if (staffs.at(i).id == id) {
            return i;
        }
    }
    return -1;
}

}  // namespace

StaffMemberForCreateShopCubit::StaffMemberForCreateShopCubit(QObject* parent)
    : CubitMixin<StaffMemberForCreateShopState>(
          StaffMemberForCreateShopState{CreateShopDataHolder::ins().staffs}, parent) {
    const CreateShopDataHolder& draft = CreateShopDataHolder::ins();
    const QString owner = draft.ownerName.value_or(QString());
    if (!owner.isEmpty() && draft.staffs.isEmpty()) {
        // The coroutine starts running at once and goes on after this local task object is
        // dropped, so the constructor does not wait for the answer.
        QCoro::Task<> creating = onCreate(draft.email.value_or(QString()), owner);
    }
}

QVariantList StaffMemberForCreateShopCubit::rows() const {
    QVariantList out;
    for (const StaffModel& s : state().staffs) {
        out.append(QVariantMap{{QStringLiteral("id"), s.id.value_or(QString())},
                               {QStringLiteral("name"), s.getFullName()}});
    }
    return out;
}

void StaffMemberForCreateShopCubit::setStaffs(QList<StaffModel> staffs) {
    // A closed cubit changes neither the draft nor its state, so a late answer has no effect on
    // the list.
    if (isClosed()) {
        return;
    }
    // The draft is written before the emit for two reasons: the next line moves the list away, and
    // whoever reacts to the new state finds the draft already up to date.
    CreateShopDataHolder::ins().staffs = staffs;
    emit(StaffMemberForCreateShopState{std::move(staffs)});
}

QCoro::Task<> StaffMemberForCreateShopCubit::onCreate(QString email, QString name) {
    QPointer<StaffMemberForCreateShopCubit> self(this);
    StaffModel member;
    member.firstName = name;
    // This id goes out with the request; the member that ends up in the list is the server's
    // answer, with whatever id that holds.
    member.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    member.email = email;
    std::optional<StaffModel> created;
    try {
        auto call = sendNewStaff(member);
        const BaseResponse<StaffModel> answer = co_await std::move(call);
        // Only a member the server reports as stored is listed.
        if (answer.success == true && answer.data) {
            created = answer.data;
        }
    } catch (...) {
        logError(QStringLiteral("create shop add staff failed"), {.error = currentLoggedError()});
    }
    // The cubit may have been destroyed during the wait, so no member may be touched before this
    // check.
    if (!self) {
        co_return;
    }
    // The list as it is now: a member edited meanwhile keeps its change.
    QList<StaffModel> staffs = self->state().staffs;
    if (created) {
        staffs.append(*created);
    }
    self->setStaffs(std::move(staffs));
}

void StaffMemberForCreateShopCubit::onUpdate(const QString& email, const QString& name,
                                             const QString& staffId) {
    QList<StaffModel> staffs = state().staffs;
    const qsizetype at = indexOfId(staffs, staffId);
    // An id that is not listed ends the call with no change and no request.
    if (at < 0) {
        return;
    }
    // Kept whole, so that a failed request can put back every field and not just the name and
    // e-mail.
    const StaffModel previous = staffs.at(at);
    StaffModel changed = previous;
    changed.firstName = name;
    changed.fullName = name;
    changed.email = email;
    staffs.replace(at, changed);
    setStaffs(std::move(staffs));

    QPointer<StaffMemberForCreateShopCubit> self(this);
    // The lambda captures nothing and takes all it needs as parameters. Captures would live in the
    // lambda object, which is gone when onUpdate() returns, while parameters are copied into the
    // coroutine and last until the answer arrives.
    auto send = [](QPointer<StaffMemberForCreateShopCubit> self, StaffModel changed,
                   StaffModel previous) -> QCoro::Task<> {
        bool saved = false;
        try {
            auto call = sendStaffChange(changed, changed.id.value_or(QString()));
            const BaseResponse<StaffModel> answer = co_await std::move(call);
            saved = answer.success == true;
        } catch (...) {
            logError(QStringLiteral("create shop update staff failed"),
                     {.error = currentLoggedError(),
                      .attrs = {{QStringLiteral("staff.id"), changed.id.value_or(QString())}}});
        }
        // An exception, a false success and an absent success all count as failure. The toast
        // shows even if the cubit is gone; the rollback needs it alive.
        if (!saved) {
            DialogUtils::showFailedToast(kUpdateFailed);
            if (self) {
                self->restore(previous);
            }
        }
    };
    QCoro::Task<> sending = send(self, changed, previous);
}

void StaffMemberForCreateShopCubit::restore(const StaffModel& previous) {
    QList<StaffModel> staffs = state().staffs;
    // The position is looked up again because the list may have changed during the request. If [A,
    // B] became [A, B'] and then [A, B', C], a failed edit of B gives [A, B, C], and C is kept.
    const qsizetype at = indexOfId(staffs, previous.id.value_or(QString()));
    if (at < 0) {
        return;
    }
    staffs.replace(at, previous);
    setStaffs(std::move(staffs));
}

void StaffMemberForCreateShopCubit::onModifyStaff(const QString& email, const QString& name,
                                                  const QString& staffId) {
    if (staffId.isEmpty()) {
        QCoro::Task<> creating = onCreate(email, name);
    } else {
        onUpdate(email, name, staffId);
    }
}

void StaffMemberForCreateShopCubit::openMember(int index) {
    CreateStaffMemberArgument arg;
    arg.cubit = this;
    // An index outside the list leaves staff empty, which opens the form for a new member. With
    // two members, 0 and 1 edit, while -1 and 2 create.
    if (index >= 0 && index < state().staffs.size()) {
        arg.staff = state().staffs.at(index);
    }
    if (AppNavigator* navigator = navigatorKey()) {
        navigator->pushNamed(QStringLiteral("/createStaffMemberForCreateShop"),
                             QVariant::fromValue(arg));
    }
}

QJsonObject StaffMemberForCreateShopCubit::doneBody() {
    const CreateShopDataHolder& draft = CreateShopDataHolder::ins();
    const ShopModel& shop = draft.shop;
    // An absent value is sent as an explicit null, not left out of the body. The exceptions below
    // are "phone" and "bookingHours", which are omitted when the draft lacks them.
    const auto text = [](const std::optional<QString>& v) {
        return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
    };
    QJsonObject body;
    body.insert(QStringLiteral("timezone"), text(shop.timezone));
    body.insert(QStringLiteral("timeOffset"), text(shop.timeOffset));
    body.insert(QStringLiteral("phoneNumber"), text(draft.phoneNumber));
    body.insert(QStringLiteral("phoneCode"), QStringLiteral("+1"));
    if (draft.phoneNumber) {
        // The code and number joined: a draft number of "5550100" gives "+15550100", while
        // "phoneNumber" keeps "5550100".
        body.insert(QStringLiteral("phone"), QStringLiteral("+1") + *draft.phoneNumber);
    }
    QJsonObject metadata;
    if (const auto hours = draftHours()) {
        QJsonArray days;
        for (const WorkingHoursModel& day : *hours) {
            days.append(day.toJson());
        }
        metadata.insert(QStringLiteral("bookingHours"), days);
    }
    metadata.insert(QStringLiteral("industry"), text(draft.industry));
    body.insert(QStringLiteral("metadata"), metadata);
    return body;
}

QCoro::Task<> StaffMemberForCreateShopCubit::onDone() {
    const auto prefs = getIt().get<SharedPrefManager>();
    // A missing stored id becomes an empty string, and the request is still made with it.
    const QString shopId = prefs->getString(PrefKeys::shopId).value_or(QString());
    auto call = sendShopUpdate(shopId, doneBody());
    SafeCallOptions options;
    options.showLoading = [](bool busy) {
        busy ? AnimationLoading::showDotLoading() : AnimationLoading::dismiss();
    };
    auto task = safeDataCall<QJsonValue>(
        std::move(call),
        [](QJsonValue) {
            // The callback captures nothing and reads the draft and the globals directly, so it
            // does not depend on this cubit still existing.
            const CreateShopDataHolder& draft = CreateShopDataHolder::ins();
            const auto hours = draftHours();
            // The metadata inside shopData is optional and is updated only when present;
            // shopMetdata takes the hours in either case. Absent draft hours clear the earlier
            // ones in both.
            if (DataConstants::shopData.metadata) {
                DataConstants::shopData.metadata->bookingHours = hours;
            }
            DataConstants::shopMetdata.bookingHours = hours;
            DataConstants::shopData.timezone = draft.shop.timezone;
            DataConstants::shopData.timeOffset = draft.shop.timeOffset;
            const auto store = getIt().get<SharedPrefManager>();
            store->setString(PrefKeys::shopPhone,
                             draft.phoneNumber.value_or(QStringLiteral("N/A")));
            // The new shop's times show in the zone just chosen, not in UTC.
            if (draft.shop.timezone && !draft.shop.timezone->isEmpty()) {
                store->setString(PrefKeys::timezone, *draft.shop.timezone);
                shopTimezoneName = *draft.shop.timezone;
            }
            // Navigation comes last, so the main shell opens with the globals and preferences
            // above already set.
            if (AppNavigator* navigator = navigatorKey()) {
                navigator->pushNamedAndRemoveAll(QStringLiteral("/mainShell"));
            }
        },
        std::move(options));
    co_await std::move(task);
}

void StaffMemberForCreateShopCubit::done() {
    // An empty list makes this a no-op, so a shop is finished with at least one listed member.
    if (!canDone()) {
        return;
    }
    QCoro::Task<> finishing = onDone();
}
