#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <functional>

#include "core/events/event_bus.h"
#include "models/permission/staff_permission_type.h"
#include "models/staff/staff_model.h"
#include "screens/settings/setting_type.h"

// The view state of the settings menu: the entries of the signed-in role, the phone
// header read from the shop preferences, the version line, and the dispatcher that turns
// a tap into navigation behind the permission gate.
class SettingPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList listEntries READ listEntries NOTIFY entriesChanged)
    Q_PROPERTY(QVariantList gridEntries READ gridEntries NOTIFY entriesChanged)
    Q_PROPERTY(bool showSwitchAccount READ showSwitchAccount NOTIFY entriesChanged)
    Q_PROPERTY(QString shopName READ shopName NOTIFY headerChanged)
    Q_PROPERTY(QString shopPhone READ shopPhone NOTIFY headerChanged)
    Q_PROPERTY(QString shopAvatar READ shopAvatar NOTIFY headerChanged)
    Q_PROPERTY(QString version READ version NOTIFY versionChanged)
public:
    // Runs the action when the gate lets it.
    using Gate = std::function<void(std::function<void()> action, StaffPermissionType permission)>;
    using Push = std::function<void(const QString& route, const QVariant& argument)>;

    explicit SettingPageModel(QObject* parent = nullptr);

    // The preference "shopCount" as a decimal number; 0 when absent or unreadable.
    static int shopCount();
    // The staff record as "staffInfo" keeps it: `userId` = `id`, the phone without as many
    // leading characters as `phoneCode` has.
    static StaffModel staffInfoOf(StaffModel staff);

    QVariantList listEntries() const;
    QVariantList gridEntries() const;
    bool showSwitchAccount() const { return shopCount() > 1; }
    QString shopName() const;
    QString shopPhone() const;
    QString shopAvatar() const;
    QString version() const { return m_version; }

    // The dispatcher: one tap on an entry of the grid or the list.
    Q_INVOKABLE void onSettingTap(int type);
    // The support hook: no effect.
    Q_INVOKABLE void onStartChat() {}
    // Re-reads the role's entries and the shop count (a new build of the page).
    Q_INVOKABLE void refresh();

    void setGate(Gate gate) { m_gate = std::move(gate); }
    void setPush(Push push) { m_push = std::move(push); }

Q_SIGNALS:
    void entriesChanged();
    void headerChanged();
    void versionChanged();

private:
    void gated(StaffPermissionType permission, std::function<void()> action);
    void onStaffMember();
    void saveStaffInfo(const StaffModel& staff);
    void loadVersion();

    Gate m_gate;
    Push m_push;
    QString m_version;
    EventBus::Subscription m_infoUpdated;
    EventBus::Subscription m_staffUpdated;
    EventBus::Subscription m_tabPosted;
};
