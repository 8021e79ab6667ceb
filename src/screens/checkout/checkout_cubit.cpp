/*
 * Runs one checkout from loading to closing or reopening. checkout() gathers the record with its
 * customer, visit, staff and services; edits to lines, points and customer then change only the
 * local state, and reach the server with the next write. Writes of status and payments are handed
 * to m_writes, while m_statusBusy refuses a second status change until the first has ended. The
 * cubit may be destroyed during a request, so after a wait new state is emitted only once a
 * QPointer shows that it still exists.
 */
#include "screens/checkout/checkout_cubit.h"

#include <QPointer>
#include <QUuid>
#include <algorithm>

#include "core/api/auth/auth_api_client.h"
#include "core/api/identity/identity_api_client.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/api/review/review_api_client.h"
#include "core/di/get_it.h"
#include "core/logging/app_logger.h"
#include "core/network/dio_exception.h"
#include "core/network/write_outcome.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "routes/app_navigator.h"
#include "routes/root_scope.h"
#include "screens/checkin/checkin_cubit.h"
#include "utils/dialog_utils.h"

namespace {

const QString kPayment = QStringLiteral("payment");
const QString kClose = QStringLiteral("close");
const QString kOpen = QStringLiteral("open");

QString storedShopId() {
    return getIt().get<SharedPrefManager>()->getString(PrefKeys::shopId).value_or(QString());
}

LogAttrs aptAttrs(const QString& id) {
    return {{QStringLiteral("apt.id"), id}};
}

// The side requests of a load: each catches its own failure, so waiting for all of them
// always completes.
QCoro::Task<std::optional<VisitCustomerModel>> loadVisit(QString customerId) {
    try {
        const auto client = getIt().get<ReviewApiClient>();
        const QString shopId = storedShopId();
        auto call = client->getVisitCustomer(shopId, customerId);
        auto response = co_await std::move(call);
        co_return response.data;
    } catch (...) {
        logError(QStringLiteral("checkout getListVisit failed"), {.error = currentLoggedError()});
        co_return std::nullopt;
    }
}

// The id is taken by value because a coroutine keeps its parameters in its own frame, where they
// outlast the caller's string. A failed request and a reply without data both give nullopt, and
// the page then loads without a customer.
QCoro::Task<std::optional<CustomerModel>> loadCustomer(QString customerId) {
    try {
        const auto client = getIt().get<IdentityApiClient>();
        auto call = client->findCustomerById(customerId);
        auto response = co_await std::move(call);
        co_return response.data;
    } catch (...) {
        logError(QStringLiteral("checkout findCustomerById failed"),
                 {.error = currentLoggedError()});
        co_return std::nullopt;
    }
}

// A failure is logged and gives the same empty list as a reply without data, so missing staff does
// not stop the checkout from loading.
QCoro::Task<QList<StaffModel>> loadStaffs() {
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        auto response = co_await client->getStaffs();
        co_return response.data.value_or(QList<StaffModel>{});
    } catch (...) {
        logError(QStringLiteral("checkout getStaffs failed"), {.error = currentLoggedError()});
        co_return QList<StaffModel>{};
    }
}

// Null when there is no navigator, no root scope or no check-in cubit in it; checkout() then goes
// on with an empty service list.
CheckinCubit* rootCheckinCubit() {
    AppNavigator* navigator = navigatorKey();
    RootScope* root = navigator ? navigator->rootScope() : nullptr;
    return root ? root->checkinCubit() : nullptr;
}

// With a null or destroyed cubit the task ends at once. An exception leaving getServices() would
// surface where checkout() awaits the task and end in its catch.
QCoro::Task<> loadServicesInto(QPointer<CheckinCubit> checkin) {
    if (checkin) {
        co_await checkin->getServices();
    }
}

}  // namespace

// Loading begins during construction and its task is not awaited: QCoro runs a dropped task on to
// its end. The loading state is therefore already set when the constructor returns.
CheckoutCubit::CheckoutCubit(QString appointmentId, QObject* parent)
    : CubitMixin<CheckoutState>(CheckoutState{}, parent),
      m_appointmentId(std::move(appointmentId)),
      m_writes(new CheckoutWriteQueue(this)) {
    checkout();
}

