// Prints how long the audit trail takes to show 200 records with their change lines
// (first frame) and to show a quick filter's records, against the same records as plain
// text rows (each record's sentence and change lines), on a phone-sized offscreen window.
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtQml/QQmlExtensionPlugin>
#include <cstdio>

#include "common/list_frames.h"
#include "screens/notification/activity_cubit.h"

// Builds a list of audit records once, then feeds it through an ActivityCubit into two windows
// that differ in their list delegate: the trail's own row type and a plain text column. For both,
// a run times two state changes, the full list and then the records of one type, each up to the
// next frame. The two sides run in turn after an untimed pass, and the medians of their times are
// printed with a ratio. The cubit's rows are what both lists show, so the gap between them comes
// from the delegates.
Q_IMPORT_QML_PLUGIN(PlumeoPlugin)

namespace {

constexpr int kRecords = 200;
constexpr int kRounds = 7;

// The scene finds the cubit under the name "trail", which run() hands to the window. Window size,
// list settings and model match those in kPlain; a change made to one scene alone would skew the
// ratio.
const QByteArray kTrail = R"(
import QtQuick
import Plumeo
Window {
    width: 390; height: 844; visible: true
    ListView {
        objectName: "list"; anchors.fill: parent; clip: true; spacing: 6
        model: trail.rows
        delegate: ActivityTrailRow { width: ListView.view.width }
    }
})";

// The same rows as plain text: a day's title, or a record's time, sentence and change lines.
const QByteArray kPlain = R"(
import QtQuick
import Plumeo
Window {
    width: 390; height: 844; visible: true
    ListView {
        objectName: "list"; anchors.fill: parent; clip: true; spacing: 6
        model: trail.rows
        delegate: Column {
            id: record
            required property bool isDay
            required property string title
            required property string time
            required property string rich
            required property var diffs
            width: ListView.view.width
            Text {
                width: record.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: record.isDay ? record.title : record.time + "  " + record.rich
                font: AppTextStyles.poppinsW400(14)
            }
            Repeater {
                model: record.isDay ? [] : ActivityDiffRows.rows(record.diffs)
                Text {
                    required property var modelData
                    width: record.width
                    wrapMode: Text.Wrap
                    text: modelData.text
                    font: AppTextStyles.poppinsW400(12)
                }
            }
        }
    }
})";

// The stand-in's demo trail, repeated to 200 records of today, a minute apart.
QList<ActivityDto> records() {
    // An unreadable file and one that holds no JSON array both end in an empty list, which main()
    // reports as a failure.
    QFile file(QStringLiteral(AUDIT_SEED));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QJsonArray seed = QJsonDocument::fromJson(file.readAll()).array();
    QList<ActivityDto> out;
    // Starting at 08:00 local time keeps the records within one day: the last, number 199, falls
    // 199 minutes later, at 11:19.
    const QDateTime start = QDateTime(QDate::currentDate(), QTime(8, 0)).toUTC();
    // The modulo reuses the seed in a cycle: with 30 entries, record 31 is a copy of entry 1. The
    // check for an empty seed also prevents a modulo by zero.
    for (int i = 0; i < kRecords && !seed.isEmpty(); ++i) {
        QJsonObject json = seed.at(i % seed.size()).toObject();
        // Copies of one seed entry would share its id, so each gets its own from the loop index.
        json.insert(QStringLiteral("id"), QStringLiteral("evt-%1").arg(i));
        json.insert(QStringLiteral("timestamp"),
                    start.addSecs(60LL * i).toString(Qt::ISODateWithMs));
        out.append(ActivityDto::fromJson(json));
    }
    return out;
}

// Filters first and groups afterwards, so the grouping sees just the kept records. Both timed
// changes in run() go through here.
ActivityState stateOf(const QList<ActivityDto>& all, ActivityType type) {
    QList<ActivityDto> kept;
    for (const ActivityDto& r : all) {
        if (activity_trail::matches(r, type)) {
            kept.append(r);
        }
    }
    ActivityState s;
    s.records = activity_trail::groupActivities(kept, QTimeZone::systemTimeZone());
    s.isFinished = true;
    s.type = type;
    s.curPage = ActivityPageType::activity;
    return s;
}

struct Figures {
    double firstMs = 0;
    double filterMs = 0;
};

Figures run(const QByteArray& qml, const QList<ActivityDto>& all) {
    // Declared before the window, so it is destroyed after it and the scene's bindings never
    // outlive their model.
    ActivityCubit trail(false, nullptr);
    trail.setToday(QDate::currentDate());
    bench::ListWindow window(qml, {{QStringLiteral("trail"), &trail}});
    if (!window.ok()) {
        std::fprintf(stderr, "the trail window did not load\n");
        std::exit(1);
    }
    // This frame is drawn before the clock starts, which keeps window creation and the first empty
    // rendering out of firstMs.
    window.frame();
    Figures f;
    QElapsedTimer t;
    t.start();
    // The argument is evaluated inside the timed span, so filtering and grouping count for both
    // kinds of row.
    trail.emit(stateOf(all, ActivityType::all));
    window.frame();
    f.firstMs = t.nsecsElapsed() / 1e6;
    t.restart();
    trail.emit(stateOf(all, ActivityType::create));
    window.frame();
    f.filterMs = t.nsecsElapsed() / 1e6;
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before the application object, because Qt picks its platform plugin when that is
    // constructed.
    bench::useOffscreen();
    QGuiApplication app(argc, argv);
    const QTemporaryDir home;
    if (!bench::initServices(home)) {
        return 1;
    }
    const QList<ActivityDto> all = records();
    if (all.isEmpty()) {
        std::fprintf(stderr, "the demo trail could not be read\n");
        return 1;
    }
    run(kTrail, all);  // warm-up: fonts, icons, compiled QML
    run(kPlain, all);
    std::vector<double> trailFirst, trailFilter, plainFirst, plainFilter;
    // Alternating the two sides within a round spreads a slow spell of the machine over both.
    for (int round = 0; round < kRounds; ++round) {
        const Figures t = run(kTrail, all);
        const Figures p = run(kPlain, all);
        trailFirst.push_back(t.firstMs);
        trailFilter.push_back(t.filterMs);
        plainFirst.push_back(p.firstMs);
        plainFilter.push_back(p.filterMs);
    }
    // The ratio compares sums of medians: 30 + 10 ms against 20 + 10 ms gives 1.33.
    const double trail = bench::medianMs(trailFirst) + bench::medianMs(trailFilter);
    const double plain = bench::medianMs(plainFirst) + bench::medianMs(plainFilter);
    std::printf("audit trail: %d records of today, 390x844, %d rounds (medians)\n", kRecords,
                kRounds);
    std::printf("plain text rows:   first frame %8.1f ms  filter change %8.1f ms\n",
                bench::medianMs(plainFirst), bench::medianMs(plainFilter));
    std::printf("trail cards:       first frame %8.1f ms  filter change %8.1f ms\n",
                bench::medianMs(trailFirst), bench::medianMs(trailFilter));
    std::printf("ratio: %.2f (target at most 2)\n", trail / plain);
    bench::finish(0);
}
