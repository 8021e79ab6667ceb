#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>

class BaseCubit;

// One page on the navigator's stack: the route name and argument it was built for, the
// QML component that draws it and, where the route has one, the page's state holder.
// A holder the route created is closed and deleted with the page; a holder given in the
// argument is only exposed.
class RoutePage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by RoutesManager")
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QVariant argument READ argument CONSTANT)
    Q_PROPERTY(QUrl pageUrl READ pageUrl CONSTANT)
    Q_PROPERTY(QObject* holder READ holder CONSTANT)
public:
    RoutePage(QString name, QVariant argument, QUrl pageUrl, BaseCubit* ownedHolder = nullptr,
              QObject* givenHolder = nullptr);
    ~RoutePage() override;

    const QString& name() const { return m_name; }
    const QVariant& argument() const { return m_argument; }
    const QUrl& pageUrl() const { return m_pageUrl; }
    QObject* holder() const;
    // Closes the holder the route created (once), as the page leaves the stack.
    void closeHolder();

private:
    QString m_name;
    QVariant m_argument;
    QUrl m_pageUrl;
    BaseCubit* m_ownedHolder;
    QPointer<QObject> m_givenHolder;
};
