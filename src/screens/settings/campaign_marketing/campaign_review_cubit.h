#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QVariant>
#include <optional>

#include "core/base/cubit_mixin.h"

// When a campaign goes out.
enum class CampaignSendType { immediately, later };

struct CampaignReviewState {
    CampaignSendType type = CampaignSendType::immediately;
    // The chosen send date and time (local).
    std::optional<QDateTime> date;
    friend bool operator==(const CampaignReviewState&, const CampaignReviewState&) = default;
};

// The campaign review page's holder: when to send. Nothing is stored or sent.
class CampaignReviewCubit : public CubitMixin<CampaignReviewState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the route")
    Q_PROPERTY(bool later READ later NOTIFY stateChanged)
    // The chosen date (undefined when none) for the date button.
    Q_PROPERTY(QVariant date READ date NOTIFY stateChanged)
    Q_PROPERTY(bool hasDate READ hasDate NOTIFY stateChanged)
    // The time button's text: "hh:mm a", empty without a date or at an hour of 0.
    Q_PROPERTY(QString timeText READ timeText NOTIFY stateChanged)
public:
    explicit CampaignReviewCubit(QObject* parent = nullptr);

    bool later() const { return state().type == CampaignSendType::later; }
    QVariant date() const;
    bool hasDate() const { return state().date.has_value(); }
    QString timeText() const;

    void onChangeType(CampaignSendType type);
    void onSelectDate(const QDateTime& date);
    // Ignored while there is no date; else the same day at that time, seconds 0.
    void onChangedTime(int hour, int minute);

    // 0 immediately, 1 later.
    Q_INVOKABLE void chooseType(int type);
    Q_INVOKABLE void pickDate(const QDateTime& date) { onSelectDate(date); }
    Q_INVOKABLE void pickTime(int hour, int minute) { onChangedTime(hour, minute); }
    // "Create": closes the review page and the details page under it.
    Q_INVOKABLE void create();
};
