/*
 * Opens dialogs, sheets, popovers and toasts through one registered DialogHost and hands their
 * results back to awaiting code. Each dialog call first builds DialogRequest::Options with a plain
 * function, then present opens the request on the host and waits for it to close. An invalid
 * QVariant means that nothing was chosen, and it is also the answer when no host is set. The
 * confirmations choose between a sheet and a card by the host's layout class and reduce either
 * result to an optional bool.
 */
#include "utils/dialog_utils.h"

#include <QCoro/QCoroSignal>
#include <QQuickItem>
#include <QQuickWindow>

#include "core/logging/app_logger.h"
#include "utils/dialog_request.h"
#include "utils/popover_geometry.h"

// The coroutines below only await; the maps and texts they hand over are built by plain
// functions (braced lists inside coroutine bodies trip up the compiler).

namespace {

// Returns a reference so that setHost can assign through it. The pointer is null until then, and
// the host is not owned here.
DialogHost*& currentHost() {
    static DialogHost* host = nullptr;
    return host;
}

void toast(ToastKind kind, const QString& text, std::chrono::milliseconds duration) {
    if (DialogHost* host = currentHost()) {
        host->showToast(kind, text, duration);
        return;
    }
    // Nothing is queued: a toast without a host is dropped, and a host set later will not show it.
    logWarn(QStringLiteral("toast without a dialog host"), {{QStringLiteral("toast.text"), text}});
}

void warnNoHost(const QUrl& component) {
    logWarn(QStringLiteral("dialog without a dialog host"),
            {{QStringLiteral("dialog.view"), component.fileName()}});
}

void warnNoAnchor(const QUrl& component) {
    logWarn(QStringLiteral("popover without an anchor"),
            {{QStringLiteral("dialog.view"), component.fileName()}});
}

QUrl viewUrl(const char* file) {
    return QUrl(
        QStringLiteral("qrc:/qt/qml/Plumeo/components/dialogs/%1").arg(QLatin1String(file)));
}

const QColor kBlue(0x1D, 0xA1, 0xF2);
const QColor kRed(0xF0, 0x5B, 0x72);
const QColor kSheetGrey(0xAE, 0xAE, 0xB2);

// Also false when no host is set, so callers then take the tablet branch, where present logs the
// missing host and returns none.
bool isPhone() {
    return currentHost() && !currentHost()->isTablet();
}

// Opens the request on the host and waits until it has closed.
QCoro::Task<QVariant> present(DialogRequest::Options options) {
    // The options are taken by value, so they live in the coroutine and do not depend on the
    // caller's temporaries.
    DialogHost* host = currentHost();
    if (!host) {
        warnNoHost(options.component);
        co_return QVariant();
    }
    DialogRequestPtr request(new DialogRequest(std::move(options)));
    host->openDialog(*request);
    // The host may close the request while still inside openDialog. Its finished signal has then
    // already gone out and is not sent again, so waiting for it would never end.
    if (!request->isClosed()) {
        co_await qCoro(request.get(), &DialogRequest::finished);
    }
    // The coroutine still owns the request here. Leaving only schedules its deletion, which
    // matters because this code can be running inside the request's own close().
    co_return request->result();
}

QVariantMap actionMap(const SheetAction& action) {
    return {{QStringLiteral("text"), action.text},
            {QStringLiteral("value"), action.value},
            {QStringLiteral("color"), action.color},
            {QStringLiteral("destructive"), action.destructive}};
}

std::optional<bool> toChoice(const QVariant& result) {
    // Tests the stored type and does not convert: text or a number would otherwise turn into a yes
    // or no that nobody gave. The caller sees true, false, or none for a dialog left without an
    // answer.
    if (!result.isValid() || result.typeId() != QMetaType::Bool) {
        return std::nullopt;
    }
    return result.toBool();
}

DialogRequest::Options okDialogRequest(const QString& message, const OkDialogOptions& options) {
    DialogRequest::Options request;
    request.component = viewUrl("OkDialog.qml");
    // Taps on the barrier are ignored, so the dialog is left by its buttons or by Escape.
    request.barrierDismissible = false;
    // Escape is the cancel button; an alert without one closes as its only button does.
    request.escapeResult = options.isCancel ? QStringLiteral("cancel") : QStringLiteral("ok");
    request.properties = {
        {QStringLiteral("title"), options.title.value_or(QStringLiteral("Notice"))},
        {QStringLiteral("message"), DialogUtils::okDialogMessage(message)},
        {QStringLiteral("okText"), options.titleOK.value_or(QStringLiteral("Ok"))},
        {QStringLiteral("okColor"), options.okColor},
        {QStringLiteral("showCancel"), options.isCancel},
        {QStringLiteral("cancelText"), options.titleCancel.value_or(QStringLiteral("Cancel"))},
    };
    return request;
}

DialogRequest::Options customDialogRequest(const QUrl& component, const QVariantMap& properties) {
    // The untouched defaults give a centered dialog that a tap on the barrier closes with none;
    // Escape, being unset, does the same.
    DialogRequest::Options request;
    request.component = component;
    request.properties = properties;
    return request;
}

DialogRequest::Options actionSheetRequest(const QList<SheetAction>& actions,
                                          const ActionSheetOptions& options) {
    QVariantList actionList;
    for (const SheetAction& action : actions) {
        actionList.append(actionMap(action));
    }
    // The default cancel row carries an invalid value, so choosing it looks to the caller like a
    // dismissal. A caller that must tell the two apart passes its own button with a value, as
    // sheetCancel does.
    const SheetAction cancel = options.cancelButton.value_or(
        SheetAction{QStringLiteral("Cancel"), QVariant(), kRed, true});
    DialogRequest::Options request;
    request.component = viewUrl("ActionSheet.qml");
    request.placement = DialogRequest::Placement::Bottom;
    // Escape answers with the cancel row's value, whatever the caller put there, while a tap on
    // the barrier still gives none.
    request.escapeResult = cancel.value;
    request.properties = {
        {QStringLiteral("title"), options.title},
        {QStringLiteral("message"), options.message},
        {QStringLiteral("divider"), options.divider},
        {QStringLiteral("actions"), actionList},
        {QStringLiteral("cancelAction"), actionMap(cancel)},
    };
    return request;
}

DialogRequest::Options popoverRequest(const QQuickItem& anchor, const QUrl& component, qreal height,
                                      qreal width, const PopoverOptions& options,
                                      const QVariantMap& properties) {
    // The anchor is measured once, in scene coordinates, when the popover opens; one that moves or
    // is resized afterwards does not take the popover along.
    const QRectF anchorRect = anchor.mapRectToScene(anchor.boundingRect());
    const QSizeF window = anchor.window() ? QSizeF(anchor.window()->size()) : QSizeF();
    DialogRequest::Options request;
    // The host is given the frame as the view. The caller's own component travels as its "body",
    // with its properties in a map of their own so that they cannot collide with the frame's.
    request.component = viewUrl("PopoverFrame.qml");
    request.placement = DialogRequest::Placement::Anchored;
    request.barrierColor = options.barrierColor.value_or(Qt::transparent);
    request.anchoredRect = popoverRect(anchorRect, QSizeF(width, height), options.direction,
                                       options.arrowHeight, window);
    request.properties = {
        {QStringLiteral("body"), component},
        {QStringLiteral("bodyProperties"), properties},
        {QStringLiteral("backgroundColor"), options.backgroundColor.value_or(Qt::transparent)},
        {QStringLiteral("arrowHeight"), options.arrowHeight},
        {QStringLiteral("arrowWidth"), options.arrowWidth},
        {QStringLiteral("direction"), static_cast<int>(options.direction)},
    };
    return request;
}

DialogRequest::Options selectionRequest(const QUrl& component, const QVariantMap& properties) {
    DialogRequest::Options request = customDialogRequest(component, properties);
    if (isPhone()) {
        request.placement = DialogRequest::Placement::FullWindow;
        request.barrierDismissible = false;
        // The page's close cross closes it with none.
        request.escapeResult = QVariant();
    }
    return request;
}

const QString kUnArchiveQuestion =
    QStringLiteral("Are you sure you want to re-activate this staff member?");

SheetAction sheetCancel() {
    // The value is false and not empty, so that toChoice reports a deliberate cancel as false and
    // keeps none for a dismissal.
    return {QStringLiteral("Cancel"), false, kSheetGrey, false};
}

QList<SheetAction> confirmAction(const QString& text, const QColor& color) {
    // The value has to be a real bool, the one type toChoice accepts.
    return {SheetAction{text, true, color, false}};
}

ActionSheetOptions confirmSheetOptions(const QString& title, const QString& message) {
    ActionSheetOptions options;
    options.title = title;
    options.message = message;
    options.divider = true;
    options.cancelButton = sheetCancel();
    return options;
}

QString archiveSheetMessage(const QString& name) {
    return name + QStringLiteral(
                      " will no longer be able to login and will be remove from Plumeo. You "
                      "can un- archive the staff member later if needed");
}

QVariantMap confirmCardProperties(const QString& heading, const QString& question,
                                  const QString& warning, const QString& confirmText, int width,
                                  int height) {
    return {
        {QStringLiteral("heading"), heading}, {QStringLiteral("question"), question},
        {QStringLiteral("warning"), warning}, {QStringLiteral("confirmText"), confirmText},
        {QStringLiteral("cardWidth"), width}, {QStringLiteral("cardHeight"), height},
    };
}

QVariantMap archiveCardProperties(const QString& name) {
    return confirmCardProperties(
        QStringLiteral("Archive Staff Member"),
        QStringLiteral("Are you sure you want to archive ") + name + QStringLiteral("?"),
        name + QStringLiteral(" will no longer be able to login and will be remove from Plumeo. "
                              "You can un-archive the staff member later if needed"),
        QStringLiteral("Archive"), 500, 280);
}

QVariantMap unArchiveCardProperties() {
    return confirmCardProperties(QStringLiteral("Re-activate staff member"), kUnArchiveQuestion,
                                 QString(), QStringLiteral("Activate"), 400, 200);
}

}  // namespace

