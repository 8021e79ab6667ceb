/*
 * Prepares a customer's contact details, last visit and points for display, masking phone and
 * email while m_showInfo is off. That flag starts from the role and shop settings and is switched
 * on by reveal() after a passcode is accepted. The passcode prompt sits behind a replaceable
 * function shared by all instances, which receives checkPasscode() as its verifier. Prompts and
 * dialogs are awaited in small coroutines that check whether the model still exists before using
 * it.
 */
#include "screens/appointment/widgets/customer_info_model.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QUrl>

#include "constants/data_constants.h"
#include "core/api/review/review_api_client.h"
#include "core/di/get_it.h"
#include "routes/app_navigator.h"
#include "routes/navigation_state_ext.h"
#include "screens/create_appointment/widgets/picker_values.h"
#include "screens/staff_passcode_to_action/staff_passcode_to_action.h"
#include "screens/staff_passcode_to_action/verify_passcode_to_action_controller.h"
#include "utils/animation_loading.h"
#include "utils/date_pattern.h"
#include "utils/dialog_utils.h"
#include "utils/email_string_ext.h"
#include "utils/formatters/app_phone_formatter.h"
#include "utils/string_extension.h"

namespace {

const QUrl kPointsDialog(
    QStringLiteral("qrc:/qt/qml/Plumeo/screens/appointment/widgets/HistoryPointsDialog.qml"));

// A keypad closed without an answer counts as a refusal.
QCoro::Task<bool> askWithKeypad(CustomerInfoModel::Verifier verifier) {
    QCoro::Task<std::optional<bool>> shown =
        VerifyPasscodeToActionController::show(std::move(verifier));
    const std::optional<bool> answer = co_await std::move(shown);
    co_return answer.value_or(false);
}

// Held in a function-local static, so it is set up on first use and a replacement applies to every
// model in the process.
CustomerInfoModel::PasscodeAsker& asker() {
    static CustomerInfoModel::PasscodeAsker current = askWithKeypad;
    return current;
}

}  // namespace

// The settings are read once, here; a later change of role or shop setting does not alter an
// existing model.
CustomerInfoModel::CustomerInfoModel(QObject* parent)
    : QObject(parent), m_showInfo(mayShowInfo()) {}

bool CustomerInfoModel::mayShowInfo() {
    return DataConstants::role != QStringLiteral("Staff") && !DataConstants::isReadOnly() &&
           DataConstants::shopMetdata.isHideCustomerPhone != true;
}

void CustomerInfoModel::setPhone(const QString& v) {
    if (v != m_phone) {
        m_phone = v;
        Q_EMIT changed();
    }
}

void CustomerInfoModel::setPhoneCode(const QString& v) {
    if (v != m_phoneCode) {
        m_phoneCode = v;
        Q_EMIT changed();
    }
}

void CustomerInfoModel::setEmail(const QString& v) {
    if (v != m_email) {
        m_email = v;
        Q_EMIT changed();
    }
}

// Unlike the other setters this one compares nothing, so setting the same value again also emits
// changed().
void CustomerInfoModel::setLastVisit(const QVariant& v) {
    m_lastVisit = v;
    Q_EMIT changed();
}

void CustomerInfoModel::setPoints(int v) {
    if (v != m_points) {
        m_points = v;
        Q_EMIT changed();
    }
}

// An empty country code is passed as "none" rather than as an empty string. The masked form is
// built from the raw number, not from the formatted one.
QString CustomerInfoModel::phoneText() const {
    if (m_showInfo) {
        return AppPhoneFormatter::phoneFormat(
            m_phone, m_phoneCode.isEmpty() ? std::nullopt : std::optional<QString>(m_phoneCode));
    }
    return StringExtension::phoneHidden(EmailStringExt::rawPhone(m_phone));
}

// The empty case comes first, so the hidden-email text appears only when there is an email to
// hide.
QString CustomerInfoModel::emailText() const {
    if (m_email.isEmpty()) {
        return QString();
    }
    return m_showInfo ? m_email : kHiddenEmail;
}

QString CustomerInfoModel::lastVisitText() const {
    const std::optional<QDateTime> visit = picker_values::dateOf(m_lastVisit);
    return QStringLiteral("Last visit ") +
           (visit ? formatDatePattern(*visit, QStringLiteral("MMM dd, yyyy"))
                  : QStringLiteral("--"));
}

QString CustomerInfoModel::pointsText() const {
    return QString::number(m_points) + QStringLiteral(" points");
}

// An empty function brings back the keypad, so asker() can always be called.
void CustomerInfoModel::setPasscodeAsker(PasscodeAsker replacement) {
    asker() = replacement ? std::move(replacement) : askWithKeypad;
}

// An exception counts as a refusal, and the loading indicator is dismissed on either path.
QCoro::Task<bool> CustomerInfoModel::checkPasscode(QString passcode) {
    AnimationLoading::show();
    bool ok = false;
    try {
        QCoro::Task<BaseResponse<QJsonValue>> call =
            getIt().get<ReviewApiClient>()->checkPasscode(passcode);
        const BaseResponse<QJsonValue> answer = co_await std::move(call);
        // The same yes as the gate's: a success whose data is false is a refusal.
        ok = StaffPasscodeToAction::isYes(answer);
    } catch (...) {
        ok = false;
    }
    AnimationLoading::dismiss();
    co_return ok;
}

void CustomerInfoModel::reveal() {
    QPointer<CustomerInfoModel> self(this);
    // The lambda captures nothing and takes its state as parameters: those are kept in the
    // coroutine's frame, whereas captures would vanish with the temporary lambda at the first
    // wait.
    [](QPointer<CustomerInfoModel> self, QCoro::Task<bool> asking) -> QCoro::Task<> {
        const bool yes = co_await std::move(asking);
        // A refusal leaves m_showInfo as it was, so details already revealed stay visible.
        if (self && yes) {
            self->m_showInfo = true;
            Q_EMIT self->changed();
        }
    }(self, asker()(&CustomerInfoModel::checkPasscode));
}

void CustomerInfoModel::copyPhone() const {
    const QString digits = EmailStringExt::rawPhone(m_phone);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // With nothing to copy or no clipboard, the old clipboard content stays and no success toast
    // appears.
    if (digits.isEmpty() || !clipboard) {
        return;
    }
    clipboard->setText(digits);
    DialogUtils::showSuccessToast(QStringLiteral("Copied to your clipboard!"));
}

void CustomerInfoModel::openHistory(const QString& customerId) const {
    if (AppNavigator* navigator = navigatorKey()) {
        NavigationStateExt::showCupertinoModalNamed(
            *navigator, QStringLiteral("/appointmentHistory"), customerId);
    }
}

// The dialog gets the current points and may return a new total. Closed without a usable number,
// it triggers no signal. m_points is not changed here; the new total travels only through
// pointsUpdated().
void CustomerInfoModel::openPoints(const QString& customerId) {
    QPointer<CustomerInfoModel> self(this);
    [](QPointer<CustomerInfoModel> self, QCoro::Task<QVariant> shown) -> QCoro::Task<> {
        const QVariant total = co_await std::move(shown);
        if (self && total.isValid() && !total.isNull() && total.canConvert<int>()) {
            Q_EMIT self->pointsUpdated(total.toInt());
        }
    }(self, DialogUtils::showMyDiaLog(kPointsDialog, {{QStringLiteral("customerId"), customerId},
                                                      {QStringLiteral("points"), m_points}}));
}
