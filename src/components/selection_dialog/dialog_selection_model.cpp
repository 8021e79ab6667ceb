/*
 * Turns the staff, services, texts or customers of a view into row maps, and narrows them by a
 * search text. Each rebuild clears m_rows and m_results together and numbers the results anew, so
 * a row's "ref" holds only until the next rebuild; resultFor() trades it for the chosen value.
 * Staff and services are filtered locally at once, while customers are looked up through the API
 * after a delay. m_searchSerial and m_disposed decide whether a late answer still counts.
 */
#include "components/selection_dialog/dialog_selection_model.h"

#include <QPointer>

#include "components/selection_dialog/service_grouping.h"
#include "constants/data_constants.h"
#include "core/api/auth/auth_api_client.h"
#include "core/di/get_it.h"
#include "core/logging/app_logger.h"
#include "utils/app_debounce.h"
#include "utils/formatters/app_phone_formatter.h"
#include "utils/string_extension.h"

namespace {

// Only customer searches wait this long; the local filters run with each change of the text.
constexpr int kSearchDelayMs = 500;
// One page is requested and no further one follows, so a broad keyword has to be narrowed to reach
// matches beyond it.
constexpr int kSearchPage = 1;
constexpr int kSearchSize = 30;

// A missing value counts as empty: such an item is kept for an empty text and drops out as soon as
// something is typed.
bool containsIgnoringCase(const std::optional<QString>& value, const QString& text) {
    return value.value_or(QString()).toLower().contains(text.toLower());
}

QString phoneLine(const CustomerModel& customer) {
    const QString phone = customer.phone.value_or(QString());
    if (DataConstants::role == QLatin1String("Staff")) {
        return StringExtension::phoneHidden(phone);
    }
    return AppPhoneFormatter::phoneFormat(phone);
}

void logSearchFailure() {
    logError(QStringLiteral("customer search failed"),
             LogErrorArgs{currentLoggedError(), QString(), {}});
}

// One search on the authentication API. The answer reaches the model only while it is
// open and this is still its newest search.
QCoro::Task<> runCustomerSearch(QPointer<DialogSelectionModel> model, int serial, QString keyword,
                                std::function<bool(int)> isCurrent,
                                std::function<void(QList<CustomerModel>)> onFound,
                                std::function<void()> onFailed) {
    // The parameters are values because the caller returns at the first suspension, after which
    // references to its locals would dangle.
    try {
        // The client lives in the coroutine's frame, so it outlasts the wait for the answer.
        const std::unique_ptr<AuthApiClient> client = getIt().get<AuthApiClient>();
        QCoro::Task<BaseResponse<AuthPagingResponse<CustomerModel>>> call =
            client->getCustomers(kSearchPage, kSearchSize, keyword);
        const BaseResponse<AuthPagingResponse<CustomerModel>> answer = co_await std::move(call);
        // The model may have been destroyed or a newer search started during the wait. The
        // callbacks use the model without a check of their own, so this test must come first, with
        // no suspension in between.
        if (!model || !isCurrent(serial)) {
            co_return;
        }
        QList<CustomerModel> found;
        // An answer without data counts as no matches, not as a failure, and empties the list.
        if (answer.data && answer.data->data) {
            found = *answer.data->data;
        }
        onFound(std::move(found));
    } catch (...) {
        // A failure is logged even for an outdated search, but only the current one may end the
        // searching state; otherwise an old failure would hide that a newer search is running. The
        // customers found before stay listed.
        logSearchFailure();
        if (model && isCurrent(serial)) {
            onFailed();
        }
    }
}

}  // namespace

DialogSelectionModel::DialogSelectionModel(QObject* parent)
    : QObject(parent), m_debounce(std::make_unique<AppDebounce>(kSearchDelayMs)) {}

// Defined here, where AppDebounce is a complete type, as the unique_ptr needs to delete it.
DialogSelectionModel::~DialogSelectionModel() = default;