void DialogUtils::setHost(DialogHost* host) {
    // The host must stay alive while it is set, because toasts and dialogs call it through this
    // plain pointer. Setting null makes later calls log a warning and give none.
    currentHost() = host;
}

DialogHost* DialogUtils::host() {
    return currentHost();
}

void DialogUtils::showSuccessToast(const QString& text, std::chrono::milliseconds duration) {
    toast(ToastKind::Success, text, duration);
}

void DialogUtils::showFailedToast(const QString& text, std::chrono::milliseconds duration) {
    toast(ToastKind::Failed, text, duration);
}

void DialogUtils::showToast(const QString& text, std::chrono::milliseconds duration) {
    toast(ToastKind::Plain, text, duration);
}

QString DialogUtils::okDialogMessage(const QString& message) {
    // Trimming serves only the test for blank text; a message with content is passed on with its
    // spaces.
    return message.trimmed().isEmpty() ? kFallbackMessage : message;
}

QCoro::Task<> DialogUtils::showOkDialog(const QString& message, OkDialogOptions options) {
    // The message is read only while the request is built, before the first wait, so the reference
    // need not outlive the call. The options are a copy because okAction is used after the wait.
    const QVariant result = co_await present(okDialogRequest(message, options));
    // Cancel gives "cancel", and a missing host gives an empty text, so neither runs the action.
    if (result.toString() == QLatin1String("ok") && options.okAction) {
        options.okAction();
    }
}

