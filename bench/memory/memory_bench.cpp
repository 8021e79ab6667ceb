// The application's resident memory on the offscreen platform with the software renderer:
// at the first frame (the sign-in screen), signed in to the demo shop's busy day (12
// columns of 300 bookings on the grid), and after the agenda, the checkout and the
// settings were each opened once. The stand-in back end runs in a child process, so the
// figures hold the application alone. Each figure is printed with its ratio to the
// first frame's; nothing is checked. Each step runs from the event loop, as a tap would, so
// what it deletes later (a closed page, the agenda's rows) is gone as in the application.
//   bench_memory
#include <malloc.h>
#include <sys/prctl.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimeZone>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include "common/busy_shop.h"
#include "common/offscreen_home.h"
#include "common/spin_until.h"
#include "constants/app_settings.h"
#include "core/logging/report_sink.h"
#include "core/storage/credential_store.h"
#include "local_server.h"
#include "main/my_app.h"
#include "main/plumeo_application.h"
#include "routes/app_navigator.h"
#include "routes/navigation_state_ext.h"
#include "routes/route_page.h"
#include "screens/appointment_list/cubits/appointment_list_cubit.h"
#include "screens/appointment_list/widgets/calendar_tab_scope.h"
#include "screens/checkout/checkout_page_argument.h"
#include "screens/login/login_cubit.h"
#include "screens/main_shell/main_shell_model.h"
#include "utils/app_clock.h"

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

bool spinUntil(const std::function<bool()>& done, int timeoutMs = 30000) {
    return bench::spinUntil(done, timeoutMs);
}

// Lets pending work settle and waits for one more rendered frame.
bool settle(QQuickWindow& window) {
    spinUntil([] { return false; }, 300);
    // An idle window renders nothing more: a frame that does not come means the last one
    // drawn is current. The window must have drawn once, though.
    bench::nextFrame(window, {}, 1000);
    return window.isExposed();
}

// Runs a step from the event loop, as the user's input would arrive, and waits until it ran.
// Called from main instead, the objects it deletes later would stay until the end.
bool asUser(const std::function<void()>& step) {
    bool ran = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&step, &ran] {
            step();
            ran = true;
        },
        Qt::QueuedConnection);
    return spinUntil([&ran] { return ran; });
}

struct Resident {
    double rss = -1;   // VmRSS, MB
    double heap = -1;  // bytes the allocator hands out, MB
    double kept = -1;  // freed heap the allocator keeps, MB
    double file = -1;  // mapped files (code, fonts), MB
};

double statusMb(const QByteArray& key);

double rssMb() {
    return statusMb("VmRSS:");
}

// A line of this process's status in MB (VmRSS:, RssFile: ...).
double statusMb(const QByteArray& key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key)) {
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
        }
    }
    return -1;
}

Resident residentMb() {
    const struct mallinfo2 info = ::mallinfo2();
    constexpr double kMb = 1024.0 * 1024.0;
    return {rssMb(), static_cast<double>(info.uordblks) / kMb,
            static_cast<double>(info.fordblks) / kMb, statusMb("RssFile:")};
}

// The child: the stand-in back end with the busy day, its address on the first line.
int serve(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    LocalServer server(bench::busyStore());
    if (server.listen(0) == 0) {
        return 1;
    }
    std::printf("%s\n", qPrintable(server.baseUrl()));
    std::fflush(stdout);
    // Ends with its parent.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    return app.exec();
}

// Awaits the task and marks it done (the caller spins the event loop meanwhile).
QCoro::Task<> markDone(QCoro::Task<> task, bool& done) {
    co_await std::move(task);
    done = true;
}

