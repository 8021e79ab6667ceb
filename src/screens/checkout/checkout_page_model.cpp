/*
 * Drives a two-page checkout screen: one cubit holds the record, and the properties read by QML
 * are computed from its state on each read. User actions go down to that cubit; its state changes
 * come back through onCheckoutState, which opens the payment page or reports a closed booking when
 * the record first arrives. The points rule has its own cubit, whose result onPointsState writes
 * into the checkout. Page and cubit can be replaced or destroyed while a dialog or server call is
 * pending, so the coroutines hold QPointers and test them after each wait. Status changes are
 * announced to the rest of the app over the event bus.
 */
#include "screens/checkout/checkout_page_model.h"

#include <QJSValue>
#include <cmath>

#include "components/selection_dialog/dialog_selection_view.h"
#include "core/events/appointment_events.h"
#include "core/events/ui_events.h"
#include "routes/app_navigator.h"
#include "routes/route_page.h"
#include "routes/routes_manager.h"
#include "screens/appointment_detail/appointment_detail_model.h"
#include "utils/date_time_utils.h"
#include "utils/dialog_utils.h"
#include "utils/money_format.h"

namespace {

// Used for labels and for the keypad's text alike, so the price put into the editor has the same
// form as the one shown on the line.
QString dollars(Money amount) {
    return QStringLiteral("$") + DoubleExtenstion::currencyFormat(amount.dollars());
}

// A real number written with its decimal part, as the discount label shows it (10.0).
QString realText(double value) {
    // Up to 15 significant digits without trailing zeros: 12.5 stays "12.5", while 10 comes out as
    // "10" and gets ".0" below. Text with an exponent is left alone, since a suffix after the
    // exponent would no longer be a number.
    QString text = QString::number(value, 'g', 15);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) {
        text += QStringLiteral(".0");
    }
    return text;
}

// The payment page's parts to the checkout; ends when the checkout has answered.
QCoro::Task<> sendParts(QPointer<CheckoutCubit> cubit, QList<PartPayment> parts, Money tip) {
    // The payment page's callback can run after its checkout was deleted; the parts are then
    // dropped. The record that the cubit answers with is not used, so the caller learns only that
    // the write has ended.
    if (cubit) {
        auto update = cubit->onUpdatePartPayment(std::move(parts), tip);
        co_await std::move(update);
    }
}

}  // namespace

CheckoutPageModel::CheckoutPageModel(CheckoutPageArgument argument, QObject* parent)
    : BaseCubit(parent),
      m_argument(std::move(argument)),
      m_keypad(new TextEditingController(this)),
      m_priceFormatter(new InputFormatter(this)) {
    // The formatter is set up before makeCubit, which already runs a full state pass and emits
    // changed.
    m_priceFormatter->setKind(InputFormatter::Kind::USDPrice);
    makeCubit();
}

void CheckoutPageModel::makeCubit() {
    // Both flags describe the cubit about to be made. Left over from the previous one, m_hadRecord
    // would keep the new record from counting as an arrival, and neither the payment page nor the
    // points rule would start.
    m_hadRecord = false;
    m_wasLoading = false;
    m_cubit = new CheckoutCubit(m_argument.apmId(), this);
    connect(m_cubit, &BaseCubit::stateChanged, this, &CheckoutPageModel::onCheckoutState);
    // Loading begins inside the cubit's constructor, before the signal is connected, so the state
    // it has by now is read once by hand. This is also what records that loading is under way.
    onCheckoutState();
}

