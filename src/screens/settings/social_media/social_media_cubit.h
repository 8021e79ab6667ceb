#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QList>
#include <QVariantList>
#include <memory>

#include "core/base/cubit_mixin.h"
#include "models/social_media/social_media_model.h"
#include "screens/settings/widgets/setting_text_controller.h"

class AuthApiClient;

struct SocialMediaState {
    QList<SocialMediaModel> socialMedias;
    bool isCanSave = false;

    friend bool operator==(const SocialMediaState&, const SocialMediaState&) = default;
};

// The shop's social links: the fixed networks merged with the stored links, one address
// field per link, saved all at once.
class SocialMediaCubit : public CubitMixin<SocialMediaState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the route")
    // Each link as {type, label, isEnable, controller}.
    Q_PROPERTY(QVariantList links READ links NOTIFY stateChanged)
    Q_PROPERTY(bool isCanSave READ isCanSave NOTIFY stateChanged)
public:
    static const QStringList& fixedTypes();
    // "facebook" -> "Facebook".
    static QString labelOf(const QString& type);
    // The received links in their order, then each fixed network none of them has.
    static QList<SocialMediaModel> merged(const QList<SocialMediaModel>& received);

    explicit SocialMediaCubit(QObject* parent = nullptr);
    ~SocialMediaCubit() override;

    QVariantList links() const;
    bool isCanSave() const { return state().isCanSave; }
    const QList<SettingTextController*>& controllers() const { return m_controllers; }

    QCoro::Task<> getSocialMedia();
    Q_INVOKABLE void load() { getSocialMedia(); }
    Q_INVOKABLE void onEnableSocial(int index, bool on);
    Q_INVOKABLE void onListener();
    // "Save": refused for a read-only session, else onSave.
    Q_INVOKABLE void save();
    QCoro::Task<> onSave();
    // The back control: asks "Confirm" first while Save is enabled.
    Q_INVOKABLE void onBack();

private:
    void setControllers(const QList<SocialMediaModel>& links);

    QList<SettingTextController*> m_controllers;
    QList<SocialMediaModel> m_saved;
    // Save stays inert until the shop's links were received once (an empty answer counts).
    bool m_loaded = false;
    std::shared_ptr<const AuthApiClient> m_api;
};
