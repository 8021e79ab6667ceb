// Small GETs to the in-process stand-in back end, through the shared HTTP client (with its
// interceptors) and through a bare QNetworkAccessManager: 1,000 one after another and 100
// at once, in alternating rounds. In each round the two sides take turns in small blocks
// and the round gives one ratio; the figure is the median of those ratios with their
// quartiles and range as the spread. The same is given for the process's CPU time
// (all its threads), which the waits of a loaded machine leave out.
//
//   plumeo_bench_http [--rounds N] [--only bare|dio|plain]
//
// --only times one side alone, round after round, for a profiler.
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
#include <ctime>
#include <functional>
#include <vector>

#include "core/network/dio_client.h"
#include "local_server.h"

namespace {

constexpr int kSequential = 1000;
constexpr int kConcurrent = 100;
// A round's work on each side is cut into blocks, and the two sides take turns block by
// block (50 GETs one after another, or one batch of 100 at once): a change in the
// machine's load falls on both sides alike.
constexpr int kSequentialBlocks = 20;
constexpr int kConcurrentBlocks = 10;
constexpr int kDefaultRounds = 21;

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

using Get = std::function<QCoro::Task<int>()>;

QCoro::Task<> sequential(Get get, int n, int& failures) {
    for (int i = 0; i < n; ++i) {
        if (co_await get() != 200) {
            ++failures;
        }
    }
}

void runSequential(const Get& get, int n, int& failures) {
    QCoro::Task<> run = sequential(get, n, failures);
    spinUntil([&run] { return run.isReady(); });
}

void runConcurrent(const Get& get, int& failures) {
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
}

double quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const double pos = q * static_cast<double>(values.size() - 1);
    const auto lo = static_cast<size_t>(pos);
    const size_t hi = std::min(lo + 1, values.size() - 1);
    return values[lo] + (values[hi] - values[lo]) * (pos - static_cast<double>(lo));
}

double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Timing {
    double wallMs = 0;
    double cpuMs = 0;
};

struct Spread {
    double median = 0;
    double q1 = 0;
    double q3 = 0;
    double min = 0;
    double max = 0;
};

Spread spreadOf(const std::vector<double>& values) {
    return {quantile(values, 0.5), quantile(values, 0.25), quantile(values, 0.75),
            quantile(values, 0), quantile(values, 1)};
}

struct Comparison {
    double baseMs = 0;  // median wall time per timing
    double sideMs = 0;
    Spread ratio;  // of the rounds' wall times
    Spread cpuRatio;
};

class Bench {
public:
    Bench(LocalServer& server, int rounds) : m_server(server), m_rounds(rounds) {}

    // Times one workload; the server's request record is emptied first, so that it does
    // not grow over the rounds.
    Timing time(const std::function<void()>& work, double per) {
        m_server.clearRequests();
        QElapsedTimer clock;
        const double cpu = processCpuMs();
        clock.start();
        work();
        return {static_cast<double>(clock.nsecsElapsed()) / 1e6 / per,
                (processCpuMs() - cpu) / per};
    }

    // Both sides warmed up alike (connections opened, caches filled), then timed in turns
    // block by block, the one that goes first swapped every block; a round's ratio is the
    // sum of its blocks on one side over the other's. Times are per round divided by per.
    Comparison compare(const std::function<void()>& base, const std::function<void()>& side,
                       int blocks, double per) {
        for (int i = 0; i < blocks; ++i) {
            time(base, 1);
            time(side, 1);
        }
        std::vector<double> bases;
        std::vector<double> sides;
        std::vector<double> ratios;
        std::vector<double> cpuRatios;
        for (int i = 0; i < m_rounds; ++i) {
            Timing b;
            Timing s;
            for (int j = 0; j < blocks; ++j) {
                const auto add = [this](Timing& sum, const std::function<void()>& work) {
                    const Timing t = time(work, 1);
                    sum.wallMs += t.wallMs;
                    sum.cpuMs += t.cpuMs;
                };
                if ((i + j) % 2 == 0) {
                    add(b, base);
                    add(s, side);
                } else {
                    add(s, side);
                    add(b, base);
                }
            }
            bases.push_back(b.wallMs / per);
            sides.push_back(s.wallMs / per);
            ratios.push_back(s.wallMs / b.wallMs);
            cpuRatios.push_back(s.cpuMs / b.cpuMs);
        }
        return {quantile(bases, 0.5), quantile(sides, 0.5), spreadOf(ratios), spreadOf(cpuRatios)};
    }

private:
    LocalServer& m_server;
    int m_rounds;
};

