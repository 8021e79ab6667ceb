/*
 * Lists the shops of the signed-in account, opens a session for the chosen one and registers a new
 * shop from the draft. start takes one of two ways: a ready draft is registered, otherwise the
 * list is fetched. A single shop is entered without a choice unless the list was opened from the
 * settings. Both ways meet in getInfoShop, which reads the shop and hands it to startSession to
 * store it and, if asked, to navigate. Requests can outlast the cubit, so their callbacks hold a
 * QPointer and check it first.
 */
#include "screens/list_shops/cubit/list_shop_cubit.h"

#include <QPointer>
#include <QVariantMap>
#include <algorithm>
#include <stdexcept>

#include "app/app_cubit.h"
#include "constants/data_constants.h"
#include "core/api/review/review_api_client.h"
#include "core/di/get_it.h"
#include "core/logging/app_logger.h"
#include "core/realtime/fire_store_manager.h"
#include "core/session/session.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "models/shop/register_shop_dto.h"
#include "routes/app_navigator.h"
#include "screens/appointment_list/repositories/staff_repo.h"
#include "screens/checkin/checkin_cubit.h"
#include "screens/create_shop/data_holder/create_shop_data_holder.h"
#include "screens/create_shop/shop_info_form.h"
#include "screens/notification/notification_cubit.h"
#include "utils/app_utils.h"

namespace {

const QString kStaff = QStringLiteral("Staff");

// The three request wrappers await inside their own coroutine so that the client stays alive until
// the answer is in; handing out the client's task directly would destroy the client on return. The
// text is taken by value because a reference could dangle once the coroutine is suspended.
QCoro::Task<BaseResponse<QList<ShopModel>>> fetchShops(bool asStaff, QString loginUserId) {
    const auto client = getIt().get<ReviewApiClient>();
    if (asStaff) {
        co_return co_await client->getListShopsWithStaff(std::move(loginUserId));
    }
    co_return co_await client->getMyShops();
}

QCoro::Task<BaseResponse<ShopModel>> fetchShop(QString shopId) {
    const auto client = getIt().get<ReviewApiClient>();
    co_return co_await client->getInfoShop(std::move(shopId));
}

QCoro::Task<BaseResponse<RegisterShopDTO>> sendRegistration(RegisterShopDTO shop) {
    const auto client = getIt().get<ReviewApiClient>();
    co_return co_await client->registerShop(std::move(shop));
}

// Sign-out started from the shop list; it outlives the list (it replaces the stack).
QCoro::Task<> signOut() {
    // Callers drop this task, so an exception leaving it would reach nobody; it is logged here
    // instead.
    try {
        co_await AppUtils::logout();
    } catch (...) {
        logError(QStringLiteral("logout failed"), {.error = currentLoggedError()});
    }
}

// The notification sync of a new session: for a staff login its own staff record first,
// then the notifications. Runs on application-wide objects, so it outlives the shop list.
QCoro::Task<> syncNotifications(QPointer<NotificationCubit> notifications) {
    if (DataConstants::role == kStaff) {
        auto prefs = getIt().get<SharedPrefManager>();
        // Fills in the login user id only when none is stored, before the staff records are read.
        if (prefs->getString(PrefKeys::loginUserId).value_or(QString()).isEmpty()) {
            prefs->setString(PrefKeys::loginUserId, DataConstants::staffId());
        }
        co_await StaffRepo::ins().getStaffsOfStaffMode();
    }
    // Reading the staff records can take a while, so the cubit is checked again through its
    // QPointer.
    if (notifications) {
        QCoro::Task<> fetched = notifications->fetch(true);
    }
}

QString lower(const std::optional<QString>& text) {
    return text.value_or(QString()).toLower();
}

}  // namespace

ListShopCubit::ListShopCubit(bool isSetting, QObject* parent)
    : CubitMixin<ListShopState>(ListShopState{}, parent),
      m_isSetting(isSetting),
      m_isRegistering(CreateShopDataHolder::ins().isReady) {}

