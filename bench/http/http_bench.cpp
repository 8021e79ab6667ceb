// Small GETs to the in-process stand-in back end, through the shared HTTP client (with its
// interceptors) and through a bare QNetworkAccessManager: 1,000 one after another and 100
// at once, several rounds each; prints the best round of each and their ratio.
#include <QCoreApplication>
#include <QCoro/QCoroNetworkReply>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "local_server.h"
#include "screens/services/dio/dio_client.h"

namespace {

constexpr int kSequential = 1000;
constexpr int kConcurrent = 100;
constexpr int kRounds = 5;

void silence(QtMsgType, const QMessageLogContext&, const QString&) {}

void spinUntil(const std::function<bool()>& done) {
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
}

// Bare client: send, wait for the answer, read and decode its JSON body.
QCoro::Task<int> bareGet(QNetworkAccessManager& nam, QUrl url) {
    QNetworkReply* reply = nam.get(QNetworkRequest(url));
    co_await reply;
    const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll());
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply->deleteLater();
    co_return doc.isObject() ? status : -1;
}

QCoro::Task<int> dioGet(DioClient& dio, QString base) {
    RequestOptions o = dio.newRequest("GET", QStringLiteral("/health"));
    o.baseUrl = base;
    const DioResponse r = co_await dio.fetch(std::move(o));
    co_return r.data.isObject() ? r.statusCode : -1;
}

QCoro::Task<> sequential(std::function<QCoro::Task<int>()> get, int n, int& failures) {
    for (int i = 0; i < n; ++i) {
        if (co_await get() != 200) {
            ++failures;
        }
    }
}

double timeSequential(const std::function<QCoro::Task<int>()>& get, int& failures) {
    QElapsedTimer clock;
    clock.start();
    QCoro::Task<> run = sequential(get, kSequential, failures);
    spinUntil([&run] { return run.isReady(); });
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

double timeConcurrent(const std::function<QCoro::Task<int>()>& get, int& failures) {
    QElapsedTimer clock;
    clock.start();
    std::vector<QCoro::Task<int>> tasks;
    tasks.reserve(kConcurrent);
    for (int i = 0; i < kConcurrent; ++i) {
        tasks.push_back(get());
    }
    spinUntil([&tasks] {
        return std::all_of(tasks.begin(), tasks.end(), [](const auto& t) { return t.isReady(); });
    });
    for (auto& t : tasks) {
        if (QCoro::waitFor(std::move(t)) != 200) {
            ++failures;
        }
    }
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

double best(const std::function<double()>& round) {
    round();  // warm-up: connections opened, caches filled
    double out = 1e300;
    for (int i = 0; i < kRounds; ++i) {
        out = std::min(out, round());
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The console request log still formats every block; only the terminal write is
    // left out, so both sides measure the HTTP work rather than the terminal.
    qInstallMessageHandler(silence);

    LocalServer server;
    if (server.listen(0) == 0) {
        std::fprintf(stderr, "the stand-in back end could not listen\n");
        return 1;
    }
    const QString base = server.baseUrl();
    const QUrl url(base + QStringLiteral("/health"));
    QNetworkAccessManager nam;
    DioClient& dio = DioClient::setup();
    int failures = 0;

    auto bare = [&] { return bareGet(nam, url); };
    auto viaDio = [&] { return dioGet(dio, base); };
    // The same client without interceptors: what the pipeline itself costs.
    DioClient plain;
    auto viaPlain = [&] { return dioGet(plain, base); };

    const double bareSeq = best([&] { return timeSequential(bare, failures); });
    const double dioSeq = best([&] { return timeSequential(viaDio, failures); });
    const double plainSeq = best([&] { return timeSequential(viaPlain, failures); });
    const double bareCon = best([&] { return timeConcurrent(bare, failures); });
    const double dioCon = best([&] { return timeConcurrent(viaDio, failures); });

    std::printf("bench/http (best of %d rounds)\n", kRounds);
    std::printf("  %d sequential GETs: bare %.1f ms, DioClient %.1f ms, ratio %.3f\n", kSequential,
                bareSeq, dioSeq, dioSeq / bareSeq);
    std::printf("  %d sequential GETs without interceptors: %.1f ms, ratio %.3f\n", kSequential,
                plainSeq, plainSeq / bareSeq);
    std::printf("  %d concurrent GETs: bare %.1f ms, DioClient %.1f ms, ratio %.3f\n", kConcurrent,
                bareCon, dioCon, dioCon / bareCon);
    std::printf("  failed requests: %d\n", failures);
    return failures == 0 ? 0 : 1;
}