void CheckoutPageModel::setArgument(CheckoutPageArgument argument) {
    // Being handed the same appointment with equal data keeps the running checkout, with its local
    // edits and open lines.
    if (argument.apmId() == m_argument.apmId() && argument.apt == m_argument.apt) {
        return;
    }
    m_argument = std::move(argument);
    // Clearing the pointer brings pageIndex back to 0 at once; the object itself goes later, from
    // the event loop.
    if (m_payment) {
        m_payment->deleteLater();
        m_payment = nullptr;
    }
    // deleteLater leaves the old cubit alive for a while, so a QPointer to it is not yet null.
    // That is why the coroutines that change the page also compare their cubit with m_cubit.
    m_cubit->close();
    m_cubit->deleteLater();
    if (m_activities) {
        m_activities->close();
        m_activities->deleteLater();
        m_activities = nullptr;
    }
    m_openLines.clear();
    m_expandedLineId.clear();
    // Has to come before onPointsState, which writes the discount into whatever m_cubit points to.
    makeCubit();
    if (m_points) {
        onPointsState();  // the kept rule applies to the new checkout
    }
    Q_EMIT pageChanged();
    Q_EMIT changed();
}

void CheckoutPageModel::onClose() {
    // The checkout cubit exists for the whole life of the page; the points and activities cubits
    // are made on demand and may still be null.
    m_cubit->close();
    if (m_points) {
        m_points->close();
    }
    if (m_activities) {
        m_activities->close();
    }
}

QString CheckoutPageModel::createdText() const {
    return AppointmentDetailModel::createdTextOf(m_argument.apt);
}

QString CheckoutPageModel::sourceText() const {
    return AppointmentDetailModel::sourceTextOf(m_argument.apt);
}

void CheckoutPageModel::expandHistory() {
    // The history is loaded once per appointment and stays expanded: only setArgument drops it.
    // Without a group id there is nothing to ask for.
    if (m_activities || m_argument.apmId().isEmpty()) {
        return;
    }
    m_activities =
        new AptActivitiesCubit(m_argument.apmId(), AptActivitiesCubit::kDefaultLimit, this);
    Q_EMIT changed();
}

ConvertPointsToDiscountCubit* CheckoutPageModel::points() {
    // Made on first use and then kept, even when setArgument brings another appointment, so the
    // connection is made exactly once.
    if (!m_points) {
        m_points = new ConvertPointsToDiscountCubit(this);
        connect(m_points, &BaseCubit::stateChanged, this, &CheckoutPageModel::onPointsState);
    }
    return m_points;
}

void CheckoutPageModel::onCheckoutState() {
    const CheckoutState& s = m_cubit->state();
    // Both comparisons need the previous flags, so they are taken before the flags are
    // overwritten. An arrival is the change where loading flips and the first record is present
    // together; a record that came without the flip would set m_hadRecord and the later flip would
    // not count. Edits and status changes after that do not pass here as arrivals.
    const bool loadingChanged = s.isLoading != m_wasLoading;
    const bool arrived = loadingChanged && !m_hadRecord && s.checkout.has_value();
    m_wasLoading = s.isLoading;
    m_hadRecord = s.checkout.has_value();
    // The editor follows its line; a line that went away closes it.
    if (!m_expandedLineId.isEmpty() && !lineById(m_expandedLineId)) {
        m_expandedLineId.clear();
    }
    if (arrived) {
        // A checkout left in the middle of paying resumes on the payment page instead of the
        // detail page.
        if (s.status().contains(QStringLiteral("payment"))) {
            showPayment();
        } else if (s.isCompletedPayment()) {
            postStatus(BookingStatus::CLOSE);
        } else {
            points();  // the subtotal bar shows: the rule loads on its first use
        }
    }
    Q_EMIT changed();
}

