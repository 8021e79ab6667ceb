/*
 * Loads the shop's saved card and credit balance, turns typed card details into a payment token,
 * and charges it for a credit package. Every step publishes a changed copy of one state, whose
 * sending flag keeps a second payment from starting while one runs. When a charge ends without a
 * clear answer, the balance from before it is kept in m_unconfirmedFrom, and a later balance read
 * decides whether it went through before anything is charged again. The coroutines can outlive the
 * object, so they check a QPointer after waiting and before touching members.
 */
#include "screens/billing/payment_method_cubit.h"

#include <QPointer>
#include <cmath>

#include "core/api/credit/credit_api_client.h"
#include "core/api/review/review_api_client.h"
#include "core/di/get_it.h"
#include "core/logging/app_logger.h"
#include "core/network/dio_exception.h"
#include "core/network/write_outcome.h"
#include "core/platform/stripe_payment_api.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "routes/app_navigator.h"
#include "screens/billing/credit_package.h"
#include "screens/billing/payment_success_argument.h"
#include "utils/date_texts.h"
#include "utils/dialog_utils.h"
#include "utils/haptics.h"
#include "utils/num_ext.h"
#include "utils/string_ext.h"

namespace {

QCoro::Task<std::optional<PaymentMethodDTO>> readSavedCard() {
    try {
        const auto client = getIt().get<CreditApiClient>();
        auto call = client->getPaymentMethod();
        const auto response = co_await std::move(call);
        // Only the first stored method is used. An empty list and a failed request both end as
        // nullopt, so callers see no card in either case, and only the failure is logged.
        if (response.data && response.data->paymentMethods &&
            !response.data->paymentMethods->isEmpty()) {
            co_return response.data->paymentMethods->first();
        }
    } catch (...) {
        logError(QStringLiteral("billing getPaymentMethod failed"),
                 {.error = currentLoggedError()});
    }
    co_return std::nullopt;
}

}  // namespace

// The shop id is read once, here. A missing one becomes an empty string, which makes readBalance()
// return nullopt without sending a request.
PaymentMethodCubit::PaymentMethodCubit(QObject* parent)
    : CubitMixin<PaymentMethodState>(PaymentMethodState{}, parent),
      m_name(new TextEditingController(this)),
      m_number(new TextEditingController(this)),
      m_expiry(new TextEditingController(this)),
      m_cvc(new TextEditingController(this)),
      m_shopId(getIt().get<SharedPrefManager>()->getString(PrefKeys::shopId).value_or(QString())) {
    for (TextEditingController* field : {m_name, m_number, m_expiry, m_cvc}) {
        connect(field, &TextEditingController::textChanged, this, &PaymentMethodCubit::checkForm);
    }
    init();
}

QString PaymentMethodCubit::cardBrand() const {
    return state().payment ? StringExt::capitalize(state().payment->brand) : QString();
}

QString PaymentMethodCubit::cardLast4() const {
    return state().payment ? state().payment->last4.value_or(QString()) : QString();
}

QString PaymentMethodCubit::cardExpiry() const {
    if (!state().payment) {
        return {};
    }
    const auto date = state().payment->expiryDate();
    return date ? DateTexts::toMMYY(QDateTime(*date, QTime(0, 0))) : QString();
}

QString PaymentMethodCubit::creditsText() const {
    return NumExt::currency(state().credits) + QStringLiteral(" Credit");
}

bool PaymentMethodCubit::autoRecharge() const {
    return state().payment && state().payment->autoRecharge.value_or(false);
}

int PaymentMethodCubit::preselectedPackage() const {
    // A last charge of 5500 cents preselects key 1. With no card or no earlier charge the first
    // package is chosen.
    if (state().payment && state().payment->latestChargeAmount) {
        return CreditPackage::keyForPrice(*state().payment->latestChargeAmount);
    }
    return 0;
}

