// The calendar tab's switches on a busy shop (12 staff, about 150 cards a day, a loaded
// week) with the stand-in's answers held back, so only what is already loaded can show:
//   (a) another loaded day, (b) day grid -> agenda -> day grid, (c) the staff side's pager
//   moving to a loaded page (a phone window: the staff side exists only there).
// Each figure is the median, over 21 runs, of the time from the trigger to the end of
// the first frame holding the new cards; the baseline re-renders the same number of
// cards from a precomputed list in the same window (for the agenda, the rows its first
// frame held, with their texts, in a plain list view where the agenda's list stands).
// Prints both and their ratio, and how many runs saw no frame holding the new cards
// within 20 s (such a run counts as 20 s).
//   bench_calendar_switch [runs] [a|b|c: only that switch, for a profiler]
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "common/spin_until.h"
#include "components/ui_kit_setup.h"
#include "constants/app_settings.h"
#include "constants/config.h"
#include "constants/data_constants.h"
#include "core/di/dependence_injection.h"
#include "core/di/get_it.h"
#include "core/storage/credential_store.h"
#include "core/storage/shared_pref_manager.h"
#include "local_server.h"
#include "screens/appointment_list/agenda_controller.h"
#include "screens/appointment_list/cubits/appointment_list_cubit.h"
#include "screens/appointment_list/day_of_calendar_cubit.h"
#include "screens/appointment_list/repositories/staff_repo.h"
#include "screens/appointment_list/widgets/calendar_tab_scope.h"

