#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

// Opens the web page view: a bottom sheet 85 % of the window high. Without an embedded
// browser in this build the page itself goes to the system's browser.
QCoro::Task<> showWebView(QString url);

// Hands a page to the system's browser, for the web page view. Only http and https
// addresses are opened.
class WebPageOpener : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    // True when the system took the page.
    Q_INVOKABLE bool open(const QString& url) const;
};