// The calendar page's holders, found through the items shown.
CalendarTabScope* calendarScope(QQuickItem* item) {
    if (auto* scope = item->findChild<CalendarTabScope*>(QString(), Qt::FindDirectChildrenOnly)) {
        return scope;
    }
    for (QQuickItem* child : item->childItems()) {
        if (CalendarTabScope* scope = calendarScope(child)) {
            return scope;
        }
    }
    return nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && QByteArray(argv[1]) == "--serve") {
        return serve(argc, argv);
    }
    const bench::OffscreenHome home;
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(quiet);

    QProcess server;
    server.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--serve")});
    if (!server.waitForStarted() || !spinUntil([&server] { return server.canReadLine(); })) {
        std::fputs("the stand-in did not start\n", stderr);
        return 1;
    }
    const QString baseUrl = QString::fromUtf8(server.readLine()).trimmed();

    const QTimeZone chicago("America/Chicago");
    AppClock::setSource(
        [chicago] { return QDateTime(bench::kBusyDay, QTime(8, 0), chicago).toLocalTime(); });
    QHash<QString, QString> values;
    for (const char* role :
         {"platform", "tenant", "auth", "user", "permission", "notification", "salon"}) {
        values.insert(QStringLiteral("prod/") + QLatin1String(role), baseUrl);
        values.insert(QStringLiteral("dev/") + QLatin1String(role), baseUrl);
    }
    auto plumeo = std::make_unique<PlumeoApplication>(PlumeoApplication::Options{
        AppSettings::fromValues(values),
        DependenceInjection::Options{home.filePath(QStringLiteral("preferences.ini")),
                                     []() -> QCoro::Task<std::unique_ptr<CredentialStore>> {
                                         co_return std::make_unique<MemoryCredentialStore>();
                                     }},
        std::make_unique<MemoryReportSink>()});
    bool started = false;
    QCoro::Task<> startUp = markDone(plumeo->startUp(), started);
    if (!spinUntil([&] { return started && plumeo->window(); })) {
        std::fputs("the application did not start\n", stderr);
        return 1;
    }
    QQuickWindow& window = *plumeo->window();
    window.showNormal();
    window.resize(1280, 800);
    AppNavigator& navigator = *plumeo->myApp()->navigator();
    if (!settle(window)) {
        return 1;
    }
    const Resident first = residentMb();

    // Signed in as the demo owner: the shop's busy day on the grid.
    auto* login = qobject_cast<LoginCubit*>(navigator.currentPage()->holder());
    if (!login) {
        std::fputs("the sign-in screen did not show\n", stderr);
        return 1;
    }
    bool signedIn = false;
    std::optional<QCoro::Task<>> signIn;
    asUser([&] {
        signIn = markDone(
            login->login(QStringLiteral("owner@plumeo.test"), QStringLiteral("demo-owner")),
            signedIn);
    });
    CalendarTabScope* scope = nullptr;
    const bool busy = spinUntil([&] {
        scope = signedIn ? calendarScope(window.contentItem()) : nullptr;
        return scope && scope->content() == QStringLiteral("grid") &&
               scope->list().state().getAppointmentsOnDate(AppClock::now()).size() >=
                   bench::kBusyColumns * bench::kBusyPerColumn &&
               (scope->grid()->rowCount() > 0 || !scope->grid()->paintedCards().isEmpty());
    });
    if (!busy || !settle(window)) {
        std::fprintf(
            stderr, "the busy day did not show: route %s, calendar %s, %lld bookings\n",
            qPrintable(navigator.currentRouteName()), scope ? qPrintable(scope->content()) : "none",
            scope ? static_cast<long long>(
                        scope->list().state().getAppointmentsOnDate(AppClock::now()).size())
                  : -1LL);
        return 1;
    }
    const Resident day = residentMb();

    // The agenda once, and back to the grid.
    asUser([scope] { scope->header()->switchView(); });
    spinUntil([&] { return scope->agenda() && scope->agenda()->rowCount() > 0; });
    settle(window);
    const Resident agendaOpen = residentMb();
    asUser([scope] { scope->header()->switchView(); });
    spinUntil([&] { return scope->content() == QStringLiteral("grid"); });
    settle(window);
    const Resident agenda = residentMb();

    // The checkout of one booking, closed again.
    const QList<AppointmentModel> apts =
        scope->list().state().aptsForStaffDay(QStringLiteral("bench-user-0"), AppClock::now());
    if (!apts.isEmpty()) {
        std::optional<QCoro::Task<QVariant>> open;
        asUser([&] {
            open = NavigationStateExt::showCupertinoModalNamed(
                navigator, QStringLiteral("/checkoutPage"),
                QVariant::fromValue(CheckoutPageArgument{apts.first(), {}}));
        });
        spinUntil([&] { return navigator.sheet() != nullptr; });
        settle(window);
        asUser([&navigator] { navigator.closeSheet(); });
        spinUntil([&] { return navigator.sheet() == nullptr; });
    }
    settle(window);
    const Resident checkout = residentMb();

    // The settings tab, and back to the calendar.
    if (auto* shell = qobject_cast<MainShellModel*>(navigator.currentPage()->holder())) {
        asUser([shell] { shell->selectTab(static_cast<int>(AppBottomBarEnum::settings)); });
        settle(window);
        asUser([shell] { shell->selectTab(static_cast<int>(AppBottomBarEnum::calendar)); });
    }
    settle(window);
    const Resident settings = residentMb();

    const auto line = [first](const char* name, const Resident& r) {
        std::printf(
            "  %-38s %7.1f MB   x %.2f   (heap in use %6.1f MB, freed heap kept %6.1f MB, files "
            "%6.1f MB)\n",
            name, r.rss, first.rss > 0 ? r.rss / first.rss : 0.0, r.heap, r.kept, r.file);
    };
    std::printf("resident memory, offscreen (software), 1280x800\n");
    line("first frame (sign-in)", first);
    line("signed in, busy day on the grid", day);
    line("  agenda shown", agendaOpen);
    line("  agenda opened once, back on the grid", agenda);
    line("  checkout opened once", checkout);
    line("  settings opened once", settings);
    std::printf("  target: the busy day (agenda opened once) <= 2x the first frame\n");

    plumeo.reset();
    server.terminate();
    server.waitForFinished(3000);
    return 0;
}
