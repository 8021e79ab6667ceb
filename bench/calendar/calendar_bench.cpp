// The day grid under load: 12 staff columns of 300 appointments each, served by the
// in-process stand-in back end and loaded into the calendar's holders once. Then, on the
// offscreen platform with the software renderer:
//  - build: the grid model and TimeslotView2 built, laid out and rendered to the first
//    frame, against a bare Qt Quick scene of as many plain rectangles with one text each;
//  - live merge: one changed appointment (UpdateAptEvent) to the next rendered frame;
//  - scroll: a scripted scroll down and then sideways, one frame per step.
// Medians of several runs; the figures are printed, nothing is checked.
//   bench_calendar [runs]     (default 7)
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimeZone>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "common/busy_shop.h"
#include "common/offscreen_home.h"
#include "common/spin_until.h"
#include "components/ui_kit_setup.h"
#include "constants/app_settings.h"
#include "constants/config.h"
#include "core/di/dependence_injection.h"
#include "core/di/get_it.h"
#include "core/events/appointment_events.h"
#include "core/events/event_bus.h"
#include "core/storage/credential_store.h"
#include "core/storage/shared_pref_manager.h"
#include "local_server.h"
#include "local_store.h"
#include "screens/appointment/cubit/pick_time_to_creating_apt_cubit.h"
#include "screens/appointment/cubit/timeslots_cubit.h"
#include "screens/appointment_list/cubits/appointment_list_cubit.h"
#include "screens/appointment_list/day_of_calendar_cubit.h"
#include "screens/appointment_list/repositories/staff_repo.h"
#include "screens/appointment_list/widgets/day_grid_model.h"
#include "utils/app_clock.h"

// Measures a heavily loaded day grid from end to end. The program sets up the services, points the
// configuration at a local server and waits until the calendar's holders have the full day. It
// then builds a plain scene and the real grid in turn, timing both to their first frame. The last
// grid stays open, and the merge and scroll measurements work on that same window, model and
// holders, so they must follow the build rounds. Waiting is done by spinning the event loop, since
// loading and rendering both happen on it.
Q_IMPORT_QML_PLUGIN(PlumeoPlugin)

namespace {

constexpr int kColumns = bench::kBusyColumns;
constexpr int kPerColumn = bench::kBusyPerColumn;
const QDate kDay = bench::kBusyDay;
const QSize kWindow(1280, 800);

// Drops all Qt messages once installed, so the bench writes its own errors and figures through
// stdio.
void silence(QtMsgType, const QMessageLogContext&, const QString&) {}

bool spinUntil(const std::function<bool()>& done, int timeoutMs = 60000) {
    return bench::spinUntil(done, timeoutMs);
}

// Takes a copy, so sorting leaves the caller's order alone. An even count gives the upper of the
// two middle values: of 4 samples, the third smallest. No samples gives -1, which shows up as such
// in the printed figures.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

double ms(const QElapsedTimer& t) {
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

// The cards (delegates and painted ones) that overlap the grid area in view (under the
// 40 high header, above the 15 high scroll bar).
int cardsInView(const DayGridModel& model, const QRectF& view) {
    // The model's rows and its painted cards are two separate sets, so both are walked. A card
    // partly inside the view counts; one that merely touches its edge does not, as
    // QRectF::intersects needs a real overlap.
    int n = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex at = model.index(row);
        const QRectF card(model.data(at, DayGridModel::CardX).toDouble(),
                          model.data(at, DayGridModel::CardY).toDouble(),
                          model.data(at, DayGridModel::CardWidth).toDouble(),
                          model.data(at, DayGridModel::CardHeight).toDouble());
        n += card.intersects(view) ? 1 : 0;
    }
    for (const DayGridModel::PaintedCard& c : model.paintedCards()) {
        n += c.box.intersects(view) ? 1 : 0;
    }
    return n;
}

// Members are destroyed in reverse order, so when a scene goes out of scope the root item goes
// before the window that displays it.
struct Scene {
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> root;
};

// Shows the item on a fresh window and waits for its first frame.
bool showFirstFrame(Scene& scene) {
    // Connected before show(), so that the first swap cannot be missed. The lambda writes to a
    // local by reference, hence the disconnect before returning, also after a timeout.
    bool swapped = false;
    const auto c = QObject::connect(scene.window.get(), &QQuickWindow::frameSwapped,
                                    scene.window.get(), [&swapped] { swapped = true; });
    scene.root->setParentItem(scene.window->contentItem());
    scene.root->setSize(kWindow);
    scene.window->resize(kWindow);
    scene.window->show();
    const bool ok = spinUntil([&swapped] { return swapped; });
    QObject::disconnect(c);
    return ok;
}

using bench::nextFrame;

// Returns null, after printing the component's errors, when the QML does not compile or yields no
// item; callers must check. The properties are set during creation, so the scene's first bindings
// already see them. The caller owns the item.
std::unique_ptr<QQuickItem> create(QQmlEngine& engine, const QByteArray& qml,
                                   const QVariantMap& properties = {}) {
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("file:///bench.qml")));
    if (!component.isReady()) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return nullptr;
    }
    std::unique_ptr<QQuickItem> item(
        qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    }
    return item;
}