// Replaces the whole state instead of patching it: first the loading state, then either the full
// record or, after a failure or a reply without data, a default state. Without a checkout in the
// state, the line edits and the writes turn back at their first check.
QCoro::Task<> CheckoutCubit::checkout() {
    QPointer<CheckoutCubit> self(this);
    emit(CheckoutState{.isLoading = true});
    // Copied because the catch below logs the id even when the cubit is already gone.
    const QString appointmentId = m_appointmentId;
    try {
        QPointer<CheckinCubit> checkin(rootCheckinCubit());
        const auto auth = getIt().get<AuthApiClient>();
        auto call = auth->checkout(appointmentId);
        const auto response = co_await std::move(call);
        if (!self) {
            co_return;
        }
        if (!response.data) {
            emit(CheckoutState{});
            co_return;
        }
        const CheckoutDTO record = *response.data;
        // The services live in the check-in cubit and are fetched only when it has none yet. A
        // missing cubit counts as empty, which is harmless since loadServicesInto() then does
        // nothing.
        const bool servicesEmpty = !checkin || checkin->services().isEmpty();
        const QString customerId = record.customerId.value_or(QString());
        // Started together, awaited as a group.
        auto visitTask = loadVisit(customerId);
        auto customerTask = loadCustomer(customerId);
        auto staffTask = loadStaffs();
        std::optional<QCoro::Task<>> servicesTask;
        if (servicesEmpty) {
            servicesTask.emplace(loadServicesInto(checkin));
        }
        // QCoro tasks start running when they are created, so the requests already overlap here
        // and these waits only collect the results. The order of the waits does not hold up any
        // request.
        auto visit = co_await std::move(visitTask);
        auto customer = co_await std::move(customerTask);
        auto staffs = co_await std::move(staffTask);
        if (servicesTask) {
            co_await std::move(*servicesTask);
        }
        if (!self) {
            co_return;
        }
        // Read again after the waits, since servicesTask may just have filled the list and the
        // check-in cubit may have gone meanwhile.
        m_services = checkin ? checkin->services() : QList<ServiceModel>{};
        m_staffs = std::move(staffs);
        // Has to be cleared along with the state; otherwise the next line edit would bring back a
        // points discount from before the load.
        m_requestedPointsDiscount = Money();
        emit(CheckoutState{
            .visitData = std::move(visit),
            .checkout = record,
            .customer = std::move(customer),
            .isLoading = false,
            .productDiscountMap = std::nullopt,
            .partPayments = PartPayment::convertFromPaymentCheckout(record.paymentCheckouts),
        });
    } catch (...) {
        logError(QStringLiteral("checkout load failed"),
                 {.error = currentLoggedError(), .attrs = aptAttrs(appointmentId)});
        if (self) {
            emit(CheckoutState{});
        }
    }
}

// Puts new lines and their discounts into one state, so that listeners don't see one without the
// other. Callers must have checked that a checkout is present. The points discount is worked out
// from the amount requested, not from the one last shown: with 20 dollars requested, lines worth
// 15 cap it at 15, and once the lines are worth 30 it is 20 again.
void CheckoutCubit::emitLines(QList<ProductCheckoutDTO> lines,
                              std::optional<QHash<QString, LineDiscount>> discounts) {
    CheckoutDTO record = *state().checkout;
    record.productCheckouts = std::move(lines);
    CheckoutState next = state().copyWith([&](CheckoutState& s) {
        s.checkout = std::move(record);
        s.productDiscountMap = std::move(discounts);
    });
    // The points never take off more than the lines are worth.
    next.pointsDiscount = std::min(m_requestedPointsDiscount, next.linesTotal());
    emit(std::move(next));
}

