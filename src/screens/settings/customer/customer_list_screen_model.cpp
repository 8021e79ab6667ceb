/*
 * Drives the customer list page, turning typed text and scrolling into requests to the cubit and
 * taps into navigation. Typed text waits in m_debounce, while clearSearch and loadMore ask at
 * once, and m_loadingMore keeps page requests from overlapping. setCubit attaches the same cubit
 * here and to m_rows; each of its state changes then runs askWhenEmpty, which requests a page when
 * the list is empty and unfinished.
 */
#include "screens/settings/customer/customer_list_screen_model.h"

#include "constants/data_constants.h"
#include "routes/app_navigator.h"
#include "screens/create_customer/customer_edit_arg.h"
#include "screens/settings/customer/customer_cubit.h"
#include "screens/staff_passcode_to_action/staff_passcode_to_action.h"
#include "utils/app_debounce.h"

CustomerListScreenModel::CustomerListScreenModel(QObject* parent)
    : QObject(parent),
      m_rows(std::make_unique<CustomerListModel>()),
      m_debounce(std::make_unique<AppDebounce>(500)) {}

// Defined here because the unique_ptr needs the complete AppDebounce type to delete it.
CustomerListScreenModel::~CustomerListScreenModel() = default;

void CustomerListScreenModel::setCubit(CustomerCubit* cubit) {
    if (cubit == m_cubit) {
        return;
    }
    if (m_cubit) {
        disconnect(m_cubit, nullptr, this, nullptr);
    }
    m_cubit = cubit;
    m_rows->setCubit(cubit);
    if (m_cubit) {
        connect(m_cubit, &BaseCubit::stateChanged, this, &CustomerListScreenModel::askWhenEmpty);
    }
    Q_EMIT cubitChanged();
    askWhenEmpty();
}

int CustomerListScreenModel::debounceMs() const {
    return m_debounce->milliseconds();
}

void CustomerListScreenModel::setDebounceMs(int ms) {
    if (ms == debounceMs()) {
        return;
    }
    m_debounce = std::make_unique<AppDebounce>(ms);
    Q_EMIT debounceMsChanged();
}

void CustomerListScreenModel::setPermitted(bool permitted) {
    if (permitted != m_permitted) {
        m_permitted = permitted;
        Q_EMIT permittedChanged();
    }
}

void CustomerListScreenModel::onVisibleChanged(bool visible) {
    if (!visible) {
        return;
    }
    // Both outcomes write the flag, so a refusal takes back a permission granted on an earlier
    // visit.
    StaffPasscodeToAction::verifyPasscode([this] { setPermitted(true); },
                                          StaffPermissionType::accessCustomer,
                                          [this] { setPermitted(false); }, this);
}

void CustomerListScreenModel::textEdited(const QString& text) {
    if (text == m_searchText) {
        return;
    }
    m_searchText = text;
    Q_EMIT searchTextChanged();
    // The cubit attached at the time of typing is captured, so a later setCubit does not redirect
    // this search.
    QPointer<CustomerCubit> cubit = m_cubit;
    m_debounce->run([cubit, text] {
        if (cubit) {
            cubit->search(text);
        }
    });
}

void CustomerListScreenModel::clearSearch() {
    // A search still waiting would otherwise run after the empty one and bring the old text back.
    // m_searchText is cleared before fieldTextReset, so if the field reports the empty text,
    // textEdited ignores it as unchanged.
    m_debounce->cancel();
    m_searchText.clear();
    Q_EMIT searchTextChanged();
    Q_EMIT fieldTextReset(QString());
    if (m_cubit) {
        m_cubit->search(QString());
    }
}

void CustomerListScreenModel::loadMore() {
    loadMoreTask();
}

QCoro::Task<> CustomerListScreenModel::loadMoreTask() {
    if (!m_cubit || m_loadingMore || m_cubit->state().isFinished) {
        co_return;
    }
    // Set before the first suspension, so a second scroll event cannot pass the check above while
    // this request runs.
    m_loadingMore = true;
    QPointer<CustomerListScreenModel> self(this);
    co_await m_cubit->searchCustomer(m_searchText);
    // The page may have been destroyed during the request.
    if (self) {
        m_loadingMore = false;
    }
}

void CustomerListScreenModel::onScrolled(double contentY, double viewHeight, double contentHeight,
                                         double footerHeight) {
    // With a view of 600, content of 1360 and a footer of 60, the footer's top is at 1300:
    // contentY 700 does not load, 701 does.
    if (contentY + viewHeight > contentHeight - footerHeight) {
        loadMore();
    }
}

// May run while a request is under way and the list is still empty; m_loadingMore makes that call
// do nothing.
void CustomerListScreenModel::askWhenEmpty() {
    // An empty list that is not finished asks at once.
    if (m_cubit && m_cubit->state().customers.isEmpty() && !m_cubit->state().isFinished) {
        loadMore();
    }
}

// A row out of range still opens the page, with an empty record.
void CustomerListScreenModel::openCustomer(int row) {
    if (AppNavigator* navigator = navigatorKey()) {
        navigator->pushNamed(QStringLiteral("/customer_detail"),
                             QVariant::fromValue(m_rows->customerAt(row)));
    }
}

// The read-only guard comes before the passcode. The innermost callback needs only the navigator,
// so it captures nothing and opens the form with an empty customer and no visit data.
void CustomerListScreenModel::addCustomer() {
    QPointer<CustomerListScreenModel> self(this);
    DataConstants::checkReadOnlyInvoke([self] {
        if (!self) {
            return;
        }
        StaffPasscodeToAction::verifyPasscode(
            [] {
                if (AppNavigator* navigator = navigatorKey()) {
                    navigator->pushNamed(
                        QStringLiteral("/edit_customer"),
                        QVariant::fromValue(CustomerEditArg{CustomerModel{}, std::nullopt}));
                }
            },
            StaffPermissionType::addNewCustomer, {}, self.data());
    });
}
