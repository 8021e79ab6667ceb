#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <functional>
#include <optional>

#include "screens/settings/default_view/view_type.h"

// The calendar's display preferences on this device: the default view, the appointment
// colours and the appointment counts. Each change is stored, announced on the event bus,
// and closes the page onto the calendar tab.
class DefaultViewSettingModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // 0 agenda, 1 day, 2 setting; -1 when unset or unknown.
    Q_PROPERTY(int currentView READ currentView NOTIFY changed)
    Q_PROPERTY(bool randomColors READ randomColors NOTIFY changed)
    Q_PROPERTY(bool displayCount READ displayCount CONSTANT)
public:
    explicit DefaultViewSettingModel(QObject* parent = nullptr);

    int currentView() const { return m_view ? static_cast<int>(*m_view) : -1; }
    bool randomColors() const { return m_randomColors; }
    bool displayCount() const { return m_displayCount; }

    // A tap on a view row (0 agenda, 1 day); nothing for the marked one.
    Q_INVOKABLE void chooseView(int view);
    // A tap on a colour row (true: random colours); nothing for the marked one.
    Q_INVOKABLE void chooseColors(bool random);
    Q_INVOKABLE void toggleCount(bool show);

    // Replaces the closing step (tests).
    void setClose(std::function<void()> close) { m_close = std::move(close); }

Q_SIGNALS:
    void changed();

private:
    std::optional<default_view::ViewType> m_view;
    bool m_randomColors = true;
    bool m_displayCount = true;
    std::function<void()> m_close;
};