// The common path of edits to one line. It works on copies of the lines and the discount map and
// hands both to `edit` with the line's index; they are emitted only when `edit` returns true,
// otherwise they are dropped. An empty or unknown id, or a state without a checkout, changes
// nothing and reports nothing.
template <typename F>
void CheckoutCubit::editLine(const QString& lineId, F&& edit) {
    if (!state().checkout || lineId.isEmpty()) {
        return;
    }
    QList<ProductCheckoutDTO> lines =
        state().checkout->productCheckouts.value_or(QList<ProductCheckoutDTO>{});
    const auto it = std::find_if(lines.begin(), lines.end(), [&](const ProductCheckoutDTO& l) {
        return l.id && *l.id == lineId;
    });
    if (it == lines.end()) {
        return;
    }
    auto discounts = state().productDiscountMap;
    if (!edit(lines, it - lines.begin(), discounts)) {
        return;
    }
    emitLines(std::move(lines), std::move(discounts));
}

void CheckoutCubit::onSelectService(const ServiceModel& service) {
    if (!state().checkout) {
        return;
    }
    QList<ProductCheckoutDTO> lines =
        state().checkout->productCheckouts.value_or(QList<ProductCheckoutDTO>{});
    // Stays unset when the service has no cost or the cost does not convert; onApplyDiscount()
    // later counts such a line as zero.
    std::optional<Money> price;
    if (service.metadata && service.metadata->cost) {
        price = Money::fromDollars(*service.metadata->cost);
    }
    // The id is made here so that editLine() can find the line before the server has seen it, and
    // so that the same service added twice gives two separate lines. Staff is carried over from
    // the last line, or left unset on the first one.
    ProductCheckoutDTO line{
        .cost = price,
        .discount = Money(),
        .finalPrice = price,
        .modifiedPrice = price,
        .id = QUuid::createUuid().toString(QUuid::WithoutBraces),
        .name = service.name,
        .productId = service.id,
        .staffId = lines.isEmpty() ? std::nullopt : lines.last().staffId,
        .staffName = lines.isEmpty() ? std::nullopt : lines.last().staffName,
    };
    lines.append(std::move(line));
    emitLines(std::move(lines), state().productDiscountMap);
}

void CheckoutCubit::onRemoveService(const QString& lineId) {
    editLine(lineId, [&](QList<ProductCheckoutDTO>& lines, qsizetype index, auto& discounts) {
        lines.removeAt(index);
        // The map is keyed by line id, so without this it would keep a discount for a line that no
        // longer exists.
        if (discounts) {
            discounts->remove(lineId);
        }
        return true;
    });
}

// A new price drops the line's discount, which was worked out from the old cost. A line of 50 with
// 10 off, changed to 60, ends with cost and final price 60 and no discount. The map entry goes
// too, so that the two stay in step.
void CheckoutCubit::onChangePrice(const QString& lineId, Money price) {
    editLine(lineId, [&](QList<ProductCheckoutDTO>& lines, qsizetype index, auto& discounts) {
        lines[index] =
            lines[index].copyWith({.cost = price, .discount = Money(), .finalPrice = price});
        if (discounts) {
            discounts->remove(lineId);
        }
        return true;
    });
}

// Changes the staff id and name together and leaves prices and discounts alone. A staff member
// without an id is stored with an empty one.
void CheckoutCubit::onChangeStaff(const StaffModel& staff, const QString& lineId) {
    editLine(lineId, [&](QList<ProductCheckoutDTO>& lines, qsizetype index, auto&) {
        lines[index] = lines[index].copyWith(
            {.staffId = staff.id.value_or(QString()), .staffName = staff.fullName});
        return true;
    });
}

// The final price is worked out from the cost, not from the previous final price, so a second
// discount replaces the first instead of adding to it. Passing nullopt restores the full cost and
// removes the entry. The line holds the resulting figures, while the map keeps the discount as it
// was chosen.
void CheckoutCubit::onApplyDiscount(std::optional<LineDiscount> discount, const QString& lineId) {
    editLine(lineId, [&](QList<ProductCheckoutDTO>& lines, qsizetype index, auto& discounts) {
        const Money cost = lines[index].cost.value_or(Money());
        auto map = discounts.value_or(QHash<QString, LineDiscount>{});
        if (!discount) {
            lines[index] = lines[index].copyWith({.discount = Money(), .finalPrice = cost});
            map.remove(lineId);
        } else {
            lines[index] = lines[index].copyWith(
                {.discount = Money::fromDollars(discount->value).value_or(Money()),
                 .finalPrice = discount_type::apply(cost, *discount)});
            map.insert(lineId, *discount);
        }
        discounts = std::move(map);
        return true;
    });
}

