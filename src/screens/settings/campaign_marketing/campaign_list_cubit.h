#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QList>
#include <QVariantList>
#include <chrono>

#include "core/base/cubit_mixin.h"
#include "models/campaign_marketing/campaign_marketing_dto.h"

struct CampaignListState {
    // A full reload is on its way.
    bool isLoading = false;
    // No further page is to be asked for.
    bool isFinished = false;
    QList<CampaignMarketingDTO> campaigns;

    // A new list (and optionally the end flag); never loading.
    CampaignListState copyWith(QList<CampaignMarketingDTO> list,
                               std::optional<bool> finished = std::nullopt) const {
        CampaignListState next = *this;
        next.campaigns = std::move(list);
        next.isFinished = finished.value_or(isFinished);
        next.isLoading = false;
        return next;
    }
};

// The campaign list's holder. The list holds fixed sample campaigns, given after a
// short wait: no campaign is read from or sent to a server.
class CampaignListCubit : public CubitMixin<CampaignListState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the route")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool isFinished READ isFinished NOTIFY stateChanged)
    // One map per campaign: name, active, status, time.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY stateChanged)
public:
    // Starts a full load. `wait` is how long a load or a search takes.
    explicit CampaignListCubit(std::chrono::milliseconds wait = std::chrono::seconds(2),
                               QObject* parent = nullptr);

    // The samples, made at the moment they are needed.
    static CampaignMarketingDTO draftSample();
    static CampaignMarketingDTO activeSample();
    // The row's time: an active campaign's send time, else "Last edited " and that time.
    static QString timeText(const CampaignMarketingDTO& campaign);

    bool isLoading() const { return state().isLoading; }
    bool isFinished() const { return state().isFinished; }
    QVariantList rows() const;

    QCoro::Task<bool> getCampaigns(bool isRefresh = false);
    QCoro::Task<> onSearch(QString text);

    // The view's entry points.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void loadMore();
    // The debounced search text; surrounding white space is dropped.
    Q_INVOKABLE void search(const QString& text);
    // The list was pulled down by `distance` logical pixels and let go.
    Q_INVOKABLE void pulled(qreal distance);

private:
    std::chrono::milliseconds m_wait;
};
