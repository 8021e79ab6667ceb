/*
 * Loads one customer's booking history page by page and gives it to a list view as rows of
 * ready-made lines. The nested model keeps no rows of its own: it reads the controller's
 * m_appointments, which is changed here through its reset() and append(), so data and row signals
 * stay in step. Scrolling to the end leads to loadMore(), which moves m_page on before
 * getHistories() reads it. A getHistories() call raises m_generation, and a reply that comes back
 * under an older number is dropped. Closing the detail starts the list over through the same path.
 */
#include "screens/appointment/views/history_appointment_controller.h"

#include <QPointer>
#include <QVariantMap>

#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "core/logging/app_logger.h"
#include "routes/app_navigator.h"
#include "routes/route_page.h"
#include "screens/appointment_detail/appointment_detail_model.h"
#include "utils/date_texts.h"

class HistoryAppointmentController::Entries : public QAbstractListModel {
public:
    explicit Entries(HistoryAppointmentController* screen)
        : QAbstractListModel(screen), m_screen(screen) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_screen->m_appointments.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        const QList<AppointmentModel>& all = m_screen->m_appointments;
        if (!index.isValid() || index.row() >= all.size() || role != LinesRole) {
            return {};
        }
        return linesOf(all.at(index.row()), index.row() == all.size() - 1);
    }
    QHash<int, QByteArray> roleNames() const override { return {{LinesRole, "lines"}}; }

    // The swap has to sit between the two model calls, so that views let go of their old rows
    // before they read the new ones.
    void reset(QList<AppointmentModel> appointments) {
        beginResetModel();
        m_screen->m_appointments = std::move(appointments);
        endResetModel();
    }
    // An empty page returns early because beginInsertRows() must not get a last row before the
    // first. With 10 rows held and 4 arriving, rows 10 to 13 are announced and row 9 is then
    // refreshed.
    void append(const QList<AppointmentModel>& more) {
        if (more.isEmpty()) {
            return;
        }
        QList<AppointmentModel>& all = m_screen->m_appointments;
        const int first = static_cast<int>(all.size());
        beginInsertRows({}, first, first + static_cast<int>(more.size()) - 1);
        all.append(more);
        endInsertRows();
        // The entry that was last gains its connector.
        if (first > 0) {
            Q_EMIT dataChanged(index(first - 1), index(first - 1), {LinesRole});
        }
    }

private:
    HistoryAppointmentController* m_screen;
};

// The model is a child of this object, so Qt deletes it. It is made before the first load because
// the reply is written through it.
HistoryAppointmentController::HistoryAppointmentController(QString customerId, QObject* parent)
    : BaseCubit(parent), m_customerId(std::move(customerId)), m_entries(new Entries(this)) {
    getHistories();
}

HistoryAppointmentController::~HistoryAppointmentController() {
    if (m_detail) {
        m_detail->closeHolder();
    }
}

void HistoryAppointmentController::onClose() {
    // Outdates a request still under way, so that its reply is not applied after closing.
    ++m_generation;
    if (m_detail) {
        m_detail->closeHolder();
    }
}

QAbstractListModel* HistoryAppointmentController::entries() const {
    return m_entries;
}

// An absent status equals neither constant and so gets the confirmed icon.
QString HistoryAppointmentController::iconFor(const std::optional<BookingStatus>& status) {
    if (status == BookingStatus::NO_SHOW) {
        return QStringLiteral("assets/icons/ic_no_show.svg");
    }
    if (status == BookingStatus::DELETE) {
        return QStringLiteral("assets/icons/ic_rejected.svg");
    }
    return QStringLiteral("assets/icons/ic_confirmed.svg");
}

QVariantList HistoryAppointmentController::linesOf(const AppointmentModel& apt, bool lastEntry) {
    QList<AppointmentModel> records{apt};
    if (apt.metadata && apt.metadata->includedItems) {
        records.append(*apt.metadata->includedItems);
    }
    QVariantList lines;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const AppointmentModel& r = records.at(i);
        const MetadataModel metadata = r.metadata.value_or(MetadataModel{});
        // A line without a start shows no date (rather than the parser's 1970).
        const QString date =
            r.fromDate && !r.fromDate->isEmpty() ? DateTexts::strDateToStr(*r.fromDate) : QString();
        lines.append(QVariantMap{
            {QStringLiteral("icon"), iconFor(r.status)},
            {QStringLiteral("date"), date},
            {QStringLiteral("service"), metadata.productName.value_or(QString())},
            {QStringLiteral("staff"), metadata.providerName.value_or(QString())},
            {QStringLiteral("noShow"), r.status == BookingStatus::NO_SHOW},
            {QStringLiteral("showLine"), !lastEntry || i + 1 < records.size()},
        });
    }
    return lines;
}