// The count is written out here and has to stay equal to kColumns * kPerColumn, or the ratio
// compares unequal loads. Items are laid out in 12 columns: index 13 lands in column 1, row 1, at
// x 100 and y 6. Rows are 6 apart and rectangles 75 high, so they overlap heavily.
const QByteArray kBare = R"(
import QtQuick
Item {
    Repeater {
        model: 3600
        Rectangle {
            required property int index
            x: (index % 12) * 100
            y: Math.floor(index / 12) * 6
            width: 98
            height: 75
            color: "#F0F4FF"
            Text { x: 8; y: 4; text: "Item " + parent.index; font.pixelSize: 12 }
        }
    }
}
)";

const QByteArray kGrid = R"(
import QtQuick
import Plumeo
TimeslotView2 { }
)";

// The path is taken by value because a coroutine may run on after its caller's argument is gone.
// The flag is a reference, so it must outlive the task; it turns true after the awaited init has
// finished.
QCoro::Task<> initServices(bool& done, QString path) {
    DependenceInjection::Options options{std::move(path),
                                         []() -> QCoro::Task<std::unique_ptr<CredentialStore>> {
                                             co_return std::make_unique<MemoryCredentialStore>();
                                         }};
    QCoro::Task<> init = DependenceInjection::init(std::move(options));
    co_await std::move(init);
    done = true;
}

}  // namespace

