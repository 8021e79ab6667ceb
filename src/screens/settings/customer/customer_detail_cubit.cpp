/*
 * Holds what the customer detail page shows, starting from the record the route passed in and
 * updating it from two server reads. Construction runs reload and so getData, which starts both
 * reads, awaits them in turn and emits one new state; the getters work out their values from that
 * state on each call. The id for the reads comes from m_routeCustomer, not from the state, so a
 * reload asks for the same customer whatever the state holds. edit hands the current state to the
 * form page and reloads when that page is destroyed.
 */
#include "screens/settings/customer/customer_detail_cubit.h"

#include <QPointer>

#include "constants/data_constants.h"
#include "core/api/identity/identity_api_client.h"
#include "core/api/review/review_api_client.h"
#include "core/di/get_it.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "routes/app_navigator.h"
#include "screens/create_customer/customer_edit_arg.h"
#include "screens/staff_passcode_to_action/staff_passcode_to_action.h"
#include "utils/date_texts.h"
#include "utils/iso_date_parser.h"

namespace {

// ok and data are separate because a call can succeed and still carry no data, which getData
// handles differently from a failure.
template <typename T>
struct Read {
    bool ok = false;
    std::optional<T> data;
};

// One read that never fails: its outcome and data.
template <typename T>
QCoro::Task<Read<T>> settle(QCoro::Task<BaseResponse<T>> call) {
    Read<T> read;
    try {
        BaseResponse<T> answer = co_await std::move(call);
        read.ok = true;
        read.data = std::move(answer.data);
    } catch (...) {
        // The exception becomes a flag, so getData still awaits the second read when the first has
        // failed.
        read.ok = false;
    }
    co_return read;
}

// Trims first: " 7 " gives 7, while "7.5", an empty text and an absent one give no number.
std::optional<int> wholeNumber(const std::optional<QString>& text) {
    if (!text) {
        return std::nullopt;
    }
    bool ok = false;
    const int value = text->trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

// The base is initialised before the member, so the state gets its copy of customer before the
// move.
CustomerDetailCubit::CustomerDetailCubit(CustomerModel customer, QObject* parent)
    : CubitMixin<CustomerDetailState>(CustomerDetailState{true, std::nullopt, customer}, parent),
      m_routeCustomer(std::move(customer)) {
    reload();
}

QString CustomerDetailCubit::birthdayText(const std::optional<QString>& month,
                                          const std::optional<QString>& day) {
    const std::optional<int> m = wholeNumber(month);
    const std::optional<int> d = wholeNumber(day);
    // Only the month is range-checked, since it alone goes into the QDate below, with the day
    // fixed at 1. The stored day is just appended as a number: "3" and "07" give "March 7".
    if (!m || !d || *m < 1 || *m > 12) {
        return {};
    }
    return DateTexts::tMMMM(QDateTime(QDate(2000, *m, 1), QTime(0, 0))) + QLatin1Char(' ') +
           QString::number(*d);
}

void CustomerDetailCubit::reload() {
    // The task is dropped on purpose: a QCoro coroutine starts when called and runs on without its
    // task object.
    getData();
}

QCoro::Task<> CustomerDetailCubit::getData() {
    const QString shopId =
        getIt().get<SharedPrefManager>()->getString(PrefKeys::shopId).value_or(QString());
    const QString customerId = m_routeCustomer.userId.value_or(QString());
    // The page may close during the reads and destroy this object; self is then null and no member
    // may be touched.
    QPointer<CustomerDetailCubit> self(this);
    if (customerId.isEmpty()) {
        // No request goes to a path without the customer's id: the list's record shows.
        emit(state().copyWith([](CustomerDetailState& s) { s.initial = false; }));
        co_return;
    }
    // Both reads are on the way before either is awaited.
    // The clients live until both answers are in.
    const std::unique_ptr<ReviewApiClient> reviews = getIt().get<ReviewApiClient>();
    const std::unique_ptr<IdentityApiClient> identity = getIt().get<IdentityApiClient>();
    auto visitRead = settle(reviews->getVisitCustomer(shopId, customerId));
    auto customerRead = settle(identity->findCustomerById(customerId));
    const Read<VisitCustomerModel> visit = co_await std::move(visitRead);
    const Read<CustomerModel> customer = co_await std::move(customerRead);
    if (!self) {
        co_return;
    }
    // Copied after the awaits, so a total set by updatePoints in the meantime is kept unless the
    // visit record replaces it.
    CustomerDetailState next = state();
    next.initial = false;
    // Both or neither: if the visit read succeeds and the customer read fails, the fresh visit
    // data is dropped too and only initial changes. A successful read without data leaves its own
    // half as it was.
    if (visit.ok && customer.ok) {
        if (visit.data) {
            next.visitData = visit.data;
        }
        if (customer.data) {
            next.customer = customer.data;
        }
    }
    emit(std::move(next));
}

// The total goes into visitData because points() looks there first. With no visit record yet, an
// otherwise empty one is made to carry it.
void CustomerDetailCubit::updatePoints(int points) {
    emit(state().copyWith([points](CustomerDetailState& s) {
        VisitCustomerModel visit = s.visitData.value_or(VisitCustomerModel{});
        visit.points = points;
        s.visitData = visit;
    }));
}

void CustomerDetailCubit::edit() {
    QPointer<CustomerDetailCubit> self(this);
    DataConstants::checkReadOnlyInvoke([self] {
        if (!self) {
            return;
        }
        StaffPasscodeToAction::verifyPasscode(
            [self] {
                // This callback runs after the passcode step, so the object and the navigator are
                // checked again.
                AppNavigator* navigator = navigatorKey();
                if (!self || !navigator) {
                    return;
                }
                navigator->pushNamed(QStringLiteral("/edit_customer"),
                                     QVariant::fromValue(CustomerEditArg{self->state().customer,
                                                                         self->state().visitData}));
                RoutePage* page = navigator->currentPage();
                // The reload is tied to the page only if the form really is on top; otherwise the
                // closing of another page would trigger it.
                if (page && page->name() == QStringLiteral("/edit_customer")) {
                    connect(page, &QObject::destroyed, self.data(), [self] {
                        if (self) {
                            self->reload();
                        }
                    });
                }
            },
            StaffPermissionType::editDeleteCustomer, {}, self.data());
    });
}

QString CustomerDetailCubit::name() const {
    return state().customer ? state().customer->customerName.value_or(QString()) : QString();
}

// A phone that is present wins even when its text is empty; phoneNumber counts only when phone is
// absent.
QString CustomerDetailCubit::phone() const {
    if (!state().customer) {
        return {};
    }
    const CustomerModel& c = *state().customer;
    if (c.phone) {
        return *c.phone;
    }
    return c.phoneNumber.value_or(QString());
}

QString CustomerDetailCubit::phoneCode() const {
    return state().customer ? state().customer->phoneCode.value_or(QString()) : QString();
}

QString CustomerDetailCubit::email() const {
    return state().customer ? state().customer->email.value_or(QString()) : QString();
}

QVariant CustomerDetailCubit::lastVisit() const {
    if (!state().visitData || !state().visitData->lastVisited ||
        state().visitData->lastVisited->isEmpty()) {
        return {};
    }
    const std::optional<QDateTime> when = parseIsoDateTime(*state().visitData->lastVisited);
    return when ? QVariant(*when) : QVariant();
}

QString CustomerDetailCubit::customerId() const {
    return state().customer ? state().customer->userId.value_or(QString()) : QString();
}

// A stored zero counts as known: visit points of 0 beside customer points of 50 give 0. The
// customer's total is used only while the visit record has none.
int CustomerDetailCubit::points() const {
    if (state().visitData && state().visitData->points) {
        return *state().visitData->points;
    }
    if (state().customer && state().customer->points) {
        return *state().customer->points;
    }
    return 0;
}

bool CustomerDetailCubit::phoneVerified() const {
    return state().customer && state().customer->phoneVerified.value_or(false);
}

bool CustomerDetailCubit::emailVerified() const {
    return state().customer && state().customer->emailVerified.value_or(false);
}

QString CustomerDetailCubit::note() const {
    return state().visitData ? state().visitData->note.value_or(QString()) : QString();
}

QString CustomerDetailCubit::birthday() const {
    if (!state().customer || !state().customer->metadata) {
        return {};
    }
    const CustomerMetadata& m = *state().customer->metadata;
    // dateOfBirth is passed as the day of the month.
    return birthdayText(m.monthOfBirth, m.dateOfBirth);
}
