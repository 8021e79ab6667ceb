#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QVariantList>
#include <optional>

#include "core/base/cubit_mixin.h"
#include "models/timezone/timezone_dto.h"
#include "models/working_hour/working_hours_model.h"

// The week being edited and the zone choice. Every emitted state counts as new.
struct BookingHourState {
    QList<WorkingHoursModel> bookingHours;
    QList<TimezoneDTO> timezones;
    QList<TimezoneDTO> timezonesFilter;
    std::optional<TimezoneDTO> selectedTimezone;
    bool timezoneIsEmpty = false;
};

// The shop's weekly booking hours and time zone. In settings mode "Save" writes them to
// the shop; for a new shop "Next" writes them into the registration draft and moves on.
class BookingHourCubit : public CubitMixin<BookingHourState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the route")
    Q_PROPERTY(bool isCreateShop READ isCreateShop CONSTANT)
    // One entry per shown weekday: {day, name, times, open}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY stateChanged)
    // "(GMT-06:00) America/Chicago", or the empty text with no zone chosen.
    Q_PROPERTY(QString timezoneText READ timezoneText NOTIFY stateChanged)
    Q_PROPERTY(bool timezoneIsEmpty READ timezoneIsEmpty NOTIFY stateChanged)
    Q_PROPERTY(bool haveChange READ haveChange NOTIFY stateChanged)
    // The zone sheet: the raw search text, and the zones it shows as {id, text, selected}.
    Q_PROPERTY(QString searchText READ searchText NOTIFY stateChanged)
    Q_PROPERTY(QVariantList shownZones READ shownZones NOTIFY stateChanged)
public:
    explicit BookingHourCubit(bool isCreateShop = false, QObject* parent = nullptr);

    // The zone a shop starts with: its own by exact id; for no zone or "etc/utc" the first
    // whose offset contains the device's offset text, else the first of the list.
    static std::optional<TimezoneDTO> preselect(const QList<TimezoneDTO>& zones,
                                                const QString& shopZone,
                                                const QString& deviceOffset);
    // "(GMT" + offset + ") " + id.
    static QString zoneText(const TimezoneDTO& zone);
    // A row's "09:00 AM -> 05:00 PM"; missing parts count as 0.
    static QString timesText(const WorkingHoursModel& hours);

    bool isCreateShop() const { return m_isCreateShop; }
    QVariantList rows() const;
    QString timezoneText() const;
    bool timezoneIsEmpty() const { return state().timezoneIsEmpty; }
    bool haveChange() const;
    QString searchText() const { return m_searchText; }
    QVariantList shownZones() const;

    // Replaces the given parts of the weekday's entry (the entry whose `day` matches).
    void onChangeBookingHours(std::optional<int> day, std::optional<QTime> start = std::nullopt,
                              std::optional<QTime> end = std::nullopt,
                              std::optional<bool> offline = std::nullopt);
    void onChangeTimezone(const TimezoneDTO& zone);
    void onSearchTimezone(const QString& text);
    QCoro::Task<> onSave();
    // Fills the registration draft and opens the staff step; nothing is sent.
    void onNext();

    // The loading of the zones: done at once from the stored list, else after the request.
    // Each zone shows its offset as it stands now; in settings mode a shop zone the list
    // lacks is put first and chosen.
    QCoro::Task<> getTimezones();

    // The switch of a row: on = open.
    Q_INVOKABLE void setDayOpen(int day, bool open);
    // Opens the start/end picker at the row's times; "Choose" changes them.
    Q_INVOKABLE void pickTimes(int day);
    // Opens the zone sheet with an empty search.
    Q_INVOKABLE void openTimezoneSheet();
    // The sheet's search field changed (raw text; the search uses it trimmed).
    Q_INVOKABLE void onSearchText(const QString& text);
    // A tap on a row of the sheet: the zone of that id.
    Q_INVOKABLE void chooseZone(const QString& id);
    // "Save": refused for a read-only session, else onSave.
    Q_INVOKABLE void save();
    Q_INVOKABLE void next() { onNext(); }
    // The back control: asks "Confirm" first while there are changes.
    Q_INVOKABLE void onBack();

private:
    QCoro::Task<> pickTimesTask(int day);
    QList<WorkingHoursModel> storedHours() const;

    bool m_isCreateShop;
    QString m_searchText;
};