void CheckoutPageModel::onPointsState() {
    const auto& p = m_points->state();
    const CheckoutState& s = m_cubit->state();
    // The flag is set before the test, so switching on automatically is tried once in the life of
    // this page, when the rule is first known. A user who turns the points off afterwards is not
    // overruled by the next state change.
    if (p.rewardRatio && !m_autoApplied) {
        m_autoApplied = true;
        const int customerPoints = s.visitData ? s.visitData->points.value_or(0) : 0;
        // A missing visit record counts as 0 points. The comparison is strict: with a rule of 100
        // points, a customer holding 101 gets it switched on, one holding 100 does not.
        if (s.customer && p.rewardRatio->points < customerPoints && !p.isApply) {
            // The nested pass writes the discount and emits changed, so this one stops here. The
            // flag set above keeps the nested pass from calling onApply again.
            m_points->onApply();  // re-enters with the rule switched on
            return;
        }
    }
    if (p.isApply && p.rewardRatio && s.customer) {
        // The rule's points are rounded to a whole number, and an amount that cannot be turned
        // into Money counts as zero. The cubit caps the amount to the lines' total.
        m_cubit->onChangePointDiscount(static_cast<int>(std::lround(p.rewardRatio->points)),
                                       Money::fromDollars(p.rewardRatio->amount).value_or(Money()));
    } else {
        // Sending zeros takes back a discount given earlier, for example after the rule was
        // switched off or the customer removed.
        m_cubit->onChangePointDiscount(0, Money());
    }
    Q_EMIT changed();
}

void CheckoutPageModel::postStatus(BookingStatus status) {
    // Works on a copy: listeners get the whole appointment with the new status, while m_argument
    // keeps the one the page was opened with, which setArgument compares against.
    AppointmentModel apt = m_argument.apt;
    apt.status = status;
    EventBusManager::eventBus().fire(UpdateAptStatusEvent{apt});
}

void CheckoutPageModel::showPayment() {
    postStatus(BookingStatus::CHECK_OUT);
    const CheckoutState& s = m_cubit->state();
    // An earlier payment page is replaced, not reused, so the new one starts from the parts, tip
    // and subtotal in the current state.
    if (m_payment) {
        m_payment->deleteLater();
    }
    QPointer<CheckoutCubit> cubit(m_cubit);
    // The two callbacks reach the checkout differently: parts go to the cubit captured here,
    // completion goes through completePayment, which takes the current m_cubit. Neither lambda is
    // a coroutine itself; they start one and return its task, so a waiting task does not depend on
    // captures that vanish with the payment page.
    m_payment = new PaymentPageModel(
        s.partPayments, s.checkout ? s.checkout->tip : std::nullopt, s.subtotal(),
        [cubit](QList<PartPayment> parts, Money tip) {
            return sendParts(cubit, std::move(parts), tip);
        },
        [this](QList<PartPayment> parts, Money tip) {
            return completePayment(std::move(parts), tip);
        },
        this);
    Q_EMIT pageChanged();
}

QCoro::Task<bool> CheckoutPageModel::completePayment(QList<PartPayment> parts, Money tip) {
    QPointer<CheckoutPageModel> self(this);
    QPointer<CheckoutCubit> cubit(m_cubit);
    if (!cubit) {
        co_return false;
    }
    auto call = cubit->onPaymentCompleted(std::move(parts), tip);
    const bool completed = co_await std::move(call);
    // self is tested before m_cubit is read, because the page may be gone after the wait. If
    // another appointment was set meanwhile, the caller still gets the true result, but no event
    // is sent for the wrong booking and its page stays put.
    if (completed && self && cubit == m_cubit) {
        postStatus(BookingStatus::CLOSE);
        backToDetail();
    }
    co_return completed;
}

void CheckoutPageModel::backToDetail() {
    // Without a payment page nothing changes and no signal is sent.
    if (!m_payment) {
        return;
    }
    // completePayment gets here while running as this payment page's own callback, so deletion
    // must wait for the event loop.
    m_payment->deleteLater();
    m_payment = nullptr;
    Q_EMIT pageChanged();
}

void CheckoutPageModel::goToPayments() {
    // A QCoro task starts running when it is called, and discarding the returned object does not
    // cancel it.
    runGoToPayments();
}

QCoro::Task<> CheckoutPageModel::runGoToPayments() {
    QPointer<CheckoutPageModel> self(this);
    QPointer<CheckoutCubit> cubit(m_cubit);
    auto call = cubit->goToPaymentCompleted();
    const bool ok = co_await std::move(call);
    // On failure the detail page simply stays. The payment page opens only if the same checkout is
    // still shown after the server has answered.
    if (ok && self && cubit == m_cubit) {
        showPayment();
    }
}

