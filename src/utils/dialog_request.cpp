#include "utils/dialog_request.h"

DialogRequest::DialogRequest(Options options, QObject* parent)
    : QObject(parent), m_options(std::move(options)) {}

DialogRequest::~DialogRequest() = default;

void DialogRequest::close(const QVariant& result) {
    if (m_closed) {
        return;
    }
    m_closed = true;
    // QML hands undefined and null over as an invalid or a null variant: both are none.
    if (result.isValid() && !result.isNull()) {
        m_result = result;
    }
    Q_EMIT finished(m_result);
}

void DialogRequest::barrierTapped() {
    if (m_options.barrierDismissible) {
        close();
    }
}

void DialogRequest::escapePressed() {
    if (m_options.escapeResult) {
        close(*m_options.escapeResult);
    } else {
        barrierTapped();
    }
}

void DialogRequestDeleter::operator()(DialogRequest* request) const {
    if (request) {
        request->deleteLater();
    }
}
