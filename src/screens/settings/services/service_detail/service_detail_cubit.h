#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QVariantList>
#include <functional>

#include "core/base/cubit_mixin.h"
#include "core/events/event_bus.h"
#include "screens/settings/services/service_detail/service_detail_state.h"
#include "screens/settings/services/service_detail/service_form_rules.h"
#include "utils/image_picker/upload_image_notifier.h"

class PlatformPlumeoAIClient;
class QQuickItem;

// The state holder of one service while it is created or edited: the form's texts, the
// picture, the categories, the "Approx" switch and the staff ticks. It loads the staff
// and the service's detail, tells whether the form differs from the stored service and
// saves, stores a new picture, or deletes. Every write passes the permission gate.
class ServiceDetailCubit : public CubitMixin<ServiceDetailState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the service pages")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY textsChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY textsChanged)
    Q_PROPERTY(QString price READ price WRITE setPrice NOTIFY textsChanged)
    Q_PROPERTY(QString serviceTime READ serviceTime WRITE setServiceTime NOTIFY textsChanged)
    Q_PROPERTY(QString bufferTime READ bufferTime WRITE setBufferTime NOTIFY textsChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY validationChanged)
    Q_PROPERTY(QString timeError READ timeError NOTIFY validationChanged)
    Q_PROPERTY(bool isNew READ isNew CONSTANT)
    Q_PROPERTY(QString givenName READ givenName CONSTANT)
    Q_PROPERTY(QString givenId READ givenId CONSTANT)
    Q_PROPERTY(QString givenImage READ givenImage CONSTANT)
    Q_PROPERTY(QString categoryLabel READ categoryLabel CONSTANT)
    Q_PROPERTY(bool staffLoaded READ staffLoaded NOTIFY stateChanged)
    Q_PROPERTY(QVariantList staffRows READ staffRows NOTIFY stateChanged)
    Q_PROPERTY(int staffCount READ staffCount NOTIFY stateChanged)
    Q_PROPERTY(bool isAllProvide READ isAllProvide NOTIFY stateChanged)
    Q_PROPERTY(QVariantList selectedCategoryRows READ selectedCategoryRows NOTIFY stateChanged)
    Q_PROPERTY(bool isCategoriesEmpty READ isCategoriesEmpty NOTIFY stateChanged)
    Q_PROPERTY(bool showApproximate READ showApproximate NOTIFY stateChanged)
    Q_PROPERTY(bool canSaveStaff READ onCheckStaffProvide NOTIFY stateChanged)
    Q_PROPERTY(QVariantList categoryRows READ categoryRows NOTIFY categoriesChanged)
    Q_PROPERTY(UploadImageNotifier* uploadAvatarNotifier READ uploadAvatarNotifier CONSTANT)