void PaymentMethodCubit::checkForm() {
    // The number is counted with its spaces, which onSave() strips later: 16 digits and three
    // spaces reach 19. The expiry needs five characters, as in "07/27".
    const bool complete = !m_name->text().isEmpty() && m_number->text().size() >= 19 &&
                          m_expiry->text().size() >= 5 && m_cvc->text().size() >= 3;
    if (complete) {
        PaymentMethodState next = state();
        next.activeBtn = true;
        emit(next);
    } else if (state().activeBtn) {
        // Emitted only when the button was active, so typing in an incomplete form publishes
        // nothing.
        PaymentMethodState next = state();
        next.activeBtn = false;
        emit(next);
    }
}

void PaymentMethodCubit::wipeCard() {
    // The name stays; what identifies the card goes once the provider has it.
    m_number->clear();
    m_expiry->clear();
    m_cvc->clear();
}

// Keeps an unreadable balance (nullopt) apart from a real 0, because reconcileCharge() must not
// take a failed read for an unchanged balance.
QCoro::Task<std::optional<int>> PaymentMethodCubit::readBalance() {
    if (m_shopId.isEmpty()) {
        co_return std::nullopt;
    }
    try {
        const auto client = getIt().get<ReviewApiClient>();
        // The local copy lives in the coroutine frame, so the argument stays valid during the wait
        // even if this object is destroyed.
        const QString shopId = m_shopId;
        auto call = client->getCredits(shopId);
        const auto response = co_await std::move(call);
        if (response.data && response.data->isDouble()) {
            co_return static_cast<int>(response.data->toDouble());
        }
        logError(QStringLiteral("billing getCredits failed"));
    } catch (...) {
        logError(QStringLiteral("billing getCredits failed"), {.error = currentLoggedError()});
    }
    co_return std::nullopt;
}

QCoro::Task<int> PaymentMethodCubit::readCredits() {
    auto read = readBalance();
    const std::optional<int> balance = co_await std::move(read);
    // For display only: an unreadable balance shows as 0. Code that judges a charge calls
    // readBalance() instead.
    co_return balance.value_or(0);
}

QCoro::Task<PaymentMethodCubit::Charged> PaymentMethodCubit::reconcileCharge() {
    // Read before the wait, so no member is touched after it. With 500 before the charge, a
    // balance of 2500 now means yes, 500 means no, and a failed read means unknown.
    const int before = m_unconfirmedFrom.value_or(0);
    auto read = readBalance();
    const std::optional<int> balance = co_await std::move(read);
    if (!balance) {
        co_return Charged::unknown;
    }
    co_return *balance > before ? Charged::yes : Charged::no;
}

QCoro::Task<> PaymentMethodCubit::init() {
    QPointer<PaymentMethodCubit> self(this);
    emit(PaymentMethodState{.isLoading = true});
    // QCoro tasks start when created, so both requests are under way before the first is awaited.
    auto cardTask = readSavedCard();
    auto creditsTask = readCredits();
    auto card = co_await std::move(cardTask);
    const int credits = co_await std::move(creditsTask);
    if (!self) {
        co_return;
    }
    // A whole new state replaces the old one. A saved card activates the button with nothing
    // typed, since onPay() can charge it directly.
    emit(PaymentMethodState{.isLoading = false,
                            .activeBtn = card.has_value(),
                            .sending = false,
                            .payment = card,
                            .credits = credits});
}

