/*
 * Fills the options of the shared picker and turns what it closed with into a typed optional. Each
 * typed opener builds a DialogSelectionView, showSelectionDialog hands it to the QML view as the
 * "setup" property, and the awaited QVariant goes through as<T>. A picker closed without a result
 * and a result of another type both end as nullopt.
 */
#include "components/selection_dialog/dialog_selection_view.h"

#include "routes/app_navigator.h"
#include "screens/settings/customer/customer_cubit.h"

#include <QUrl>

#include "utils/dialog_utils.h"

namespace {

const QUrl kView(
    QStringLiteral("qrc:/qt/qml/Plumeo/components/selection_dialog/DialogSelectionView.qml"));

QVariantMap viewProperties(const DialogSelectionView& view) {
    return {{QStringLiteral("setup"), QVariant::fromValue(view)}};
}

// The stored type must match exactly, since value<T>() alone would convert: a QVariant holding the
// string "3" gives nullopt for int, not 3. Index 0 is a real result, so callers must test the
// optional and not the number.
template <typename T>
std::optional<T> as(const QVariant& result) {
    if (!result.isValid() || result.metaType() != QMetaType::fromType<T>()) {
        return std::nullopt;
    }
    return result.value<T>();
}

// The type of the list passed in selects the alternative of Items; isCustomer keeps its default of
// false.
DialogSelectionView pickerOf(QString title, DialogSelectionView::Items items, bool hideSearch) {
    DialogSelectionView view;
    view.title = std::move(title);
    view.items = std::move(items);
    view.hideSearch = hideSearch;
    return view;
}

DialogSelectionView customerPicker(QString title, QList<CustomerModel> current,
                                   std::function<void(const QString&)> onAdd) {
    DialogSelectionView view;
    view.title = std::move(title);
    view.items = QStringList();
    view.isCustomer = true;
    // The picker starts from the app-wide customer list as it stands when it opens.
    if (AppNavigator* navigator = navigatorKey(); navigator && navigator->rootScope()) {
        // Replaces the caller's list, which is shown only when there is no navigator or no root
        // scope.
        current = navigator->rootScope()->customerCubit()->state().customers;
    }
    view.customers = std::move(current);
    view.onAdd = std::move(onAdd);
    return view;
}

}  // namespace

QCoro::Task<QVariant> showSelectionDialog(DialogSelectionView view) {
    // Being a local, the map stays in the coroutine frame until the awaited dialog task has
    // finished.
    const QVariantMap properties = viewProperties(view);
    QCoro::Task<QVariant> shown = DialogUtils::showSelectionDialog(kView, properties);
    co_return co_await std::move(shown);
}

QCoro::Task<std::optional<StaffModel>> selectStaff(QString title, QList<StaffModel> staff) {
    QCoro::Task<QVariant> shown =
        showSelectionDialog(pickerOf(std::move(title), std::move(staff), false));
    co_return as<StaffModel>(co_await std::move(shown));
}

QCoro::Task<std::optional<ServiceModel>> selectService(QString title,
                                                       QList<ServiceModel> services) {
    QCoro::Task<QVariant> shown =
        showSelectionDialog(pickerOf(std::move(title), std::move(services), false));
    co_return as<ServiceModel>(co_await std::move(shown));
}

QCoro::Task<std::optional<CustomerModel>> selectCustomer(
    QString title, QList<CustomerModel> current, std::function<void(const QString&)> onAdd) {
    QCoro::Task<QVariant> shown =
        showSelectionDialog(customerPicker(std::move(title), std::move(current), std::move(onAdd)));
    co_return as<CustomerModel>(co_await std::move(shown));
}

QCoro::Task<std::optional<int>> selectText(QString title, QStringList texts, bool hideSearch) {
    QCoro::Task<QVariant> shown =
        showSelectionDialog(pickerOf(std::move(title), std::move(texts), hideSearch));
    co_return as<int>(co_await std::move(shown));
}
