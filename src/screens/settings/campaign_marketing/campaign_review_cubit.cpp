/*
 * Keeps the send type and the chosen moment in one state, and each setter copies that state,
 * alters one field and emits the copy. Day and time share a single QDateTime, so picking a date
 * also replaces the time, and a time can be set only once a date is there.
 */
#include "screens/settings/campaign_marketing/campaign_review_cubit.h"

#include <QLocale>

#include "routes/app_navigator.h"

CampaignReviewCubit::CampaignReviewCubit(QObject* parent)
    : CubitMixin<CampaignReviewState>(CampaignReviewState{}, parent) {}

QVariant CampaignReviewCubit::date() const {
    return state().date ? QVariant(*state().date) : QVariant();
}

QString CampaignReviewCubit::timeText() const {
    const auto& d = state().date;
    // Only the hour is looked at, so 00:30 gives an empty text just as 00:00 does.
    if (!d || d->time().hour() == 0) {
        return {};
    }
    return QLocale(QLocale::English).toString(d->time(), QStringLiteral("hh:mm AP"));
}

void CampaignReviewCubit::onChangeType(CampaignSendType type) {
    CampaignReviewState next = state();
    next.type = type;
    emit(next);
}

void CampaignReviewCubit::onSelectDate(const QDateTime& date) {
    CampaignReviewState next = state();
    next.date = date;
    emit(next);
}

void CampaignReviewCubit::onChangedTime(int hour, int minute) {
    if (!state().date) {
        return;
    }
    CampaignReviewState next = state();
    next.date = QDateTime(state().date->date(), QTime(hour, minute, 0));
    emit(next);
}

void CampaignReviewCubit::chooseType(int type) {
    // Any value other than 1 counts as immediately.
    onChangeType(type == 1 ? CampaignSendType::later : CampaignSendType::immediately);
}

void CampaignReviewCubit::create() {
    if (AppNavigator* navigator = navigatorKey()) {
        navigator->pop();
        navigator->pop();
    }
}