QCoro::Task<std::optional<PaymentMethodDTO>> PaymentMethodCubit::onSave(bool saveInPayView) {
    QPointer<PaymentMethodCubit> self(this);
    const auto setSending = [this](bool sending) {
        PaymentMethodState next = state();
        next.sending = sending;
        emit(next);
    };
    // With saveInPayView set, onPay() already holds the sending flag and clears it itself.
    // Clearing it here would let a second payment start midway.
    if (!saveInPayView) {
        setSending(true);
    }
    QString number = m_number->text();
    number.remove(QLatin1Char(' '));
    // "07/27" gives month "07" and year "2027".
    const QString expiry = m_expiry->text();
    const QString month = expiry.section(QLatin1Char('/'), 0, 0);
    const QString year = QStringLiteral("20") + expiry.section(QLatin1Char('/'), -1);
    const QString cvc = m_cvc->text();
    auto tokenise = StripePaymentApi::createPaymentMethod(number, cvc, month, year);
    number.fill(QLatin1Char('0'));
    const std::optional<PaymentMethodDTO> token = co_await std::move(tokenise);
    if (!self) {
        co_return token;
    }
    // Wiped only once a token exists, so details that were refused stay in the form to be
    // corrected.
    if (token) {
        wipeCard();
    }
    bool saved = false;
    if (token) {
        try {
            const auto client = getIt().get<CreditApiClient>();
            const PaymentMethodDTO record = *token;
            auto call = client->savePaymentMethod(record);
            const auto response = co_await std::move(call);
            saved = response.success == true;
        } catch (...) {
            logError(QStringLiteral("billing savePayment failed"),
                     {.error = currentLoggedError(),
                      .attrs = {{QStringLiteral("card.brand"), token->brand.value_or(QString())},
                                {QStringLiteral("card.last4"), token->last4.value_or(QString())}}});
        }
    }
    // The pay path stops here with the token whether or not the save succeeded, leaving messages
    // and navigation to onPay().
    if (!self || saveInPayView) {
        co_return token;
    }
    if (!saved) {
        DialogUtils::showFailedToast(kFailed);
    } else {
        if (AppNavigator* navigator = navigatorKey()) {
            navigator->pop();
        }
        // Reads the card and balance again, so the state shows what the server now holds.
        init();
    }
    setSending(false);
    co_return token;
}

void PaymentMethodCubit::pullToRefresh() {
    Haptics::heavyImpact();
    init();
}

void PaymentMethodCubit::pay(int packageKey, bool autoRecharge) {
    const auto& packages = CreditPackage::all();
    // Keys are list positions, so key 2 charges 12500 cents. One out of range charges the first
    // package.
    const int key = packageKey >= 0 && packageKey < packages.size() ? packageKey : 0;
    onPay(packages[key].priceCents, autoRecharge);
}