void CheckoutPageModel::reopen() {
    m_cubit->reopenCheckout();
}

QString CheckoutPageModel::ticketLabel(std::optional<qint64> number) {
    if (!number) {
        return QStringLiteral("Ticket #");
    }
    // Padding only lengthens: 42 gives "Ticket #042" and 1234 stays "Ticket #1234".
    return QStringLiteral("Ticket #") +
           QString::number(*number).rightJustified(3, QLatin1Char('0'));
}

QString CheckoutPageModel::ticketText() const {
    const auto& record = m_cubit->state().checkout;
    return ticketLabel(record ? record->ticketNumber : std::nullopt);
}

QVariantMap CheckoutPageModel::customer() const {
    const CheckoutState& s = m_cubit->state();
    if (!s.customer) {
        return {};
    }
    // The values of the shared customer card, which masks what the session may not see.
    const CustomerModel& c = *s.customer;
    // The first and last names are used only when the full name is missing or empty; trimming
    // removes the joining space when one of them is absent.
    QString name = c.fullName.value_or(QString());
    if (name.isEmpty()) {
        name = (c.firstName.value_or(QString()) + QLatin1Char(' ') + c.lastName.value_or(QString()))
                   .trimmed();
    }
    // Stays an invalid QVariant when no visit is known, which QML sees as undefined.
    QVariant lastVisit;
    if (s.visitData && s.visitData->lastVisited && !s.visitData->lastVisited->isEmpty()) {
        lastVisit = DateTimeUtils::strToDateWithTz(*s.visitData->lastVisited);
    }
    // Taken from the checkout record and not from the customer shown, so it is empty while there
    // is no record or the record names nobody.
    const QString customerId = s.checkout ? s.checkout->customerId.value_or(QString()) : QString();
    return {
        {QStringLiteral("name"), name},
        {QStringLiteral("phone"), c.phoneValue()},
        {QStringLiteral("phoneCode"), c.phoneCode.value_or(QString())},
        {QStringLiteral("email"), c.email.value_or(QString())},
        {QStringLiteral("avatar"), c.avatar.value_or(QString())},
        {QStringLiteral("emailVerified"), c.emailVerified.value_or(false)},
        {QStringLiteral("phoneVerified"), c.phoneVerified.value_or(false)},
        {QStringLiteral("points"), s.visitData ? s.visitData->points.value_or(0) : 0},
        {QStringLiteral("lastVisit"), lastVisit},
        {QStringLiteral("note"), s.visitData ? s.visitData->note.value_or(QString()) : QString()},
        {QStringLiteral("customerId"), customerId}};
}

std::optional<ProductCheckoutDTO> CheckoutPageModel::lineById(const QString& id) const {
    const auto& record = m_cubit->state().checkout;
    // An empty id matches nothing, so a line without an id cannot be opened in the editor. The
    // result is a copy; changes to a line have to go through the cubit.
    if (!record || !record->productCheckouts || id.isEmpty()) {
        return std::nullopt;
    }
    for (const ProductCheckoutDTO& line : *record->productCheckouts) {
        if (line.id == id) {
            return line;
        }
    }
    return std::nullopt;
}

QString CheckoutPageModel::discountText(const ProductCheckoutDTO& line,
                                        const std::optional<LineDiscount>& discount) {
    if (!discount) {
        return {};
    }
    QString text = QStringLiteral("\n(");
    // A line without a cost leaves that part out, and the text then begins with "( - ".
    if (line.cost) {
        text += dollars(*line.cost);
    }
    text += QStringLiteral(" - ") + discount_type::sign(discount->type) +
            realText(discount->value) + QLatin1Char(')');
    return text;
}

