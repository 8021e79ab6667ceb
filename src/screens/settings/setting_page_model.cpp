/*
 * Feeds the settings page its entries, shop header and version line, and carries out the tap on an
 * entry. A tap arrives in onSettingTap as the number toVariant gave out; pages open through
 * m_push, and protected entries pass through m_gate first. Header texts are read from the
 * preferences on each call, so the change signals only tell the views to read again. Event
 * subscriptions made in the constructor refresh the header, save staff changes and switch the
 * shell's tab.
 */
#include "screens/settings/setting_page_model.h"

#include <QJsonDocument>
#include <QPointer>
#include <QTimer>

#include "app/app_bottom_bar_enum.h"
#include "app/app_cubit.h"
#include "constants/data_constants.h"
#include "core/di/get_it.h"
#include "core/events/staff_events.h"
#include "core/events/ui_events.h"
#include "core/logging/app_logger.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "routes/app_navigator.h"
#include "screens/list_shops/list_shop_screen_argument.h"
#include "screens/settings/setting_gate.h"
#include "screens/settings/setting_model.h"
#include "utils/app_utils.h"
#include "utils/formatters/app_phone_formatter.h"

namespace {

// A missing key reads the same as an empty text.
QString pref(const QString& key) {
    return getIt().get<SharedPrefManager>()->getString(key).value_or(QString());
}

bool isStaff() {
    return DataConstants::role == QStringLiteral("Staff");
}

QVariantList variants(const QList<SettingModel>& list) {
    QVariantList out;
    for (const SettingModel& m : list) {
        out.append(m.toVariant());
    }
    return out;
}

void pushOnNavigator(const QString& route, const QVariant& argument) {
    // Without a navigator the push is dropped silently.
    if (AppNavigator* navigator = navigatorKey()) {
        navigator->pushNamed(route, argument);
    }
}

QCoro::Task<> readVersion(QPointer<SettingPageModel> self,
                          std::function<void(const QString&)> done) {
    QString version;
    try {
        auto task = AppUtils::getVersion();
        version = co_await std::move(task);
    } catch (...) {
        co_return;  // the line stays empty
    }
    // The page model can be destroyed while the version is awaited, and done uses it through a
    // plain pointer, so it may be called only after this check.
    if (self) {
        done(version);
    }
}

}  // namespace

SettingPageModel::SettingPageModel(QObject* parent)
    : QObject(parent), m_gate(&settingGate), m_push(&pushOnNavigator) {
    EventBus& bus = EventBusManager::eventBus();
    m_infoUpdated = bus.on<UpdateInfoSuccessfully>(
        this, [this](const UpdateInfoSuccessfully&) { Q_EMIT headerChanged(); });
    // Decided once, at construction. saveStaffInfo checks the role again for each event, so a
    // subscription made for an owner on a phone saves nothing.
    if (isStaff() || !AppUtils::isTablet()) {
        m_staffUpdated = bus.on<UpdateStaffMemberEvent>(
            this, [this](const UpdateStaffMemberEvent& e) { saveStaffInfo(e.staff); });
    }
    // Nothing else in the application takes the posted tab: switch the shell to it.
    m_tabPosted = bus.on<AppBottomBarEnum>(this, [](const AppBottomBarEnum& tab) {
        // Reacts to the customers tab alone, which onSettingTap posts when the screen is not a
        // tablet. The root scope can be missing, so it is tested before use.
        if (tab == AppBottomBarEnum::customers && navigatorKey() && navigatorKey()->rootScope()) {
            navigatorKey()->rootScope()->appCubit()->onChangeNav(tab);
        }
    });
    loadVersion();
}

int SettingPageModel::shopCount() {
    bool ok = false;
    const int count = pref(PrefKeys::shopCount).toInt(&ok);
    // The count is stored as text; an absent or unreadable one gives 0, which leaves out "Switch
    // account".
    return ok ? count : 0;
}

StaffModel SettingPageModel::staffInfoOf(StaffModel staff) {
    staff.userId = staff.id;
    if (staff.phoneNumber) {
        const qsizetype cut = staff.phoneCode ? staff.phoneCode->size() : 0;
        // Cuts by the length of the code without comparing it, so the number must begin with the
        // code: "+1" and "+1555" give "555". Without a code nothing is cut.
        staff.phoneNumber = staff.phoneNumber->mid(cut);
    }
    return staff;
}

QVariantList SettingPageModel::listEntries() const {
    return variants(setting_lists::settings());
}

QVariantList SettingPageModel::gridEntries() const {
    return variants(setting_lists::gridEntries(shopCount()));
}

QString SettingPageModel::shopName() const {
    return pref(PrefKeys::shopName);
}

QString SettingPageModel::shopPhone() const {
    const QString formatted = AppPhoneFormatter::phoneFormat(pref(PrefKeys::shopPhone));
    return formatted.isEmpty() ? QStringLiteral("N/A") : formatted;
}