void CheckoutCubit::onChangePointDiscount(int points, Money amount) {
    // Kept without the cap, so that emitLines() can raise the discount again when lines are added
    // later.
    m_requestedPointsDiscount = amount;
    emit(state().copyWith([&](CheckoutState& s) {
        s.pointsDiscount = std::min(amount, s.linesTotal());
        s.convertPoints = points;
    }));
}

// The user id comes first, then the record's own id, then an empty string. The old visit data is
// cleared before the request, so the previous customer's points don't show under the new name
// while it runs. The id has to be in the checkout before reloadVisit() starts, because that
// compares against it when the reply arrives.
QCoro::Task<> CheckoutCubit::onAddCustomer(CustomerModel customer) {
    const QString customerId = customer.userId.value_or(customer.id.value_or(QString()));
    emit(state().copyWith([&](CheckoutState& s) {
        s.customer = customer;
        s.visitData.reset();
        if (s.checkout) {
            s.checkout->customerId = customerId;
        }
    }));
    auto reload = reloadVisit(customerId);
    co_await std::move(reload);
}

void CheckoutCubit::onRemoveCustomer() {
    // Without this the next line edit would bring back the discount through emitLines(), although
    // the customer whose points paid for it is gone.
    m_requestedPointsDiscount = Money();
    emit(state().copyWith([](CheckoutState& s) {
        s.customer.reset();
        s.visitData.reset();
        s.pointsDiscount = Money();
        s.convertPoints = 0;
        if (s.checkout) {
            s.checkout->customerId.reset();
        }
    }));
}

void CheckoutCubit::updatePoint(int points) {
    if (!state().visitData) {
        return;
    }
    emit(state().copyWith([points](CheckoutState& s) { s.visitData->points = points; }));
}

// Reads the visit data again and merges only that into the state as it stands after the wait, so
// edits made meanwhile survive. When the read fails, the data shown before stays. If customer A is
// replaced by B during the request, A's late reply no longer matches the checkout's customer id
// and is dropped.
QCoro::Task<> CheckoutCubit::reloadVisit(QString customerId) {
    QPointer<CheckoutCubit> self(this);
    auto call = loadVisit(customerId);
    auto visit = co_await std::move(call);
    if (!self || !visit || !state().checkout ||
        state().checkout->customerId.value_or(QString()) != customerId) {
        co_return;  // gone, nothing read, or the customer changed meanwhile
    }
    emit(state().copyWith([&](CheckoutState& s) { s.visitData = std::move(visit); }));
}

// Moves the checkout to payment and tells whether it is there. A status that already contains
// "payment" gives true without a request; no checkout, or another status change under way, gives
// false at once.
QCoro::Task<bool> CheckoutCubit::goToPaymentCompleted() {
    if (!state().checkout || m_statusBusy) {
        co_return false;
    }
    if (state().status().contains(kPayment)) {
        co_return true;
    }
    m_statusBusy = true;
    QPointer<CheckoutCubit> self(this);
    // The record is read from the state when the write runs, not when it is queued, so edits made
    // in between go out with it.
    std::function<QCoro::Task<bool>()> write = [this] {
        return sendStatusPayment(*state().checkout);
    };
    auto queued = m_writes->run<bool>(std::move(write));
    const bool done = co_await std::move(queued);
    if (self) {
        m_statusBusy = false;
    }
    co_return done;
}

