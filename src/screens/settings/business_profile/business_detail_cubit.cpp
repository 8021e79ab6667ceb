/*
 * Holds the shop's details form between the session's shop in DataConstants and the service.
 * setData copies the shop into the text controllers and the state, edits then run onListener,
 * which compares the form with the session's shop to set canSave, and updateInfo sends the form
 * and writes the result back to the session and the preferences. Photos take a path of their own:
 * an upload, reorder or delete calls the service directly and ends in adoptPhotos, which updates
 * session and state together. The photo coroutines hold a QPointer, since the cubit may be
 * destroyed while they wait.
 */
#include "screens/settings/business_profile/business_detail_cubit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

#include "constants/data_constants.h"
#include "core/di/get_it.h"
#include "core/events/event_bus.h"
#include "core/events/ui_events.h"
#include "core/logging/app_logger.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "core/upload/upload_image_repo.h"
#include "routes/app_navigator.h"
#include "screens/settings/widgets/settings_save.h"
#include "utils/dialog_utils.h"
#include "utils/email_string_ext.h"
#include "utils/formatters/app_phone_formatter.h"
#include "utils/image_picker/resize_image.h"

namespace {

const ShopModel& shop() {
    return DataConstants::shopData;
}

// Takes a pointer to member, so one helper reads each optional text of the metadata. Missing
// metadata and an unset field both come out as empty text, which setData and onListener rely on to
// treat them alike.
QString metaText(std::optional<QString> ShopMetadataModel::*field) {
    const auto& m = shop().metadata;
    return m ? ((*m).*field).value_or(QString()) : QString();
}

// Reads shopMetdata, not shopData.metadata; adoptPhotos writes both.
QStringList storedPhotos() {
    return DataConstants::shopMetdata.photos.value_or(QStringList{});
}

// Registers one stored picture with the shop; false when the service refused it.
QCoro::Task<bool> registerPhoto(std::shared_ptr<const ReviewApiClient> client, QString shopId,
                                QString url) {
    // Every failure ends as false here. An exception leaving this task would surface at the
    // co_await in onPickedPhotos and cut off the handling of the remaining pictures.
    try {
        const QJsonObject body{{QStringLiteral("url"), url}};
        auto call = client->uploadPhoto(body, shopId);
        const BaseResponse<QJsonValue> answer = co_await std::move(call);
        // An answer that carries no success flag counts as accepted.
        co_return answer.success.value_or(true);
    } catch (...) {
        logError(QStringLiteral("photo register failed"), {currentLoggedError(), {}, {}});
    }
    co_return false;
}

}  // namespace

// The controllers are children of the cubit, so Qt deletes them with it. They get their text in
// setData, not here.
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
    m_scrollTo = EventBus::Subscription();
    if (m_domainSetting) {
        m_domainSetting->close();
    }
    // The controllers outlive the close as children, so their signals are cut to keep a late text
    // change from reaching onListener and emitting a state.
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
    // Defaulted after the list check above, so this fallback is not what gets appended to the
    // industries.
    if (industry.isEmpty()) {
        industry = QStringLiteral("Other");
    }
    change([&](BusinessDetailState& st) {
        st.industry = industry;
        // An unset avatar or photo list leaves the state's present value in place instead of
        // clearing it.
        if (s.avatar) {
            st.avatar = s.avatar;
        }
        if (DataConstants::shopMetdata.photos) {
            st.photos = *DataConstants::shopMetdata.photos;
        }
    });

    // Each fill starts with a fresh notifier, which also drops connections pickLogo made on the
    // old one. Deleting the null pointer of the first call does nothing. The signal below tells
    // QML to read the new pointer.
    delete m_avatarNotifier;
    m_avatarNotifier = new UploadImageNotifier(this);
    if (!s.avatar.value_or(QString()).isEmpty()) {
        m_avatarNotifier->initData(std::optional<QStringList>(QStringList{*s.avatar}));
    }
    Q_EMIT uploadAvatarNotifierChanged();

    // Connected after the texts are set, so the first fill does not run the comparison. The flag
    // keeps a repeated setData from connecting again, which would run onListener several times for
    // one edit.
    if (!m_listening) {
        m_listening = true;
        for (SettingTextController* c :
             {m_name, m_phone, m_address, m_mapUrl, m_mapEmbed, m_about}) {
            connect(c, &SettingTextController::textChanged, this, &BusinessDetailCubit::onListener);
        }
    }
}

