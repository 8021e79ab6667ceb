/*
 * Turns the change documents of one shop into event-bus events. listenAppointments signs in if
 * needed and starts a watch; its result sets go to onResultSet, wait out the debounce timer, and
 * are then walked by processPending, which hands each newer document to processDocument. All of
 * this shares the single ListenerState: its generation number tells a suspended start that it has
 * been overtaken, and its time mark keeps a document from being handled twice. initialize has to
 * run before listenAppointments, which throws when there is no database.
 */
#include "core/realtime/fire_store_manager.h"

#include <QDateTime>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <memory>

#include "core/di/get_it.h"
#include "core/events/appointment_events.h"
#include "core/events/event_bus.h"
#include "core/logging/app_logger.h"
#include "core/realtime/appointment_fire_store_model.h"
#include "core/realtime/document_database.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "models/appointment/history_appointment_model.h"
#include "models/base/json_reader.h"

namespace {

const QString kCollection = QStringLiteral("prod-appointment");
const QString kCheckinSource = QStringLiteral("CHECKIN_SITE");

// The listener's process-wide state; empty at start and after a stop.
struct ListenerState {
    // Declared ahead of subscription, so at destruction the watch goes before the database that
    // made it.
    std::unique_ptr<DocumentDatabase> database;
    std::unique_ptr<QueryWatch> subscription;
    std::unique_ptr<QTimer> debounceTimer;
    DocumentResultSet pendingDocs;
    // Each start and stop moves the generation on, so an overtaken start gives up.
    quint64 generation = 0;
    // Changes up to this time (ms since the epoch) have been processed.
    qint64 lastProcessedAt = 0;
    // Read when a watch is made, so a change takes effect at the next listenAppointments.
    std::chrono::milliseconds pollInterval = FireStoreManager::kPollInterval;
};

ListenerState& state() {
    static ListenerState s;
    return s;
}

// A document without a readable time counts as 0, which is never above the processed mark, so
// processPending skips it.
qint64 lastUpdatedAt(const WatchedDocument& doc) {
    return json_read::integer(doc.data, QStringLiteral("lastUpdatedAt")).value_or(0);
}

// Every document changed after the last processed one, oldest first: a second group
// changed within the debounce window reaches the calendar too.
void processPending() {
    ListenerState& s = state();
    // The pending set is taken out whole before any event fires, so a handler that stops the
    // listener cannot change the list being walked.
    const DocumentResultSet docs = std::exchange(s.pendingDocs, {});
    for (const WatchedDocument& doc : docs) {
        try {
            const qint64 at = lastUpdatedAt(doc);
            // With the mark at 1000 and documents at 900, 1200 and 1500, the first is skipped and
            // the other two are processed, leaving the mark at 1500. The walk relies on ascending
            // times, as each handled document raises the bar for the next.
            if (at <= s.lastProcessedAt) {
                continue;
            }
            FireStoreManager::processDocument(doc);
            // Moved only after processDocument has returned, so a document that throws does not
            // advance the mark itself; the loop logs it and goes on.
            s.lastProcessedAt = at;
        } catch (const std::exception& e) {
            logError(QStringLiteral("firestore document processing failed"),
                     {.error = loggedError(e), .attrs = {{QStringLiteral("doc.name"), doc.name}}});
        }
    }
}

void onResultSet(const DocumentResultSet& docs) {
    // An empty set leaves an earlier pending set and its running timer as they are.
    if (docs.isEmpty()) {
        return;
    }
    ListenerState& s = state();
    // The newer set replaces the waiting one instead of being added to it.
    s.pendingDocs = docs;
    if (!s.debounceTimer) {
        s.debounceTimer = std::make_unique<QTimer>();
        s.debounceTimer->setSingleShot(true);
        s.debounceTimer->setInterval(FireStoreManager::kDebounce);
        QObject::connect(s.debounceTimer.get(), &QTimer::timeout, [] { processPending(); });
    }
    // Starting a running timer restarts it: sets arriving at 0 ms and 200 ms lead to one run at
    // about 500 ms, over the second set.
    s.debounceTimer->start();
}

}  // namespace

void FireStoreManager::initialize(const CloudOptions& options) {
    // The old watch came from the old database, so it is dropped before that database is replaced.
    cancelListening();
    state().database = std::make_unique<DocumentDatabase>(options);
}

