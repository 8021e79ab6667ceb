/*
 * Serves fixed lists to the rest of the program and passes questions about the signed-in user on
 * to Session::current(), so no session value is stored here. The zone and month tables are built
 * on first use and then shared by const reference. The industry list is the one table that changes
 * during a run: industries() exposes it, appendIndustry() extends it and resetIndustries()
 * restores it. checkReadOnlyInvoke() is the gate for actions that a read-only session must not
 * perform.
 */
#include "constants/data_constants.h"

#include <chrono>

#include "utils/dialog_utils.h"

// The lambda runs on the first call only; later calls return the same list, so holding the
// reference is fine for the rest of the run.
const QList<QMap<QString, QString>>& DataConstants::timezonesData() {
    static const QList<QMap<QString, QString>> zones = [] {
        // Plain pointers to literals let the table be constexpr; Qt strings are made only when the
        // rows are converted below.
        struct Row {
            const char* id;
            const char* name;
            const char* offset;
        };
        // The offsets are fixed texts, not computed from a date. Match a row by its id and not by
        // its caption: the id "America/Buenos_Aires" is shown as "America/Argentina/Buenos_Aires".
        static constexpr Row rows[] = {
            {"Pacific/Midway", "(GMT-11:00) Pacific/Midway", "-11:00"},
            {"US/Hawaii", "(GMT-10:00) US/Hawaii", "-10:00"},
            {"US/Alaska", "(GMT-08:00) US/Alaska", "-08:00"},
            {"US/Pacific", "(GMT-07:00) US/Pacific", "-07:00"},
            {"US/Arizona", "(GMT-07:00) US/Arizona", "-07:00"},
            {"US/Mountain", "(GMT-06:00) US/Mountain", "-06:00"},
            {"US/Central", "(GMT-05:00) US/Central", "-06:00"},
            {"America/Mexico_City", "(GMT-05:00) America/Mexico_City", "-06:00"},
            {"US/Eastern", "(GMT-04:00) US/Eastern", "-05:00"},
            {"America/Halifax", "(GMT-03:00) America/Halifax", "-03:00"},
            {"America/Sao_Paulo", "(GMT-03:00) America/Sao_Paulo", "-03:00"},
            {"America/Buenos_Aires", "(GMT-03:00) America/Argentina/Buenos_Aires", "-03:00"},
            {"America/St_Johns", "(GMT-02:30) America/St_Johns", "-02:30"},
            {"Atlantic/South_Georgia", "(GMT-02:00) Atlantic/South_Georgia", "-02:00"},
            {"Atlantic/Azores", "(GMT+00:00) Atlantic/Azores", "+00:00"},
            {"Europe/London", "(GMT+01:00) Europe/London", "+01:00"},
            {"Europe/Paris", "(GMT+02:00) Europe/Paris", "+02:00"},
            {"Africa/Johannesburg", "(GMT+02:00) Africa/Johannesburg", "+02:00"},
            {"Europe/Athens", "(GMT+03:00) Europe/Athens", "+03:00"},
            {"Europe/Helsinki", "(GMT+03:00) Europe/Helsinki", "+03:00"},
            {"Asia/Jerusalem", "(GMT+03:00) Asia/Jerusalem", "+03:00"},
            {"Europe/Sofia", "(GMT+03:00) Europe/Sofia", "+03:00"},
            {"Europe/Tallinn", "(GMT+03:00) Europe/Tallinn", "+03:00"},
            {"Asia/Baghdad", "(GMT+03:00) Asia/Baghdad", "+03:00"},
            {"Europe/Moscow", "(GMT+03:00) Europe/Moscow", "+03:00"},
            {"Asia/Tehran", "(GMT+03:30) Asia/Tehran", "+03:30"},
            {"Asia/Dubai", "(GMT+04:00) Asia/Dubai", "+04:00"},
            {"Asia/Kabul", "(GMT+04:30) Asia/Kabul", "+04:30"},
            {"Asia/Karachi", "(GMT+05:00) Asia/Karachi", "+05:00"},
            {"Asia/Kolkata", "(GMT+05:30) Asia/Kolkata", "+05:30"},
            {"Asia/Kathmandu", "(GMT+05:45) Asia/Kathmandu", "+05:45"},
            {"Asia/Dhaka", "(GMT+06:00) Asia/Dhaka", "+06:00"},
            {"Asia/Jakarta", "(GMT+07:00) Asia/Jakarta", "+07:00"},
            {"Asia/Taipei", "(GMT+08:00) Asia/Taipei", "+08:00"},
            {"Australia/Perth", "(GMT+08:00) Australia/Perth", "+08:00"},
            {"Asia/Tokyo", "(GMT+09:00) Asia/Tokyo", "+09:00"},
            {"Australia/Adelaide", "(GMT+09:30) Australia/Adelaide", "+09:30"},
            {"Australia/Darwin", "(GMT+09:30) Australia/Darwin", "+09:30"},
            {"Australia/Melbourne", "(GMT+10:00) Australia/Melbourne", "+10:00"},
            {"Australia/Sydney", "(GMT+10:00) Australia/Sydney", "+10:00"},
            {"Australia/Brisbane", "(GMT+10:00) Australia/Brisbane", "+10:00"},
            {"Pacific/Noumea", "(GMT+11:00) Pacific/Noumea", "+11:00"},
            {"Pacific/Auckland", "(GMT+13:00) Pacific/Auckland", "+13:00"},
        };
        QList<QMap<QString, QString>> out;
        out.reserve(std::size(rows));
        for (const Row& r : rows) {
            // The literals are pure ASCII, so Latin-1 conversion is exact; a row with other
            // characters would need fromUtf8. The rows keep their table order.
            out.append({{QStringLiteral("id"), QString::fromLatin1(r.id)},
                        {QStringLiteral("name"), QString::fromLatin1(r.name)},
                        {QStringLiteral("offset"), QString::fromLatin1(r.offset)}});
        }
        return out;
    }();
    return zones;
}

