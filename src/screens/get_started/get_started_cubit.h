#pragma once

#include <QtQml/qqmlregistration.h>
#include <QVariantList>
#include <chrono>
#include <functional>

#include "core/base/cubit_mixin.h"
#include "screens/get_started/get_started_state.h"

// The setup guide: a tapped step opens the screen where it is done, then is ticked for as
// long as the page lives.
class GetStartedCubit : public CubitMixin<GetStartedState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the route")
    // Four groups, each {"title", "done", "total", "steps": [{"text", "ticked"}]}.
    Q_PROPERTY(QVariantList groups READ groups NOTIFY stateChanged)
public:
    // Runs a step after the next frame has been drawn.
    using FrameWaiter = std::function<void(std::function<void()>)>;

    explicit GetStartedCubit(QObject* parent = nullptr);

    QVariantList groups() const;

    void onSelectAccountSetup(BasicAccountSetup step);
    void onSelectServiceSetup(ServiceSetup step);
    void onStaffMemberSetup(StaffMemberSetup step);
    void onStaffDateTransfer();
    // A row was tapped: group 0 to 3, step in the group's order.
    Q_INVOKABLE void select(int group, int step);

    // Tests: the next-frame wait and the delay before the scroll event.
    void setFrameWaiter(FrameWaiter waiter) { m_afterFrame = std::move(waiter); }
    void setScrollDelay(std::chrono::milliseconds delay) { m_scrollDelay = delay; }

private:
    void settingPushName(const QString& route);

    FrameWaiter m_afterFrame;
    std::chrono::milliseconds m_scrollDelay{200};
};