void ListShopCubit::start() {
    if (CreateShopDataHolder::ins().isReady) {
        QCoro::Task<> registering = onRegisterShop();
    } else {
        QCoro::Task<> loading = getListShop(m_isSetting);
    }
}

QList<ShopModel> ListShopCubit::sortedByName(QList<ShopModel> shops) {
    // Stable, so shops whose names differ only in case keep the server's order. A shop without a
    // name sorts first, as an empty text.
    std::stable_sort(shops.begin(), shops.end(), [](const ShopModel& a, const ShopModel& b) {
        return lower(a.name) < lower(b.name);  // UTF-16 code units, not locale collation
    });
    return shops;
}

// " Nail " becomes "nail" and finds "Nails Bar". Only outer spaces are cut and phones are compared
// as stored, so "555-1" does not find "5551234".
QList<ShopModel> ListShopCubit::matching(const QList<ShopModel>& shops, const QString& text) {
    const QString query = text.trimmed().toLower();
    QList<ShopModel> out;
    // An empty text contains-matches everything, so it returns nothing here; visibleShops then
    // shows the full list.
    if (query.isEmpty()) {
        return out;
    }
    for (const ShopModel& shop : shops) {
        if (lower(shop.phone).contains(query) || lower(shop.name).contains(query)) {
            out.append(shop);
        }
    }
    return out;
}

QCoro::Task<> ListShopCubit::getListShop(bool isSetting) {
    // Kept as a member because onShopsLoaded and the later taps depend on it too.
    m_isSetting = isSetting;
    QPointer<ListShopCubit> self(this);
    const bool asStaff = getIt().get<SharedPrefManager>()->getString(PrefKeys::role) == kStaff;
    SafeCallOptions options;
    // The state is replaced whole, so both lists are carried over and only the busy flag changes.
    options.showLoading = [self](bool busy) {
        if (self) {
            self->emit(ListShopState{self->state().listShops, self->state().searchResults, busy});
        }
    };
    // Every failure signs out. The message is not shown: the sign-out replaces the whole
    // stack at once, and a dialog over the sign-in screen would speak of a page gone.
    options.silent = true;
    options.error = [](const QString&) {
        logWarn(QStringLiteral("list shops fetch failed"));
        QCoro::Task<> leaving = signOut();
    };
    auto call = fetchShops(asStaff, asStaff ? DataConstants::loginUserId() : QString());
    auto task = safeDataCall<QList<ShopModel>>(
        std::move(call),
        [self](QList<ShopModel> shops) {
            if (self) {
                self->onShopsLoaded(std::move(shops));
            }
        },
        std::move(options));
    co_await std::move(task);
}

// Outside the settings an empty list signs a staff login out, while another login gets the
// registration form. One shop goes straight to its session; two or more are shown.
void ListShopCubit::onShopsLoaded(QList<ShopModel> shops) {
    // Set before any branch, since canRegisterFromEmpty uses it to tell a loaded empty list from
    // one not loaded yet.
    m_loadedEmpty = shops.isEmpty();
    if (!m_isSetting) {
        if (shops.isEmpty() && DataConstants::role == kStaff) {
            QCoro::Task<> leaving = signOut();
            return;
        }
        if (shops.isEmpty()) {
            openRegistrationForm();
        }
        // Stored before the single-shop return below, so the count is written for 0, 1 and more
        // shops alike.
        getIt().get<SharedPrefManager>()->setString(PrefKeys::shopCount,
                                                    QString::number(shops.size()));
        if (shops.size() == 1) {
            QCoro::Task<> choosing = getInfoShop(shops.first().id.value_or(QString()));
            return;
        }
    }
    emit(ListShopState{sortedByName(std::move(shops)), state().searchResults, state().isLoading});
}

