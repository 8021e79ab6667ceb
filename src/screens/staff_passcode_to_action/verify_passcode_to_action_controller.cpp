/*
 * Collects four digits on a keypad page and passes them to a verifier supplied by the caller. show
 * pushes the page and waits; press builds the entry and starts validate on the fourth digit. The
 * finished signal then closes the route with its value, and that value resumes show.
 */
#include "screens/staff_passcode_to_action/verify_passcode_to_action_controller.h"

#include <QPointer>
#include <memory>

#include "components/keypad_keys.h"
#include "routes/app_navigator.h"
#include "routes/route_page.h"
#include "routes/routes_manager.h"
#include "utils/animation_loading.h"
#include "utils/dialog_utils.h"

VerifyPasscodeToActionController::VerifyPasscodeToActionController(Verifier verifier,
                                                                   QObject* parent)
    : CubitMixin(VerifyPasscodeState{}, parent), m_verifier(std::move(verifier)) {}

QCoro::Task<std::optional<bool>> VerifyPasscodeToActionController::show(Verifier verifier) {
    AppNavigator* navigator = navigatorKey();
    if (!navigator) {
        co_return std::nullopt;
    }
    auto* holder = new VerifyPasscodeToActionController(std::move(verifier));
    auto page = std::make_unique<RoutePage>(
        QStringLiteral("/verifyPasscode"), QVariant(),
        RoutesManager::pageUrl(
            QStringLiteral("screens/staff_passcode_to_action/VerifyPasscodeToAction.qml")),
        holder);
    // Taken before the page is moved into the navigator below, after which the unique_ptr is
    // empty.
    QPointer<RoutePage> shown(page.get());
    QPointer<AppNavigator> nav(navigator);
    connect(holder, &VerifyPasscodeToActionController::finished, navigator,
            [nav, shown](bool verified) {
                if (nav && shown) {
                    nav->closeTransparentRoute(shown.data(), verified);
                }
            });
    QCoro::Task<QVariant> shownRoute =
        navigator->pushTransparentRouteWithRouteSetting(std::move(page));
    const QVariant result = co_await std::move(shownRoute);
    // A cancel arrives as a valid false, so only an invalid value means the page closed without an
    // answer.
    if (!result.isValid()) {
        co_return std::nullopt;
    }
    co_return result.toBool();
}

bool VerifyPasscodeToActionController::pressPhysicalKey(int key, int modifiers) {
    // The pad has no confirm key: the fourth digit starts the check.
    const QString pad = keypadKeyFor(key, modifiers, QStringLiteral("x"), QString());
    if (pad.isEmpty()) {
        return false;
    }
    // The true returned below only says that the key belongs to the pad; press may still ignore
    // it, for example during a check.
    press(pad);
    return true;
}

void VerifyPasscodeToActionController::press(const QString& key) {
    if (isClosed() || state().checking) {
        return;
    }
    if (key == QStringLiteral("cancel")) {
        Q_EMIT finished(false);
        return;
    }
    if (key == QStringLiteral("x")) {
        if (!state().entered.isEmpty()) {
            emit(VerifyPasscodeState{});
        }
        return;
    }
    if (key.size() != 1 || !key.front().isDigit() || state().entered.size() >= 4) {
        return;
    }
    const QString entered = state().entered + key;
    // The checking flag rises together with the fourth digit and before the verifier starts: "123"
    // plus "4" gives "1234" with checking true, and further keys are ignored.
    emit(VerifyPasscodeState{entered, entered.size() == 4});
    if (entered.size() == 4) {
        validate(entered);
    }
}

QCoro::Task<> VerifyPasscodeToActionController::validate(QString entered) {
    QPointer<VerifyPasscodeToActionController> self(this);
    bool verified = false;
    bool failed = false;
    try {
        QCoro::Task<bool> check = m_verifier(std::move(entered));
        verified = co_await std::move(check);
    } catch (...) {
        failed = true;
    }
    // The page may have closed during the check, so no member is touched before this test.
    if (!self || self->isClosed()) {
        co_return;
    }
    if (failed) {
        // A verifier that threw may have left its loading overlay up.
        AnimationLoading::dismiss();
    }
    // Clears the entry and lowers checking in one step, so that after a refusal the pad takes keys
    // again.
    emit(VerifyPasscodeState{});
    if (verified) {
        Q_EMIT finished(true);
    } else {
        DialogUtils::showFailedToast(kRefusedText);
    }
}