// Sends the record with status payment by one of two routes: a reopened checkout is updated under
// its id, any other goes through goTheAppointment(). The state takes the new status only after the
// server has confirmed it, by its reply or by the read-back, so a failure leaves the earlier
// status and the step can be tried again.
QCoro::Task<bool> CheckoutCubit::sendStatusPayment(CheckoutDTO record) {
    QPointer<CheckoutCubit> self(this);
    // Has to be read before the next line overwrites the status.
    const bool reopened = record.status.value_or(QString()).contains(kOpen);
    record = record.copyWith({.status = kPayment});
    emit(state().copyWith([](CheckoutState& s) { s.isLoading = true; }));
    // Carries the decision to read back out of the catch, since C++ does not allow co_await inside
    // a handler. It stays false for a plain refusal, which has already returned, and for
    // exceptions of other types.
    bool unsettled = false;
    try {
        const auto auth = getIt().get<AuthApiClient>();
        std::optional<QString> newId;
        bool success = false;
        if (reopened) {
            const QString checkoutId = record.id.value_or(QString());
            auto call = auth->updateTheAppointment(checkoutId, record);
            const auto response = co_await std::move(call);
            success = response.success == true;
            if (success && response.data) {
                newId = response.data->id;
            }
        } else {
            auto call = auth->goTheAppointment(record);
            const auto response = co_await std::move(call);
            success = response.success == true;
            if (success && response.data) {
                newId = response.data->id;
            }
        }
        if (!self) {
            co_return false;
        }
        if (!success) {
            emit(state().copyWith([](CheckoutState& s) { s.isLoading = false; }));
            DialogUtils::showFailedToast(kPaymentNotStarted);
            co_return false;
        }
        if (newId) {
            // The server may answer with an id of its own; later updates are addressed by the id
            // in the state, so it has to be taken over here.
            record.id = newId;
        }
        emit(state().copyWith([&](CheckoutState& s) {
            s.checkout = record;
            s.isLoading = false;
        }));
        co_return true;
    } catch (const DioException& e) {
        logError(reopened ? QStringLiteral("checkout updatePayment failed")
                          : QStringLiteral("checkout goToPayment failed"),
                 {.error = currentLoggedError(), .attrs = aptAttrs(record.id.value_or(QString()))});
        // The server may have moved the checkout all the same (or did so on an earlier
        // try, which a repeat is refused for): read it back rather than post again.
        unsettled = write_outcome::isUnknown(e) || e.statusCode() == 409;
    } catch (...) {
        logError(reopened ? QStringLiteral("checkout updatePayment failed")
                          : QStringLiteral("checkout goToPayment failed"),
                 {.error = currentLoggedError(), .attrs = aptAttrs(record.id.value_or(QString()))});
    }
    if (!self) {
        co_return false;
    }
    std::optional<CheckoutDTO> moved;
    if (unsettled) {
        auto reading = readBackWithStatus(kPayment);
        moved = co_await std::move(reading);
        if (!self) {
            co_return false;
        }
    }
    if (moved) {
        // Only the id comes from the record read back; the lines and amounts stay those that were
        // sent.
        record.id = moved->id;
        emit(state().copyWith([&](CheckoutState& s) {
            s.checkout = record;
            s.isLoading = false;
        }));
        co_return true;
    }
    emit(state().copyWith([](CheckoutState& s) { s.isLoading = false; }));
    DialogUtils::showFailedToast(kPaymentNotStarted);
    co_return false;
}

// Looks the checkout up by the appointment id the cubit was created with, so it works even when
// the write's reply, and any new id in it, was lost. A record without an id, a different status
// and a failed read all give nullopt, which callers treat as not done.
QCoro::Task<std::optional<CheckoutDTO>> CheckoutCubit::readBackWithStatus(QString status) {
    try {
        const auto auth = getIt().get<AuthApiClient>();
        const QString appointmentId = m_appointmentId;
        auto call = auth->checkout(appointmentId);
        const auto response = co_await std::move(call);
        if (response.data && response.data->id &&
            response.data->status.value_or(QString()).contains(status)) {
            co_return response.data;
        }
    } catch (...) {
        logError(QStringLiteral("checkout read back failed"),
                 {.error = currentLoggedError(), .attrs = aptAttrs(m_appointmentId)});
    }
    co_return std::nullopt;
}

