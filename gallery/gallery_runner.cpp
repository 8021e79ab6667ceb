/*
 * Walks a chosen list of samples through the running application and saves what the window shows
 * as PNG files. For a sample and a picture size, runGallery resets shared state, opens the route,
 * waits for the requests to fall quiet, runs the sample's gesture and grabs the window. The
 * server's store is copied before a sample changes it and put back after the grab, so that one
 * sample's data does not reach the next. A picture that fails is counted and the run goes on,
 * while a failed sign-in ends it. The images gathered along the way become one contact sheet per
 * size.
 */
#include "gallery_runner.h"

#include <QCoro/QCoroTimer>
#include <QDir>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>

#include "contact_sheet.h"
#include "core/di/get_it.h"
#include "core/network/dio_client.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "gallery_sample.h"
#include "gallery_session.h"
#include "local_server.h"
#include "main/my_app.h"
#include "main/plumeo_application.h"
#include "routes/app_navigator.h"
#include "routes/navigation_state_ext.h"
#include "routes/root_scope.h"
#include "routes/route_page.h"
#include "routes/routes_manager.h"
#include "screens/appointment_list/day_of_calendar_cubit.h"
#include "screens/appointment_list/repositories/staff_repo.h"
#include "screens/settings/setting_model.h"
#include "utils/app_utils.h"
#include "utils/dialog_request.h"
#include "utils/dialog_utils.h"
#include "utils/qml_dialog_host.h"

