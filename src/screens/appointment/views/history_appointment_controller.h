#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QCoro/QCoroTask>
#include <QList>
#include <memory>

#include "core/base/base_cubit.h"
#include "models/appointment/appointment_model.h"

#include "routes/route_page.h"

// One customer's past bookings, ten records a page, flattened into entries: each entry
// is an appointment with its extra services as further lines. A tapped entry opens its
// detail over the list; when the detail closes, the list starts again from page 0.
class HistoryAppointmentController : public BaseCubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the history route")
    Q_PROPERTY(QAbstractListModel* entries READ entries CONSTANT)
    // The first page is on its way (the whole list area shows the indicator).
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // A further page is on its way (the spinner under the last entry).
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY changed)
    Q_PROPERTY(bool atEnd READ atEnd NOTIFY changed)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    // The detail opened from an entry, shown over the list; none while no detail is open.
    Q_PROPERTY(RoutePage* detail READ detail NOTIFY detailChanged)
public:
    static constexpr int kPageSize = 10;

    enum Role {
        LinesRole = Qt::UserRole + 1,  // the entry's lines: maps of "icon", "date",
                                       // "service", "staff", "noShow", "showLine"
    };

    explicit HistoryAppointmentController(QString customerId, QObject* parent = nullptr);
    ~HistoryAppointmentController() override;

    QAbstractListModel* entries() const;
    bool loading() const { return m_loading; }
    bool loadingMore() const { return m_loadingMore; }
    bool atEnd() const { return m_lastPage; }
    bool isEmpty() const { return m_appointments.isEmpty(); }
    int page() const { return m_page; }
    const QList<AppointmentModel>& appointments() const { return m_appointments; }
    RoutePage* detail() const { return m_detail.get(); }

    // Every scroll change of the list: `position` is the content's top offset (below 0
    // while pulled past the start), `extent` the largest offset that reaches the end.
    // Pulled past the top closes the sheet once; at the end the next page loads.
    Q_INVOKABLE void onScrolled(qreal position, qreal extent);
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void openEntry(int index);
    Q_INVOKABLE void closeSheet();

    QCoro::Task<> getHistories();

    // The lines of one entry; the connector is drawn under each line but the very last
    // of the list.
    static QVariantList linesOf(const AppointmentModel& apt, bool lastEntry);
    static QString iconFor(const std::optional<BookingStatus>& status);

Q_SIGNALS:
    void changed();
    void detailChanged();

protected:
    void onClose() override;

private:
    class Entries;
    void closeDetail();

    QString m_customerId;
    QList<AppointmentModel> m_appointments;
    int m_page = 0;
    bool m_loadingMore = false;
    bool m_lastPage = false;
    bool m_loading = true;
    bool m_closedByPull = false;
    int m_generation = 0;
    Entries* m_entries;
    std::unique_ptr<RoutePage> m_detail;
};
