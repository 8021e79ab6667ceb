/*
 * Shows the shop's waiting time in the calendar header and saves a newly chosen one. The header
 * model stores no text: its getters read the shared DataConstants afresh, and refresh() just tells
 * bindings to ask again, either on an UpdateWaitingTime event or after a pop that follows open().
 * The selection controller sends the choice to the server and updates the shared values only once
 * that succeeded.
 */
#include "screens/appointment/views/waiting_time.h"

#include <QJsonObject>
#include <QPointer>

#include "constants/data_constants.h"
#include "core/api/review/review_api_client.h"
#include "core/di/get_it.h"
#include "core/events/ui_events.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "routes/app_navigator.h"
#include "utils/animation_loading.h"
#include "utils/dialog_utils.h"

namespace {

// Returns a copy, or nothing when the shop has no metadata or no setting in it.
std::optional<StatusConfig> currentConfig() {
    if (DataConstants::shopData.metadata && DataConstants::shopData.metadata->statusConfig) {
        return DataConstants::shopData.metadata->statusConfig;
    }
    return std::nullopt;
}

}  // namespace

WaitingTimeModel::WaitingTimeModel(QObject* parent)
    : QObject(parent),
      m_updates(EventBusManager::eventBus().on<UpdateWaitingTime>(
          this, [this](const UpdateWaitingTime&) { refresh(); })) {}

bool WaitingTimeModel::shown() const {
    const std::optional<StatusConfig> config = currentConfig();
    return DataConstants::role != QStringLiteral("Staff") && config && config->isEnabled == true;
}

QString WaitingTimeModel::text() const {
    const std::optional<StatusConfig> config = currentConfig();
    // The compared text must stay the same as the first entry of choices(), or that choice would
    // be shown literally instead of as "0 min".
    if (!config || !config->status || *config->status == QStringLiteral("No wait time")) {
        return QStringLiteral("0 min");
    }
    return *config->status;
}

bool WaitingTimeModel::pressable() const {
    return !DataConstants::isReadOnly();
}

void WaitingTimeModel::refresh() {
    Q_EMIT changed();
}

void WaitingTimeModel::open() {
    AppNavigator* navigator = navigatorKey();
    if (!navigator || !pressable()) {
        return;
    }
    QPointer<WaitingTimeModel> self(this);
    // The handler needs its own connection in order to remove it, but connect() returns that only
    // after the lambda is built. The shared pointer bridges the gap, and the handler runs for one
    // pop only.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(navigator, &AppNavigator::popped, this, [self, connection] {
        QObject::disconnect(*connection);
        if (self) {
            self->refresh();
        }
    });
    navigator->pushNamed(QStringLiteral("/selectWaitingTime"));
}

SelectWaitingTimeController::SelectWaitingTimeController(QObject* parent) : BaseCubit(parent) {}

QStringList SelectWaitingTimeController::choices() {
    return {QStringLiteral("No wait time"), QStringLiteral("5 mins"),  QStringLiteral("10 mins"),
            QStringLiteral("15 mins"),      QStringLiteral("20 mins"), QStringLiteral("25 mins"),
            QStringLiteral("30 mins"),      QStringLiteral("35 mins"), QStringLiteral("40 mins")};
}

// Spaces around the number are dropped: " 12 " gives "12 mins", while "abc" or an empty entry
// gives "0 mins".
QString SelectWaitingTimeController::customText(const QString& entry) {
    bool ok = false;
    const int minutes = entry.trimmed().toInt(&ok);
    return QString::number(ok ? minutes : 0) + QStringLiteral(" mins");
}

// An empty result matches none of the choices, so nothing is marked as selected.
QString SelectWaitingTimeController::selected() const {
    const std::optional<StatusConfig>& config = DataConstants::shopMetdata.statusConfig;
    return config && config->status ? *config->status : QString();
}

void SelectWaitingTimeController::choose(const QString& text) {
    save(text);
}

void SelectWaitingTimeController::saveCustom(const QString& entry) {
    save(customText(entry));
}

// The text is taken by value because the coroutine outlives the caller's string. "No wait time" is
// also saved as enabled, so the header stays visible and reads "0 min".
QCoro::Task<> SelectWaitingTimeController::save(QString text) {
    QPointer<SelectWaitingTimeController> self(this);
    const StatusConfig config{text, true};
    const QString shopId =
        getIt().get<SharedPrefManager>()->getString(PrefKeys::shopId).value_or(QString());
    const QJsonObject body{{QStringLiteral("metadata"),
                            QJsonObject{{QStringLiteral("statusConfig"), config.toJson()}}}};
    AnimationLoading::showDotLoading();
    bool saved = false;
    try {
        QCoro::Task<BaseResponse<QJsonValue>> call =
            getIt().get<ReviewApiClient>()->updateInfoShop(shopId, body);
        const BaseResponse<QJsonValue> answer = co_await std::move(call);
        saved = answer.data.has_value();
    } catch (...) {
        saved = false;
    }
    // Runs after success and after an exception alike, so the loading indicator is taken down
    // either way.
    AnimationLoading::dismiss();
    if (!saved) {
        co_return;
    }
    // Both copies are written because the header reads shopData.metadata while selected() reads
    // shopMetdata. This comes before the signals, so that listeners find the new value, and it
    // happens even if the controller is gone by now.
    if (DataConstants::shopData.metadata) {
        DataConstants::shopData.metadata->statusConfig = config;
    }
    DataConstants::shopMetdata.statusConfig = config;
    DialogUtils::showSuccessToast(kUpdated);
    if (self) {
        Q_EMIT self->changed();
        Q_EMIT self->closeRequested();
    }
}