int main(int argc, char* argv[]) {
    const bench::OffscreenHome home;
    QGuiApplication app(argc, argv);
    // Text that is not a number converts to 0 and is raised to 1, so "abc" means one run.
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 7;
    qInstallMessageHandler(silence);

    const QTimeZone chicago("America/Chicago");
    // Pins the application's clock to 08:00 in Chicago on the busy day. The lookups below pass
    // AppClock::now() as the day, so without this they would ask for the real date, where the
    // bench's bookings are not.
    AppClock::setSource([chicago] { return QDateTime(kDay, QTime(8, 0), chicago).toLocalTime(); });
    bool ready = false;
    QCoro::Task<> setup = initServices(ready, home.filePath(QStringLiteral("preferences.ini")));
    spinUntil([&ready] { return ready; });

    LocalServer server(bench::busyStore());
    server.listen(0);
    QHash<QString, QString> values;
    // Every role gets the same local address under both prefixes, so the choice of environment
    // makes no difference to where requests go.
    for (const char* role :
         {"platform", "tenant", "auth", "user", "permission", "notification", "salon"}) {
        values.insert(QStringLiteral("prod/") + QLatin1String(role), server.baseUrl());
        values.insert(QStringLiteral("dev/") + QLatin1String(role), server.baseUrl());
    }
    Config::install(AppSettings::fromValues(values));
    // Stored before the holders are built below, so the shop is already chosen when they start to
    // load.
    getIt().get<SharedPrefManager>()->setString(QStringLiteral("shopId"),
                                                QStringLiteral("shop-demo-1"));

    // The calendar's holders, loaded once from the stand-in.
    DayOfCalendarCubit day;
    AppointmentListCubit list(&day);
    TimeslotsCubit slots(&day);
    PickTimeToCreatingAptCubit pick;
    // Loading counts as done when initialization is over and the last of the 12 columns, number
    // 11, has its 300 bookings. On a timeout the members, their counts and the requests are
    // listed, to show how far it got.
    if (!spinUntil(
            [&list] {
                return !list.state().isInitializing &&
                       list.state()
                               .aptsForStaffDay(QStringLiteral("bench-user-11"), AppClock::now())
                               .size() == kPerColumn;
            },
            20000)) {
        std::fprintf(stderr,
                     "the busy day did not load: %d members, %d requests, initializing %d\n",
                     int(list.state().staffs.size()), int(server.requests().size()),
                     int(list.state().isInitializing));
        for (const StaffModel& s : list.state().staffs) {
            std::fprintf(stderr, "  %s %d\n", qPrintable(s.staffId().value_or(QString())),
                         int(list.state().aptsForStaffDay(s.staffId(), AppClock::now()).size()));
        }
        for (const LocalRequest& r : server.requests()) {
            std::fprintf(stderr, "  %s %s\n", r.method.constData(), qPrintable(r.path));
        }
        return 1;
    }

    // Marks when the holder has merged, before any grid model hears of it.
    QElapsedTimer sinceEvent;
    double holderDone = 0;
    // Qt calls slots in the order they were connected, so connecting here, ahead of the first
    // DayGridModel, puts the reading first. The timer is invalid until the first merge starts it,
    // so state changes during the build rounds record nothing.
    QObject::connect(&list, &BaseCubit::stateChanged, &list, [&sinceEvent, &holderDone] {
        if (sinceEvent.isValid()) {
            holderDone = ms(sinceEvent);
        }
    });

    QQmlEngine engine;
    installUiKit(engine);
    std::vector<double> grid;
    std::vector<double> bare;
    std::vector<double> layouts;
    std::vector<double> creations;
    std::unique_ptr<DayGridModel> model;
    Scene shown;
    int delegates = 0;
    int inView = 0;
    int painted = 0;
    // Runs one round more than asked: 7 runs make 8 rounds, and round 0 adds no samples.
    for (int i = 0; i <= runs; ++i) {  // the first round warms up
        {
            Scene scene{std::make_unique<QQuickWindow>(), nullptr};
            scene.window->resize(kWindow);
            QElapsedTimer t;
            // The clock starts after the window object exists, here and for the grid below, so
            // neither side pays for making it.
            t.start();
            scene.root = create(engine, kBare);
            if (!scene.root || !showFirstFrame(scene)) {
                return 1;
            }
            if (i > 0) {
                bare.push_back(ms(t));
            }
        }
        {
            // The previous view holds a pointer to the previous model, so the view has to go
            // first. Clearing both before the clock starts also keeps their teardown out of the
            // figures.
            shown = Scene{};
            model.reset();
            Scene scene{std::make_unique<QQuickWindow>(), nullptr};
            scene.window->resize(kWindow);
            QElapsedTimer t;
            t.start();
            model = std::make_unique<DayGridModel>(list, slots, pick);
            if (i > 0) {
                // One clock runs through the whole block, so the three readings are cumulative:
                // 10, 40 and 90 ms mean 10 for the model, 30 for creating the view and 50 up to
                // the frame.
                layouts.push_back(ms(t));
            }
            scene.root =
                create(engine, kGrid, {{QStringLiteral("grid"), QVariant::fromValue(model.get())}});
            if (i > 0) {
                creations.push_back(ms(t));
            }
            if (!scene.root || !showFirstFrame(scene)) {
                return 1;
            }
            if (i > 0) {
                grid.push_back(ms(t));
            }
            delegates = model->rowCount();
            painted = static_cast<int>(model->paintedCards().size());
            // The 55 is the header's 40 plus the scroll bar's 15, leaving a height of 745. The
            // counts are taken after the first frame, when the view has been laid out.
            inView = cardsInView(*model, QRectF(0, 0, kWindow.width() - DayGridModel::kHourColumn,
                                                kWindow.height() - 55));
            // Keeps the window alive past this block; after the last round it is the one the merge
            // and scroll parts use.
            shown = std::move(scene);
        }
    }
    const double g = median(grid);
    const double b = median(bare);

    // Live merge: one booking in view made 15 minutes longer. The grid opens at the shop's
    // hour (08:00), so the first column's 09:45 booking is in view; its 06:00 one is not.
    const QString mergedId = QStringLiteral("bench-0-5");
    std::vector<double> merges;
    std::vector<double> mergeStates;
    std::vector<double> gridShares;
    for (int i = 0; i < runs; ++i) {
        AppointmentModel changed;
        // The booking is read back from the holder on each run, so the extensions add up: by the
        // seventh run it ends 105 minutes later than at first. That makes every run a real change.
        for (const AppointmentModel& a :
             list.state().aptsForStaffDay(QStringLiteral("bench-user-0"), AppClock::now())) {
            if (a.id == mergedId) {
                changed = a;
            }
        }
        const QDateTime to = QDateTime::fromString(*changed.toDate, Qt::ISODate);
        changed.toDate = scheduling::wireTime(to.addSecs(15 * 60), chicago);
        // The first frame swapped after the holder's change shows the merge: the grid
        // hears of it in the same call, before any frame can be drawn. That frame may come
        // while the event loop still runs for the merge, so it is timed as it swaps.
        bool merged = false;
        // A negative value means no frame has been seen since the merge; the check on it keeps the
        // first such frame and ignores later ones.
        double framed = -1;
        const auto c =
            QObject::connect(&list, &BaseCubit::stateChanged, &list, [&merged] { merged = true; });
        const auto f = QObject::connect(shown.window.get(), &QQuickWindow::frameSwapped,
                                        shown.window.get(), [&] {
                                            if (merged && framed < 0) {
                                                framed = ms(sinceEvent);
                                            }
                                        });
        // Restarted right before the event is fired, so holderDone and framed are measured from
        // the same instant.
        sinceEvent.start();
        EventBusManager::eventBus().fire(UpdateAptEvent{{changed}});
        spinUntil([&merged] { return merged; }, 5000);
        // The frame may already have come during the wait above. If not, an update is requested so
        // that a swap is sure to be asked for.
        if (framed < 0) {
            shown.window->requestUpdate();
            spinUntil([&framed] { return framed >= 0; }, 5000);
        }
        const double total = framed;
        merges.push_back(total);
        mergeStates.push_back(holderDone);
        // What remains after the holder's part: with the holder done at 2 ms and the frame at 9
        // ms, the grid's share is 7 ms.
        gridShares.push_back(total - holderDone);
        // Both lambdas refer to locals of this iteration, so they must be cut off before it ends.
        QObject::disconnect(c);
        QObject::disconnect(f);
    }
    const double m = median(merges);

    // Scroll: down through the day, then sideways across the columns.
    QQuickItem* body = nullptr;
    // If no item has this name, the scroll part is skipped and its median and worst time print as
    // -1.
    for (QQuickItem* item : shown.root->findChildren<QQuickItem*>()) {
        if (item->objectName() == QStringLiteral("dayGrid")) {
            body = item;
        }
    }
    std::vector<double> frames;
    int maxDelegates = delegates;
    // Sets one scroll position and times the frame it causes. A position that is already current
    // is left out, since an unchanged property causes no redraw and would add a meaningless
    // sample.
    const auto step = [&](const char* property, double value) {
        if (body->property(property).toDouble() == value) {
            return;
        }
        QElapsedTimer t;
        t.start();
        nextFrame(*shown.window, [&] { body->setProperty(property, value); });
        frames.push_back(ms(t));
        // Read after each frame, as scrolling changes which cards have delegates; the peak is
        // reported at the end.
        maxDelegates = std::max(maxDelegates, model->rowCount());
    };
    if (body) {
        // Steps are 20 apart and stop at the limit: with a body 700 high, maxY is 1200 and y takes
        // 61 values. A body higher than 1900 gives a negative limit and no steps.
        const double maxY = 1900 - body->height();
        for (double y = 0; y <= maxY; y += 20) {
            step("contentY", y);
        }
        // The sideways pass starts from the bottom position the first pass left behind.
        const double maxX = body->property("contentWidth").toDouble() - body->width();
        for (double x = 0; x <= maxX; x += 20) {
            step("contentX", x);
        }
    }
    const double worst = frames.empty() ? -1 : *std::max_element(frames.begin(), frames.end());

    std::printf(
        "day grid, %d columns x %d appointments, %dx%d offscreen (software), median of %d\n",
        kColumns, kPerColumn, kWindow.width(), kWindow.height(), runs);
    std::printf("  build to first frame:   %8.1f ms\n", g);
    std::printf("    of which the model:   %8.1f ms\n", median(layouts));
    std::printf(
        "    and the view made:    %8.1f ms  (%d card delegates, %d painted cards, %d "
        "cards in view)\n",
        median(creations), delegates, painted, inView);
    std::printf("  bare 3600 rectangles:   %8.1f ms\n", b);
    std::printf("  ratio:                  %8.2f   (target <= 1.0)\n", b > 0 ? g / b : 0.0);
    // A merge of 2 ms against a build of 100 ms prints as 2.0 %. The check on g avoids dividing by
    // zero, as the one on b does for the ratio above.
    std::printf("  live merge to frame:    %8.2f ms  = %.1f %% of the build (target <= 5 %%)\n", m,
                g > 0 ? 100.0 * m / g : 0.0);
    std::printf("    the holder's merge:   %8.2f ms\n", median(mergeStates));
    std::printf("    the grid, to frame:   %8.2f ms  = %.1f %% of the build\n", median(gridShares),
                g > 0 ? 100.0 * median(gridShares) / g : 0.0);
    std::printf("  scroll frames (%zu):     median %.2f ms, worst %.2f ms  (targets 16.7, 33)\n",
                frames.size(), median(frames), worst);
    std::printf("  card delegates alive:   %d at most (of %d cards; %d in view at the top)\n",
                maxDelegates, kColumns * kPerColumn, inView);
    // Taken down from the outside in: the view uses the model, and the model uses the three
    // holders closed after it.
    shown = Scene{};
    model.reset();
    pick.close();
    slots.close();
    list.close();
    return 0;
}