namespace {

constexpr int kStaff = 12;
constexpr int kCardsPerDay = 150;

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

bool spinUntil(const std::function<bool()>& done, int timeoutMs = 20000) {
    return bench::spinUntil(done, timeoutMs);
}

void runVoid(QCoro::Task<> task) {
    bool done = false;
    auto wrapper = [&]() -> QCoro::Task<> {
        co_await std::move(task);
        done = true;
    };
    auto running = wrapper();
    spinUntil([&] { return done; });
}

// The demo shop with twelve members and about 150 cards on each day of the week.
LocalStore busyStore() {
    LocalStore store = LocalStore::demo();
    QJsonArray& staff = store.collection(QStringLiteral("staff"));
    const QJsonObject model = staff.first().toObject();
    for (int i = static_cast<int>(staff.size()); i < kStaff; ++i) {
        QJsonObject s = model;
        s.insert(QStringLiteral("id"), QStringLiteral("staff-b%1").arg(i));
        s.insert(QStringLiteral("userId"), QStringLiteral("user-staff-b%1").arg(i));
        s.insert(QStringLiteral("firstName"), QStringLiteral("Member %1").arg(i));
        s.insert(QStringLiteral("orderIndex"), i);
        staff.append(s);
    }
    QJsonArray& apts = store.collection(QStringLiteral("appointments"));
    QJsonObject apt;
    for (const QJsonValue& v : apts) {
        if (v.toObject().contains(QStringLiteral("fromDate"))) {
            apt = v.toObject();
            break;
        }
    }
    const QDateTime base =
        QDateTime::fromString(apt.value(QStringLiteral("fromDate")).toString(), Qt::ISODate);
    const QDateTime dayStart(base.date(), QTime(base.time().hour() - 1, 0), Qt::UTC);
    const QDate today = QDate::currentDate();
    int n = 0;
    for (int day = -3; day <= 3; ++day) {
        const QDateTime start = dayStart.addDays(base.date().daysTo(today) + day);
        for (int c = 0; c < kCardsPerDay; ++c) {
            const QJsonObject member = staff.at(c % staff.size()).toObject();
            const QString provider = member.value(QStringLiteral("userId")).toString();
            // Odd days start a quarter later, so two days' cards differ in time and name.
            const QDateTime from =
                start.addSecs(60LL * 45 * (c / staff.size()) + (day & 1 ? 15 * 60 : 0));
            QJsonObject a = apt;
            const QString id = QStringLiteral("bench-%1").arg(++n);
            a.insert(QStringLiteral("id"), id);
            a.insert(QStringLiteral("appointmentId"), QStringLiteral("grp-") + id);
            a.insert(QStringLiteral("providerId"), provider);
            a.insert(QStringLiteral("status"), QStringLiteral("CONFIRMED"));
            a.insert(QStringLiteral("fromDate"),
                     from.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ")));
            a.insert(QStringLiteral("toDate"),
                     from.addSecs(45 * 60).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ")));
            QJsonObject meta = a.value(QStringLiteral("metadata")).toObject();
            meta.insert(QStringLiteral("providerId"), provider);
            // Customers of their own, two of every three with a second booking that day.
            const int who = n % 3 == 0 ? n - 1 : n;
            const QString customer = QStringLiteral("bench-customer-%1").arg(who);
            a.insert(QStringLiteral("customerId"), customer);
            meta.insert(QStringLiteral("customerId"), customer);
            meta.insert(QStringLiteral("customerName"), QStringLiteral("Customer %1").arg(who));
            a.insert(QStringLiteral("metadata"), meta);
            apts.append(a);
        }
    }
    return store;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

int& missedFrames() {
    static int missed = 0;
    return missed;
}

// Milliseconds from the trigger to the end of the first frame that follows it.
double timeToFrame(QQuickWindow& window, const std::function<void()>& trigger,
                   const std::function<bool()>& ready = {}) {
    bool swapped = false;
    QElapsedTimer clock;
    // Read at the frame itself: work the frame queues behind it (a view's loads after its
    // first frame) runs in the same turn of the event loop and is not the switch's.
    double ms = 0;
    auto c = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        swapped = !ready || ready();
        ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    });
    clock.start();
    trigger();
    window.requestUpdate();
    if (!spinUntil([&] { return swapped; })) {
        ++missedFrames();
        ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    }
    QObject::disconnect(c);
    return ms;
}

// The bare side: a repeater of cards from a precomputed list.
const char* kBareQml = R"(
import QtQuick
import Plumeo
Item {
    id: bare
    property var cards: []
    anchors.fill: parent
    Repeater {
        model: bare.cards
        AppointmentItemView {
            required property var modelData
            x: modelData.x; y: modelData.y; width: modelData.w; height: modelData.h
            stripColor: "#1DA1F2"; bodyColor: "#E8F4FD"
            serviceText: modelData.service; customerText: modelData.customer
            timeText: modelData.time
        }
    }
}
)";

QVariantList precomputed(int count, int variant, double width) {
    QVariantList out;
    const int columns = std::max(1, static_cast<int>(width / 100));
    for (int i = 0; i < count; ++i) {
        out.append(QVariantMap{
            {QStringLiteral("x"), 55.0 + (i % columns) * 100.0},
            {QStringLiteral("y"), 40.0 + (i / columns) * 75.0 + variant},
            {QStringLiteral("w"), 98.0},
            {QStringLiteral("h"), 75.0},
            {QStringLiteral("service"), QStringLiteral("CLASSIC MANICURE")},
            {QStringLiteral("customer"), QStringLiteral("Customer %1").arg(i + variant)},
            {QStringLiteral("time"), QStringLiteral("09:00 am - 09:45 am")}});
    }
    return out;
}

struct Window {
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;
    CalendarTabScope* scope = nullptr;
    QQuickItem* page = nullptr;
    QQuickItem* bare = nullptr;
};

Window openWindow(QSize size) {
    Window w;
    w.engine = std::make_unique<QQmlApplicationEngine>();
    installUiKit(*w.engine);
    w.engine->loadData(
        QByteArray("import QtQuick\nimport QtQuick.Window\nimport Plumeo\n"
                   "Window { visible: true; width: ") +
        QByteArray::number(size.width()) + "; height: " + QByteArray::number(size.height()) +
        "\n AppointmentListPage { objectName: \"benchPage\"; anchors.fill: parent } }");
    w.window = qobject_cast<QQuickWindow*>(w.engine->rootObjects().value(0));
    if (!w.window) {
        return w;
    }
    w.page = w.window->findChild<QQuickItem*>(QStringLiteral("benchPage"));
    w.scope = w.window->findChild<CalendarTabScope*>();
    QQmlComponent bare(w.engine.get());
    bare.setData(kBareQml, QUrl());
    w.bare = qobject_cast<QQuickItem*>(bare.create());
    if (w.bare) {
        w.bare->setParentItem(w.window->contentItem());
        w.bare->setVisible(false);
    }
    return w;
}

double bareRun(Window& w, const QVariantList& a, const QVariantList& b, int runs) {
    w.page->setVisible(false);
    w.bare->setVisible(true);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const QVariantList& next = i % 2 ? a : b;
        times.push_back(timeToFrame(*w.window, [&] { w.bare->setProperty("cards", next); }));
    }
    w.bare->setVisible(false);
    w.page->setVisible(true);
    return median(times);
}