void ListShopCubit::openRegistrationForm() {
    AppNavigator* navigator = navigatorKey();
    if (!navigator) {
        return;
    }
    navigator->pushNamed(QStringLiteral("/enterShopInfoForRegister"));
    RoutePage* form = navigator->currentPage();
    // Only the form itself may carry the hook below; on another page, closing that page would
    // start a registration.
    if (!form || form->name() != QStringLiteral("/enterShopInfoForRegister")) {
        return;
    }
    // However the form is closed, the registration runs with what the draft holds.
    QPointer<ListShopCubit> self(this);
    connect(form, &QObject::destroyed, this, [self] {
        // The form is also destroyed when the whole stack is replaced; a list that is gone or
        // closed then registers nothing.
        if (self && !self->isClosed()) {
            QCoro::Task<> registering = self->onRegisterShop();
        }
    });
}

void ListShopCubit::onSearch(const QString& text) {
    emit(ListShopState{state().listShops, matching(state().listShops, text), false});
}

QVariantList ListShopCubit::visibleShops(const QString& searchText) const {
    // Chooses by the text in the field and not by whether there are results, so a search without a
    // match shows an empty list.
    const QList<ShopModel>& shown =
        searchText.trimmed().isEmpty() ? state().listShops : state().searchResults;
    QVariantList rows;
    for (const ShopModel& shop : shown) {
        rows.append(QVariantMap{{QStringLiteral("id"), shop.id.value_or(QString())},
                                {QStringLiteral("name"), shop.name.value_or(QString())}});
    }
    return rows;
}

// A change of shop from the settings also renews the push registration; its task is not awaited,
// so the shop is read meanwhile.
void ListShopCubit::chooseShop(const QString& shopId) {
    if (m_isSetting) {
        if (AppNavigator* navigator = navigatorKey(); navigator && navigator->rootScope()) {
            QCoro::Task<> fcm = navigator->rootScope()->appCubit()->forceUpdateFcm();
        }
    }
    QCoro::Task<> choosing = getInfoShop(shopId);
}

// True only for a list that was loaded and came back empty, outside the settings, with no search
// text and no staff role.
bool ListShopCubit::canRegisterFromEmpty(const QString& searchText) const {
    return !m_isSetting && m_loadedEmpty && searchText.trimmed().isEmpty() &&
           DataConstants::role != kStaff;
}

void ListShopCubit::registerFromEmpty(const QString& searchText) {
    // A list opened with a ready draft may pass even when the first test fails, because start then
    // registers without loading the list.
    if (!canRegisterFromEmpty(searchText) && !m_isRegistering) {
        return;
    }
    // Without a complete draft the form opens again instead.
    if (!ShopInfoForm::draftComplete()) {
        openRegistrationForm();
        return;
    }
    QCoro::Task<> registering = onRegisterShop();
}

// With autoNavigate false the session is stored but no page is opened; onRegisterShop uses this to
// choose the next page itself.
QCoro::Task<> ListShopCubit::getInfoShop(QString shopId, bool autoNavigate) {
    QPointer<ListShopCubit> self(this);
    // Cleared before each read, so after the await a true value belongs to this read and not to an
    // earlier one.
    m_shopRead = false;
    auto call = fetchShop(std::move(shopId));
    auto task = safeDataCall<ShopModel>(
        std::move(call),
        [self, autoNavigate](ShopModel shop) {
            if (self) {
                // Set before startSession, which may replace the stack and close this cubit.
                self->m_shopRead = true;
                self->startSession(shop, autoNavigate);
            }
        },
        SafeCallOptions{});
    co_await std::move(task);
}

