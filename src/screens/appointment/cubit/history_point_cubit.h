#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QList>
#include <QVariantList>

#include "core/base/cubit_mixin.h"
#include "models/customer/history_data_dto.h"

struct HistoryPointsState {
    bool isLoading = false;
    bool noMore = false;
    QList<HistoryDataDTO> items;

    friend bool operator==(const HistoryPointsState&, const HistoryPointsState&) = default;
};

// The customer's points history, 25 entries a page; only entries whose value is a whole
// number are kept (a missing value counts as 0).
class HistoryPointsCubit : public CubitMixin<HistoryPointsState> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString customerId READ customerId WRITE setCustomerId NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool noMore READ noMore NOTIFY stateChanged)
    // Maps with "date", "type" and "change" texts.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY stateChanged)
public:
    static constexpr int kPageSize = 25;

    explicit HistoryPointsCubit(QObject* parent = nullptr);

    QString customerId() const { return m_customerId; }
    // Setting the customer starts the first page.
    void setCustomerId(const QString& id);
    bool isLoading() const { return state().isLoading; }
    bool noMore() const { return state().noMore; }
    QVariantList rows() const;

    QCoro::Task<> getHistoryPoints();
    // The next page; true when done. Nothing is asked while a page is on its way.
    QCoro::Task<bool> loadMore();
    Q_INVOKABLE void requestMore();

    // "+N" for 1 and more, else N.
    static QString changeText(int value);

private:
    QCoro::Task<QList<HistoryDataDTO>> fetch(int offset);

    QString m_customerId;
    QString m_shopId;
    bool m_paging = false;
};