QCoro::Task<> PaymentMethodCubit::onPay(int priceCents, bool autoRecharge) {
    QPointer<PaymentMethodCubit> self(this);
    const auto setSending = [this](bool sending) {
        PaymentMethodState next = state();
        next.sending = sending;
        emit(next);
    };
    if (state().sending) {
        co_return;  // busy from the first tap until the answer
    }
    // Set before the first wait, so a second tap already finds it. Each later exit with the object
    // still alive has to clear it again.
    setSending(true);
    std::optional<PaymentMethodDTO> card = state().payment;
    if (!card) {
        auto save = onSave(true);
        card = co_await std::move(save);
        if (!self) {
            co_return;
        }
    }
    if (!card || !card->paymentMethodId) {
        if (!card) {
            DialogUtils::showFailedToast(kFailed);
        }
        logError(QStringLiteral("billing onPay flow failed"));
        setSending(false);
        co_return;
    }
    // The amount stays in cents although it is a double: the $55 package sends 5500.0.
    const PaymentDTO purchase{.paymentMethodId = *card->paymentMethodId,
                              .amount = static_cast<double>(priceCents),
                              .autoRecharge = autoRecharge};
    const LogAttrs chargeAttrs{{QStringLiteral("amount.cents"), priceCents},
                               {QStringLiteral("auto_recharge"), autoRecharge}};
    bool charged = false;
    // A purchase whose outcome is unknown is looked for first: the balance grew, it is
    // this purchase.
    if (m_unconfirmedFrom) {
        auto reconciling = reconcileCharge();
        const Charged outcome = co_await std::move(reconciling);
        if (!self) {
            co_return;
        }
        // The kept balance is not cleared here, so the next tap checks again and nothing new is
        // charged until the earlier outcome is known.
        if (outcome == Charged::unknown) {
            DialogUtils::showFailedToast(kChargeUnconfirmed);
            setSending(false);
            co_return;
        }
        // Cleared once settled, otherwise the check after the charge would run for the old
        // purchase. If the balance had grown from 500 to 2500, charged becomes true, the request
        // below is skipped and the receipt opens.
        m_unconfirmedFrom.reset();
        charged = outcome == Charged::yes;
    }
    // The balance before the charge, to tell afterwards whether an unanswered one went
    // through (the one read with the card when it cannot be read now).
    int before = state().credits;
    if (!charged) {
        auto read = readBalance();
        const std::optional<int> balance = co_await std::move(read);
        if (!self) {
            co_return;
        }
        before = balance.value_or(before);
    }
    try {
        if (!charged) {
            const auto client = getIt().get<CreditApiClient>();
            auto call = client->charge(purchase);
            const auto response = co_await std::move(call);
            // An answer without success counts as a definite failure: m_unconfirmedFrom stays
            // empty and no balance check follows.
            charged = response.success == true;
            if (!charged) {
                DialogUtils::showFailedToast(
                    kFailed);  // an answer without success says nothing else
            }
        }
    } catch (const DioException& e) {
        logError(QStringLiteral("billing charge failed"),
                 {.error = currentLoggedError(), .attrs = chargeAttrs});
        if (self && write_outcome::isUnknown(e)) {
            // The charge may have gone through: the balance says whether it did.
            m_unconfirmedFrom = before;
        } else {
            DialogUtils::showFailedToast(kFailed);
        }
    } catch (...) {
        // Other exceptions also count as definite failures, so the balance is not consulted for
        // them.
        logError(QStringLiteral("billing charge failed"),
                 {.error = currentLoggedError(), .attrs = chargeAttrs});
        DialogUtils::showFailedToast(kFailed);
    }
    if (!self) {
        co_return;
    }
    // Set at this point only when the charge just sent ended unknown, as an earlier value was
    // either reset or led to a return.
    if (m_unconfirmedFrom) {
        auto reconciling = reconcileCharge();
        const Charged outcome = co_await std::move(reconciling);
        if (!self) {
            co_return;
        }
        // Still unknown keeps m_unconfirmedFrom for the next tap, which then looks for this
        // purchase before charging.
        if (outcome == Charged::unknown) {
            DialogUtils::showFailedToast(kChargeUnconfirmed);
        } else {
            m_unconfirmedFrom.reset();
            charged = outcome == Charged::yes;
            if (!charged) {
                DialogUtils::showFailedToast(kFailed);
            }
        }
    }
    if (charged) {
        LogAttrs success = chargeAttrs;
        success.append({QStringLiteral("card.last4"), card->last4.value_or(QString())});
        logInfo(QStringLiteral("billing charge success"), success);
        // This copy replaces the card in the state below, where autoRecharge() and
        // preselectedPackage() read from it.
        const PaymentMethodDTO kept = card->copyWith(autoRecharge, priceCents);
        // The balance is read again without waiting; the receipt opens at once.
        [](QPointer<PaymentMethodCubit> holder, PaymentMethodDTO keptCard) -> QCoro::Task<> {
            if (!holder) {
                co_return;
            }
            auto read = holder->readCredits();
            const int credits = co_await std::move(read);
            if (holder) {
                // The state is copied after the wait, so changes made meanwhile, such as sending
                // going back to false, are not overwritten.
                PaymentMethodState next = holder->state();
                next.credits = credits;
                next.payment = keptCard;
                holder->emit(next);
            }
        }(self, kept);
        if (AppNavigator* navigator = navigatorKey()) {
            navigator->pushNamed(QStringLiteral("/billingPaymentSuccess"),
                                 QVariant::fromValue(PaymentSuccessArgument{
                                     purchase, card->last4.value_or(QString()),
                                     StringExt::capitalize(card->brand)}));
        }
    }
    // Reached after success and failure alike, without waiting for the balance read started above.
    setSending(false);
}