QVariantList CheckoutPageModel::lines() const {
    const CheckoutState& s = m_cubit->state();
    QVariantList out;
    if (!s.checkout || !s.checkout->productCheckouts) {
        return out;
    }
    for (const ProductCheckoutDTO& line : *s.checkout->productCheckouts) {
        const QString id = line.id.value_or(QString());
        std::optional<LineDiscount> discount;
        // Discounts are kept beside the lines, keyed by line id, so each is looked up here and not
        // read from the line.
        if (s.productDiscountMap && s.productDiscountMap->contains(id)) {
            discount = s.productDiscountMap->value(id);
        }
        QString avatar;
        // The line stores only the staff id and name; the picture comes from the staff list
        // offered by the cubit and stays empty when that person is not in it.
        for (const StaffModel& staff : m_cubit->staffs()) {
            if (staff.id && line.staffId && *staff.id == *line.staffId) {
                avatar = staff.avatar.value_or(QString());
            }
        }
        out.append(QVariantMap{
            {QStringLiteral("id"), id},
            {QStringLiteral("name"), line.name.value_or(QString())},
            {QStringLiteral("priceText"), dollars(line.finalPrice.value_or(Money()))},
            {QStringLiteral("staffName"), line.staffName.value_or(QString())},
            {QStringLiteral("staffAvatar"), avatar},
            {QStringLiteral("discountText"), discountText(line, discount)},
            // A paid ticket shows every line closed, with its price and no bin.
            {QStringLiteral("open"), !isCompleted() && m_openLines.contains(id)},
        });
    }
    return out;
}

QVariantMap CheckoutPageModel::expandedLine() const {
    // Going through lines() gives the editor the same texts as the row it belongs to.
    for (const QVariant& v : lines()) {
        if (v.toMap().value(QStringLiteral("id")).toString() == m_expandedLineId) {
            return v.toMap();
        }
    }
    return {};
}

QString CheckoutPageModel::subtotalText() const {
    return dollars(m_cubit->state().subtotal());
}

bool CheckoutPageModel::pointsRowVisible() const {
    const CheckoutState& s = m_cubit->state();
    if (!m_points || !m_points->state().rewardRatio || !s.customer || !s.visitData) {
        return false;
    }
    // Holding exactly the rule's points is enough to show the row: 100 points meet a rule of 100.
    return s.visitData->points.value_or(0) >= m_points->state().rewardRatio->points;
}

QString CheckoutPageModel::pointsRowText() const {
    if (!m_points || !m_points->state().rewardRatio) {
        return {};
    }
    return QStringLiteral("Use ") +
           QString::number(static_cast<qint64>(m_points->state().rewardRatio->points)) +
           QStringLiteral(" points for discount");
}

QString CheckoutPageModel::pointsAmountText() const {
    if (!m_points || !m_points->state().rewardRatio) {
        return {};
    }
    // This is the rule's full amount. With a rule worth $10 and lines totalling $6 the row still
    // says $10, while the cubit takes off no more than $6.
    return QStringLiteral("-$") +
           DoubleExtenstion::currencyFormat(m_points->state().rewardRatio->amount);
}

bool CheckoutPageModel::pointsApplied() const {
    return m_points && m_points->state().isApply;
}

QVariantList CheckoutPageModel::summaryRows() const {
    const CheckoutState& s = m_cubit->state();
    QVariantList rows;
    // Every row carries the same four keys, so the divider below can sit in the same list as the
    // amounts.
    const auto row = [&rows](const QString& title, Money amount, bool bold) {
        rows.append(QVariantMap{{QStringLiteral("title"), title},
                                {QStringLiteral("amountText"), dollars(amount)},
                                {QStringLiteral("bold"), bold},
                                {QStringLiteral("divider"), false}});
    };
    // A paid ticket shows the subtotal it was closed with: the points taken off then are
    // not part of a checkout loaded later, whose lines alone would give a larger subtotal.
    const Money subtotal =
        s.checkout && s.checkout->subtotal ? *s.checkout->subtotal : s.subtotal();
    row(QStringLiteral("Subtotal"), subtotal, false);
    const std::optional<Money> tip = s.checkout ? s.checkout->tip : std::nullopt;
    // A tip of zero still gets a row; only an absent tip has none.
    if (tip) {
        row(QStringLiteral("Tip"), *tip, false);
    }
    // A subtotal of $50 with a $5 tip gives $55. The payments listed under the divider are not
    // subtracted.
    row(QStringLiteral("Total"), subtotal + tip.value_or(Money()), true);
    rows.append(QVariantMap{{QStringLiteral("title"), QString()},
                            {QStringLiteral("amountText"), QString()},
                            {QStringLiteral("bold"), false},
                            {QStringLiteral("divider"), true}});
    for (const PartPayment& part : s.partPayments) {
        row(part.title(), part.amount, false);
    }
    return rows;
}

