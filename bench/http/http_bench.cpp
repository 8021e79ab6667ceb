// Small GETs to the in-process stand-in back end, through the shared HTTP client (with its
// interceptors) and through a bare QNetworkAccessManager: 1,000 one after another and 100
// at once, in alternating rounds; prints the median of each side and their ratio.
#include <QCoreApplication>
#include <QCoro/QCoroNetworkReply>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "core/network/dio_client.h"
#include "local_server.h"

namespace {

constexpr int kSequential = 1000;
constexpr int kConcurrent = 100;
constexpr int kRounds = 9;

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

// Runs the two sides in alternation, round after round, so that both see the same load
// on the machine; gives the median time of each side.
std::pair<double, double> alternate(const std::function<double()>& a,
                                    const std::function<double()>& b) {
    a();  // warm-up: connections opened, caches filled
    b();
    std::vector<double> as;
    std::vector<double> bs;
    for (int i = 0; i < kRounds; ++i) {
        as.push_back(a());
        bs.push_back(b());
    }
    std::sort(as.begin(), as.end());
    std::sort(bs.begin(), bs.end());
    return {as[as.size() / 2], bs[bs.size() / 2]};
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

    const auto [bareSeq, dioSeq] = alternate([&] { return timeSequential(bare, failures); },
                                             [&] { return timeSequential(viaDio, failures); });
    const auto [bareSeq2, plainSeq] = alternate([&] { return timeSequential(bare, failures); },
                                                [&] { return timeSequential(viaPlain, failures); });
    const auto [bareCon, dioCon] = alternate([&] { return timeConcurrent(bare, failures); },
                                             [&] { return timeConcurrent(viaDio, failures); });
    // The same with the console request log turned off, as a client without a developer
    // watching its console runs: the interceptors format nothing then.
    QLoggingCategory::setFilterRules(QStringLiteral("plumeo.http.console.debug=false"));
    const auto [bareSeq3, quietSeq] = alternate([&] { return timeSequential(bare, failures); },
                                                [&] { return timeSequential(viaDio, failures); });
    const auto [bareCon3, quietCon] = alternate([&] { return timeConcurrent(bare, failures); },
                                                [&] { return timeConcurrent(viaDio, failures); });

    std::printf("bench/http (median of %d alternating rounds)\n", kRounds);
    std::printf("  %d sequential GETs: bare %.1f ms, DioClient %.1f ms, ratio %.3f\n", kSequential,
                bareSeq, dioSeq, dioSeq / bareSeq);
    std::printf("  %d sequential GETs without interceptors: %.1f ms, ratio %.3f\n", kSequential,
                plainSeq, plainSeq / bareSeq2);
    std::printf("  %d concurrent GETs: bare %.1f ms, DioClient %.1f ms, ratio %.3f\n", kConcurrent,
                bareCon, dioCon, dioCon / bareCon);
    std::printf(
        "  console log off: %d sequential GETs: bare %.1f ms, DioClient %.1f ms, ratio %.3f\n",
        kSequential, bareSeq3, quietSeq, quietSeq / bareSeq3);
    std::printf(
        "  console log off: %d concurrent GETs: bare %.1f ms, DioClient %.1f ms, ratio %.3f\n",
        kConcurrent, bareCon3, quietCon, quietCon / bareCon3);
    std::printf("  failed requests: %d\n", failures);
    return failures == 0 ? 0 : 1;
}
