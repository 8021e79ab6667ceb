#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QUrl>
#include <optional>

#include "core/base/cubit_mixin.h"
#include "models/subdomain/subdomain_dto.h"
#include "screens/settings/widgets/setting_text_controller.h"

// The alias record, whether the typed alias differs from it, and whether the section
// is in edit mode. Every emitted state counts as new.
struct DomainSettingState {
    std::optional<SubdomainDTO> subdomain;
    bool canSave = false;
    bool editing = false;
};

// The shop's booking home page "https://<alias>.<booking domain>": loads the alias,
// tracks the typed one, renames it and switches the page on or off.
class DomainSettingCubit : public CubitMixin<DomainSettingState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the business details page")
    Q_PROPERTY(SettingTextController* alias READ alias CONSTANT)
    Q_PROPERTY(bool canSave READ canSave NOTIFY stateChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY stateChanged)
    Q_PROPERTY(bool isActive READ isActive NOTIFY stateChanged)
    // The booking site's domain from the settings file.
    Q_PROPERTY(QString domain READ domain CONSTANT)
public:
    // domain: the booking site's domain (none: the settings file's).
    explicit DomainSettingCubit(std::optional<QString> domain = std::nullopt,
                                QObject* parent = nullptr);

    SettingTextController* alias() const { return m_alias; }
    bool canSave() const { return state().canSave; }
    bool editing() const { return state().editing; }
    bool isActive() const;
    QString domain() const { return m_domain; }
    // True once the alias record was read (the change check runs from then on).
    bool loaded() const { return m_loaded; }

    // "https://" + the field's text + "." + the domain.
    QString homeUrl() const;
    // The address to open: only when its host is a name under the booking domain, so
    // that no typed character can send the browser elsewhere.
    static std::optional<QUrl> safeHomeUrl(const QString& alias, const QString& domain);

    QCoro::Task<> initData();
    Q_INVOKABLE void onEditing();
    Q_INVOKABLE void updateStatus(bool active);
    Q_INVOKABLE void updateAliasSubdomain();

    // The pencil: the permission gate, then edit mode.
    Q_INVOKABLE void edit();
    // The copy button: the address on the clipboard and the notice.
    Q_INVOKABLE void copy();
    // A tap on the address outside edit mode: opens it in the browser.
    Q_INVOKABLE void openHome();

private:
    void onClose() override;
    void onListener();

    SettingTextController* m_alias;
    QString m_domain;
    bool m_loaded = false;
};
