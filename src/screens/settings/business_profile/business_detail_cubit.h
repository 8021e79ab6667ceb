#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QStringList>
#include <memory>
#include <optional>

#include "core/base/cubit_mixin.h"
#include "core/events/event_bus.h"
#include "screens/settings/alias/domain_setting_cubit.h"
#include "screens/settings/widgets/setting_text_controller.h"
#include "utils/image_picker/upload_image_notifier.h"

class ReviewApiClient;
class UploadImageRepo;

struct BusinessDetailState {
    Q_GADGET
    Q_PROPERTY(QString industry MEMBER industry)
    Q_PROPERTY(bool canSave MEMBER canSave)
    Q_PROPERTY(QString avatarText READ avatarText)
    Q_PROPERTY(QStringList photos MEMBER photos)
    Q_PROPERTY(bool isLoading MEMBER isLoading)
public:
    QString industry;
    bool canSave = false;
    std::optional<QString> avatar;
    QStringList photos;
    bool isLoading = false;

    QString avatarText() const { return avatar.value_or(QString()); }

    template <typename F>
    BusinessDetailState copyWith(F&& change) const {
        BusinessDetailState next = *this;
        change(next);
        return next;
    }
    friend bool operator==(const BusinessDetailState&, const BusinessDetailState&) = default;
};

// The form of the shop's own details: filled from the session's shop, compared with it
// on every change, saved to the tenant service.
class BusinessDetailCubit : public CubitMixin<BusinessDetailState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the route")
    Q_PROPERTY(BusinessDetailState state READ state NOTIFY stateChanged)
    Q_PROPERTY(SettingTextController* name READ name CONSTANT)
    Q_PROPERTY(SettingTextController* phone READ phone CONSTANT)
    Q_PROPERTY(SettingTextController* address READ address CONSTANT)
    Q_PROPERTY(SettingTextController* mapUrl READ mapUrl CONSTANT)
    Q_PROPERTY(SettingTextController* mapEmbed READ mapEmbed CONSTANT)
    Q_PROPERTY(SettingTextController* about READ about CONSTANT)
    Q_PROPERTY(UploadImageNotifier* uploadAvatarNotifier READ uploadAvatarNotifier NOTIFY
                   uploadAvatarNotifierChanged)
    Q_PROPERTY(QStringList industries READ industryNames NOTIFY stateChanged)
    // The home-page section's holder, made by startDomainSetting.
    Q_PROPERTY(DomainSettingCubit* domainSetting READ domainSetting NOTIFY domainSettingChanged)
public:
    explicit BusinessDetailCubit(QObject* parent = nullptr);
    ~BusinessDetailCubit() override;

    SettingTextController* name() const { return m_name; }
    SettingTextController* phone() const { return m_phone; }
    SettingTextController* address() const { return m_address; }
    SettingTextController* mapUrl() const { return m_mapUrl; }
    SettingTextController* mapEmbed() const { return m_mapEmbed; }
    SettingTextController* about() const { return m_about; }
    UploadImageNotifier* uploadAvatarNotifier() const { return m_avatarNotifier; }
    QStringList industryNames() const;

    // Fills the form from the session's shop and starts the change check.
    Q_INVOKABLE void setData();
    Q_INVOKABLE void onChangeIndustry(const QString& industry);
    // The logo's address; none (an empty text from QML) after "Delete".
    void onPickedAvatar(std::optional<QString> avatar);
    Q_INVOKABLE void onPickedAvatarText(const QString& avatar);
    // Picks the logo from a file (empty: delete) and reports it to the form.
    Q_INVOKABLE void pickLogo(const QString& file);

    // Makes the home-page section's holder (it loads the alias at once); closed with this.
    Q_INVOKABLE void startDomainSetting();
    DomainSettingCubit* domainSetting() const { return m_domainSetting; }

    // "Save": refused for a read-only session, else updateInfo, then the alias.
    Q_INVOKABLE void save();
    QCoro::Task<> updateInfo();

    // The back control: asks "Confirm" first while `anyChange` holds.
    Q_INVOKABLE void onBack(bool anyChange);
    // "Upload photos" with the picked files: opens the upload page.
    Q_INVOKABLE void openUpload(const QStringList& files);
    // A preview tap: opens the album.
    Q_INVOKABLE void openAlbum();

    // The request body of the details update.
    QJsonObject updateBody() const;

    // The shop's photos. Upload: shrink, store and register the files, then append the
    // registered addresses to the shop's list; `isLoading` meanwhile.
    QCoro::Task<> onPickedPhotos(QStringList files);
    Q_INVOKABLE void pickedPhotos(const QStringList& files) { onPickedPhotos(files); }
    // Saves the order; the shop's list becomes the saved shop's.
    QCoro::Task<> onChangePosition(QStringList photos);
    Q_INVOKABLE void changePosition(const QStringList& photos) { onChangePosition(photos); }
    // Deletes one photo on the server; true when it was deleted.
    QCoro::Task<bool> onRemoveNetworkImage(QString url);
    // Where pictures are stored (nullptr: the process-wide repository); not owned.
    void setUploadRepo(UploadImageRepo* repo) { m_repo = repo; }

Q_SIGNALS:
    void uploadAvatarNotifierChanged();
    void domainSettingChanged();
    // The setup guide asks for the home-page section to be shown.
    void scrollToHomePage();

private:
    void onClose() override;
    void onListener();
    template <typename F>
    void change(F&& f) {
        emit(state().copyWith(std::forward<F>(f)));
    }

    SettingTextController* m_name;
    SettingTextController* m_phone;
    SettingTextController* m_address;
    SettingTextController* m_mapUrl;
    SettingTextController* m_mapEmbed;
    SettingTextController* m_about;
    UploadImageNotifier* m_avatarNotifier = nullptr;
    void adoptPhotos(const QStringList& photos);

    bool m_listening = false;
    std::shared_ptr<const ReviewApiClient> m_api;
    UploadImageRepo* m_repo = nullptr;
    DomainSettingCubit* m_domainSetting = nullptr;
    EventBus::Subscription m_scrollTo;
};
