#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <functional>
#include <memory>

#include "local_server.h"
#include "support/backend_fixture.h"

class DioClient;

// The stand-in back end with every service role and the payment provider on its address,
// the shared HTTP client and a memory report sink.
class ClientsFixture : public BackendFixture {
protected:
    DioClient& dio() const;
    // A client of the service on the stand-in, made as the service locator makes it.
    template <typename Client>
    Client client(QString (*baseUrl)()) const {
        return Client(dio(), baseUrl());
    }

    // Signs in through the stand-in and stores the session as the sign-in screen does.
    void signIn(const QString& username, const QString& password);
};

// One row of a wire-form table: an operation and the request it must send.
struct WireCase {
    const char* name;
    std::function<void()> send;  // runs the operation to its end, whatever the answer
    QByteArray method;
    QString path;   // as it reached the server, percent-encoded
    QString query;  // raw query text
    QJsonValue body = QJsonValue(QJsonValue::Undefined);  // undefined: no body
};

// Runs the task and drops its result or failure: only the request matters.
template <typename Task>
void sendOnly(Task task);

#include "support/coro_wait.h"

template <typename Task>
void sendOnly(Task task) {
    try {
        (void)runTask(std::move(task));
    } catch (const std::exception&) {
    }
}

// Checks each case against the request it sent.
void expectWireForms(ClientsFixture* fixture, const QList<WireCase>& cases,
                     const std::function<const LocalRequest&()>& last);
