/*
 * Turns the differences between two lists of service lines into rows of display text and has the
 * user confirm them in a blurred dialog. show() passes the result of serviceChanges() through
 * rowsFor() and hands the maps to the dialog as its "rows" property, then waits for the dialog's
 * result. Nothing is kept between calls.
 */
#include "screens/create_appointment/cubit/confirm_update_services.h"

#include <QUrl>

#include "utils/app_utils.h"
#include "utils/dialog_utils.h"

namespace {

const QUrl kView(QStringLiteral(
    "qrc:/qt/qml/Plumeo/screens/create_appointment/widgets/ConfirmUpdateServicesOfApt.qml"));

QString staffText(const QString& name) {
    return QStringLiteral("Staff: ") + name;
}

QString timeText(int minutes) {
    return QStringLiteral("Time: ") + QString::number(minutes);
}

}  // namespace

QVariantList ConfirmUpdateServicesOfApt::rowsFor(const QList<ServiceChangeRow>& rows) {
    QVariantList list;
    for (const ServiceChangeRow& row : rows) {
        switch (row.kind) {
            // A changed line carries both sides, so the dialog needs no lookup: minutes 30 going
            // to 45 give "Time: 30" and "Time: 45".
            case ServiceChangeRow::Kind::Changed:
                list.append(QVariantMap{
                    {QStringLiteral("changed"), true},
                    {QStringLiteral("title"), QStringLiteral("Service: ") + row.serviceName},
                    {QStringLiteral("fromStaff"), staffText(row.staffName)},
                    {QStringLiteral("fromTime"), timeText(row.minutes)},
                    {QStringLiteral("toStaff"), staffText(row.toStaffName)},
                    {QStringLiteral("toTime"), timeText(row.toMinutes)}});
                break;
            // Added and deleted lines share one layout and differ just in the title, "Add service:
            // ..." or "Delete service: ...".
            case ServiceChangeRow::Kind::Added:
            case ServiceChangeRow::Kind::Deleted:
                list.append(QVariantMap{
                    {QStringLiteral("changed"), false},
                    {QStringLiteral("title"),
                     (row.kind == ServiceChangeRow::Kind::Added ? QStringLiteral("Add")
                                                                : QStringLiteral("Delete")) +
                         QStringLiteral(" service: ") + row.serviceName},
                    {QStringLiteral("staff"), staffText(row.staffName)},
                    {QStringLiteral("time"), timeText(row.minutes)}});
                break;
        }
    }
    return list;
}

QCoro::Task<bool> ConfirmUpdateServicesOfApt::show(QList<ServiceModel> oldLines,
                                                   QList<ServiceModel> newLines) {
    const QVariantMap properties{
        {QStringLiteral("rows"), rowsFor(serviceChanges(oldLines, newLines))},
        {QStringLiteral("cardWidth"), AppUtils::isTablet() ? 400 : 350}};
    QCoro::Task<QVariant> shown = DialogUtils::showBlurredDialog(kView, properties);
    const QVariant result = co_await std::move(shown);
    // The type is tested first because toBool() also converts other types: a result of 1 or a
    // non-empty text would otherwise count as a confirmation.
    co_return result.typeId() == QMetaType::Bool&& result.toBool();
}