// The order matters: listening for the old shop stops and its data is reset first, and only then
// is the new shop stored, so nothing of it is lost to the reset.
void ListShopCubit::startSession(const ShopModel& shop, bool autoNavigate) {
    AppNavigator* navigator = navigatorKey();
    RootScope* root = navigator ? navigator->rootScope() : nullptr;
    auto prefs = getIt().get<SharedPrefManager>();

    FireStoreManager::cancelListening();
    // The previous shop's holders and caches; the role and the account's data stay.
    Session::current().reset(Session::Scope::Shop);
    prefs->setString(PrefKeys::shopId, shop.id.value_or(QString()));
    prefs->setString(PrefKeys::timezone, shop.timezone.value_or(QString()));
    prefs->setString(PrefKeys::shopName, shop.name.value_or(QString()));
    prefs->setString(PrefKeys::shopAvatar, shop.avatar.value_or(QString()));
    Session::current().setShop(shop);
    // A shop without a phone number must not keep the previous shop's.
    if (const QString phone = shop.phoneNumber.value_or(QString()); !phone.isEmpty()) {
        prefs->setString(PrefKeys::shopPhone, phone);
    } else {
        prefs->remove(PrefKeys::shopPhone);
    }
    // The shop is already stored at this point; only the navigation and the syncs that go with it
    // are skipped.
    if (!autoNavigate || !navigator) {
        return;
    }
    if (root) {
        QCoro::Task<> pos = root->checkinCubit()->getVerifyPostSync();
    }
    // A device in "checkin" mode goes to the phone entry and starts no notification sync.
    if (prefs->getString(PrefKeys::mode) == QStringLiteral("checkin")) {
        navigator->pushNamedAndRemoveAll(QStringLiteral("/fillPhone"));
        return;
    }
    // Started before the stack is replaced and not awaited, so the navigation doesn't wait for it.
    // Without a root scope the pointer is null and the fetch is skipped.
    QCoro::Task<> sync =
        syncNotifications(QPointer<NotificationCubit>(root ? root->notificationCubit() : nullptr));
    // Replacing the stack closes this holder; nothing of it is used afterwards.
    navigator->pop();
    navigator->pushNamedAndRemoveAll(QStringLiteral("/mainShell"));
}

QCoro::Task<> ListShopCubit::onRegisterShop() {
    QPointer<ListShopCubit> self(this);
    // A registration needs the business name and a valid e-mail; otherwise the list stays
    // on "Have no records", whose tap opens the form again.
    if (!ShopInfoForm::draftComplete()) {
        // Marks the list as loaded and empty, because canRegisterFromEmpty needs this for the tap
        // that opens the form again.
        m_loadedEmpty = true;
        emit(ListShopState{state().listShops, state().searchResults, false});
        co_return;
    }
    emit(ListShopState{state().listShops, state().searchResults, true});
    try {
        CreateShopDataHolder& draft = CreateShopDataHolder::ins();
        RegisterShopDTO body;
        body.name = draft.businessName;
        body.email = draft.email;
        auto call = sendRegistration(body);
        // A plain await without safeDataCall, so a failure here ends in the catch below.
        const BaseResponse<RegisterShopDTO> answer = co_await std::move(call);
        // Missing data and a missing id both become an empty text, so one check covers them.
        const QString shopId = answer.data ? answer.data->shopId.value_or(QString()) : QString();
        // Only a registration that reports success with the new shop's id goes on.
        if (answer.success != true || shopId.isEmpty()) {
            throw std::runtime_error("the registration gave no shop");
        }
        // The session has to be stored before the opening hours page is opened, so the read is
        // awaited.
        if (self) {
            auto reading = self->getInfoShop(shopId, false);
            co_await std::move(reading);
        }
        // getInfoShop returns no result, so m_shopRead tells whether the shop arrived. The pointer
        // is tested first, as the flag belongs to the cubit.
        if (!self || !self->m_shopRead) {
            throw std::runtime_error("the registered shop could not be read");
        }
        // The shop exists: no second registration from the same draft.
        draft.isReady = false;
        draft.staffs.clear();
        if (AppNavigator* navigator = navigatorKey()) {
            // Replaces the whole stack, so going back can't lead to the shop list or the form.
            navigator->pushNamedAndRemoveAll(QStringLiteral("/businessHoursForCreateShop"));
        }
    } catch (...) {
        // No message is shown here: a failure is logged, and the list comes back with the busy
        // flag cleared.
        logError(QStringLiteral("register shop failed"), {.error = currentLoggedError()});
    }
    // Runs after success and failure alike, but the cubit may be gone by now, above all after the
    // stack was replaced.
    if (self) {
        self->emit(ListShopState{self->state().listShops, self->state().searchResults, false});
    }
}
