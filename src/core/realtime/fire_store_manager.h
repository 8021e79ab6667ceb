#pragma once

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <chrono>

#include "core/realtime/cloud_options.h"
#include "models/appointment/appointment_model.h"

struct WatchedDocument;

// Watches the realtime change documents of the chosen shop while the main shell is up
// and posts them on the event bus: FirebaseAptEvent (appointments to merge) or
// DeleteAppointmentEvent (a group that was removed).
class FireStoreManager {
public:
    FireStoreManager() = delete;

    // How often the watch asks the database for its result set.
    static constexpr std::chrono::milliseconds kPollInterval{2000};
    // A burst of result sets closer than this is processed once.
    static constexpr std::chrono::milliseconds kDebounce{300};

    // Starts the cloud project with its options (at start-up); no network yet.
    static void initialize(const CloudOptions& options);

    // (Re)starts the watch for the stored shop; completes when the watch is subscribed,
    // fails when the sign-in or the subscription fails.
    static QCoro::Task<> listenAppointments();
    // Stops the watch and drops what is pending; ends a start that is still signing in.
    static void cancelListening();

    // The main items of a change document, with their extras inside them.
    static QList<AppointmentModel> formatData(const QJsonObject& data);

    // Turns one change document into its event (exposed for tests).
    static void processDocument(const WatchedDocument& document);

    static bool isListening();
    static void setPollIntervalForTests(std::chrono::milliseconds interval);
};