void DialogSelectionModel::setSetup(const QVariant& setup) {
    // Another type, such as an undefined value from QML, leaves the current view in place; value()
    // would turn it into a default view and blank the list.
    if (setup.metaType() != QMetaType::fromType<DialogSelectionView>()) {
        return;
    }
    setView(setup.value<DialogSelectionView>());
}

void DialogSelectionModel::setView(DialogSelectionView view) {
    m_view = std::move(view);
    Q_EMIT setupChanged();
    if (m_view.isCustomer) {
        m_found = m_view.customers;
        showCustomers();
    } else {
        showItems(m_view.items);
    }
}

// The returned index is the row's "ref". It starts at 0 after each clear, so m_results must be
// cleared together with m_rows.
int DialogSelectionModel::addResult(QVariant result) {
    m_results.append(std::move(result));
    return static_cast<int>(m_results.size() - 1);
}

// Serves both the full list of the view and a filtered copy. It only reads `items`, which may be
// m_view.items itself.
void DialogSelectionModel::showItems(const DialogSelectionView::Items& items) {
    m_rows.clear();
    m_results.clear();
    if (const auto* staff = std::get_if<QList<StaffModel>>(&items)) {
        for (const StaffModel& member : *staff) {
            m_rows.append(
                QVariantMap{{QStringLiteral("kind"), QStringLiteral("staff")},
                            {QStringLiteral("ref"), addResult(QVariant::fromValue(member))},
                            {QStringLiteral("name"), member.firstName.value_or(QString())},
                            {QStringLiteral("avatar"), member.avatar.value_or(QString())}});
        }
    } else if (const auto* services = std::get_if<QList<ServiceModel>>(&items)) {
        // Category rows carry no "ref"; only the services nested in them do. The numbers run on
        // across categories: after a first category with two services (0 and 1), the next one
        // starts at 2.
        for (const ServiceCategoryDTO& category : groupByCategoryService(*services)) {
            QVariantList serviceRows;
            for (const ServiceModel& service : category.products.value_or(QList<ServiceModel>())) {
                serviceRows.append(QVariantMap{
                    {QStringLiteral("kind"), QStringLiteral("service")},
                    {QStringLiteral("ref"), addResult(QVariant::fromValue(service))},
                    {QStringLiteral("name"), service.name.value_or(QString())},
                    {QStringLiteral("duration"),
                     QString::number(service.time.value_or(0)) + QStringLiteral(" mins")}});
            }
            m_rows.append(QVariantMap{{QStringLiteral("kind"), QStringLiteral("category")},
                                      {QStringLiteral("name"), category.name.value_or(QString())},
                                      {QStringLiteral("services"), serviceRows}});
        }
    } else if (const auto* texts = std::get_if<QStringList>(&items)) {
        for (qsizetype i = 0; i < texts->size(); ++i) {
            // The result of a text row is its position in the list, not the text, so two equal
            // texts remain distinct choices.
            m_rows.append(QVariantMap{{QStringLiteral("kind"), QStringLiteral("text")},
                                      {QStringLiteral("ref"), addResult(static_cast<int>(i))},
                                      {QStringLiteral("text"), texts->at(i)}});
        }
    }
    Q_EMIT rowsChanged();
}

// The result keeps the whole customer, while the row shows the phone only in the form phoneLine()
// allows for the role. The name "Customer" stands in for a missing name, not for an empty one.
void DialogSelectionModel::showCustomers() {
    m_rows.clear();
    m_results.clear();
    for (const CustomerModel& customer : m_found) {
        m_rows.append(QVariantMap{
            {QStringLiteral("kind"), QStringLiteral("customer")},
            {QStringLiteral("ref"), addResult(QVariant::fromValue(customer))},
            {QStringLiteral("name"), customer.firstName.value_or(QStringLiteral("Customer"))},
            {QStringLiteral("phone"), phoneLine(customer)}});
    }
    Q_EMIT rowsChanged();
}

