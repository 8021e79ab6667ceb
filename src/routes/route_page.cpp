/*
 * Keeps a page's data and ties an owned holder's lifetime to the page through the QObject parent.
 */
#include "routes/route_page.h"

#include "core/base/base_cubit.h"

RoutePage::RoutePage(QString name, QVariant argument, QUrl pageUrl, BaseCubit* ownedHolder,
                     QObject* givenHolder)
    : m_name(std::move(name)),
      m_argument(std::move(argument)),
      m_pageUrl(std::move(pageUrl)),
      m_ownedHolder(ownedHolder),
      m_givenHolder(givenHolder) {
    if (m_ownedHolder) {
        m_ownedHolder->setParent(this);
    }
}

RoutePage::~RoutePage() {
    // Closing comes first, while the holder still exists; the QObject base destructor deletes it
    // afterwards.
    closeHolder();
}

void RoutePage::closeHolder() {
    if (m_ownedHolder) {
        m_ownedHolder->close();
    }
}

QObject* RoutePage::holder() const {
    if (m_ownedHolder) {
        return m_ownedHolder;
    }
    return m_givenHolder.data();
}
