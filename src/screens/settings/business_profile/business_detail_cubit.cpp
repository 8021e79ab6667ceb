#include "screens/settings/business_profile/business_detail_cubit.h"

#include <QJsonArray>

#include "constants/data_constants.h"
#include "routes/app_navigator.h"
#include "screens/services/di/get_it.h"
#include "screens/services/event_bus/event_bus.h"
#include "screens/services/event_bus/ui_events.h"
#include "screens/services/local_storage/preference_keys.h"
#include "screens/services/local_storage/shared_pref_manager.h"
#include "screens/settings/widgets/settings_save.h"
#include "utils/dialog_utils.h"
#include "utils/email_string_ext.h"
#include "utils/formatters/app_phone_formatter.h"

namespace {

const ShopModel& shop() {
    return DataConstants::shopData;
}

QString metaText(std::optional<QString> ShopMetadataModel::*field) {
    const auto& m = shop().metadata;
    return m ? ((*m).*field).value_or(QString()) : QString();
}

QStringList storedPhotos() {
    return DataConstants::shopMetdata.photos.value_or(QStringList{});
}

}  // namespace

BusinessDetailCubit::BusinessDetailCubit(QObject* parent)
    : CubitMixin<BusinessDetailState>(BusinessDetailState{}, parent),
      m_name(new SettingTextController(this)),
      m_phone(new SettingTextController(this)),
      m_address(new SettingTextController(this)),
      m_mapUrl(new SettingTextController(this)),
      m_mapEmbed(new SettingTextController(this)),
      m_about(new SettingTextController(this)),
      m_api(settings_save::reviewClient()) {}

BusinessDetailCubit::~BusinessDetailCubit() = default;

void BusinessDetailCubit::onClose() {
    for (SettingTextController* c : {m_name, m_phone, m_address, m_mapUrl, m_mapEmbed, m_about}) {
        disconnect(c, nullptr, this, nullptr);
    }
}

QStringList BusinessDetailCubit::industryNames() const {
    return industries();
}

void BusinessDetailCubit::setData() {
    const ShopModel& s = shop();
    m_name->setText(s.name.value_or(QString()));
    m_phone->setText(AppPhoneFormatter::phoneFormat(s.phoneNumber.value_or(QString())));
    m_address->setText(s.address.value_or(QString()));
    m_mapUrl->setText(metaText(&ShopMetadataModel::googleMapUrl));
    m_mapEmbed->setText(metaText(&ShopMetadataModel::googleMapEmbed));
    m_about->setText(metaText(&ShopMetadataModel::bookingPolicy));

    QString industry = metaText(&ShopMetadataModel::industry);
    if (!industry.isEmpty() && !industries().contains(industry)) {
        appendIndustry(industry);  // an old category stays offered for the run
    }
    if (industry.isEmpty()) {
        industry = QStringLiteral("Other");
    }
    change([&](BusinessDetailState& st) {
        st.industry = industry;
        if (s.avatar) {
            st.avatar = s.avatar;
        }
        if (DataConstants::shopMetdata.photos) {
            st.photos = *DataConstants::shopMetdata.photos;
        }
    });

    delete m_avatarNotifier;
    m_avatarNotifier = new UploadImageNotifier(this);
    if (!s.avatar.value_or(QString()).isEmpty()) {
        m_avatarNotifier->initData(std::optional<QStringList>(QStringList{*s.avatar}));
    }
    Q_EMIT uploadAvatarNotifierChanged();

    if (!m_listening) {
        m_listening = true;
        for (SettingTextController* c :
             {m_name, m_phone, m_address, m_mapUrl, m_mapEmbed, m_about}) {
            connect(c, &SettingTextController::textChanged, this, &BusinessDetailCubit::onListener);
        }
    }
}

void BusinessDetailCubit::onListener() {
    const ShopModel& s = shop();
    const bool same =
        m_name->text() == s.name.value_or(QString()) &&
        m_phone->text() == AppPhoneFormatter::phoneFormat(s.phoneNumber.value_or(QString())) &&
        m_address->text() == s.address.value_or(QString()) &&
        m_mapUrl->text() == metaText(&ShopMetadataModel::googleMapUrl) &&
        m_mapEmbed->text() == metaText(&ShopMetadataModel::googleMapEmbed) &&
        m_about->text() == metaText(&ShopMetadataModel::bookingPolicy) &&
        state().industry == metaText(&ShopMetadataModel::industry) &&
        state().avatar.value_or(QString()) == s.avatar.value_or(QString()) &&
        state().photos == storedPhotos();
    change([same](BusinessDetailState& st) { st.canSave = !same; });
}

void BusinessDetailCubit::onChangeIndustry(const QString& industry) {
    change([&industry](BusinessDetailState& st) { st.industry = industry; });
    onListener();
}

void BusinessDetailCubit::onPickedAvatar(std::optional<QString> avatar) {
    change([&avatar](BusinessDetailState& st) {
        st.avatar = std::move(avatar);
        st.isLoading = false;
    });
    onListener();
}

void BusinessDetailCubit::onPickedAvatarText(const QString& avatar) {
    onPickedAvatar(avatar.isEmpty() ? std::nullopt : std::optional<QString>(avatar));
}

