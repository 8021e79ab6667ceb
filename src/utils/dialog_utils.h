#pragma once

#include <QColor>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <chrono>
#include <functional>
#include <optional>

#include "components/theme/theme.h"
#include "utils/dialog_host.h"
#include "utils/popover_geometry.h"

class QQuickItem;

// Options of the alert dialog.
struct OkDialogOptions {
    bool isCancel = false;
    std::function<void()> okAction;
    QColor okColor = QColor(theme::rgb::dialogAction);
    std::optional<QString> title;
    std::optional<QString> titleCancel;
    std::optional<QString> titleOK;
};

// One button of the bottom action sheet and the value it closes the sheet with.
struct SheetAction {
    QString text;
    QVariant value;
    QColor color = QColor(theme::rgb::accentStrong);
    bool destructive = false;
};

struct ActionSheetOptions {
    // The heading and the text under it; nothing shows for empty texts.
    QString title;
    QString message;
    // Under the message, a thin divider.
    bool divider = false;
    // The cancel button; "Cancel" in destructive style closing with none when absent.
    std::optional<SheetAction> cancelButton;
};

struct PopoverOptions {
    qreal arrowHeight = 0;
    qreal arrowWidth = 0;
    std::optional<QColor> backgroundColor;
    std::optional<QColor> barrierColor;
    PopoverDirection direction = PopoverDirection::Bottom;
    // Called whenever the popover closes, once per popover.
    std::function<void()> onPop;
};

// The one entry point through which C++ code shows dialogs and toasts. Results come back
// as tasks that complete when the dialog has closed; an invalid QVariant or an empty
// optional means the dialog was dismissed without a value.
class DialogUtils {
public:
    DialogUtils() = delete;

    static constexpr std::chrono::milliseconds kToastDuration{4000};
    static inline const QString kFallbackMessage =
        QStringLiteral("Something went wrong. Please try again.");

    // Installs the host that carries the requests out (nullptr: none; requests are
    // then logged and dropped, and dialogs complete at once with none).
    static void setHost(DialogHost* host);
    static DialogHost* host();

    static void showSuccessToast(const QString& text,
                                 std::chrono::milliseconds duration = kToastDuration);
    static void showFailedToast(const QString& text,
                                std::chrono::milliseconds duration = kToastDuration);
    static void showToast(const QString& text, std::chrono::milliseconds duration = kToastDuration);

    // The alert: closes only through its buttons; completes after it has closed (and
    // after okAction has run when the confirming button was pressed).
    static QCoro::Task<> showOkDialog(const QString& message, OkDialogOptions options = {});
    // The message the alert shows: the fallback text for a blank message.
    static QString okDialogMessage(const QString& message);

    // A modal dialog of the given QML component over a dimmed barrier; a tap on the
    // barrier closes it with none. The properties are set on the view; a view with a
    // `request` property receives the DialogRequest and closes it with request.close(value).
    static QCoro::Task<QVariant> showMyDiaLog(const QUrl& component,
                                              const QVariantMap& properties = {});
    // The same dialog over a barrier that also blurs the screen behind it.
    static QCoro::Task<QVariant> showBlurredDialog(const QUrl& component,
                                                   const QVariantMap& properties = {});

    static QCoro::Task<QVariant> showActionSheet(const QList<SheetAction>& actions,
                                                 ActionSheetOptions options = {});

    // A popover of exactly width x height next to the anchor item.
    static QCoro::Task<QVariant> showPopoverView(QQuickItem* anchor, const QUrl& component,
                                                 qreal height, qreal width,
                                                 PopoverOptions options = {},
                                                 const QVariantMap& properties = {});

    // The picker view: a dialog on a tablet, a full-window page on a phone.
    static QCoro::Task<QVariant> showSelectionDialog(const QUrl& component,
                                                     const QVariantMap& properties = {});

    // Before archiving a staff member: true (archive), false (cancel), none (dismissed).
    static QCoro::Task<std::optional<bool>> dialogConfirmArchive(const QString& name);
    // Before re-activating an archived staff member.
    static QCoro::Task<std::optional<bool>> dialogConfirmUnArchive();
};