// Doesn't use m_statusBusy, unlike the status changes, so several part payments can be queued one
// after another. It is refused without a checkout or once the payment is completed.
QCoro::Task<std::optional<CheckoutDTO>> CheckoutCubit::onUpdatePartPayment(QList<PartPayment> parts,
                                                                           Money tip) {
    if (!state().checkout || state().isCompletedPayment()) {
        co_return std::nullopt;
    }
    // The state keeps the parts at once, so every later write (and a return to the page)
    // carries them.
    emit(state().copyWith([&](CheckoutState& s) {
        s.partPayments = parts;
        s.checkout =
            s.checkout->copyWith({.paymentCheckouts = PartPayment::toPaymentCheckouts(parts),
                                  .status = kPayment,
                                  .tip = tip});
    }));
    QPointer<CheckoutCubit> self(this);
    // A coroutine lambda reads its captures from the closure itself, not from the coroutine frame,
    // so `write` has to stay alive until its task has ended. That is why it is moved into the
    // queue.
    std::function<QCoro::Task<std::optional<CheckoutDTO>>()> write =
        [this, self]() -> QCoro::Task<std::optional<CheckoutDTO>> {
        if (!self || !state().checkout || state().isCompletedPayment()) {
            co_return std::nullopt;  // closed meanwhile: the close carried the parts
        }
        // The latest parts go out, so an earlier failed update is sent again here.
        const CheckoutDTO record = *state().checkout;
        try {
            const auto auth = getIt().get<AuthApiClient>();
            const QString checkoutId = record.id.value_or(QString());
            auto call = auth->updateTheAppointment(checkoutId, record);
            const auto response = co_await std::move(call);
            if (response.success != true) {
                DialogUtils::showFailedToast(kPartNotSaved);
            }
            co_return record;
        } catch (...) {
            logError(
                QStringLiteral("checkout updatePartPayment failed"),
                {.error = currentLoggedError(), .attrs = aptAttrs(record.id.value_or(QString()))});
            DialogUtils::showFailedToast(kPartNotSaved);
            co_return std::nullopt;
        }
    };
    auto queued = m_writes->run<std::optional<CheckoutDTO>>(std::move(write));
    auto sent = co_await std::move(queued);
    co_return sent;
}

QCoro::Task<bool> CheckoutCubit::onPaymentCompleted(QList<PartPayment> parts, Money tip) {
    if (!state().checkout || m_statusBusy || state().isCompletedPayment()) {
        co_return false;  // one completion only
    }
    // Set before the first wait, so a second tap during the request is turned away by the check
    // above.
    m_statusBusy = true;
    QPointer<CheckoutCubit> self(this);
    std::function<QCoro::Task<bool>()> write = [this, self, parts, tip]() -> QCoro::Task<bool> {
        if (!self || !state().checkout) {
            co_return false;
        }
        // Subtotal and points are read when the write runs, so they match the state at that
        // moment; a subtotal of 80 with a tip of 10 closes at a total of 90. The state itself is
        // changed only after success, so a failed close can be tried again.
        const Money subtotal = state().subtotal();
        const int points = state().convertPoints;
        CheckoutDTO record = state().checkout->copyWith({
            .paymentCheckouts = PartPayment::toPaymentCheckouts(parts),
            .pointToReward = points,
            .status = kClose,
            .subtotal = subtotal,
            .tip = tip,
            .total = subtotal + tip,
        });
        try {
            const auto auth = getIt().get<AuthApiClient>();
            const QString checkoutId = record.id.value_or(QString());
            auto call = auth->updateTheAppointment(checkoutId, record);
            const auto response = co_await std::move(call);
            if (!self) {
                co_return false;
            }
            if (response.success != true) {
                DialogUtils::showFailedToast(kPaymentFailed);
                co_return false;
            }
            if (response.data && response.data->ticketNumber) {
                record.ticketNumber = response.data->ticketNumber;
            }
            if (response.data && response.data->id) {
                record.id = response.data->id;
            }
            logInfo(QStringLiteral("checkout payment completed"),
                    {{QStringLiteral("apt.id"), record.id.value_or(QString())},
                     {QStringLiteral("subtotal"), subtotal.dollars()},
                     {QStringLiteral("tip"), tip.dollars()},
                     {QStringLiteral("total"), (subtotal + tip).dollars()},
                     {QStringLiteral("reward.points"), points},
                     {QStringLiteral("payment.parts"), static_cast<int>(parts.size())}});
            emit(state().copyWith([&](CheckoutState& s) {
                s.partPayments = parts;
                s.checkout = record;
            }));
            // Not awaited: the completion is reported at once and the fresh visit data follows
            // when its reply arrives.
            reloadVisit(record.customerId.value_or(QString()));
            co_return true;
        } catch (const DioException& e) {
            logError(
                QStringLiteral("checkout payment failed"),
                {.error = currentLoggedError(), .attrs = aptAttrs(record.id.value_or(QString()))});
            // A definite failure ends here. Only an unknown outcome leaves the handler without
            // returning and reaches the read-back below.
            if (!write_outcome::isUnknown(e)) {
                DialogUtils::showFailedToast(kPaymentFailed);
                co_return false;
            }
        } catch (...) {
            logError(
                QStringLiteral("checkout payment failed"),
                {.error = currentLoggedError(), .attrs = aptAttrs(record.id.value_or(QString()))});
            DialogUtils::showFailedToast(kPaymentFailed);
            co_return false;
        }
        // The close may have been stored all the same: the checkout read back says.
        auto reading = readBackWithStatus(kClose);
        const std::optional<CheckoutDTO> closed = co_await std::move(reading);
        if (!self) {
            co_return false;
        }
        if (!closed) {
            DialogUtils::showFailedToast(kPaymentFailed);
            co_return false;
        }
        // The ticket number is the one value taken from the record read back; everything else
        // stays as it was sent.
        record.ticketNumber = closed->ticketNumber;
        logInfo(QStringLiteral("checkout payment completed"),
                {{QStringLiteral("apt.id"), record.id.value_or(QString())}});
        emit(state().copyWith([&](CheckoutState& s) {
            s.partPayments = parts;
            s.checkout = record;
        }));
        reloadVisit(record.customerId.value_or(QString()));
        co_return true;
    };
    auto queued = m_writes->run<bool>(std::move(write));
    const bool done = co_await std::move(queued);
    if (self) {
        m_statusBusy = false;
    }
    co_return done;
}