namespace {

using namespace std::chrono_literals;

// The name serves three purposes: output folder, key of the contact sheet's tiles and the text a
// sample's onlyAt is compared with. A renamed size therefore needs the samples' onlyAt values
// changed too.
struct ShotSize {
    QString name;
    QSize size;
    int tileWidth;
    int columns;
};

// Kept in a static, so the references held by the loops stay valid. The tiles are scaled down
// evenly: 390 to 195 is a half, 1280 to 320 a quarter. A full row is 8 x 195 = 1560 or 5 x 320 =
// 1600 pixels of tiles.
const QList<ShotSize>& shotSizes() {
    static const QList<ShotSize> sizes = {
        {QStringLiteral("phone"), QSize(390, 844), 195, 8},
        {QStringLiteral("tablet"), QSize(1280, 800), 320, 5},
    };
    return sizes;
}

// The application's home screen for both logins; it belongs to no screen family.
QList<GallerySample> shellSamples() {
    GallerySample owner;
    owner.route = QStringLiteral("/mainShell");
    GallerySample staff = owner;
    staff.asStaff = true;
    return {owner, staff};
}

// "/mainShell" in the state "loaded" gives "mainShell_loaded", and "mainShell_loaded_staff" for
// the staff login. The state is appended as it stands, so it must already be fit for a file name;
// the replacement covers the route alone.
QString baseName(const GallerySample& sample) {
    QString route = sample.route;
    route.remove(0, route.startsWith(QLatin1Char('/')) ? 1 : 0);
    route.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    return route + QLatin1Char('_') + sample.state +
           (sample.asStaff ? QStringLiteral("_staff") : QString());
}

QString label(const GallerySample& sample) {
    return sample.route + QStringLiteral(" · ") + sample.state +
           (sample.asStaff ? QStringLiteral(" (staff)") : QString());
}

// Requests that tell a screen is still loading; the realtime listener's polls do not.
qsizetype loadingRequests(const LocalServer& server) {
    return std::count_if(server.requests().cbegin(), server.requests().cend(),
                         [](const LocalRequest& r) { return !r.path.endsWith(":runQuery"); });
}

// Waits until the screen has asked for what it shows and got its answers: no request
// running and none new for a few polls, within a few seconds.
QCoro::Task<> settle(const LocalServer& server) {
    // The head start lets the page get as far as its first requests. Without it the first polls
    // could find nothing running and take an unfinished page for a quiet one.
    co_await QCoro::sleepFor(350ms);
    qsizetype seen = loadingRequests(server);
    int quietPolls = 0;
    // Three quiet polls in a row are needed, so that the gap between an answer and the follow-up
    // request it triggers does not end the wait. After 50 polls, about 5.35 seconds with the head
    // start, the function returns normally and the picture is taken as the screen then is.
    for (int i = 0; i < 50 && quietPolls < 3; ++i) {
        co_await QCoro::sleepFor(100ms);
        const qsizetype now = loadingRequests(server);
        // Both tests are needed: a request that starts and ends between two polls shows in the
        // count alone, and a slow one that keeps running shows in the in-flight number alone.
        const bool idle = DioClient::setup().inFlightCount() == 0 && now == seen;
        quietPolls = idle ? quietPolls + 1 : 0;
        seen = now;
    }
}

// The dialogs that samples leave open, closed before the next sample.
class OpenDialogs {
public:
    OpenDialogs() {
        if (auto* host = dynamic_cast<QmlDialogHost*>(DialogUtils::host())) {
            QObject::connect(host, &QmlDialogHost::dialogOpened, host,
                             [this](DialogRequest* r) { m_open.append(r); });
        }
    }
    void closeAll() {
        // The list is emptied before the loop, because closing a dialog may open another, which
        // appends to m_open. Such a dialog then waits for the next closeAll instead of disturbing
        // this loop.
        const auto open = std::exchange(m_open, {});
        for (const QPointer<DialogRequest>& r : open) {
            if (r && !r->isClosed()) {
                r->close();
            }
        }
    }

private:
    // The requests are not owned here. One that has been deleted in the meantime turns into a null
    // entry, which closeAll skips.
    QList<QPointer<DialogRequest>> m_open;
};

// Opens the sample's route as a page or a sheet; false when the route refused it.
bool open(AppNavigator& navigator, const GallerySample& sample) {
    const QVariant argument = sample.argument ? sample.argument() : QVariant();
    if (!sample.sheet) {
        navigator.pushNamedAndRemoveAll(sample.route, argument);
        // Success is read off the navigator: after the push, the requested name has to be the
        // current one.
        return navigator.currentRouteName() == sample.route;
    }
    // The sheet needs a page beneath it, and the plain gallery route gives the same background to
    // all sheet samples.
    navigator.pushNamedAndRemoveAll(QStringLiteral("/gallery"));
    auto page = NavigationStateExt::sheetPage(sample.route, argument);
    if (!page) {
        return false;
    }
    navigator.openSheet(std::move(page),
                        NavigationStateExt::heightFraction(sample.route, AppUtils::isTablet()));
    return true;
}

// Stored data is not restored here; runGallery puts the store back itself. A new piece of
// application-wide state that samples can change belongs in this function, or it will show up in
// later pictures.
void reset(AppNavigator& navigator, LocalServer& server, OpenDialogs& dialogs) {
    dialogs.closeAll();
    if (navigator.sheet()) {
        navigator.closeSheet();
    }
    navigator.pushNamedAndRemoveAll(QStringLiteral("/gallery"));
    server.failures().clear();
    // The calendar's day and staff are the application's; every sample starts on today
    // with the staff as the stand-in has them.
    if (navigator.rootScope()) {
        navigator.rootScope()->dayOfCalendarCubit()->reset();
    }
    StaffRepo::ins().clearCache();
    StaffRepo::ins().forgetStaffs();
}

// Filter, group and cut run in this order, so the limit counts matching samples and takes the
// owner's first. With ten matches, four of them for staff, a limit of 7 keeps six owner samples
// and one staff sample.
QList<GallerySample> chosenSamples(const GalleryOptions& options) {
    QList<GallerySample> samples = shellSamples() + gallery_samples::all();
    if (!options.only.isEmpty()) {
        // The match is case-sensitive and may lie anywhere in the route: "shop" finds "/list_shop"
        // but not "/enterShopInfoForRegister". An invalid pattern matches nothing and so leaves an
        // empty list.
        const QRegularExpression pattern(options.only);
        samples.removeIf(
            [&](const GallerySample& s) { return !pattern.match(s.route).hasMatch(); });
    }
    // One sign-in per login: the owner's pictures first.
    std::stable_partition(samples.begin(), samples.end(),
                          [](const GallerySample& s) { return !s.asStaff; });
    if (options.limit >= 0 && samples.size() > options.limit) {
        samples.resize(options.limit);
    }
    return samples;
}

}  // namespace

