#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>

// Opens the web page view: a bottom sheet 85 % of the window high with the page shown
// in an embedded web view. Completes when the sheet closes.
QCoro::Task<> showWebView(QString url);

// The address check of the web page view: only http and https pages are shown.
class WebPageAddress : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    // The page's address, or an empty address for anything but http and https.
    Q_INVOKABLE QUrl checked(const QString& url) const;
};