QCoro::Task<QVariant> DialogUtils::showMyDiaLog(const QUrl& component,
                                                const QVariantMap& properties) {
    co_return co_await present(customDialogRequest(component, properties));
}

QCoro::Task<QVariant> DialogUtils::showBlurredDialog(const QUrl& component,
                                                     const QVariantMap& properties) {
    DialogRequest::Options request = customDialogRequest(component, properties);
    request.blurBackdrop = true;
    co_return co_await present(std::move(request));
}

QCoro::Task<QVariant> DialogUtils::showActionSheet(const QList<SheetAction>& actions,
                                                   ActionSheetOptions options) {
    co_return co_await present(actionSheetRequest(actions, options));
}

QCoro::Task<QVariant> DialogUtils::showPopoverView(QQuickItem* anchor, const QUrl& component,
                                                   qreal height, qreal width,
                                                   PopoverOptions options,
                                                   const QVariantMap& properties) {
    // No popover opens in this case, so onPop is not called either.
    if (!anchor) {
        warnNoAnchor(component);
        co_return QVariant();
    }
    // The anchor is used only to build the request, so it may be destroyed while the popover
    // shows.
    const QVariant result =
        co_await present(popoverRequest(*anchor, component, height, width, options, properties));
    // Runs however the popover was closed, with or without a result, and also when there was no
    // host to show it.
    if (options.onPop) {
        options.onPop();
    }
    co_return result;
}

QCoro::Task<QVariant> DialogUtils::showSelectionDialog(const QUrl& component,
                                                       const QVariantMap& properties) {
    co_return co_await present(selectionRequest(component, properties));
}

QCoro::Task<std::optional<bool>> DialogUtils::dialogConfirmArchive(const QString& name) {
    // On the sheet, "Archive" gives true, the cancel row and Escape give false, and a tap on the
    // barrier gives none.
    if (isPhone()) {
        co_return toChoice(
            co_await showActionSheet(confirmAction(QStringLiteral("Archive"), kRed),
                                     confirmSheetOptions(QStringLiteral("Archive Staff Member?"),
                                                         archiveSheetMessage(name))));
    }
    // The card sets no escapeResult, so Escape here gives none, unlike on the sheet. The view has
    // to close with a bool, since toChoice reads anything else as no answer.
    co_return toChoice(
        co_await showMyDiaLog(viewUrl("ConfirmCardDialog.qml"), archiveCardProperties(name)));
}

QCoro::Task<std::optional<bool>> DialogUtils::dialogConfirmUnArchive() {
    // Follows the same two paths and the same three answers as dialogConfirmArchive; a change to
    // how one reports its result belongs in both.
    if (isPhone()) {
        co_return toChoice(co_await showActionSheet(
            confirmAction(QStringLiteral("Activate"), kBlue),
            confirmSheetOptions(QStringLiteral("Re-Activate Staff Member"), kUnArchiveQuestion)));
    }
    co_return toChoice(
        co_await showMyDiaLog(viewUrl("ConfirmCardDialog.qml"), unArchiveCardProperties()));
}
