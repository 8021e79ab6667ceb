/*
 * Runs the demo shop's server as a command-line program: it reads the options, fills a store,
 * moves it into the server, starts listening and enters the event loop. The store must be complete
 * before the move, and the address is printed only after listening has succeeded.
 */
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>

#include "local_server.h"
#include "showcase_data.h"

// plumeo-localserver [--port N] [--passcode-gate]: serves the demo shop on 127.0.0.1 and prints
// "listening on http://127.0.0.1:PORT" once it accepts connections.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("plumeo-localserver"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in back end of Plumeo (demo data)"));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port to listen on (0: a free one)."),
                                        QStringLiteral("port"), QStringLiteral("0"));
    parser.addOption(portOption);
    const QCommandLineOption gateOption(
        QStringLiteral("passcode-gate"),
        QStringLiteral("Turn the shop's passcode setting on, so protected actions ask for it."));
    parser.addOption(gateOption);
    parser.process(app);

    // The demo shop as people look at it: the seed plus its showcase records.
    LocalStore demo = LocalStore::demo();
    // The day is taken in the shop's zone: at 02:00 UTC, a shop six hours behind is still on the
    // previous date.
    showcase_data::addTo(demo, QDateTime::currentDateTimeUtc().toTimeZone(demo.shopZone()).date());
    LocalServer server(std::move(demo));
    if (parser.isSet(gateOption)) {
        // Set before listen(), so that no request is answered with the gate still off.
        server.enablePasscodeGate();
    }
    // toUShort() gives 0 for text that is no number or exceeds 65535, so "70000" also asks for a
    // free port. As a result, 0 means failure.
    const quint16 port = server.listen(parser.value(portOption).toUShort());
    if (port == 0) {
        std::fputs("plumeo-localserver: could not listen on 127.0.0.1\n", stderr);
        return 1;
    }
    std::printf("listening on %s\n", qPrintable(server.baseUrl()));
    // Output to a pipe is buffered, so without the flush a program waiting for this line might not
    // see it while the event loop runs.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