// A coroutine that may resume after the controller is gone, so the page, customer and generation
// are copied into locals before the first wait and `self` is tested before members are touched
// again.
QCoro::Task<> HistoryAppointmentController::getHistories() {
    QPointer<HistoryAppointmentController> self(this);
    const int generation = ++m_generation;
    const int page = m_page;
    const QString customerId = m_customerId;
    if (page == 0) {
        m_loading = true;
        Q_EMIT changed();
    }
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        auto call = client->getAppointmentHistories(customerId, page, kPageSize);
        const auto response = co_await std::move(call);
        if (!self || isClosed() || generation != m_generation) {
            co_return;
        }
        if (response.data) {
            // Filtering affects only what is shown. The last-page test below looks at the
            // unfiltered reply, so a page whose records are all filtered out does not end the list
            // by itself. Pages count from 0: with 3 total pages, page 2 gives 2 + 1 >= 3 and is
            // the last.
            const QList<AppointmentModel> lines =
                HistoryAppointmentModel::filterAppointment(*response.data);
            const std::optional<qint64> totalPages =
                response.pagination ? response.pagination->totalPages : std::nullopt;
            // The last page: the paging part says so, or a page came back empty.
            m_lastPage = response.data->isEmpty() || (totalPages && page + 1 >= *totalPages);
            // Page 0 replaces the list, which is what makes a restart after the detail closes free
            // of duplicates.
            if (page == 0) {
                m_entries->reset(lines);
            } else {
                m_entries->append(lines);
            }
        }
    } catch (...) {
        // The screen may be gone by now: only locals are used until `self` is checked.
        logError(QStringLiteral("appointment history load failed"),
                 {.error = currentLoggedError(),
                  .attrs = {{QStringLiteral("customer.id"), customerId}}});
        if (!self || isClosed() || generation != m_generation) {
            co_return;
        }
        // The page that failed is asked for again next time.
        if (page > 0 && m_page == page) {
            // If page 3 failed, m_page goes back to 2 and the next loadMore() raises it to 3
            // again.
            m_page = page - 1;
        }
    }
    if (!self || isClosed() || generation != m_generation) {
        co_return;
    }
    // Reached after success and after a failure that is still current, so neither indicator stays
    // on. An outdated call leaves the flags to the newer one.
    m_loading = false;
    m_loadingMore = false;
    Q_EMIT changed();
}

void HistoryAppointmentController::loadMore() {
    if (m_loadingMore || m_lastPage || m_loading) {
        return;
    }
    // Set before the request starts: further scroll events at the end then stop at the guard above
    // instead of skipping a page.
    m_loadingMore = true;
    ++m_page;
    Q_EMIT changed();
    getHistories();
}

// The pull flag makes a single drag, which reports many negative positions, close the sheet once.
void HistoryAppointmentController::onScrolled(qreal position, qreal extent) {
    if (position < 0) {
        if (!m_closedByPull) {
            m_closedByPull = true;
            closeSheet();
        }
        return;
    }
    // With an extent of 900 this loads from position 900 on, not at 899. A list too short to
    // scroll has extent 0 and loads at position 0.
    if (std::max<qreal>(0, extent - position) <= 0) {
        loadMore();
    }
}

void HistoryAppointmentController::closeSheet() {
    if (AppNavigator* navigator = navigatorKey()) {
        navigator->closeSheet();
    }
}

void HistoryAppointmentController::openEntry(int index) {
    // One detail at a time: a second tap is ignored while m_detail is set.
    if (index < 0 || index >= m_appointments.size() || m_detail) {
        return;
    }
    // A copy, so the detail does not depend on a row that a later reset may replace.
    const AppointmentModel apt = m_appointments.at(index);
    QPointer<HistoryAppointmentController> self(this);
    AppointmentDetailModel::Hosts hosts;
    hosts.onClose = [self] {
        if (self) {
            self->closeDetail();
        }
    };
    m_detail =
        AppointmentDetailModel::page(QStringLiteral("/detail_appointment"),
                                     QVariantMap{{QStringLiteral("apt"), QVariant::fromValue(apt)},
                                                 {QStringLiteral("isFromHistory"), true}},
                                     apt, {}, true, std::move(hosts));
    Q_EMIT detailChanged();
}

void HistoryAppointmentController::closeDetail() {
    if (!m_detail) {
        return;
    }
    // Taking the page out of m_detail first means that detailChanged() already reports no detail,
    // and that a repeated close call returns at the guard above.
    std::unique_ptr<RoutePage> old = std::move(m_detail);
    Q_EMIT detailChanged();
    old->closeHolder();
    // This can run from the page's own onClose callback, so deletion waits for the event loop
    // rather than destroying the page while its code is still running.
    old.release()->deleteLater();
    // Whatever happened in the detail, the list starts again from its first page.
    m_page = 0;
    m_lastPage = false;
    m_loadingMore = false;
    getHistories();
}