// The application and the server are held by reference across suspensions, so the caller keeps
// both alive until the task ends. Status 2 means that no sample was chosen, 1 that the window is
// missing or a sign-in failed.
QCoro::Task<int> runGallery(PlumeoApplication& app, LocalServer& server, GalleryOptions options) {
    QQuickWindow* window = app.window();
    AppNavigator* navigator = app.myApp() ? app.myApp()->navigator() : nullptr;
    if (!window || !navigator) {
        std::fputs("gallery: the application has no window\n", stderr);
        co_return 1;
    }
    app.windowManager().setFullScreen(false);
    window->showNormal();
    OpenDialogs dialogs;

    const QList<GallerySample> samples = chosenSamples(options);
    if (samples.isEmpty()) {
        std::fprintf(stderr, "gallery: no sample's route matches \"%s\"\n",
                     qPrintable(options.only));
        // Resumed from the event loop, so that the caller's continuation runs and exits.
        co_await QCoro::sleepFor(0ms);
        co_return 2;
    }
    QHash<QString, QList<ContactTile>> sheets;
    QSet<QString> names;
    int failures = 0;
    // Empty until the first sign-in. An empty optional differs from both true and false, so the
    // first sample signs in, and the logout is skipped because nobody is signed in yet.
    std::optional<bool> signedInAsStaff;
    for (const GallerySample& sample : samples) {
        if (signedInAsStaff != sample.asStaff) {
            try {
                if (signedInAsStaff) {
                    co_await AppUtils::logout();
                }
                co_await gallery_session::signIn(sample.asStaff);
                signedInAsStaff = sample.asStaff;
            } catch (const std::exception& e) {
                std::fprintf(stderr, "gallery: signing in failed: %s\n", e.what());
                co_return 1;
            }
        }
        QString name = baseName(sample);
        // A second sample with the same route, state and login gets "-2", a third "-3", so none
        // overwrites another's picture. The name is settled before the size loop and is the same
        // in both folders.
        for (int n = 2; names.contains(name); ++n) {
            name = baseName(sample) + QLatin1Char('-') + QString::number(n);
        }
        names.insert(name);

        for (const ShotSize& size : shotSizes()) {
            if (!sample.onlyAt.isEmpty() && sample.onlyAt != size.name) {
                continue;
            }
            reset(*navigator, server, dialogs);
            window->resize(size.size);
            // The settings menu's entries are made once per run at the size of their first
            // use; each picture size here stands for a run of its own.
            setting_lists::resetForTests();
            co_await QCoro::sleepFor(50ms);
            server.clearRequests();
            const auto prefs = getIt().get<SharedPrefManager>();
            // Written for true and false alike, so a read-only sample does not affect the next
            // one. It replaces the value that the sign-in stored.
            prefs->setBool(PrefKeys::isReadOnly, sample.readOnly);
            // Whatever the sample or its gestures write is undone once its picture is taken.
            const LocalStore before = server.store();
            // Data and switches are changed before the route opens, since a page may fetch as soon
            // as it is built.
            if (sample.serve) {
                sample.serve(server.store());
            }
            if (sample.prepare) {
                sample.prepare();
            }
            if (!open(*navigator, sample)) {
                std::fprintf(stderr, "gallery: %s refused its sample argument\n",
                             qPrintable(sample.route));
                // This path skips the restore after the grab, so it has to put the store back
                // itself.
                server.store() = before;
                ++failures;
                continue;
            }
            co_await settle(server);
            if (sample.opened) {
                // Looked up after the wait, when the page is in place. Without a page the gesture
                // gets null, which a qobject_cast passes on as null.
                RoutePage* page = sample.sheet ? navigator->sheet() : navigator->currentPage();
                sample.opened(page ? page->holder() : nullptr);
                co_await settle(server);
            }
            const QImage shot = window->grabWindow();
            server.store() = before;
            const QString dir = options.outDir + QLatin1Char('/') + size.name;
            QDir().mkpath(dir);
            const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
            if (!shot.save(path)) {
                std::fprintf(stderr, "gallery: %s could not be written\n", qPrintable(path));
                ++failures;
                continue;
            }
            // The file is read back, so the check covers what reached the disk. A blank picture
            // counts as a failure yet still gets its tile on the contact sheet.
            if (options.check && contact_sheet::isBlank(QImage(path))) {
                std::fprintf(stderr, "gallery: %s is blank\n", qPrintable(path));
                ++failures;
            }
            sheets[size.name].append(ContactTile{shot, label(sample)});
            std::fprintf(stdout, "%s\n", qPrintable(path));
            // Output to a pipe is usually buffered in blocks; flushing shows progress picture by
            // picture.
            std::fflush(stdout);
        }
    }
    reset(*navigator, server, dialogs);

    for (const ShotSize& size : shotSizes()) {
        const QImage sheet =
            contact_sheet::compose(sheets.value(size.name), size.tileWidth, size.columns);
        const QString path =
            options.outDir + QStringLiteral("/contact_") + size.name + QStringLiteral(".png");
        if (sheet.isNull() || !sheet.save(path)) {
            std::fprintf(stderr, "gallery: the contact sheet %s could not be written\n",
                         qPrintable(path));
            ++failures;
            continue;
        }
        std::fprintf(stdout, "%s\n", qPrintable(path));
    }
    // Samples are counted once, failures per picture and contact sheet, so one sample refused at
    // both sizes already gives two failures.
    std::fprintf(stdout, "gallery: %lld samples, %d failures\n",
                 static_cast<long long>(samples.size()), failures);
    // The whole "or" is the condition of the choice: three failures give 0 without the check
    // option and 1 with it.
    co_return failures == 0 || !options.check ? 0 : 1;
}