double bareRun(Window& w, int count, int runs) {
    return bareRun(w, precomputed(count, 0, w.window->width() - 55),
                   precomputed(count, 1, w.window->width() - 55), runs);
}

// The item under `root` of that object name.
QQuickItem* itemNamed(QQuickItem* root, const QString& name) {
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name) {
            return child;
        }
        if (QQuickItem* found = itemNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// The rows the agenda's first frame holds (day headers and cards), top to bottom, with
// their heights, texts and colours.
QVariantList agendaRows(const AgendaController& agenda) {
    const QHash<int, QByteArray> names = agenda.roleNames();
    QList<QVariantMap> rows;
    for (int i = 0; i < agenda.rowCount(); ++i) {
        const QModelIndex at = agenda.index(i);
        QVariantMap row;
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            row.insert(QString::fromUtf8(it.value()), agenda.data(at, it.key()));
        }
        rows.append(row);
    }
    std::sort(rows.begin(), rows.end(), [](const QVariantMap& a, const QVariantMap& b) {
        return a.value(QStringLiteral("rowY")).toDouble() <
               b.value(QStringLiteral("rowY")).toDouble();
    });
    // Each card under its day's title; the list view makes the titles as section headers.
    QVariantList out;
    QString day;
    for (QVariantMap& row : rows) {
        if (row.value(QStringLiteral("kind")).toString() == QStringLiteral("header")) {
            day = row.value(QStringLiteral("title")).toString();
            continue;
        }
        row.insert(QStringLiteral("day"), day);
        out.append(row);
    }
    return out;
}

// The agenda's bare side: the same rows in a plain list view, the cards as plain delegates
// and the day titles as its section headers.
const char* kBareAgendaQml = R"(
import QtQuick
import Plumeo
ListView {
    id: bare
    property var rows: []
    interactive: false
    cacheBuffer: 0
    model: bare.rows
    section.property: "day"
    section.delegate: Rectangle {
        required property string section
        width: bare.width; height: 50
        color: Theme.surface
        Text {
            x: 16; anchors.verticalCenter: parent.verticalCenter
            text: parent.section
            font.pixelSize: 15; font.weight: Font.DemiBold
            color: Theme.textHeading
        }
    }
    delegate: Item {
        id: row
        required property var modelData
        width: bare.width; height: modelData.rowHeight + 8
        AppointmentItemView {
            x: 8; width: parent.width - 16; height: row.modelData.rowHeight
            inGrid: false
            stripColor: row.modelData.stripColor; bodyColor: row.modelData.bodyColor
            serviceText: row.modelData.serviceText; customerText: row.modelData.customerText
            noteText: row.modelData.noteText; timeText: row.modelData.timeText
            chip: row.modelData.chip; noShow: row.modelData.noShow
            blocked: row.modelData.blocked; providerText: row.modelData.providerText
            providerMaxWidth: 150
        }
    }
}
)";