void BusinessDetailCubit::pickLogo(const QString& file) {
    if (!m_avatarNotifier) {
        return;
    }
    QPointer<BusinessDetailCubit> self(this);
    QPointer<UploadImageNotifier> notifier(m_avatarNotifier);
    connect(
        m_avatarNotifier, &UploadImageNotifier::picked, this,
        [self, notifier](bool ok) {
            if (ok && self && notifier) {
                self->onPickedAvatarText(notifier->firstPhoto());
            }
        },
        Qt::SingleShotConnection);
    m_avatarNotifier->pick(file, false, false);
}

QJsonObject BusinessDetailCubit::updateBody() const {
    const BusinessDetailState& st = state();
    return QJsonObject{
        {QStringLiteral("name"), m_name->text()},
        {QStringLiteral("phoneNumber"), EmailStringExt::rawPhone(m_phone->text())},
        {QStringLiteral("phoneCode"), shop().phoneCode.value_or(QStringLiteral("1"))},
        {QStringLiteral("address"), m_address->text()},
        {QStringLiteral("avatar"), st.avatar.value_or(QString())},
        {QStringLiteral("photos"), QJsonArray::fromStringList(st.photos)},
        {QStringLiteral("metadata"),
         QJsonObject{{QStringLiteral("industry"), st.industry},
                     {QStringLiteral("googleMapUrl"), m_mapUrl->text()},
                     {QStringLiteral("googleMapEmbed"), m_mapEmbed->text()},
                     {QStringLiteral("bookingPolicy"), m_about->text()}}}};
}

void BusinessDetailCubit::save() {
    DataConstants::checkReadOnlyInvoke([this] { updateInfo(); });
}

QCoro::Task<> BusinessDetailCubit::updateInfo() {
    const QString shopId = settings_save::shopId();
    auto call = m_api->updateInfoShop(shopId, updateBody());
    std::function<void(QJsonValue)> onSuccess = [this](const QJsonValue& data) {
        const QJsonObject answer = data.toObject();
        ShopModel& s = DataConstants::shopData;
        s.name = m_name->text();
        s.address = m_address->text();
        if (s.metadata) {
            ShopMetadataModel::Changes changes;
            changes.industry = state().industry;
            changes.googleMapUrl = m_mapUrl->text();
            changes.googleMapEmbed = m_mapEmbed->text();
            changes.bookingPolicy = m_about->text();
            s.metadata = s.metadata->copyWith(changes);
        }
        // A value the answer lacks keeps the form's.
        const auto answerText = [&answer](const char* key, const QString& fallback) {
            const QJsonValue v = answer.value(QLatin1String(key));
            return v.isString() ? v.toString() : fallback;
        };
        const QString avatar = answerText("avatar", state().avatar.value_or(QString()));
        const QString name = answerText("name", m_name->text());
        const QString phone = answerText("phoneNumber", EmailStringExt::rawPhone(m_phone->text()));
        s.avatar = avatar;
        s.name = name;
        s.phoneNumber = phone;
        auto prefs = getIt().get<SharedPrefManager>();
        prefs->setString(PrefKeys::shopAvatar, avatar);
        prefs->setString(PrefKeys::shopName, name);
        prefs->setString(PrefKeys::shopPhone, phone);
        EventBusManager::eventBus().fire(UpdateInfoSuccessfully{});
        change([&avatar](BusinessDetailState& st) {
            st.canSave = false;
            st.avatar = avatar;
        });
        DialogUtils::showSuccessToast(QStringLiteral("Update business successfully"));
    };
    SafeCallOptions options;
    options.showLoading = &settings_save::dotLoading;
    options.error = [](const QString&) {
        DialogUtils::showFailedToast(QStringLiteral("Some thing went wrong, please try again!"));
    };
    return safeDataCall<QJsonValue>(settings_save::keepClient(m_api, std::move(call)),
                                    std::move(onSuccess), std::move(options));
}

void BusinessDetailCubit::onBack(bool anyChange) {
    const auto close = [] {
        if (AppNavigator* navigator = navigatorKey()) {
            navigator->pop();
        }
    };
    if (!anyChange) {
        close();
        return;
    }
    OkDialogOptions options;
    options.isCancel = true;
    options.title = QStringLiteral("Confirm");
    options.titleOK = QStringLiteral("Ok");
    options.titleCancel = QStringLiteral("Cancel");
    options.okAction = close;
    DialogUtils::showOkDialog(
        QStringLiteral("Any changes will be removed. Do you want to remove them?"), options);
}

void BusinessDetailCubit::openUpload(const QStringList& files) {
    if (files.isEmpty() || !navigatorKey()) {
        return;
    }
    navigatorKey()->pushNamed(
        QStringLiteral("/uploadPhotos"),
        QVariantMap{{QStringLiteral("holder"), QVariant::fromValue(static_cast<QObject*>(this))},
                    {QStringLiteral("files"), files},
                    {QStringLiteral("fromAlbum"), false}});
}

void BusinessDetailCubit::openAlbum() {
    if (state().photos.isEmpty() || !navigatorKey()) {
        return;
    }
    navigatorKey()->pushNamed(
        QStringLiteral("/photoAlbum"),
        QVariantMap{{QStringLiteral("holder"), QVariant::fromValue(static_cast<QObject*>(this))},
                    {QStringLiteral("photos"), state().photos}});
}
