// Starts plumeo and the bare window several times each on the offscreen platform and
// prints the median time from process start to the first frame, and their ratio.
//   bench_startup [runs]     (default 9)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Milliseconds from start to the "first frame" line, or -1 when it never came.
double timeToFirstFrame(const QString& program, const QStringList& args,
                        const QProcessEnvironment& env) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, args);
    double elapsed = -1;
    // Bytes still buffered keep the loop going after the process has ended, so a child that prints
    // its line and exits at once is still read.
    while (process.state() != QProcess::NotRunning || process.bytesAvailable() > 0) {
        // No event loop runs here, so this call is what moves the child's output along. It returns
        // as soon as output arrives; 50 ms is only the longest pause between two looks at the time
        // limit.
        process.waitForReadyRead(50);
        while (process.canReadLine()) {
            if (process.readLine().startsWith("first frame")) {
                elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            }
        }
        if (elapsed >= 0 || clock.elapsed() > 30000) {
            break;
        }
    }
    // The child gets up to 5 seconds to quit by itself and is killed after that, so one run does
    // not overlap the next.
    process.waitForFinished(5000);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    return elapsed;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // The middle of an odd count, the upper middle of an even one: 4 values give index 2, the
    // third smallest. Failed runs are -1 and sort first, so with 9 runs the result is -1 once 5 of
    // them failed.
    return values.empty() ? -1 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // Text that is not a number reads as 0 and is raised to 1, so there is at least one measured
    // run.
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 9;

    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("PLUMEO_EXIT_AFTER_FIRST_FRAME"), QStringLiteral("1"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));

    std::vector<double> plumeo;
    std::vector<double> bare;
    // One warm-up of each fills the file cache.
    timeToFirstFrame(QStringLiteral(PLUMEO_BIN), {}, env);
    timeToFirstFrame(QStringLiteral(BARE_BIN), {}, env);
    // The two programs take turns, so a slow spell of the machine weighs on both medians.
    for (int i = 0; i < runs; ++i) {
        plumeo.push_back(timeToFirstFrame(QStringLiteral(PLUMEO_BIN), {}, env));
        bare.push_back(timeToFirstFrame(QStringLiteral(BARE_BIN), {}, env));
    }
    const double p = median(plumeo);
    const double b = median(bare);
    std::printf("startup to first frame, median of %d runs (offscreen)\n", runs);
    std::printf("  plumeo:      %8.1f ms\n", p);
    std::printf("  bare window: %8.1f ms\n", b);
    // A baseline of -1 would make the quotient meaningless, so 0.00 is printed then. Medians of
    // 300 and 200 ms print 1.50.
    std::printf("  ratio:       %8.2f\n", b > 0 ? p / b : 0.0);
    return p < 0 || b < 0 ? 1 : 0;
}