// Puts the checkout back to open, under the same busy flag as the other status changes. With that
// status the next goToPaymentCompleted() sends a request again, and sendStatusPayment() takes its
// update route. A failure ends the loading state, keeps the old status and shows no toast: the
// caller learns of it from nullopt.
QCoro::Task<std::optional<CheckoutDTO>> CheckoutCubit::reopenCheckout() {
    if (!state().checkout || m_statusBusy) {
        co_return std::nullopt;
    }
    m_statusBusy = true;
    QPointer<CheckoutCubit> self(this);
    std::function<QCoro::Task<std::optional<CheckoutDTO>>()> write =
        [this, self]() -> QCoro::Task<std::optional<CheckoutDTO>> {
        if (!self || !state().checkout) {
            co_return std::nullopt;
        }
        // Reopening keeps the payments: the next payment page starts from them.
        CheckoutDTO record = state().checkout->copyWith({.status = kOpen});
        emit(state().copyWith([](CheckoutState& s) { s.isLoading = true; }));
        try {
            const auto auth = getIt().get<AuthApiClient>();
            const QString checkoutId = record.id.value_or(QString());
            auto call = auth->updateTheAppointment(checkoutId, record);
            const auto response = co_await std::move(call);
            if (!self) {
                co_return std::nullopt;
            }
            if (response.success != true) {
                emit(state().copyWith([](CheckoutState& s) { s.isLoading = false; }));
                co_return std::nullopt;
            }
            if (response.data && response.data->id) {
                record.id = response.data->id;
            }
            emit(state().copyWith([&](CheckoutState& s) {
                s.checkout = record;
                s.isLoading = false;
            }));
            logInfo(QStringLiteral("checkout reopened"), aptAttrs(record.id.value_or(QString())));
            co_return record;
        } catch (...) {
            logError(
                QStringLiteral("checkout reopen failed"),
                {.error = currentLoggedError(), .attrs = aptAttrs(record.id.value_or(QString()))});
            if (self) {
                emit(state().copyWith([](CheckoutState& s) { s.isLoading = false; }));
            }
            co_return std::nullopt;
        }
    };
    auto queued = m_writes->run<std::optional<CheckoutDTO>>(std::move(write));
    auto result = co_await std::move(queued);
    // The write turns a failed request into nullopt instead of throwing, so the flag is released
    // then too; left set, it would block every later status change.
    if (self) {
        m_statusBusy = false;
    }
    co_return result;
}