void CheckoutPageModel::toggleLine(const QString& id) {
    if (isCompleted()) {
        return;
    }
    // remove tells whether the line was open, so one call both closes an open line and detects a
    // closed one.
    if (!m_openLines.remove(id)) {
        m_openLines.insert(id);
    }
    Q_EMIT changed();
}

void CheckoutPageModel::removeLine(const QString& id) {
    if (isCompleted()) {
        return;
    }
    // Forgotten before the cubit drops the line. If the editor was on this line, onCheckoutState
    // closes it once the line is gone from the record.
    m_openLines.remove(id);
    m_cubit->onRemoveService(id);
}

void CheckoutPageModel::openEditor(const QString& id) {
    const auto line = lineById(id);
    if (!line || isCompleted() || m_expandedLineId == id) {
        m_firstKeyArmed = line.has_value();  // tapping the field again arms the rule again
        return;
    }
    m_keypad->setText(dollars(line->finalPrice.value_or(Money())));
    // Read back from the controller, so closeEditor compares two texts of the same origin and
    // notices only real typing.
    m_keypadTextAtOpen = m_keypad->text();
    m_expandedLineId = id;
    m_firstKeyArmed = true;
    Q_EMIT changed();
}

void CheckoutPageModel::keyTyped(const QString&) {
    if (!m_firstKeyArmed) {
        return;
    }
    // The first key replaces the price: its last digit in whole dollars (7 gives $7.00).
    m_firstKeyArmed = false;
    // The key is already in the text by now. Typing 4 behind "$25.00" leaves a text ending in 4,
    // which becomes 400 cents and so $4.00; an ending that is no digit gives zero. Later keys are
    // left as the field has them, since the rule is disarmed.
    const QString text = m_keypad->text();
    if (text.isEmpty()) {
        return;
    }
    const QChar last = text.back();
    const int whole = last.isDigit() ? last.digitValue() : 0;
    m_keypad->setText(dollars(Money::fromCents(whole * 100LL)));
}

void CheckoutPageModel::closeEditor() {
    EventBusManager::eventBus().fire(CollapseEvent{});
    // The id is saved and cleared first, so a state change caused by the new price already finds
    // the editor closed.
    const QString id = m_expandedLineId;
    m_expandedLineId.clear();
    m_firstKeyArmed = false;
    // A price is committed only when one was typed.
    if (!id.isEmpty() && m_keypad->text() != m_keypadTextAtOpen) {
        // onChangePrice makes the text the line's cost and clears its discount. A $40 line with
        // 10% off opens at $36; committing that untouched would turn $36 into the cost and lose
        // the discount, hence the comparison with the text at opening.
        m_cubit->onChangePrice(id, PaymentCubit::readMoney(m_keypad->text()));
    }
    Q_EMIT changed();
}

void CheckoutPageModel::cancelEditor() {
    // Restoring the opening text makes closeEditor find no difference, so it closes without
    // committing.
    m_keypad->setText(m_keypadTextAtOpen);
    closeEditor();
}

void CheckoutPageModel::addService() {
    runAddService();
}

QCoro::Task<> CheckoutPageModel::runAddService() {
    // The pick belongs to the checkout the dialog was opened for and is dropped if that one is
    // gone. Nothing of the page itself is touched after the wait, so no pointer to it is needed.
    QPointer<CheckoutCubit> cubit(m_cubit);
    const QString title = QStringLiteral("Select a Service");
    const QList<ServiceModel> services = cubit->services();
    auto pick = selectService(title, services);
    const auto chosen = co_await std::move(pick);
    if (chosen && cubit) {
        cubit->onSelectService(*chosen);
    }
}

