/*
 * Backs a customer form that either edits a stored customer or creates a new one. A setup() call
 * loads the fields and resets the flags, the setters store input and decide again whether Save is
 * allowed, and save() sends a request built from the fields. The result goes to the host through
 * done(). While phone numbers are masked, the real digits sit beside the displayed text, and
 * rawPhone() picks the right one for checks and requests. Code after an await first tests that the
 * controller still exists and is not closed.
 */
#include "screens/create_customer/customer_form_controller.h"

#include <QDateTime>
#include <QJsonObject>
#include <QPointer>

#include "constants/data_constants.h"
#include "core/api/identity/identity_api_client.h"
#include "core/api/review/review_api_client.h"
#include "core/di/get_it.h"
#include "core/logging/app_logger.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "routes/app_navigator.h"
#include "screens/create_customer/customer_phone_text.h"
#include "utils/date_texts.h"
#include "utils/dialog_utils.h"
#include "utils/email_string_ext.h"
#include "utils/string_ext.h"

namespace {

const QString kUpdateFailed = QStringLiteral("Update failed, please try again.");

// Missing text and text that is not a whole number both give an empty result; " 07 " gives 7.
std::optional<int> birthPart(const std::optional<QString>& text) {
    if (!text) {
        return std::nullopt;
    }
    bool ok = false;
    const int value = text->trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// An unset value becomes an explicit JSON null, so the key stays in the body and a cleared
// birthday is sent instead of left out.
QJsonValue jsonOf(const std::optional<int>& value) {
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

std::optional<QString> textOf(const std::optional<int>& value) {
    return value ? std::optional<QString>(QString::number(*value)) : std::nullopt;
}

QString shopId() {
    return getIt().get<SharedPrefManager>()->getString(PrefKeys::shopId).value_or(QString());
}

QJsonObject noteBody(const QString& note) {
    return QJsonObject{{QStringLiteral("note"), note}};
}

LogAttrs customerIdAttr(const QString& id) {
    return LogAttrs{{QStringLiteral("customer.id"), id}};
}

// No exception exists in this case, so the logged error is put together by hand.
void logMissingId(const LogAttrs& attrs) {
    logError(QStringLiteral("editCustomer failed"),
             {.error = LoggedError{QStringLiteral("ArgumentError"),
                                   QStringLiteral("the customer has no id")},
              .attrs = attrs});
}

void logNoteFailure(const LoggedError& error, const LogAttrs& attrs) {
    logError(QStringLiteral("customer note update failed"), {.error = error, .attrs = attrs});
}

void logEditFailure(const LoggedError& error, const LogAttrs& attrs) {
    logError(QStringLiteral("editCustomer failed"), {.error = error, .attrs = attrs});
}

}  // namespace

CustomerFormController::CustomerFormController(QObject* parent) : BaseCubit(parent) {}

int CustomerFormController::daysInMonth(int month) {
    // February has 29 days because the form asks for no year; a birthday on the 29th must stay
    // possible.
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Month 2 reads kDays[1] = 29. A month outside 1 to 12 allows 31 days.
    return month >= 1 && month <= 12 ? kDays[month - 1] : 31;
}

QString CustomerFormController::monthName(int month) {
    if (month < 1 || month > 12) {
        return {};
    }
    // The fixed year and first day merely make a valid date to format.
    return DateTexts::tMMMM(QDateTime(QDate(2000, month, 1), QTime(0, 0)));
}

void CustomerFormController::setup(const QVariant& customer, const QVariant& visitData,
                                   const QString& enteredText) {
    // The exact type is compared because value() would turn a foreign or undefined variant into a
    // default-made customer, and the form would then treat it as a stored one.
    setup(customer.metaType() == QMetaType::fromType<CustomerModel>()
              ? std::optional<CustomerModel>(customer.value<CustomerModel>())
              : std::nullopt,
          visitData.metaType() == QMetaType::fromType<VisitCustomerModel>()
              ? std::optional<VisitCustomerModel>(visitData.value<VisitCustomerModel>())
              : std::nullopt,
          enteredText);
}

void CustomerFormController::setupFromArg(const QVariant& arg) {
    // A variant of another type yields an empty argument, which opens the form for a new customer.
    setup(arg.value<CustomerEditArg>());
}

void CustomerFormController::setup(const CustomerEditArg& arg) {
    // A customer without an id cannot be edited, so it is dropped whole: its name and phone are
    // not prefilled either.
    const bool hasId = arg.customer && !arg.customer->userId.value_or(QString()).isEmpty();
    setup(hasId ? arg.customer : std::nullopt, arg.visitData, QString());
}

void CustomerFormController::setup(std::optional<CustomerModel> customer,
                                   std::optional<VisitCustomerModel> visitData,
                                   const QString& enteredText) {
    // Every field is reset before loading, so the same controller can be set up again without
    // showing the previous customer's data.
    m_customer = std::move(customer);
    m_visitData = std::move(visitData);
    m_name.clear();
    m_phone.clear();
    m_email.clear();
    m_note.clear();
    m_hiddenPhone.reset();
    m_month.reset();
    m_day.reset();
    const bool masked = customer_phone::hidden();
    if (m_customer) {
        m_name = m_customer->customerName.value_or(QString());
        if (m_customer->phoneNumber) {
            const QString raw = EmailStringExt::rawPhone(*m_customer->phoneNumber);
            m_phone = customer_phone::display(*m_customer->phoneNumber);
            if (masked) {
                // The field is read-only and the request keeps the stored number.
                m_hiddenPhone = raw;
            }
        }
        m_email = m_customer->email.value_or(QString());
        m_note = m_visitData ? m_visitData->note.value_or(QString()) : QString();
        if (m_customer->metadata) {
            m_month = birthPart(m_customer->metadata->monthOfBirth);
            m_day = birthPart(m_customer->metadata->dateOfBirth);
            // The month is checked before the day because it sets the day's limit: a stored month
            // 2 with day 30 keeps the month and drops the day, as 30 > 29.
            if (m_month && (*m_month < 1 || *m_month > 12)) {
                m_month.reset();
            }
            if (m_day && (*m_day < 1 || *m_day > daysInMonth(month()))) {
                m_day.reset();
            }
        }
    } else if (!enteredText.isEmpty()) {
        // Text typed elsewhere prefills one field: digits go to the phone, anything else to the
        // name.
        if (StringExt::isNumericOnly(enteredText)) {
            m_phone = customer_phone::display(enteredText);
            if (masked) {
                m_hiddenPhone = EmailStringExt::rawPhone(enteredText);
            }
        } else {
            m_name = enteredText;
        }
    }
    // Save stays off even for a valid prefill until a setter reports a change. The signals follow
    // once all fields are set, so bindings do not read a half-loaded form.
    m_saveDisabled = true;
    m_busy = false;
    Q_EMIT setupChanged();
    Q_EMIT birthdayChanged();
    Q_EMIT flagsChanged();
}

bool CustomerFormController::phoneReadOnly() const {
    // A masked number is locked only for a stored customer. For a new one the field stays open,
    // and typing in it makes setPhone() discard the hidden digits.
    return m_customer && (m_customer->phoneVerified.value_or(false) || m_hiddenPhone.has_value());
}

bool CustomerFormController::emailReadOnly() const {
    return m_customer && m_customer->emailVerified.value_or(false);
}

QVariantList CustomerFormController::monthItems() const {
    QVariantList items;
    for (int m = 1; m <= 12; ++m) {
        items.append(m);
    }
    return items;
}

QVariantList CustomerFormController::dayItems() const {
    QVariantList items;
    const int count = daysInMonth(month());
    for (int d = 1; d <= count; ++d) {
        items.append(d);
    }
    return items;
}

QString CustomerFormController::rawPhone() const {
    // The hidden number wins while it is set, since the digits of a masked text would not be the
    // full number.
    return m_hiddenPhone ? *m_hiddenPhone : EmailStringExt::rawPhone(m_phone);
}

void CustomerFormController::setName(const QString& text) {
    if (text == m_name) {
        return;
    }
    m_name = text;
    // A name change enables Save whenever both fields hold text, in both modes.
    setSaveDisabled(m_name.isEmpty() || m_phone.isEmpty());
}

void CustomerFormController::setPhone(const QString& text) {
    // This guard does more than save work: a field writing its unchanged masked text back would
    // otherwise erase m_hiddenPhone below.
    if (text == m_phone) {
        return;
    }
    m_phone = text;
    if (!isEdit()) {
        // The user replaced the masked prefill: the field's own digits count from now on.
        m_hiddenPhone.reset();
    }
    afterFieldChange();
}

void CustomerFormController::setEmail(const QString& text) {
    if (text == m_email) {
        return;
    }
    m_email = text;
    afterFieldChange();
}

void CustomerFormController::setNote(const QString& text) {
    if (text == m_note) {
        return;
    }
    m_note = text;
    afterFieldChange();
}

void CustomerFormController::setMonth(int month) {
    // A value outside 1 to 12, such as 0, clears the month.
    const std::optional<int> next =
        month >= 1 && month <= 12 ? std::optional<int>(month) : std::nullopt;
    if (next == m_month) {
        return;
    }
    // Must be stored before the day is checked against the new month: going from January 31 to
    // April finds 31 > 30 and clears the day.
    m_month = next;
    // A day the new month does not have is dropped rather than stored.
    if (m_day && *m_day > daysInMonth(this->month())) {
        m_day.reset();
    }
    Q_EMIT birthdayChanged();
    afterFieldChange();
}

void CustomerFormController::setDay(int day) {
    if (!m_month) {
        return;  // no day before a month
    }
    // A day the month does not have clears the choice: 30 in February gives an empty day.
    const std::optional<int> next =
        day >= 1 && day <= daysInMonth(month()) ? std::optional<int>(day) : std::nullopt;
    if (next == m_day) {
        return;
    }
    m_day = next;
    Q_EMIT birthdayChanged();
    afterFieldChange();
}

// An empty e-mail is accepted, a filled one must be valid. The phone needs at least 10 characters
// in its raw form, not as displayed.
bool CustomerFormController::editInvalid() const {
    const QString raw = rawPhone();
    return raw.size() < 10 || m_name.isEmpty() ||
           (!m_email.isEmpty() && !EmailStringExt::emailValid(m_email));
}

// Needs m_customer to be set. Birthday parts are compared as numbers, so a stored "07" equals a
// chosen 7. A stored day that setup() dropped as impossible counts as a difference.
bool CustomerFormController::editUnchanged() const {
    const CustomerModel& c = *m_customer;
    const std::optional<int> storedMonth =
        c.metadata ? birthPart(c.metadata->monthOfBirth) : std::nullopt;
    const std::optional<int> storedDay =
        c.metadata ? birthPart(c.metadata->dateOfBirth) : std::nullopt;
    return rawPhone() == c.phoneNumber.value_or(QString()) &&
           m_note == (m_visitData ? m_visitData->note.value_or(QString()) : QString()) &&
           m_name == c.customerName.value_or(QString()) && m_email == c.email.value_or(QString()) &&
           m_day == storedDay && m_month == storedMonth;
}

void CustomerFormController::afterFieldChange() {
    if (isEdit()) {
        // Save needs valid input that differs from the stored record (the e-mail counts).
        setSaveDisabled(editInvalid() || editUnchanged());
    } else {
        // The e-mail plays no part here, as createBody() does not send it.
        setSaveDisabled(m_name.isEmpty() || rawPhone().size() < 10);
    }
}

void CustomerFormController::setSaveDisabled(bool disabled) {
    if (disabled != m_saveDisabled) {
        m_saveDisabled = disabled;
        Q_EMIT flagsChanged();
    }
}

void CustomerFormController::setBusy(bool busy) {
    if (busy != m_busy) {
        m_busy = busy;
        Q_EMIT flagsChanged();
    }
}

void CustomerFormController::save() {
    // The task is dropped on purpose: a QCoro task starts at once and finishes by itself.
    saveTask();
}

QCoro::Task<> CustomerFormController::saveTask() {
    // Tested again here, so a second tap during a running request sends nothing.
    if (m_busy || m_saveDisabled) {
        co_return;
    }
    if (isEdit()) {
        co_await update();
    } else {
        co_await create();
    }
}

void CustomerFormController::cancel() {
    // Editing leaves by popping the page. Otherwise the host gets an empty QVariant, which means
    // that nothing was saved.
    if (isEdit()) {
        if (AppNavigator* navigator = navigatorKey()) {
            navigator->pop();
        }
        return;
    }
    Q_EMIT done(QVariant());
}

QCoro::Task<> CustomerFormController::create() {
    const QJsonObject body = createBody();
    setBusy(true);
    QPointer<CustomerFormController> self(this);
    std::optional<CustomerModel> created;
    const std::unique_ptr<IdentityApiClient> client = getIt().get<IdentityApiClient>();
    // Capturing a local by reference works because it lives in the coroutine frame, which stays
    // alive until the awaited call below has finished.
    std::function<void(CustomerModel)> onCreated = [&created](CustomerModel c) {
        created = std::move(c);
    };
    QCoro::Task<BaseResponse<CustomerModel>> call = client->createCustomer(body);
    co_await safeDataCall<CustomerModel>(std::move(call), std::move(onCreated));
    if (!self || isClosed()) {
        co_return;
    }
    if (created) {
        // Busy stays set after a success, so Save cannot create the same customer twice while the
        // host is closing the form.
        Q_EMIT done(QVariant::fromValue(CustomerEditArg{std::move(created), std::nullopt}));
    } else {
        setBusy(false);
    }
}

QCoro::Task<> CustomerFormController::update() {
    const QString shop = shopId();
    // Works on a copy, so after a failed request m_customer still holds the stored values that
    // editUnchanged() compares with.
    CustomerModel customer = *m_customer;
    const QString customerId = customer.userId.value_or(QString());
    const QString raw = rawPhone();
    customer.customerName = m_name;
    customer.firstName = m_name;
    customer.phone = raw;
    customer.email = m_email;
    const QJsonObject body = editBody(customer);
    const LogAttrs idAttr = customerIdAttr(customerId);
    // Checked before setBusy(true), so the early return has no flag to undo.
    if (customerId.isEmpty()) {
        // No request goes to a path without the customer's id.
        logMissingId(idAttr);
        DialogUtils::showFailedToast(kUpdateFailed);
        co_return;
    }
    setBusy(true);
    QPointer<CustomerFormController> self(this);
    // The visit record, the note and the birthday are copied before the first await, because the
    // fields can change while the requests run. What goes back to the host must match what was
    // sent.
    const std::optional<VisitCustomerModel> hostVisit = m_visitData;
    const QString note = m_note.trimmed();
    const std::optional<int> day = m_day;
    const std::optional<int> month = m_month;

    const std::unique_ptr<ReviewApiClient> reviews = getIt().get<ReviewApiClient>();
    const std::unique_ptr<IdentityApiClient> identity = getIt().get<IdentityApiClient>();
    std::optional<VisitCustomerModel> savedVisit;
    try {
        const BaseResponse<VisitCustomerModel> answer =
            co_await reviews->updateCustomerNote(noteBody(note), customerId, shop);
        // The updated visit record is handed back only if the service accepted the note and the
        // host supplied a record to begin with.
        if (answer.success == true && hostVisit) {
            savedVisit = hostVisit->copyWith([&note](VisitCustomerModel& v) { v.note = note; });
        }
    } catch (...) {
        // A failed note is logged and does not stop the customer update that follows.
        logNoteFailure(currentLoggedError(), idAttr);
    }
    // If the form went away during the note request, the customer request is not sent.
    if (!self || isClosed()) {
        co_return;
    }

    std::optional<BaseResponse<QJsonValue>> answer;
    std::optional<LoggedError> failure;
    try {
        answer = co_await identity->editCustomer(customerId, body);
    } catch (...) {
        // Recorded here and handled after the self test, since the toast and the busy flag belong
        // to a form that still exists.
        failure = currentLoggedError();
    }
    if (!self || isClosed()) {
        co_return;
    }
    if (failure) {
        logEditFailure(*failure, idAttr);
        DialogUtils::showFailedToast(kUpdateFailed);
        setBusy(false);
        co_return;
    }
    // The service's own message is preferred; a missing or empty one falls back to the general
    // text.
    if (answer->success != true) {
        DialogUtils::showFailedToast(
            answer->message && !answer->message->isEmpty() ? *answer->message : kUpdateFailed);
        setBusy(false);
        co_return;
    }
    // Starts from the customer's existing metadata, so its other values survive and just the two
    // birthday parts are replaced. An unset part clears the old one.
    CustomerMetadata metadata = customer.metadata.value_or(CustomerMetadata{});
    metadata.dateOfBirth = textOf(day);
    metadata.monthOfBirth = textOf(month);
    customer.metadata = metadata;
    setBusy(false);
    // Comes last: no member is used after the host has been told.
    Q_EMIT done(QVariant::fromValue(CustomerEditArg{std::move(customer), savedVisit}));
}

// The birthday goes out twice, inside the metadata and at the top level, as numbers or null: 5
// March is day 5 and month 3 in both places.
QJsonObject CustomerFormController::createBody() const {
    const QJsonObject birthday{{QStringLiteral("dateOfBirth"), jsonOf(m_day)},
                               {QStringLiteral("monthOfBirth"), jsonOf(m_month)}};
    return QJsonObject{
        {QStringLiteral("phoneCode"), DataConstants::shopPhoneCode()},
        {QStringLiteral("firstName"), m_name},
        {QStringLiteral("phoneNumber"), rawPhone()},
        {QStringLiteral("metadata"), birthday},
        {QStringLiteral("dateOfBirth"), jsonOf(m_day)},
        {QStringLiteral("monthOfBirth"), jsonOf(m_month)},
    };
}

QJsonObject CustomerFormController::editBody(const CustomerModel& customer) const {
    // The customer's own phone code wins; the shop's code fills in when it is missing or empty.
    const QString phoneCode = StringExt::notNullOrEmpty(customer.phoneCode)
                                  ? *customer.phoneCode
                                  : DataConstants::shopPhoneCode();
    const QJsonObject birthday{{QStringLiteral("dateOfBirth"), jsonOf(m_day)},
                               {QStringLiteral("monthOfBirth"), jsonOf(m_month)}};
    // Name, phone, e-mail and birthday come from the form, while the avatar is passed through from
    // the customer, as null if there is none.
    QJsonObject body{
        {QStringLiteral("firstName"), m_name},
        {QStringLiteral("phoneNumber"), rawPhone()},
        {QStringLiteral("phoneCode"), phoneCode},
        {QStringLiteral("email"), m_email},
        {QStringLiteral("dateOfBirth"), jsonOf(m_day)},
        {QStringLiteral("monthOfBirth"), jsonOf(m_month)},
        {QStringLiteral("additionalPhoneNumber"), QString()},
        {QStringLiteral("avatar"),
         customer.avatar ? QJsonValue(*customer.avatar) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("metadata"), birthday},
    };
    // Unlike the avatar, an unknown SMS consent is left out of the body, so the request makes no
    // statement about it.
    if (customer.isAllowToReceiveSMS) {
        body.insert(QStringLiteral("isAllowToReceiveSMS"), *customer.isAllowToReceiveSMS);
    }
    return body;
}