// Milliseconds to the frame of the bare agenda's rows, given anew on each run; the list
// stands where the agenda's list stood, one pixel lower on every other run.
double bareAgendaRun(Window& w, const QVariantList& rows, QRectF place, int runs) {
    QQmlComponent component(w.engine.get());
    component.setData(kBareAgendaQml, QUrl());
    std::unique_ptr<QQuickItem> bare(qobject_cast<QQuickItem*>(component.create()));
    if (!bare) {
        return -1;
    }
    w.page->setVisible(false);
    bare->setParentItem(w.window->contentItem());
    bare->setSize(place.size());
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        // Each run replaces a full list, as the agenda replaces the grid, so that its frame
        // too repaints the area the rows before stood on.
        times.push_back(timeToFrame(*w.window, [&] {
            bare->setPosition(place.topLeft() + QPointF(0, i % 2));
            bare->setProperty("rows", QVariantList());
            bare->setProperty("rows", rows);
        }));
    }
    bare.reset();
    w.page->setVisible(true);
    return median(times);
}

void report(const char* name, double ours, double bare) {
    std::printf("%-34s %8.2f ms   bare %8.2f ms   ratio %5.2f   (budget 16.7 ms)", name, ours, bare,
                bare > 0 ? ours / bare : 0.0);
    if (missedFrames() > 0) {
        std::printf("   %d runs without their frame", missedFrames());
    }
    std::printf("\n");
    missedFrames() = 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(5, std::atoi(argv[1])) : 21;
    const QByteArray only = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    const auto measured = [&only](const char* name) { return only.isEmpty() || only == name; };
    qInstallMessageHandler(quiet);
    QTemporaryDir dir;
    runVoid(DependenceInjection::init(
        DependenceInjection::Options{dir.filePath(QStringLiteral("preferences.ini")),
                                     []() -> QCoro::Task<std::unique_ptr<CredentialStore>> {
                                         co_return std::make_unique<MemoryCredentialStore>();
                                     }}));
    LocalServer server(busyStore());
    if (server.listen(0) == 0) {
        std::fputs("the stand-in could not listen\n", stderr);
        return 1;
    }
    QHash<QString, QString> values;
    for (const char* role :
         {"platform", "tenant", "auth", "user", "permission", "notification", "salon"}) {
        values.insert(QStringLiteral("prod/") + QLatin1String(role), server.baseUrl());
        values.insert(QStringLiteral("dev/") + QLatin1String(role), server.baseUrl());
    }
    Config::install(AppSettings::fromValues(values));
    getIt().get<SharedPrefManager>()->setString(QStringLiteral("shopId"),
                                                QStringLiteral("shop-demo-1"));
    StaffRepo::ins().clearCache();

    auto holdBack = [&server] {
        FailureRule rule;
        rule.pathPrefix = QStringLiteral("/");
        rule.count = 1000000;
        rule.delayMs = 60000;
        server.failures().add(rule);
    };

    // Tablet: (a) and (b).
    if (measured("a") || measured("b")) {
        Window w = openWindow(QSize(1280, 800));
        if (!w.scope || !w.bare || !w.page) {
            std::fputs("the calendar page did not load\n", stderr);
            return 1;
        }
        AppointmentListCubit& list = w.scope->list();
        DayOfCalendarCubit& day = *w.scope->day();
        spinUntil([&] { return w.scope->content() == QStringLiteral("grid"); });
        const QDateTime today = day.state().date;
        // Load the whole week first.
        for (int d = -3; d <= 3; ++d) {
            day.onChanged(today.addDays(d));
            spinUntil([&] { return list.state().loadingDays.isEmpty(); });
        }
        // Two working weekdays of the loaded week.
        QList<QDateTime> weekdays;
        for (int d = -3; d <= 3; ++d) {
            if (today.addDays(d).date().dayOfWeek() <= 5) {
                weekdays.append(today.addDays(d));
            }
        }
        const QDateTime first = weekdays.value(0, today);
        const QDateTime second = weekdays.value(1, today.addDays(1));
        day.onChanged(first);
        spinUntil(
            [&] { return list.state().loadingDays.isEmpty() && w.scope->grid()->rowCount() > 0; });
        std::printf("cards of the selected day: %lld, cards with delegates: %d\n",
                    static_cast<long long>(list.state().getAppointmentsOnDate(first).size()),
                    w.scope->grid()->rowCount());
        holdBack();

        std::vector<double> dayTimes;
        for (int i = 0; i < (measured("a") ? runs : 0); ++i) {
            const QDateTime& next = i % 2 ? first : second;
            dayTimes.push_back(timeToFrame(*w.window, [&] { day.onChanged(next); }));
        }
        const int shownCards = w.scope->grid()->rowCount();
        const double bareDay = bareRun(w, shownCards, runs);
        if (measured("a")) {
            report("(a) another loaded day", median(dayTimes), bareDay);
        }

        std::vector<double> toAgenda;
        std::vector<double> toGrid;
        // What the agenda's first frame held, and where its list stood.
        QVariantList agendaShown;
        QRectF agendaPlace;
        for (int i = 0; i < (measured("b") ? runs : 0); ++i) {
            toAgenda.push_back(timeToFrame(
                *w.window, [&] { w.scope->header()->switchView(); },
                [&] {
                    AgendaController* agenda = w.scope->agenda();
                    if (!agenda || agenda->rowCount() == 0) {
                        return false;
                    }
                    agendaShown = agendaRows(*agenda);
                    if (QQuickItem* list =
                            itemNamed(w.window->contentItem(), QStringLiteral("agendaList"))) {
                        agendaPlace = QRectF(list->mapToScene(QPointF(0, 0)), list->size());
                    }
                    return true;
                }));
            spinUntil([&] { return w.scope->agenda() && w.scope->agenda()->following(); });
            toGrid.push_back(timeToFrame(
                *w.window, [&] { w.scope->header()->switchView(); },
                [&] { return w.scope->grid()->rowCount() > 0; }));
        }
        if (measured("b")) {
            report("(b) grid -> agenda", median(toAgenda),
                   bareAgendaRun(w, agendaShown, agendaPlace, runs));
            report("(b) agenda -> grid", median(toGrid), bareDay);
        }
        server.failures().clear();
    }

    // Phone, staff side: (c).
    if (measured("c")) {
        DataConstants::role = QStringLiteral("Staff");
        getIt().get<SharedPrefManager>()->setString(QStringLiteral("staffId"),
                                                    QStringLiteral("user-staff-1"));
        StaffRepo::ins().clearCache();
        Window w = openWindow(QSize(390, 844));
        if (!w.scope || !w.bare || !w.page) {
            return 1;
        }
        AppointmentListCubit& list = w.scope->list();
        spinUntil([&] { return w.scope->content() == QStringLiteral("staff"); });
        spinUntil([&] {
            return list.state().loadingDays.isEmpty() &&
                   list.state().appointmentsOf3Day.size() == 3;
        });
        // Pages 1 and 2 loaded (landing on 2 appends page 3 and loads it).
        Q_EMIT list.jumpToTriplePage(2);
        spinUntil([&] { return list.state().loadingDays.isEmpty(); });
        Q_EMIT list.jumpToTriplePage(1);
        spinUntil([&] { return list.state().loadingDays.isEmpty(); });
        holdBack();
        std::vector<double> pageTimes;
        for (int i = 0; i < runs; ++i) {
            const int target = i % 2 ? 1 : 2;
            pageTimes.push_back(
                timeToFrame(*w.window, [&] { Q_EMIT list.jumpToTriplePage(target); }));
        }
        int cards = 0;
        for (QQuickItem* item : w.window->contentItem()->findChildren<QQuickItem*>()) {
            cards +=
                QByteArray(item->metaObject()->className()).startsWith("AppointmentItemView") &&
                        item->isVisible()
                    ? 1
                    : 0;
        }
        report("(c) staff pager, loaded page", median(pageTimes),
               bareRun(w, std::max(1, cards / 3), runs));
        server.failures().clear();
    }
    return 0;
}