void CheckoutPageModel::chooseStaff(const QString& lineId) {
    if (!isCompleted()) {
        runChooseStaff(lineId);
    }
}

// lineId is taken by value: the coroutine outlives the call from QML, and a reference would dangle
// once the dialog is waiting.
QCoro::Task<> CheckoutPageModel::runChooseStaff(QString lineId) {
    QPointer<CheckoutCubit> cubit(m_cubit);
    const QString title = QStringLiteral("Select a staff");
    const QList<StaffModel> staffs = cubit->staffs();
    auto pick = selectStaff(title, staffs);
    const auto chosen = co_await std::move(pick);
    if (chosen && cubit) {
        cubit->onChangeStaff(*chosen, lineId);
    }
}

void CheckoutPageModel::chooseCustomer() {
    runChooseCustomer();
}

QCoro::Task<> CheckoutPageModel::runChooseCustomer() {
    QPointer<CheckoutCubit> cubit(m_cubit);
    const QString title = QStringLiteral("Select a customer");
    const QList<CustomerModel> current;
    // "Add '…'" only closes the picker: no customer is created at checkout.
    std::function<void(const QString&)> onAdd = [](const QString&) {};
    auto pick = selectCustomer(title, current, onAdd);
    const auto chosen = co_await std::move(pick);
    // Closing the picker without a choice leaves the present customer in place.
    if (chosen && cubit) {
        auto add = cubit->onAddCustomer(*chosen);
        co_await std::move(add);
    }
}

void CheckoutPageModel::removeCustomer() {
    if (!isCompleted()) {
        m_cubit->onRemoveCustomer();
    }
}

void CheckoutPageModel::updatePoints(int total) {
    m_cubit->updatePoint(total);
}

void CheckoutPageModel::addDiscount(const QString& lineId) {
    runAddDiscount(lineId);
}

QCoro::Task<> CheckoutPageModel::runAddDiscount(QString lineId) {
    QPointer<CheckoutCubit> cubit(m_cubit);
    const QUrl dialog =
        RoutesManager::pageUrl(QStringLiteral("screens/checkout/DiscountDialogView.qml"));
    auto show = DialogUtils::showMyDiaLog(dialog);
    QVariant result = co_await std::move(show);
    // Checked before the result is looked at, since without the checkout there is no line left to
    // apply it to.
    if (!cubit) {
        co_return;
    }
    // A value handed over from QML arrives as a script value.
    if (result.metaType() == QMetaType::fromType<QJSValue>()) {
        result = result.value<QJSValue>().toVariant();
    }
    // "Cancel" or a tap outside gives no result: the line stays as it was.
    if (result.typeId() == QMetaType::QVariantMap && !result.toMap().isEmpty()) {
        // The dialog's map is turned into a discount first; onApplyDiscount takes none as clearing
        // the line's discount.
        cubit->onApplyDiscount(DiscountDialogModel::toDiscount(result.toMap()), lineId);
    }
}

void CheckoutPageModel::togglePoints() {
    // Creates the points cubit if need be. The discount is not set here: the cubit's state change
    // leads to onPointsState, which writes it into the checkout.
    points()->onApply();
}

void CheckoutPageModel::cancel() {
    // The panel's own action comes first and ends the call, so neither the sheet nor
    // closeRequested is used inside the calendar's panel.
    if (m_argument.onCancel) {
        m_argument.onCancel();
        return;
    }
    // On a phone the checkout is the sheet over the calendar: closing it leaves the
    // calendar (a pop would only try the page stack beneath).
    AppNavigator* navigator = navigatorKey();
    // The holder is compared with this page so that a sheet opened for something else is not
    // closed by mistake.
    if (navigator && navigator->sheet() && navigator->sheet()->holder() == this) {
        navigator->closeSheet();
        return;
    }
    Q_EMIT closeRequested();
}