// Compares with the session's shop instead of noting that something was edited, so typing a value
// back to what it was turns canSave off again. The phone is compared in its formatted form because
// the field holds that form. Photos are compared as lists, so a different order counts as a
// change.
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
    // Must follow the state change, since the comparison reads the industry from the state.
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
    // Connected before pick, so a result reported during that call is not missed, and single-shot,
    // so repeated picks don't pile up handlers. A false result leaves the avatar as it was.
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
    // The form has no field for phoneCode, so it is taken from the shop, or "1" when unset. The
    // phone is sent through rawPhone, not as displayed. A removed avatar goes out as empty text,
    // and photos carries the state's whole list, not just the changes.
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
    DataConstants::checkReadOnlyInvoke([this] {
        // The returned task is not awaited, so the alias update below neither waits for this
        // answer nor depends on its outcome.
        updateInfo();
        if (m_domainSetting) {
            m_domainSetting->updateAliasSubdomain();
        }
    });
}

void BusinessDetailCubit::startDomainSetting() {
    // A second call keeps the existing holder and its subscription, so one ScrollTo event gives
    // one signal.
    if (m_domainSetting) {
        return;
    }
    m_domainSetting = new DomainSettingCubit(std::nullopt, this);
    Q_EMIT domainSettingChanged();
    m_scrollTo = EventBusManager::eventBus().on<ScrollTo>(
        this, [this](const ScrollTo&) { Q_EMIT scrollToHomePage(); });
}

QCoro::Task<> BusinessDetailCubit::updateInfo() {
    const QString shopId = settings_save::shopId();
    auto call = m_api->updateInfoShop(shopId, updateBody());
    std::function<void(QJsonValue)> onSuccess = [this](const QJsonValue& data) {
        const QJsonObject answer = data.toObject();
        ShopModel& s = DataConstants::shopData;
        s.name = m_name->text();
        s.address = m_address->text();
        // These four values come from the form alone; the answer is not read for them. A shop
        // without metadata stays without it.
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
            // Only JSON text is taken from the answer: a null or numeric phoneNumber falls back to
            // the form's value, while an empty text is still text and wins.
            const QJsonValue v = answer.value(QLatin1String(key));
            return v.isString() ? v.toString() : fallback;
        };
        const QString avatar = answerText("avatar", state().avatar.value_or(QString()));
        const QString name = answerText("name", m_name->text());
        // The fallback is the raw phone because the session keeps the number unformatted; setData
        // and onListener format it when they read it.
        const QString phone = answerText("phoneNumber", EmailStringExt::rawPhone(m_phone->text()));
        s.avatar = avatar;
        s.name = name;
        s.phoneNumber = phone;
        auto prefs = getIt().get<SharedPrefManager>();
        prefs->setString(PrefKeys::shopAvatar, avatar);
        prefs->setString(PrefKeys::shopName, name);
        prefs->setString(PrefKeys::shopPhone, phone);
        // Fired once the session and the preferences hold the new values, so a listener that reads
        // them on this event finds the saved shop.
        EventBusManager::eventBus().fire(UpdateInfoSuccessfully{});
        // The state takes the same avatar as the session, otherwise the next onListener run would
        // see a difference and turn canSave back on.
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
    // There is no co_await in this function: its locals end here while the call may still be
    // running, so the callbacks and options are moved along instead of being referred to.
    return safeDataCall<QJsonValue>(settings_save::keepClient(m_api, std::move(call)),
                                    std::move(onSuccess), std::move(options));
}

// Leaving needs no undo step, because typed edits reach the session's shop only through
// updateInfo. With changes pending, the page is popped by the dialog's OK action alone.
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
    // The cubit travels as a plain QObject pointer, so the variant's type does not depend on this
    // class.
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
    // The page receives a copy of the list as it is now; later changes to the state don't alter
    // this argument.
    navigatorKey()->pushNamed(
        QStringLiteral("/photoAlbum"),
        QVariantMap{{QStringLiteral("holder"), QVariant::fromValue(static_cast<QObject*>(this))},
                    {QStringLiteral("photos"), state().photos}});
}

// The session keeps the photos in two places, and both are set along with the state so that
// storedPhotos and the comparison in onListener agree. canSave is left alone, since callers come
// here with a list the service already has.
void BusinessDetailCubit::adoptPhotos(const QStringList& photos) {
    if (DataConstants::shopData.metadata) {
        DataConstants::shopData.metadata->photos = photos;
    }
    DataConstants::shopMetdata.photos = photos;
    change([&photos](BusinessDetailState& st) { st.photos = photos; });
}

