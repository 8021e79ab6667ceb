// Prints how long decoding a day of appointments takes compared with parsing its JSON.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "models/appointment/appointment_model.h"

namespace {

// Builds one JSON array of made-up appointments, then times two jobs on the same bytes in each
// round: parsing alone, and parsing plus turning each object into an AppointmentModel. Doing both
// in each round exposes them to similar machine load, and taking medians keeps a few slow rounds
// from swaying the result. The second job includes a parse of its own, so the printed ratio tells
// how many bare parses the whole decoding costs.
constexpr int kAppointments = 1000;
constexpr int kRounds = 30;

QJsonObject appointment(int i) {
    const QString day = QStringLiteral("2024-01-05T");
    // Starts repeat after 40 quarter-hour slots from 09:00. The last is 540 + 39 * 15 = 1125
    // minutes, or 18:45, so even an end 60 minutes later stays within the same day and the hour
    // remains valid.
    const int startMinutes = 9 * 60 + (i % 40) * 15;
    // Turns minutes since midnight into a timestamp with zero-padded parts: 555 becomes
    // 2024-01-05T09:15:00-05:00.
    auto at = [&](int minutes) {
        return day + QStringLiteral("%1:%2:00-05:00")
                         .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                         .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    };
    QJsonObject metadata{
        {QStringLiteral("note"), QStringLiteral("prefers the window seat")},
        {QStringLiteral("isMain"), true},
        {QStringLiteral("label"), QStringLiteral("requested")},
        {QStringLiteral("productId"), QStringLiteral("svc-%1").arg(i % 25)},
        {QStringLiteral("productName"), QStringLiteral("Gel manicure")},
        {QStringLiteral("productCost"), 35.5},
        {QStringLiteral("productTime"), 45},
        {QStringLiteral("productBufferTime"), 5},
        {QStringLiteral("providerId"), QStringLiteral("staff-%1").arg(i % 12)},
        {QStringLiteral("providerName"), QStringLiteral("Ann")},
        {QStringLiteral("color"), QStringLiteral("#FF8FC8FF")},
        {QStringLiteral("providerBufferTime"), 0},
        {QStringLiteral("customerId"), QStringLiteral("cust-%1").arg(i)},
        {QStringLiteral("customerName"), QStringLiteral("Bea Lim")},
        {QStringLiteral("customerEmail"), QStringLiteral("bea@example.com")},
        {QStringLiteral("customerPhone"), QStringLiteral("5551234567")},
    };
    // One appointment in four, 250 of the 1000, carries a nested item with its own dates and
    // metadata, so the decoder's handling of nested records is timed too. The item begins where
    // the main service ends, 45 minutes after the start.
    if (i % 4 == 0) {
        metadata.insert(QStringLiteral("includedItems"),
                        QJsonArray{QJsonObject{
                            {QStringLiteral("id"), QStringLiteral("extra-%1").arg(i)},
                            {QStringLiteral("fromDate"), at(startMinutes + 45)},
                            {QStringLiteral("toDate"), at(startMinutes + 60)},
                            {QStringLiteral("metadata"),
                             QJsonObject{{QStringLiteral("productId"), QStringLiteral("svc-9")},
                                         {QStringLiteral("isMain"), false}}}}});
    }
    return QJsonObject{
        {QStringLiteral("id"), QStringLiteral("item-%1").arg(i)},
        {QStringLiteral("appointmentId"), QStringLiteral("group-%1").arg(i)},
        {QStringLiteral("appointmentSource"), QStringLiteral("SHOP_APP")},
        {QStringLiteral("appointmentAppCreatedAt"), QStringLiteral("2024-01-01T08:00:00.000Z")},
        {QStringLiteral("fromDate"), at(startMinutes)},
        {QStringLiteral("toDate"), at(startMinutes + 45)},
        {QStringLiteral("providerId"), QStringLiteral("staff-%1").arg(i % 12)},
        {QStringLiteral("providerName"), QStringLiteral("Ann")},
        {QStringLiteral("customerId"), QStringLiteral("cust-%1").arg(i)},
        {QStringLiteral("title"), QStringLiteral("Gel manicure")},
        {QStringLiteral("note"), QStringLiteral("")},
        {QStringLiteral("type"), QStringLiteral("APPOINTMENT")},
        {QStringLiteral("metadata"), metadata},
        {QStringLiteral("reminderEmail"), true},
        {QStringLiteral("reminderSMS"), true},
        {QStringLiteral("isReminderEmail"), true},
        {QStringLiteral("isReminderSMS"), true},
        {QStringLiteral("status"), QStringLiteral("CONFIRMED")},
    };
}

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty. With an
// even count it returns the upper of the two middle values: index 15 of 30 sorted rounds.
double medianMs(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QJsonArray day;
    for (int i = 0; i < kAppointments; ++i) {
        day.append(appointment(i));
    }
    // Serialised once, outside the timed part, so both jobs read identical input and building it
    // costs them nothing.
    const QByteArray bytes = QJsonDocument(day).toJson(QJsonDocument::Compact);

    std::vector<double> parseOnly;
    std::vector<double> decode;
    // Adding up the sizes makes the results count towards the exit code, so the compiler cannot
    // drop the work as unused. A full run adds 2000 per round, 60000 in total.
    qsizetype sink = 0;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer t;
        t.start();
        const QJsonDocument parsed = QJsonDocument::fromJson(bytes);
        sink += parsed.array().size();
        // The time is taken while the parsed document still exists, so freeing it is not included.
        // The same holds for the list below.
        parseOnly.push_back(t.nsecsElapsed() / 1e6);

        t.restart();
        // Parses the bytes again instead of reusing the document above, because this figure covers
        // the whole way from bytes to records.
        const QJsonArray items = QJsonDocument::fromJson(bytes).array();
        QList<AppointmentModel> list;
        // Reserving up front keeps repeated growth of the list out of the timing.
        list.reserve(items.size());
        for (const QJsonValue& v : items) {
            list.append(AppointmentModel::fromJson(v.toObject()));
        }
        sink += list.size();
        decode.push_back(t.nsecsElapsed() / 1e6);
    }
    const double parseMs = medianMs(parseOnly);
    const double decodeMs = medianMs(decode);
    std::printf("appointments: %d, bytes: %lld, rounds: %d (medians)\n", kAppointments,
                static_cast<long long>(bytes.size()), kRounds);
    std::printf("QJsonDocument::fromJson only:        %8.3f ms\n", parseMs);
    std::printf("bytes to QList<AppointmentModel>:    %8.3f ms\n", decodeMs);
    // A parse of 2 ms and a decode of 5 ms would print 2.50. The target is only printed; missing
    // it does not change the exit code.
    std::printf("ratio: %.2f (target at most 3)\n", decodeMs / parseMs);
    // Fails only when no round yielded an item, which would make the timings meaningless.
    return sink > 0 ? 0 : 1;
}