QString SettingPageModel::shopAvatar() const {
    return pref(PrefKeys::shopAvatar);
}

void SettingPageModel::refresh() {
    // Both lists and the header are computed when read, so the signals alone bring in a new role,
    // shop count or shop name.
    Q_EMIT entriesChanged();
    Q_EMIT headerChanged();
}

void SettingPageModel::gated(StaffPermissionType permission, std::function<void()> action) {
    m_gate(std::move(action), permission);
}

void SettingPageModel::onSettingTap(int typeValue) {
    using T = SettingType;
    using P = StaffPermissionType;
    // Builds the push without doing it. Open entries call the result at once with the trailing (),
    // while protected ones hand it to the gate to run later. Route and argument are captured by
    // value because the action can outlive this call.
    const auto push = [this](const QString& route, const QVariant& argument = {}) {
        return [this, route, argument] { m_push(route, argument); };
    };
    // A number that matches no case does nothing.
    switch (static_cast<T>(typeValue)) {
        case T::staffMember:
            // Staff skip the gate here, since accessAllStaff guards the records of others;
            // onStaffMember then picks the page.
            if (isStaff()) {
                onStaffMember();
            } else {
                gated(P::accessAllStaff, [this] { onStaffMember(); });
            }
            break;
        case T::services:
            gated(P::accessService, push(QStringLiteral("/serviceScreen")));
            break;
        case T::campaignMarketing:
            push(QStringLiteral("/campaignMarketing"))();
            break;
        case T::billing:
            push(QStringLiteral("/billingPage"))();
            break;
        case T::calendar:
            push(QStringLiteral("/defaultViewSetting"))();
            break;
        case T::businessProfile:
            gated(P::accessSetBusinessDetails, push(QStringLiteral("/businessProfile")));
            break;
        case T::pointsAndReward:
            push(QStringLiteral("/pointsAndReward"))();
            break;
        case T::review:
            push(QStringLiteral("/googleReview"))();
            break;
        case T::customers:
            if (AppUtils::isTablet()) {
                push(QStringLiteral("/customers"))();
            } else {
                // The zero timer posts the tab once control is back in the event loop, after this
                // tap has been handled. The lambda captures nothing, so it does not need this
                // object to be alive by then.
                QTimer::singleShot(
                    0, [] { EventBusManager::eventBus().fire(AppBottomBarEnum::customers); });
            }
            break;
        case T::blacklist:
            gated(P::accessSetBlacklist, push(QStringLiteral("/blacklist")));
            break;
        case T::bookingSetting:
            gated(P::accessSetBookingSetting, push(QStringLiteral("/bookingSetting")));
            break;
        case T::checkinSetting:
            gated(P::accessSetBookingSetting, push(QStringLiteral("/checkinSetting")));
            break;
        case T::notificationSetting:
            push(QStringLiteral("/notificationSettingScreen"))();
            break;
        case T::switchAccount:
            push(QStringLiteral("/list_shop"), QVariant::fromValue(ListShopScreenArgument{true}))();
            break;
        case T::contactSupport:
            onStartChat();
            break;
        case T::logout:
            AppUtils::logout();
            break;
    }
}

void SettingPageModel::onStaffMember() {
    // Only staff on a phone go straight to their own detail page. Owners, and staff on a tablet,
    // get the member page with a null staffId, so no member is named.
    if (!isStaff() || AppUtils::isTablet()) {
        m_push(QStringLiteral("/staffMember"),
               QVariantMap{{QStringLiteral("staffId"), QVariant()},
                           {QStringLiteral("isWorkingHour"), false}});
        return;
    }
    // Only the id is filled in; the other fields keep their defaults.
    StaffModel own;
    own.id = DataConstants::staffId();
    m_push(QStringLiteral("/staffMemberDetail"), QVariant::fromValue(own));
}

void SettingPageModel::saveStaffInfo(const StaffModel& staff) {
    if (!isStaff()) {
        return;
    }
    // Saved in the form staffInfoOf gives it: userId equal to id, and the phone number without its
    // code.
    const StaffModel record = staffInfoOf(staff);
    getIt().get<SharedPrefManager>()->setString(
        PrefKeys::staffInfo,
        QString::fromUtf8(QJsonDocument(record.toJson()).toJson(QJsonDocument::Compact)));
    // Fired after the write, since the constructor's subscription answers with headerChanged and
    // the views then read the preferences again.
    EventBusManager::eventBus().fire(UpdateInfoSuccessfully{});
}

void SettingPageModel::loadVersion() {
    // The returned task is dropped; the coroutine carries on by itself. Capturing this is
    // acceptable only because readVersion tests its guarded pointer before calling back. If
    // reading fails, the callback is not run and no signal is sent.
    readVersion(QPointer<SettingPageModel>(this), [this](const QString& version) {
        m_version = version;
        Q_EMIT versionChanged();
    });
}
