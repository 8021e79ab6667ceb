#pragma once

#include <QString>
#include <QUrl>

#include "core/network/interceptor.h"

// Prints every request, answer and failure to the developer console, coloured, with
// credentials and personal values masked. It changes nothing in the pipeline. The log
// is on while debug output of the logging category "plumeo.http.console" is (the
// default); with it off (QT_LOGGING_RULES="plumeo.http.console=false") nothing is
// formatted.
class ConsoleLogInterceptor : public Interceptor {
public:
    void onRequest(RequestOptions& options) override;
    void onResponse(const DioResponse& response) override;
    QCoro::Task<DioResponse> onError(DioException error) override;

    // The printed blocks, one entry per element (tests and the log share these).
    static QStringList requestLines(const RequestOptions& options);
    static QStringList responseLines(const DioResponse& response, const char* colour);
    static QStringList errorLines(const DioException& error);
    // Whether the console log is on.
    static bool enabled();

private:
    // The masked text of an address, kept for the last address seen: a request and its
    // answer, and the next request to the same place, share it.
    const QString& maskedAddress(const QUrl& url);

    QUrl m_lastAddress;
    QString m_lastMaskedAddress;
};
