/*
 * Turns a proposed move of a booking into the dialog's two texts and card width, shows the dialog,
 * and reduces whatever it returns to an optional bool.
 */
#include "screens/appointment_list/widgets/confirm_appointment_dialog.h"

#include <QJSValue>
#include <QUrl>

#include "utils/app_utils.h"
#include "utils/date_pattern.h"
#include "utils/dialog_utils.h"

namespace {

// A time with an AM/PM mark takes the 12-hour hour.
const QString kPattern = QStringLiteral("EEE dd MMM yyyy, hh:mm a");

// A missing first name still yields the line, as "Staff: " with nothing after it.
QString staffLine(const StaffModel& staff) {
    return QStringLiteral("Staff: ") + staff.firstName.value_or(QString()) + QLatin1Char('\n');
}

}  // namespace

QString ConfirmAppointmentDialog::fromText(const RescheduleProposal& proposal) {
    return staffLine(proposal.source) + formatDatePattern(proposal.currentStart, kPattern);
}

QString ConfirmAppointmentDialog::toText(const RescheduleProposal& proposal) {
    const QString staff = proposal.target ? staffLine(*proposal.target) : QString();
    return staff + formatDatePattern(proposal.newStart, kPattern);
}

QVariantMap ConfirmAppointmentDialog::properties(const RescheduleProposal& proposal, bool tablet) {
    return {{QStringLiteral("fromText"), fromText(proposal)},
            {QStringLiteral("toText"), toText(proposal)},
            {QStringLiteral("cardWidth"), tablet ? 400 : 350}};
}

QCoro::Task<std::optional<bool>> ConfirmAppointmentDialog::show(RescheduleProposal proposal) {
    const QUrl view(QStringLiteral(
        "qrc:/qt/qml/Plumeo/screens/appointment_list/widgets/ConfirmAppointmentDialog.qml"));
    const QVariantMap props = properties(proposal, AppUtils::isTablet());
    QCoro::Task<QVariant> shown = DialogUtils::showBlurredDialog(view, props);
    QVariant result = co_await std::move(shown);
    // An answer from QML can arrive wrapped in a QJSValue; unwrapped, it can pass the type check
    // below.
    if (result.userType() == qMetaTypeId<QJSValue>()) {
        result = result.value<QJSValue>().toVariant();
    }
    // toBool() on an empty result would give false, which means "reschedule without a
    // notification". Checking the type first keeps a dismissed dialog apart from that answer.
    if (result.typeId() != QMetaType::Bool) {
        co_return std::nullopt;
    }
    co_return result.toBool();
}