void DialogSelectionModel::setSearching(bool searching) {
    if (m_searching != searching) {
        m_searching = searching;
        Q_EMIT searchingChanged();
    }
}

// Local filters start from the full lists in m_view, not from the rows on show, so deleting a
// letter brings items back. Plain text lists are not filtered: the search text changes and the
// rows stay.
void DialogSelectionModel::getSuggestions(const QString& text) {
    // The clear button has already reset everything for the empty text.
    if (m_disposed || m_searchText == text) {
        return;
    }
    m_searchText = text;
    Q_EMIT searchTextChanged();
    if (m_view.isCustomer) {
        // The delayed call holds a QPointer instead of `this`, so it does nothing if the model is
        // gone by then.
        QPointer<DialogSelectionModel> self(this);
        m_debounce->run([self, text] {
            if (self) {
                self->searchCustomer(text);
            }
        });
        return;
    }
    if (const auto* services = std::get_if<QList<ServiceModel>>(&m_view.items)) {
        QList<ServiceModel> kept;
        for (const ServiceModel& service : *services) {
            if (containsIgnoringCase(service.name, text)) {
                kept.append(service);
            }
        }
        showItems(kept);
    } else if (const auto* staff = std::get_if<QList<StaffModel>>(&m_view.items)) {
        QList<StaffModel> kept;
        for (const StaffModel& member : *staff) {
            if (containsIgnoringCase(member.firstName, text)) {
                kept.append(member);
            }
        }
        showItems(kept);
    }
}

void DialogSelectionModel::searchCustomer(const QString& text) {
    if (m_disposed) {
        return;
    }
    // Each search gets its own number. If search 1 is slow and search 2 starts, the serial is 2
    // and the answer to 1 is dropped, even when it arrives last.
    const int serial = ++m_searchSerial;
    setSearching(true);
    QPointer<DialogSelectionModel> self(this);
    auto isCurrent = [self](int s) {
        return self && !self->m_disposed && self->m_searchSerial == s;
    };
    auto onFound = [self](QList<CustomerModel> found) {
        self->setSearching(false);
        self->m_found = std::move(found);
        self->showCustomers();
    };
    auto onFailed = [self] { self->setSearching(false); };
    // The task is not kept: a QCoro task starts at once and runs on without its handle. Errors are
    // therefore handled inside the coroutine.
    runCustomerSearch(self, serial, StringExtension::rawText(text), isCurrent, onFound, onFailed);
}

void DialogSelectionModel::clear() {
    m_debounce->cancel();
    // cancel() stops a search that still waits for its delay; the new serial outdates one already
    // sent. Both are needed, or old matches could fill the cleared list. The outdated search no
    // longer ends the searching state, so that is done here.
    ++m_searchSerial;
    setSearching(false);
    if (!m_searchText.isEmpty()) {
        m_searchText.clear();
        Q_EMIT searchTextChanged();
    }
    // A cleared customer list is empty and does not return to the customers the view came with,
    // whereas the other kinds show their full list again.
    m_found.clear();
    if (m_view.isCustomer) {
        showCustomers();
    } else {
        showItems(m_view.items);
    }
}

QVariant DialogSelectionModel::resultFor(int ref) const {
    // An invalid QVariant answers a number outside the current results. A number kept from before
    // a rebuild may be in range and name another item.
    if (ref < 0 || ref >= m_results.size()) {
        return {};
    }
    return m_results.at(ref);
}

void DialogSelectionModel::add(const QString& text) {
    // The callback is optional. Text of blanks only reaches it as an empty string.
    if (m_view.onAdd) {
        m_view.onAdd(text.trimmed());
    }
}

void DialogSelectionModel::dispose() {
    // From here on getSuggestions() and searchCustomer() return at once, and isCurrent rejects an
    // answer still under way.
    m_disposed = true;
    m_debounce->cancel();
}