void report(const char* what, const char* side, const Comparison& c) {
    std::printf("  %s: bare %.2f ms, %s %.2f ms\n", what, c.baseMs, side, c.sideMs);
    std::printf(
        "    ratio %.3f (quartiles %.3f-%.3f, range %.3f-%.3f); CPU time ratio %.3f "
        "(quartiles %.3f-%.3f)\n",
        c.ratio.median, c.ratio.q1, c.ratio.q3, c.ratio.min, c.ratio.max, c.cpuRatio.median,
        c.cpuRatio.q1, c.cpuRatio.q3);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The console request log still formats every block; only the terminal write is
    // left out, so both sides measure the HTTP work rather than the terminal.
    qInstallMessageHandler(silence);

    int rounds = kDefaultRounds;
    QString only;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--rounds")) {
            rounds = std::max(1, args[i + 1].toInt());
        } else if (args[i] == QLatin1String("--only")) {
            only = args[i + 1];
        }
    }

    LocalServer server;
    if (server.listen(0) == 0) {
        std::fprintf(stderr, "the stand-in back end could not listen\n");
        return 1;
    }
    const QString base = server.baseUrl();
    const QUrl url(base + QStringLiteral("/health"));
    QNetworkAccessManager nam;
    DioClient& dio = DioClient::setup();
    // The same client without interceptors: what the pipeline itself costs.
    DioClient plain;
    int failures = 0;

    const Get bare = [&] { return bareGet(nam, url); };
    const Get viaDio = [&] { return dioGet(dio, base); };
    const Get viaPlain = [&] { return dioGet(plain, base); };
    const auto seq = [&failures](const Get& get) {
        return [&failures, get] { runSequential(get, kSequential / kSequentialBlocks, failures); };
    };
    const auto con = [&failures](const Get& get) {
        return [&failures, get] { runConcurrent(get, failures); };
    };
    Bench bench(server, rounds);

    if (!only.isEmpty()) {
        const Get& get = only == QLatin1String("bare")    ? bare
                         : only == QLatin1String("plain") ? viaPlain
                                                          : viaDio;
        std::vector<double> times;
        for (int i = 0; i < rounds; ++i) {
            times.push_back(
                bench.time([&] { runSequential(get, kSequential, failures); }, 1).wallMs);
        }
        std::printf("bench/http %s alone: %d sequential GETs, median %.2f ms of %d rounds\n",
                    qPrintable(only), kSequential, quantile(times, 0.5), rounds);
        return failures == 0 ? 0 : 1;
    }

    const Comparison dioSeq = bench.compare(seq(bare), seq(viaDio), kSequentialBlocks, 1);
    const Comparison plainSeq = bench.compare(seq(bare), seq(viaPlain), kSequentialBlocks, 1);
    const Comparison dioCon =
        bench.compare(con(bare), con(viaDio), kConcurrentBlocks, kConcurrentBlocks);
    // The same with the console request log turned off, as a client without a developer
    // watching its console runs: the interceptors format nothing then.
    QLoggingCategory::setFilterRules(QStringLiteral("plumeo.http.console.debug=false"));
    const Comparison quietSeq = bench.compare(seq(bare), seq(viaDio), kSequentialBlocks, 1);
    const Comparison quietCon =
        bench.compare(con(bare), con(viaDio), kConcurrentBlocks, kConcurrentBlocks);

    std::printf("bench/http (%d alternating rounds; ratio = median of the rounds' ratios)\n",
                rounds);
    report("1000 sequential GETs", "DioClient", dioSeq);
    report("1000 sequential GETs without interceptors", "plain", plainSeq);
    report("100 concurrent GETs (per batch)", "DioClient", dioCon);
    report("console log off: 1000 sequential GETs", "DioClient", quietSeq);
    report("console log off: 100 concurrent GETs", "DioClient", quietCon);
    std::printf("  failed requests: %d\n", failures);
    return failures == 0 ? 0 : 1;
}