QCoro::Task<> FireStoreManager::listenAppointments() {
    ListenerState& s = state();
    if (!s.database) {
        throw DocumentDatabaseError("the cloud project has not been started");
    }
    s.subscription.reset();
    // Remembered across the suspensions below. If this start holds 5 and cancelListening moves the
    // state to 6 during the sign-in, the check after it sees 5 against 6 and returns before making
    // a watch.
    const quint64 generation = ++s.generation;

    if (!s.database->isSignedIn()) {
        co_await s.database->signInAnonymously();
    }
    if (generation != state().generation) {
        co_return;  // stopped or started again meanwhile
    }
    const QString shopId =
        getIt().get<SharedPrefManager>()->getString(PrefKeys::shopId).value_or(QString());
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // The same instant is the processed mark and the lower bound of the query, so changes from
    // before this start are not replayed as events.
    state().lastProcessedAt = now;

    auto watch = state().database->watch(
        DocumentQuery{kCollection, QStringLiteral("clientId"), shopId,
                      QStringLiteral("lastUpdatedAt"), static_cast<double>(now)},
        state().pollInterval);
    // Connected before start(), so a result set emitted while the start is still under way is not
    // lost.
    QObject::connect(watch.get(), &QueryWatch::resultSet,
                     [](const DocumentResultSet& docs) { onResultSet(docs); });
    // A stop or another start may destroy the watch while start() is awaited. The QPointer then
    // turns null, where a raw pointer would dangle.
    QPointer<QueryWatch> guard(watch.get());
    state().subscription = std::move(watch);
    co_await guard->start();
    if (generation != state().generation && guard) {
        guard->cancel();
    }
}

void FireStoreManager::cancelListening() {
    ListenerState& s = state();
    // Makes every start that is still suspended see a foreign generation when it resumes.
    ++s.generation;
    s.subscription.reset();
    s.debounceTimer.reset();
    s.pendingDocs.clear();
}

bool FireStoreManager::isListening() {
    // True as soon as the watch is stored, which is before its start() completes.
    return state().subscription != nullptr;
}

void FireStoreManager::setPollIntervalForTests(std::chrono::milliseconds interval) {
    state().pollInterval = interval;
}

// The source is tested first, so a check-in document never reaches the removal test, even with an
// empty item list. Otherwise an items field that is present and empty means the group was removed,
// while a missing or non-array one falls through to formatData.
void FireStoreManager::processDocument(const WatchedDocument& document) {
    EventBus& bus = EventBusManager::eventBus();
    const QJsonObject& data = document.data;
    if (data.value(QStringLiteral("source")).toString() == kCheckinSource) {
        const HistoryAppointmentModel history = HistoryAppointmentModel::fromJson(data);
        bus.fire(FirebaseAptEvent{history.items.value_or(QList<AppointmentModel>{})});
        return;
    }
    const QJsonValue items = document.field(QStringLiteral("items"));
    if (items.isArray() && items.toArray().isEmpty()) {
        AppointmentModel removed;
        removed.appointmentId =
            json_read::textValue(document.field(QStringLiteral("id")), QStringLiteral("id"));
        removed.fromDate = json_read::textValue(document.field(QStringLiteral("fromDate")),
                                                QStringLiteral("fromDate"));
        removed.isLite = false;
        bus.fire(DeleteAppointmentEvent{removed});
        return;
    }
    bus.fire(FirebaseAptEvent{formatData(data)});
}

// Splits the items into mains and children, then rebuilds the extras of each main from the
// children. If main A includes ids b and x while the children are b and c, A ends up holding just
// b, and c does not appear in the result.
QList<AppointmentModel> FireStoreManager::formatData(const QJsonObject& data) {
    const AppointmentFireStoreModel model = AppointmentFireStoreModel::fromJson(data);
    const QList<AppointmentModel> items = model.items.value_or(QList<AppointmentModel>{});
    // The first item decides for the whole document: when it is blocked, every item is treated as
    // a main.
    const bool isBlock = !items.isEmpty() && items.first().type == QStringLiteral("BLOCKED");

    QList<AppointmentModel> mains;
    QList<AppointmentModel> children;
    for (const AppointmentModel& item : items) {
        const bool isMain = item.metadata && item.metadata->isMain.value_or(false);
        if (isBlock || isMain) {
            mains.append(item);
        } else {
            children.append(item);
        }
    }
    // The channel as text; an absent one reads as the text "null".
    const QJsonValue sourceValue = data.value(QStringLiteral("source"));
    const QString source = sourceValue.isString() ? sourceValue.toString() : QStringLiteral("null");
    // Done before the mains are built, because they take copies of these children.
    for (AppointmentModel& child : children) {
        child.appointmentSource = source;
    }
    QList<AppointmentModel> out;
    out.reserve(mains.size());
    for (const AppointmentModel& main : mains) {
        out.append(main.copyWith([&](AppointmentModel& m) {
            m.appointmentSource = source;
            if (m.metadata && m.metadata->includedItems && !m.metadata->includedItems->isEmpty()) {
                QSet<QString> ids;
                for (const AppointmentModel& included : *m.metadata->includedItems) {
                    if (included.id) {
                        ids.insert(*included.id);
                    }
                }
                QList<AppointmentModel> kept;
                // The extras come from the top-level children, in their order; the included
                // entries serve only to supply the ids.
                for (const AppointmentModel& child : children) {
                    if (child.id && ids.contains(*child.id)) {
                        kept.append(child);
                    }
                }
                m.metadata->includedItems = kept;
            }
        }));
    }
    return out;
}