// The list is taken by value because a coroutine's reference parameter could dangle after the
// first wait.
QCoro::Task<> BusinessDetailCubit::onPickedPhotos(QStringList files) {
    QPointer<BusinessDetailCubit> self(this);
    // Each return below turns this off again, apart from those taken when the cubit is gone.
    change([](BusinessDetailState& st) { st.isLoading = true; });
    if (files.isEmpty()) {
        change([](BusinessDetailState& st) { st.isLoading = false; });
        co_return;
    }
    const QString shopId = settings_save::shopId();
    // The working copies must outlive the transfers.
    std::vector<ResizedImage> shrunk;
    QStringList paths;
    bool failed = false;
    // One bad picture does not stop the rest. With three files of which one can't be shrunk, two
    // are uploaded and can join the list, but failed stays set, so the failure toast is shown and
    // the success toast is not.
    for (const QString& file : files) {
        try {
            shrunk.push_back(resizeImageBelowSize(file));
            paths.append(shrunk.back().path);
        } catch (const ImageCompressionError& e) {
            logError(QStringLiteral("photo shrink failed"), {loggedError(e), {}, {}});
            failed = true;
        }
    }
    if (paths.isEmpty()) {
        DialogUtils::showFailedToast(QStringLiteral("Some thing went wrong, please try again!"));
        change([](BusinessDetailState& st) { st.isLoading = false; });
        co_return;
    }
    UploadImageRepo& repo = m_repo ? *m_repo : UploadImageRepo::instance();
    auto upload = repo.uploadImages(paths);
    const QStringList addresses = co_await std::move(upload);
    // The cubit may have gone during the transfer, so members such as m_api must not be read
    // before this check.
    if (!self) {
        co_return;
    }
    // Every stored picture is registered at once; an empty address (a failed transfer)
    // is never registered.
    const auto client = m_api;
    // Runs in step with registrations, not with addresses, as empty addresses enter neither: a,
    // empty, b gives stored a, b, so task 1 belongs to b.
    QStringList stored;
    std::vector<QCoro::Task<bool>> registrations;
    for (const QString& address : addresses) {
        if (!address.isEmpty()) {
            stored.append(address);
            // A QCoro task starts when it is called, so the requests are all under way before the
            // loop below awaits the first one.
            registrations.push_back(registerPhoto(client, shopId, address));
        }
    }
    QStringList registered;
    for (std::size_t i = 0; i < registrations.size(); ++i) {
        const bool ok = co_await std::move(registrations[i]);
        if (ok) {
            registered.append(stored[qsizetype(i)]);
        } else {
            failed = true;
        }
    }
    // The loop above touches only locals, so one check after it is enough.
    if (!self) {
        co_return;
    }
    // A failed transfer was reported by the upload itself.
    if (failed) {
        DialogUtils::showFailedToast(QStringLiteral("Some thing went wrong, please try again!"));
    }
    if (!registered.isEmpty()) {
        // Only registered photos join the list, so that the next order save keeps them.
        if (!failed) {
            DialogUtils::showSuccessToast(QStringLiteral("Upload images successfully"));
        }
        // The stored list is read now, not before the waits, so a photo deleted or moved in the
        // meantime is not brought back by an old copy.
        adoptPhotos(storedPhotos() + registered);
    }
    change([](BusinessDetailState& st) { st.isLoading = false; });
}

QCoro::Task<> BusinessDetailCubit::onChangePosition(QStringList photos) {
    QPointer<BusinessDetailCubit> self(this);
    // The order is sent as one JSON text: photos b, a become ["b","a"].
    const QString body = QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(photos)).toJson(QJsonDocument::Compact));
    const auto client = m_api;
    auto call = client->updatePhotosPosition(body, settings_save::shopId());
    const std::function<void(ShopModel)> saved = [self](const ShopModel& shop) {
        DialogUtils::showSuccessToast(QStringLiteral("Upload images successfully"));
        if (self) {
            // The list is taken from the returned shop, not from the order that was asked for; an
            // answer without metadata or photos gives an empty list.
            const QStringList photos =
                shop.metadata ? shop.metadata->photos.value_or(QStringList{}) : QStringList{};
            self->adoptPhotos(photos);
        }
    };
    SafeCallOptions options;
    options.showLoading = [self](bool on) {
        if (self) {
            self->change([on](BusinessDetailState& st) { st.isLoading = on; });
        }
    };
    auto running = safeDataCall<ShopModel>(std::move(call), saved, std::move(options));
    co_await std::move(running);
}

QCoro::Task<bool> BusinessDetailCubit::onRemoveNetworkImage(QString url) {
    QPointer<BusinessDetailCubit> self(this);
    const QJsonObject body{{QStringLiteral("url"), url}};
    const auto client = m_api;
    auto call = client->deletePhoto(body, settings_save::shopId());
    // Lives in the coroutine's frame until the awaited call has ended, which is what lets the
    // callback write it by reference. It stays false when the callback doesn't run, and turns true
    // even if the cubit is gone by then.
    bool deleted = false;
    const std::function<void(QJsonValue)> done = [self, url, &deleted](const QJsonValue&) {
        deleted = true;
        if (self) {
            QStringList photos = storedPhotos();
            // Takes out the first match only: deleting a from a, b, a leaves b, a.
            photos.removeOne(url);
            self->adoptPhotos(photos);
        }
    };
    auto running = safeDataCall<QJsonValue>(std::move(call), done);
    co_await std::move(running);
    co_return deleted;
}