public:
    ServiceDetailCubit(QList<ServiceCategoryDTO> categories, std::optional<ServiceModel> service,
                       QObject* parent = nullptr);
    ~ServiceDetailCubit() override;

    // Texts of the form. Setting one runs the change check.
    QString name() const { return m_texts.name; }
    QString description() const { return m_texts.description; }
    QString price() const { return m_texts.price; }
    QString serviceTime() const { return m_texts.time; }
    QString bufferTime() const { return m_texts.buffer; }
    void setName(const QString& text);
    void setDescription(const QString& text);
    void setPrice(const QString& text);
    // Digits only, at most four.
    void setServiceTime(const QString& text);
    void setBufferTime(const QString& text);
    const service_form::Texts& texts() const { return m_texts; }

    // The form that holds the name and time fields registers while it is on screen; its
    // checks run on Save only then.
    Q_INVOKABLE void attachForm();
    Q_INVOKABLE void detachForm();
    bool hasForm() const { return m_forms > 0; }
    // Runs the form's checks; true when they pass (also when no form is on screen).
    bool validateForm();
    QString nameError() const { return m_nameError; }
    QString timeError() const { return m_timeError; }

    const std::optional<ServiceModel>& givenService() const { return m_givenService; }
    const std::optional<ServiceModel>& loadedService() const { return m_loadedService; }
    const QList<ServiceCategoryDTO>& categories() const { return m_categories; }
    void setCategories(QList<ServiceCategoryDTO> categories);
    bool askedForStaff() const { return m_askedForStaff; }
    const QList<StaffProvide>& initialStaffProvides() const { return m_initialStaffProvides; }
    // The service a save updates: the loaded one, else the given one, else the one this
    // holder created; none: a save adds.
    std::optional<ServiceModel> targetService() const;
    UploadImageNotifier* uploadAvatarNotifier() const { return m_uploadAvatarNotifier; }

    // Loads the staff list and the service's detail together.
    QCoro::Task<> getServiceDetail();
    // Posts whether the form differs from the stored service.
    void onChangeListener(const ServiceDetailState& state);
    Q_INVOKABLE void checkChanges() { onChangeListener(state()); }

    // Save. routeName: the route of the page that asks (the staff page shows a dialog in
    // place of opening itself again); pop runs after a successful save.
    void onAddOrUpdateService(const QString& routeName, std::function<void()> pop,
                              std::optional<QString> image);
    // For the views, behind the read-only guard: pops that many pages after a successful
    // save; an empty image is none.
    Q_INVOKABLE void save(const QString& routeName, int popPages, const QVariant& image);
    // The delete confirmation, then the delete (behind the read-only guard).
    Q_INVOKABLE void askDelete(int popPages);
    // The phone: an action sheet with "Delete", then the confirmation; closes the page.
    Q_INVOKABLE void askDeleteFromSheet();
    // The phone header's picture: uploads the file (an empty path removes the picture)
    // and stores it on the service at once when that worked.
    Q_INVOKABLE void pickHeaderImage(const QString& path);
    Q_INVOKABLE void onUpdateImage(const QVariant& image);
    void deleteService(const QString& id, std::function<void()> pop);
    Q_INVOKABLE void deleteGiven(int popPages);

    Q_INVOKABLE void onChangeServiceState(bool value, const QString& staffId);
    Q_INVOKABLE void onChangeAllServiceState(bool value);
    Q_INVOKABLE bool onCheckStaffProvide() const;
    void onPickCategory(const ServiceCategoryDTO& category);
    void onRemoveCategory(const ServiceCategoryDTO& category);
    void updateCategoryInfo(const ServiceCategoryDTO& category);
    Q_INVOKABLE void pickCategoryAt(int index);
    Q_INVOKABLE void removeSelectedAt(int index);
    Q_INVOKABLE void onChangeShowApprox(bool value);

    // The rows the views draw.
    bool isNew() const { return !m_givenService.has_value(); }
    QString givenName() const;
    QString givenId() const;
    QString givenImage() const;
    QString categoryLabel() const;
    bool staffLoaded() const { return state().staffProvides.has_value(); }
    QVariantList staffRows() const;
    int staffCount() const;
    bool isAllProvide() const { return state().isAllProvide; }
    QVariantList selectedCategoryRows() const;
    bool isCategoriesEmpty() const { return state().isCategoriesEmpty; }
    bool showApproximate() const { return state().showApproximate; }
    // The categories with a non-empty id, for the tablet's popover.
    QVariantList categoryRows() const;

    // Opens the phone's field page ("/serviceInfoDetail") or staff page with this holder.
    Q_INVOKABLE void openPage(const QString& route);
    // Opens the phone's category picker as a sheet over the page.
    Q_INVOKABLE void openCategoryPicker(const QVariant& categories);
    // Opens the tablet's category list under the anchor, over a barrier that spans the
    // window; a tapped row adds or removes its category.
    Q_INVOKABLE void openCategoryPopover(QQuickItem* anchor);

Q_SIGNALS:
    void textsChanged();
    void validationChanged();
    void categoriesChanged();

protected:
    void onClose() override;

private:
    void emitState(ServiceDetailState next);
    void saveAfterGate(const QString& routeName, std::function<void()> pop,
                       std::optional<QString> image);
    QCoro::Task<> addNewService(service_form::Values values, std::optional<QString> image,
                                std::function<void()> pop);
    QCoro::Task<> updateService(std::optional<service_form::Values> values,
                                std::optional<QString> image, bool showApproximate,
                                std::function<void()> pop);
    QCoro::Task<> sendDelete(QString id, std::function<void()> pop);
    void fillForm();
    QCoro::Task<> deleteSheet();
    static std::function<void()> popPagesStep(int pages);

    QList<ServiceCategoryDTO> m_categories;
    std::optional<ServiceModel> m_givenService;
    std::optional<ServiceModel> m_loadedService;
    std::optional<ServiceModel> m_createdService;
    service_form::Texts m_texts;
    QString m_nameError;
    QString m_timeError;
    int m_forms = 0;
    bool m_askedForStaff = false;
    QList<StaffProvide> m_initialStaffProvides;
    UploadImageNotifier* m_uploadAvatarNotifier;
    // The category picker hands back its changed list; the next picker starts from it.
    EventBus::Subscription m_categoriesSub;
};