QString DataConstants::staffId() {
    return Session::current().staffId();
}

QString DataConstants::loginUserId() {
    return Session::current().loginUserId();
}

bool DataConstants::isReadOnly() {
    return Session::current().isReadOnly();
}

// An unset code and an empty one are treated alike, and both end at the default in the last line.
QString DataConstants::shopPhoneCode() {
    QString code = shopData.phoneCode.value_or(QString());
    // Shop registration stores the code with its "+"; the phone helpers expect digits.
    while (code.startsWith(QLatin1Char('+'))) {
        code.remove(0, 1);
    }
    // "+61" gives "61" and "61" stays as it is; a lone "+" is stripped to nothing and so gives
    // "1".
    return code.isEmpty() ? QStringLiteral("1") : code;
}

// The comparison uses the stripped code, so "+61" and "61" both match; a shop without a code
// counts as "1" and does not.
bool DataConstants::isAustraliaPhoneCode() {
    return shopPhoneCode() == QStringLiteral("61");
}

// The session is asked at the moment of the call. A refused action is dropped, not queued, and the
// caller gets no result that tells whether it ran.
void DataConstants::checkReadOnlyInvoke(const std::function<void()>& action) {
    if (isReadOnly()) {
        DialogUtils::showFailedToast(QStringLiteral("You don't have permission"),
                                     std::chrono::seconds(1));
        return;
    }
    // Calling an empty std::function would throw, so an empty action does nothing; in a read-only
    // session the toast appears even then.
    if (action) {
        action();
    }
}

void DataConstants::clear() {
    Session::current().clear();
}

// QMap keeps its keys sorted, so iterating yields January to December; value() with a number
// outside 1 to 12 gives an empty text.
const QMap<int, QString>& months() {
    static const QMap<int, QString> names = {
        {1, QStringLiteral("January")},   {2, QStringLiteral("February")},
        {3, QStringLiteral("March")},     {4, QStringLiteral("April")},
        {5, QStringLiteral("May")},       {6, QStringLiteral("June")},
        {7, QStringLiteral("July")},      {8, QStringLiteral("August")},
        {9, QStringLiteral("September")}, {10, QStringLiteral("October")},
        {11, QStringLiteral("November")}, {12, QStringLiteral("December")}};
    return names;
}

namespace {

// Returns a new list each time, so that the first fill and a later reset start from the same
// entries, whatever was appended in between.
QStringList defaultIndustries() {
    return {QStringLiteral("Hair Salon/Barbershop"),
            QStringLiteral("Nail Salon"),
            QStringLiteral("Spa/Massage/Waxing"),
            QStringLiteral("Law Office"),
            QStringLiteral("Education"),
            QStringLiteral("Medical/Doctor"),
            QStringLiteral("Pet Services"),
            QStringLiteral("Restaurant/Coffee/Bakery"),
            QStringLiteral("Other")};
}

// The only way to the modifiable list; code outside this file sees it through the const reference
// of industries().
QStringList& industryList() {
    static QStringList list = defaultIndustries();
    return list;
}

}  // namespace

// The reference follows later changes, but iterators into the list do not survive an append or a
// reset.
const QStringList& industries() {
    return industryList();
}

// The name goes to the end, after "Other", without a check for duplicates: appending it twice
// lists it twice, so callers look first.
void appendIndustry(const QString& name) {
    industryList().append(name);
}

// Assigns into the existing object, so references obtained earlier from industries() stay valid
// and show the defaults again.
void resetIndustries() {
    industryList() = defaultIndustries();
}
