/*
 * Runs the form that books a new appointment or edits an existing one. The lines, customer, start
 * and flags live in the cubit's state; the notes, the services loaded per staff member and the
 * values the form opened with sit in members beside it. start() begins the loads that set the
 * first line and m_baseline, against which the form is later compared to find changes and deleted
 * lines. onSubmit() sends a changed customer note, then takes the create or the update path. Much
 * of the work waits in coroutines, where a QPointer taken beforehand tells whether the cubit still
 * exists afterwards.
 */
#include "screens/create_appointment/cubit/create_appointment_cubit.h"

#include <QJsonArray>
#include <QPointer>
#include <QUrl>
#include <cmath>

#include "components/selection_dialog/dialog_selection_view.h"
#include "constants/data_constants.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/api/review/review_api_client.h"
#include "core/base/safe_data_call.h"
#include "core/di/get_it.h"
#include "core/events/appointment_events.h"
#include "core/events/event_bus.h"
#include "core/events/ui_events.h"
#include "core/network/write_outcome.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "models/base/record_shop_time.h"
#include "routes/app_navigator.h"
#include "routes/navigation_state_ext.h"
#include "screens/appointment_list/day_of_calendar_cubit.h"
#include "screens/appointment_list/repositories/staff_repo.h"
#include "screens/create_appointment/cubit/confirm_update_services.h"
#include "screens/create_appointment/widgets/picker_rules.h"
#include "screens/create_appointment/widgets/picker_values.h"
#include "screens/create_block_time/create_block_time_controller.h"
#include "screens/create_customer/customer_edit_arg.h"
#include "screens/settings/setting_route_arg.h"
#include "screens/staff_passcode_to_action/staff_passcode_to_action.h"
#include "utils/app_utils.h"
#include "utils/date_pattern.h"
#include "utils/date_texts.h"
#include "utils/date_time_utils.h"
#include "utils/dialog_utils.h"

namespace {

// Read from the preferences on each call, so a changed shop takes effect at once; empty when none
// is stored.
QString shopId() {
    return getIt().get<SharedPrefManager>()->getString(PrefKeys::shopId).value_or(QString());
}

QString trimmed(const QString& text) {
    return text.trimmed();
}

// A staff id that names an "Anyone" lane stands for nobody.
bool isStaffed(const ServiceModel& line) {
    // A line without a provider counts as unstaffed, and so do a missing and an empty id below.
    if (!line.provider) {
        return false;
    }
    const std::optional<QString> id = line.provider->staffId();
    return id && !id->isEmpty() && !id->contains(QLatin1String("anyone"), Qt::CaseInsensitive);
}

// The line's label as the drop-down names it; "None" unless it is one of the three.
QString shownLabel(const ServiceModel& line) {
    // This test has to come first, because the loop below reads *line.label.
    if (!line.labelIsValid()) {
        return QStringLiteral("None");
    }
    for (const QString& label :
         {QStringLiteral("None"), QStringLiteral("Anyone"), QStringLiteral("Requested")}) {
        // The comparison ignores case and returns the list's own spelling, so a stored "requested"
        // is shown as "Requested".
        if (label.compare(*line.label, Qt::CaseInsensitive) == 0) {
            return label;
        }
    }
    return QStringLiteral("None");
}

// The form's start as a shop instant: a wall-clock value is read on the shop's clock, a
// shop-zone value (a booking's start as read) keeps its instant.
std::optional<QDateTime> shopStart(const std::optional<QDateTime>& date) {
    // A missing or invalid start is handed back as it came, without a zone conversion.
    if (!date || !date->isValid()) {
        return date;
    }
    return DateTimeUtils::dateWithTzDateTime(*date);
}

// Hour 0 stands for "no time chosen yet", which is how a day picked without a time looks. Any
// minute in that hour counts too, so 00:45 gives an empty time text just as 00:00 does.
bool hasHourZero(const std::optional<QDateTime>& date) {
    return !date || !date->isValid() || date->time().hour() == 0;
}

// No customer and a customer without an id both give nullopt, so the change checks treat them as
// the same.
std::optional<QString> customerUserId(const std::optional<CustomerModel>& customer) {
    return customer ? customer->userId : std::nullopt;
}

// Accepts a value of exactly type T. QVariant::value() alone would turn a wrong type into a
// default-made object, which the callers could not tell from a real choice.
template <typename T>
std::optional<T> valueAs(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<T>()) {
        return value.value<T>();
    }
    return std::nullopt;
}

}  // namespace

CreateAppointmentCubit::CreateAppointmentCubit(std::unique_ptr<ReviewApiClient> client,
                                               std::optional<QDateTime> date, StaffModel staff,
                                               Options options, QObject* parent)
    : CubitMixin<CreateAppointmentState>(
          [&] {
              CreateAppointmentState initial;
              // The base class is built before the members, so options.apt is still whole here; it
              // is moved into m_apt only afterwards.
              initial.customer = options.apt ? options.apt->customer() : std::nullopt;
              // The state and m_date both go through shopStart(), so an untouched start compares
              // equal to the original.
              initial.date = shopStart(date);
              return initial;
          }(),
          parent),
      m_client(std::move(client)),
      m_platform(getIt().get<PlatformPlumeoAIClient>()),
      m_staff(std::move(staff)),
      m_date(shopStart(date)),
      m_apt(std::move(options.apt)),
      m_dismiss(std::move(options.dismiss)),
      m_isAgenda(options.isAgenda),
      m_totalTime(options.totalTime) {
    // Products that came with the staff member fill the cache, so servicesOf() can answer before
    // the first load ends.
    if (m_staff.products && m_staff.staffId()) {
        m_services.insert(*m_staff.staffId(), *m_staff.products);
    }
    // State edits and note edits both end in formChanged, since the notes are kept outside the
    // state and would not raise stateChanged.
    connect(this, &BaseCubit::stateChanged, this, &CreateAppointmentCubit::formChanged);
    connect(this, &CreateAppointmentCubit::notesChanged, this,
            &CreateAppointmentCubit::formChanged);
}

CreateAppointmentCubit::~CreateAppointmentCubit() = default;

// Begins the loads without waiting for them: a QCoro task starts running when called and goes on
// after the returned task is dropped. The visit record is read here only for an existing booking;
// for a new one that happens when a customer is chosen.
void CreateAppointmentCubit::start() {
    setAptNote(storedAptNote());
    if (m_staff.staffId()) {
        getDetailStaff();
    }
    if (m_apt) {
        getLastVisit(m_apt->customerId.value_or(QString()));
    }
}

// Empty for a new booking as well as for a booking without a note, so the callers compare against
// one plain text.
QString CreateAppointmentCubit::storedAptNote() const {
    return m_apt && m_apt->metadata ? m_apt->metadata->note.value_or(QString()) : QString();
}

QString CreateAppointmentCubit::storedCustomerNote() const {
    return m_visitRecord ? m_visitRecord->note.value_or(QString()) : QString();
}

void CreateAppointmentCubit::setAptNote(const QString& text) {
    // Setting the same text again raises no signal, so a field that writes back what it was just
    // given does not start a loop.
    if (text != m_aptNote) {
        m_aptNote = text;
        Q_EMIT notesChanged();
    }
}

void CreateAppointmentCubit::setCustomerNote(const QString& text) {
    // Edits are dropped while the stored note is unknown, during a load or after a failed one.
    // Otherwise a save could replace a stored note that was not read.
    if (text != m_customerNote && m_customerNoteKnown) {
        m_customerNote = text;
        Q_EMIT notesChanged();
    }
}

// The cached list wins over the member's own products, even when the cached one is empty; the
// products serve until something is cached for that id.
QList<ServiceModel> CreateAppointmentCubit::servicesOf(const StaffModel& member) const {
    const std::optional<QString> id = member.staffId();
    if (id && m_services.contains(*id)) {
        return m_services.value(*id);
    }
    return member.products.value_or(QList<ServiceModel>());
}

// Fetches a member's details and caches the products under the staff id. The result is true only
// when the success callback ran; a failed call leaves the cached list as it was.
QCoro::Task<bool> CreateAppointmentCubit::loadServices(StaffModel member) {
    const QString id = member.staffId().value_or(QString());
    bool loaded = false;
    QPointer<CreateAppointmentCubit> self(this);
    SafeCallOptions options;
    // The loading callback holds a QPointer because it may be called after the cubit is gone.
    options.showLoading = [self](bool on) {
        if (self) {
            self->editState([on](CreateAppointmentState& s) { s.isLoadingService = on; });
        }
    };
    QCoro::Task<> call = safeDataCall<StaffModel>(
        m_platform->getDetailStaff(id),
        [&](StaffModel detail) {
            // A detail without products is stored as an empty list, so lineHasServices() then
            // answers false for that member.
            m_services.insert(id, detail.products.value_or(QList<ServiceModel>()));
            loaded = true;
            // Raised before the signal, so a listener that reads the revision sees the new value.
            ++m_servicesRevision;
            Q_EMIT servicesLoaded();
        },
        std::move(options));
    co_await std::move(call);
    co_return loaded;
}

// Does two jobs. With a member it just refreshes that member's cached services; without one it
// sets up the form's lines and the baseline for m_staff.
QCoro::Task<> CreateAppointmentCubit::getDetailStaff(std::optional<StaffModel> member) {
    QPointer<CreateAppointmentCubit> self(this);
    if (member) {
        QCoro::Task<bool> loading = loadServices(*member);
        co_await std::move(loading);
        co_return;
    }
    // The first line is built from the booking before anything is loaded, so the form has a line
    // to show during the wait. For a new booking it holds just the staff member.
    ServiceModel first;
    first.provider = m_staff;
    if (m_apt && m_apt->metadata) {
        const MetadataModel& meta = *m_apt->metadata;
        first.id = meta.productId;
        first.name = meta.productName;
        first.appointmentId = m_apt->id;
        if (meta.productTime) {
            // The fraction is cut here, so 45.9 gives 45, whereas selectService() rounds 45.9 to
            // 46.
            first.time = static_cast<int>(std::trunc(*meta.productTime));
        }
        first.label = meta.label;
    }
    // The baseline and the shown lines start out equal; a later difference between them is what
    // counts as a service change.
    m_baseline = {first};
    editLines([&](QList<ServiceModel>& lines) { lines = m_baseline; });

    QCoro::Task<bool> loading = loadServices(m_staff);
    const bool loaded = co_await std::move(loading);
    // After a failed load the form keeps its single line: the included items are not added and the
    // service picker does not open.
    if (!self || !loaded) {
        co_return;
    }
    QList<ServiceModel> included;
    if (m_apt && m_apt->metadata && m_apt->metadata->includedItems &&
        !m_apt->metadata->includedItems->isEmpty()) {
        included = m_apt->metadata->convertToListServices(m_staff.staffId().value_or(QString()));
    }
    // The included items go into the baseline as well as into the lines, so loading them does not
    // look like an edit.
    m_baseline.append(included);
    // Applied to the lines as they are now: edits made while loading stay.
    editLines([&](QList<ServiceModel>& lines) { lines.append(included); });
    if (m_isAgenda) {
        showServiceDialog();
    }
}

// Asks for the service of the first line. Closing the picker without a choice leaves the line as
// it is.
QCoro::Task<> CreateAppointmentCubit::showServiceDialog() {
    QPointer<CreateAppointmentCubit> self(this);
    // The leading :: names the free function that opens the picker; without it the member
    // selectService() would be found instead.
    QCoro::Task<std::optional<ServiceModel>> picking =
        ::selectService(QStringLiteral("Select a Service"), servicesOf(m_staff));
    const std::optional<ServiceModel> chosen = co_await std::move(picking);
    if (self && chosen) {
        self->selectService(*chosen, 0);
    }
}

void CreateAppointmentCubit::selectService(const ServiceModel& service, int index) {
    editLines([&](QList<ServiceModel>& lines) {
        // Checked inside the edit because the choice can arrive after a wait, when the line may
        // have been removed.
        if (index < 0 || index >= lines.size()) {
            return;
        }
        ServiceModel& line = lines[index];
        // Just the service's own fields are copied. The line keeps its provider, label and
        // appointmentId, so a booked line given another service is still the same appointment and
        // is not listed by deleteItemIds().
        line.id = service.id;
        line.catalogId = service.catalogId;
        line.catalogName = service.catalogName;
        line.name = service.name;
        line.metadata = service.metadata;
        // A service without a time leaves the line's minutes alone; otherwise they are rounded, so
        // 44.5 gives 45.
        if (service.metadata && service.metadata->time) {
            line.time = static_cast<int>(std::lround(*service.metadata->time));
        }
    });
}

// The new line starts with the form's staff member and no service; selectService() fills in the
// rest.
void CreateAppointmentCubit::addMore() {
    editLines([&](QList<ServiceModel>& lines) {
        ServiceModel line;
        line.provider = m_staff;
        lines.append(line);
    });
}

// The lines behind the removed one move up, so removing index 1 of three makes the former index 2
// the new index 1. A booked line needs no mark here, as deleteItemIds() finds it by comparing with
// the baseline.
void CreateAppointmentCubit::remove(int index) {
    editLines([&](QList<ServiceModel>& lines) {
        if (index >= 0 && index < lines.size()) {
            lines.removeAt(index);
        }
    });
}

void CreateAppointmentCubit::changeLabel(int index, const QString& label) {
    editLines([&](QList<ServiceModel>& lines) {
        if (index >= 0 && index < lines.size()) {
            lines[index].label = label;
        }
    });
}

void CreateAppointmentCubit::onChangedProductTime(int minutes, int index) {
    editLines([&](QList<ServiceModel>& lines) {
        if (index >= 0 && index < lines.size()) {
            lines[index].time = minutes;
        }
    });
}

QCoro::Task<> CreateAppointmentCubit::onSelectStaff(StaffModel member, int index) {
    // Checked before the line is read below, where a bad index would reach outside the list.
    if (index < 0 || index >= state().groupServices.size()) {
        co_return;
    }
    const ServiceModel& line = state().groupServices[index];
    // Choosing the member the line already has changes nothing and starts no load.
    if (line.provider && line.provider->staffId() == member.staffId()) {
        co_return;
    }
    QPointer<CreateAppointmentCubit> self(this);
    // The services are fetched before the switch, so the line can offer them once it shows the new
    // member. A failed load does not stop the switch.
    if (servicesOf(member).isEmpty()) {
        QCoro::Task<bool> loading = loadServices(member);
        co_await std::move(loading);
        if (!self) {
            co_return;
        }
    }
    // The change lands on the lines as they are after the wait.
    editLines([&](QList<ServiceModel>& lines) {
        // Lines may have been removed during the wait, so the upper bound is tested again; the
        // lower one still holds from the first check.
        if (index < lines.size()) {
            lines[index].provider = member;
        }
    });
}

// Moves the start to another day and keeps its hour and minute; seconds are dropped.
void CreateAppointmentCubit::onChangedDate(const QDateTime& day) {
    if (!day.isValid()) {
        return;
    }
    editState([&](CreateAppointmentState& s) {
        // Without a start the time becomes 00:00, which hasHourZero() reads as "no time chosen
        // yet", so the form still asks for one.
        const QTime time =
            s.date ? QTime(s.date->time().hour(), s.date->time().minute()) : QTime(0, 0);
        // m_date, the start the form opened with, goes along as the reference for shopWallTime(),
        // here and in onChangedTime().
        s.date = DateTimeUtils::shopWallTime(day.date(), time, m_date);
    });
}

void CreateAppointmentCubit::onChangedTime(int hour, int minute) {
    // A time needs a day to belong to, so it is ignored until a date is set.
    if (!state().date || hour < 0 || minute < 0) {
        return;
    }
    editState([&](CreateAppointmentState& s) {
        // Hour 24 is midnight at the end of the day: the next day's 00:00.
        const int total = hour * 60 + minute;
        // 24:00 gives a total of 1440, hence one day more and 00:00; 13:45 gives 825, hence the
        // same day.
        const QDate day = s.date->date().addDays(total / 1440);
        // For 13:45, 825 % 1440 / 60 is 13 and 825 % 60 is 45.
        const QTime time(total % 1440 / 60, total % 60);
        s.date = DateTimeUtils::shopWallTime(day, time, m_date);
    });
}

// Reads a customer's visit record. An unsuccessful answer, an answer without data and an exception
// all come back as nullopt, so the callers have a single "not known" case to handle.
QCoro::Task<std::optional<VisitCustomerModel>> CreateAppointmentCubit::loadVisit(
    QString customerId) {
    std::optional<VisitCustomerModel> record;
    try {
        QCoro::Task<BaseResponse<VisitCustomerModel>> call =
            m_client->getVisitCustomer(shopId(), customerId);
        const BaseResponse<VisitCustomerModel> answer = co_await std::move(call);
        if (answer.success == true) {
            record = answer.data;
        }
    } catch (...) {
        record.reset();
    }
    co_return record;
}

QCoro::Task<> CreateAppointmentCubit::getLastVisit(QString customerId) {
    QPointer<CreateAppointmentCubit> self(this);
    // Until the answer is in, the note cannot be edited and customerNoteChanged() is false.
    m_customerNoteKnown = false;
    // Each request takes a new number and its answer counts only while that number is current. If
    // this load holds 1 and selectCustomer() raises the count to 2, the late answer to 1 is
    // dropped and cannot put the first customer's note on the second.
    const int choice = ++m_customerChoice;
    Q_EMIT notesChanged();
    QCoro::Task<std::optional<VisitCustomerModel>> loading = loadVisit(customerId);
    const std::optional<VisitCustomerModel> record = co_await std::move(loading);
    if (!self || isClosed() || choice != m_customerChoice) {
        co_return;
    }
    m_visitRecord = record;
    // Only the visit and the points are added to the customer already in the state; a record
    // without a last visit leaves both alone.
    if (record && record->lastVisited && !record->lastVisited->isEmpty()) {
        editState([&](CreateAppointmentState& s) {
            if (s.customer) {
                s.customer->visit = record->lastVisited;
                s.customer->points = record->points;
            }
        });
    }
    // A failed read leaves the note unknown, and so closed to editing, rather than known and
    // empty.
    m_customerNoteKnown = record.has_value();
    m_customerNote = record ? record->note.value_or(QString()) : QString();
    Q_EMIT notesChanged();
}

QCoro::Task<> CreateAppointmentCubit::selectCustomer(CustomerModel customer) {
    QPointer<CreateAppointmentCubit> self(this);
    // The customer is shown at once, and set a second time below when the visit and points have
    // arrived.
    editState([&](CreateAppointmentState& s) { s.customer = customer; });
    // The former customer's record and note are cleared before the wait, so they are neither shown
    // for nor saved to the new one.
    m_visitRecord.reset();
    m_customerNote.clear();
    m_customerNoteKnown = false;
    const int choice = ++m_customerChoice;
    Q_EMIT notesChanged();
    QCoro::Task<std::optional<VisitCustomerModel>> loading =
        loadVisit(customer.userId.value_or(QString()));
    const std::optional<VisitCustomerModel> record = co_await std::move(loading);
    if (!self || isClosed() || choice != m_customerChoice) {
        co_return;
    }
    m_visitRecord = record;
    // The record decides here: when it could not be read, a visit or points that came with the
    // chosen customer are cleared too.
    customer.visit = record ? record->lastVisited : std::nullopt;
    customer.points = record ? record->points : std::nullopt;
    m_customerNote = record ? record->note.value_or(QString()) : QString();
    m_customerNoteKnown = record.has_value();
    editState([&](CreateAppointmentState& s) { s.customer = customer; });
    Q_EMIT notesChanged();
}

void CreateAppointmentCubit::addCustomer(const QString& text) {
    // Stored before the state edit, so whoever reacts to isAddCustomer already finds the text.
    m_pendingCustomerText = text;
    editState([](CreateAppointmentState& s) { s.isAddCustomer = true; });
}

// Ends what addCustomer() began. Without a customer the adding was given up: the form keeps the
// customer and note it had, and just the flag goes down.
void CreateAppointmentCubit::completeAddCustomer(std::optional<CustomerModel> customer) {
    m_pendingCustomerText.reset();
    if (customer) {
        // A new customer has no visit record: the stored note is known to be empty.
        ++m_customerChoice;
        m_visitRecord.reset();
        m_customerNote.clear();
        m_customerNoteKnown = true;
        Q_EMIT notesChanged();
    }
    editState([&](CreateAppointmentState& s) {
        if (customer) {
            s.customer = *customer;
        }
        s.isAddCustomer = false;
    });
}

void CreateAppointmentCubit::removeCustomer() {
    // Makes a visit answer still under way out of date; it would otherwise bring the removed
    // customer's note back.
    ++m_customerChoice;
    m_visitRecord.reset();
    m_customerNote.clear();
    m_customerNoteKnown = true;
    Q_EMIT notesChanged();
    // An empty customer is set rather than none at all. It has no userId, which is what
    // hasCustomer() and isDisable() look at.
    editState([](CreateAppointmentState& s) { s.customer = CustomerModel{}; });
}

void CreateAppointmentCubit::showCreateBlock() {
    editState([](CreateAppointmentState& s) { s.showBlockTime = true; });
}

void CreateAppointmentCubit::dismissCreate() {
    if (m_dismiss) {
        m_dismiss();
    }
}

// False as long as the stored note is unknown, so onSubmit() sends no note that was not first
// compared with the stored one.
bool CreateAppointmentCubit::customerNoteChanged() const {
    return m_customerNoteKnown && trimmed(m_customerNote) != storedCustomerNote();
}

// True for an existing booking where a note differs and the lines, customer and start do not. All
// lines are compared, so a line just added without a service already makes it false.
bool CreateAppointmentCubit::isOnlyNoteChanged() const {
    if (!m_apt) {
        return false;
    }
    const bool noteChanged = trimmed(m_aptNote) != storedAptNote() || customerNoteChanged();
    const std::optional<CustomerModel> original = m_apt->customer();
    return noteChanged && state().groupServices == m_baseline &&
           customerUserId(state().customer) == customerUserId(original) && state().date == m_date;
}

bool CreateAppointmentCubit::isDisable() const {
    // Comes before the other checks, so a note can be saved on a booking that would fail them, for
    // example one that starts at 00:30.
    if (isOnlyNoteChanged()) {
        return false;
    }
    const CreateAppointmentState& s = state();
    if (!s.customer || !s.customer->userId) {
        return true;
    }
    if (hasHourZero(s.date)) {
        return true;
    }
    const QList<ServiceModel> withService = s.serviceDataList();
    if (withService.isEmpty()) {
        return true;
    }
    // A single line without a real staff member keeps the whole form from being saved.
    for (const ServiceModel& line : withService) {
        if (!isStaffed(line)) {
            return true;
        }
    }
    return false;
}

bool CreateAppointmentCubit::hasChanged() const {
    const CreateAppointmentState& s = state();
    if (s.serviceDataList() != m_baseline) {
        return true;
    }
    if (trimmed(m_aptNote) != storedAptNote()) {
        return true;
    }
    // A new booking has no original customer, so choosing one counts as a change.
    const std::optional<QString> originalCustomer =
        m_apt ? customerUserId(m_apt->customer()) : std::nullopt;
    // Customers are compared by id, so the visit and points filled in by a load do not count as an
    // edit.
    if (customerUserId(s.customer) != originalCustomer) {
        return true;
    }
    if (s.date != m_date) {
        return true;
    }
    return customerNoteChanged();
}

// Lists the appointments that were in the baseline and are no longer on a line with a service.
// With baseline ids A, B and B and only A left, the result is B, once. A new booking has nothing
// to delete.
QStringList CreateAppointmentCubit::deleteItemIds() const {
    if (!m_apt) {
        return {};
    }
    QStringList kept;
    // Lines the user added carry no appointment id and play no part here.
    for (const ServiceModel& line : state().serviceDataList()) {
        if (line.appointmentId) {
            kept.append(*line.appointmentId);
        }
    }
    QStringList deleted;
    for (const ServiceModel& line : m_baseline) {
        if (line.appointmentId && !kept.contains(*line.appointmentId) &&
            !deleted.contains(*line.appointmentId)) {
            deleted.append(*line.appointmentId);
        }
    }
    return deleted;
}

QCoro::Task<> CreateAppointmentCubit::onSubmit() {
    AppUtils::unfocus();
    if (state().isLoading) {
        co_return;  // a save is running: a second tap does nothing
    }
    const CreateAppointmentState s = state();
    // The customer note is sent by a call of its own and not waited for, so its outcome neither
    // delays nor stops saving the appointment.
    if (customerNoteChanged()) {
        QJsonObject body{{QStringLiteral("note"), trimmed(m_customerNote)}};
        safeDataCall<VisitCustomerModel>(
            m_client->updateCustomerNote(body, customerUserId(s.customer).value_or(QString()),
                                         shopId()),
            [](VisitCustomerModel) {});
    }
    if (m_apt) {
        QCoro::Task<> updating = updateAppointment();
        co_await std::move(updating);
        co_return;
    }
    QCoro::Task<> creating = createAppointment();
    co_await std::move(creating);
}

void CreateAppointmentCubit::setLoading(bool on) {
    editState([on](CreateAppointmentState& st) { st.isLoading = on; });
}

// Shared by a plain success and by a booking found on reading the day back, so both look the same
// to the user.
void CreateAppointmentCubit::onCreated(const QList<AppointmentModel>& created) {
    // Forgotten first, so the next save creates a new booking instead of looking for this one.
    m_unconfirmed.reset();
    EventBusManager::eventBus().fire(NewAptEvent{created});
    DialogUtils::showSuccessToast(kCreated);
    // Away from a tablet the form closes itself; on a tablet it is not told to close here.
    if (!AppUtils::isTablet()) {
        editState([](CreateAppointmentState& st) { st.isPop = true; });
        Q_EMIT closeRequested();
    }
}

QCoro::Task<std::pair<CreateAppointmentCubit::Reconciled, QList<AppointmentModel>>>
CreateAppointmentCubit::reconcileCreate() {
    // The caller must have set m_unconfirmed. It is copied because the member may change while the
    // search is awaited.
    const SentBooking sent = *m_unconfirmed;
    // The day is taken on the shop's clock: 22:00 at UTC-5 is already 03:00 of the next day in
    // UTC, and searching that day would miss the booking.
    const QJsonObject body{
        {QStringLiteral("date"), DateTexts::dateToString(record_time::toShopZone(sent.start))},
        {QStringLiteral("filterStatus"), QJsonArray()}};
    try {
        QCoro::Task<BaseResponse<QList<AppointmentModel>>> call =
            m_platform->searchAppointmentsByDay(body);
        const BaseResponse<QList<AppointmentModel>> answer = co_await std::move(call);
        // A day that could not be read proves nothing, so the outcome stays unknown and no second
        // create follows from it.
        if (answer.success != true || !answer.data) {
            co_return std::pair{Reconciled::unknown, QList<AppointmentModel>()};
        }
        if (const auto found = sent.findIn(*answer.data)) {
            co_return std::pair{Reconciled::saved, *found};
        }
        // Given only when the day's list was read and holds no match; this is the one outcome
        // after which createAppointment() may send the booking again.
        co_return std::pair{Reconciled::notSaved, QList<AppointmentModel>()};
    } catch (...) {
        logWarn(QStringLiteral("createAppointment read back failed"));
    }
    co_return std::pair{Reconciled::unknown, QList<AppointmentModel>()};
}

// Sends the booking and sorts the result into stored, refused and unknown. An unknown result is
// remembered in m_unconfirmed, so that a repeated tap does not book the same appointment twice.
QCoro::Task<> CreateAppointmentCubit::createAppointment() {
    QPointer<CreateAppointmentCubit> self(this);
    // A copy, so the date, customer and lines that are sent are those of the tap, even if the form
    // changes during a wait.
    const CreateAppointmentState s = state();
    if (!s.date || s.isLoading) {
        co_return;  // busy from the first tap until the answer
    }
    setLoading(true);
    // A save whose outcome is unknown is looked for first: found, it is the save.
    if (m_unconfirmed) {
        auto reconciling = reconcileCreate();
        const auto [outcome, found] = co_await std::move(reconciling);
        if (!self) {
            co_return;
        }
        // When the outcome is still unknown, m_unconfirmed stays set and the next tap looks again
        // before it creates anything.
        if (outcome != Reconciled::notSaved) {
            setLoading(false);
            if (outcome == Reconciled::saved) {
                onCreated(found);
            } else {
                DialogUtils::showFailedToast(kUnconfirmed);
            }
            co_return;
        }
        // The earlier save was not stored, so it is forgotten and the booking is sent below.
        m_unconfirmed.reset();
    }
    const QDateTime start = *s.date;
    const QList<ServiceModel> services = s.serviceDataList();
    const std::optional<QString> customerId = customerUserId(s.customer);
    const QJsonObject body =
        AppointmentModel::toJsonCreate(customerId.value_or(QString()), start, m_aptNote, services);
    // Read before the request goes out, because a moment read after a failure could lie later than
    // the storing of the booking.
    const QDateTime firstTry = QDateTime::currentDateTimeUtc();
    std::optional<QList<AppointmentModel>> created;
    std::optional<DioException> failure;
    try {
        QCoro::Task<BaseResponse<QList<AppointmentModel>>> call =
            m_platform->createAppointment(body);
        const BaseResponse<QList<AppointmentModel>> answer = co_await std::move(call);
        if (answer.success == true && answer.data) {
            created = *answer.data;
        } else {
            // A success without data counts as a failure too: created stays empty and the failure
            // toast is reached at the end.
            safe_call::warnEmptyPayload(answer.success, answer.statusCode);
        }
    } catch (const DioException& e) {
        // Kept for later, since C++ does not allow co_await inside a catch handler and the read
        // back has to wait for the server.
        failure = e;
    } catch (...) {
        // Other errors are handled here and leave failure empty, so they skip the read back.
        safe_call::handleOtherError(currentLoggedError(), SafeCallOptions{});
    }
    if (!self || isClosed()) {
        co_return;
    }
    if (created) {
        setLoading(false);
        onCreated(*created);
        co_return;
    }
    if (failure && write_outcome::isUnknown(*failure)) {
        // The server may have stored it: read the day back before saying anything.
        logWarn(QStringLiteral("createAppointment outcome unknown"),
                {{QStringLiteral("error.type"), dioExceptionTypeName(failure->type())}});
        // Must be set before the next call, which reads *m_unconfirmed.
        m_unconfirmed = SentBooking::of(customerId, start, services, firstTry);
        auto reconciling = reconcileCreate();
        const auto [outcome, found] = co_await std::move(reconciling);
        if (!self) {
            co_return;
        }
        if (outcome == Reconciled::saved) {
            setLoading(false);
            onCreated(found);
            co_return;
        }
        // m_unconfirmed is kept on purpose here: it makes the next tap start with the search.
        if (outcome == Reconciled::unknown) {
            setLoading(false);
            DialogUtils::showFailedToast(kUnconfirmed);
            co_return;
        }
        m_unconfirmed.reset();  // not stored: it fails as it was answered
    }
    // Reached when the booking is known or taken to be not stored, so the form opens up again for
    // another try.
    setLoading(false);
    if (failure) {
        safe_call::handleDioError(*failure, SafeCallOptions{});
    }
    DialogUtils::showFailedToast(kFailed);
}

// Asks for confirmation only when the service lines differ from the baseline; a change of just the
// date, customer or note passes straight through.
QCoro::Task<bool> CreateAppointmentCubit::checkServiceChange() {
    const QList<ServiceModel> current = state().serviceDataList();
    if (current == m_baseline) {
        co_return true;
    }
    QCoro::Task<bool> asking = ConfirmUpdateServicesOfApt::show(m_baseline, current);
    co_return co_await std::move(asking);
}

QCoro::Task<> CreateAppointmentCubit::updateAppointment() {
    QPointer<CreateAppointmentCubit> self(this);
    // Checked before the dialog, so an update that would leave no service is turned down without
    // asking.
    if (state().serviceDataList().isEmpty()) {
        DialogUtils::showFailedToast(kNoService);
        co_return;
    }
    QCoro::Task<bool> checking = checkServiceChange();
    const bool confirmed = co_await std::move(checking);
    if (!self || !confirmed) {
        co_return;
    }
    // Read after the dialog has closed, so the body is built from the form as it stands then.
    const CreateAppointmentState s = state();
    const std::optional<QString> customerId = customerUserId(s.customer);
    if (!customerId || !s.date) {
        co_return;
    }
    // Lines that were taken off are sent as ids next to the lines that remain, so one request
    // covers both.
    const QJsonObject body = m_apt->toJsonUpdateApt(*customerId, *s.date, deleteItemIds(),
                                                    m_aptNote, s.serviceDataList());
    bool succeeded = false;
    QString message;
    SafeCallOptions options;
    // The error text is held back until the call has ended; kFailed takes its place when it is
    // empty. The captured locals live that long because the call is awaited in this function.
    options.error = [&message](const QString& text) { message = text; };
    options.showLoading = [self](bool on) {
        if (self) {
            self->editState([on](CreateAppointmentState& st) { st.isLoading = on; });
        }
    };
    QCoro::Task<> call = safeDataCall<QList<AppointmentModel>>(
        m_platform->updateAppointment(body),
        [&](QList<AppointmentModel> updated) {
            succeeded = true;
            DialogUtils::showSuccessToast(kUpdated);
            if (!updated.isEmpty()) {
                // The first returned appointment takes the status the booking had, before the
                // event carries the list to its listeners.
                updated[0].status = m_apt->status;
            }
            EventBusManager::eventBus().fire(UpdateAptEvent{updated});
            if (!AppUtils::isTablet()) {
                editState([](CreateAppointmentState& st) { st.isPop = true; });
                Q_EMIT closeRequested();
            }
        },
        std::move(options));
    co_await std::move(call);
    if (self && !succeeded) {
        DialogUtils::showFailedToast(message.isEmpty() ? kFailed : message);
    }
}

void CreateAppointmentCubit::submit() {
    onSubmit();
}

void CreateAppointmentCubit::pickService(int index) {
    if (index < 0 || index >= state().groupServices.size()) {
        return;
    }
    const ServiceModel& line = state().groupServices[index];
    // A line without a provider falls back to the form's own staff member.
    const StaffModel member = line.provider.value_or(m_staff);
    QPointer<CreateAppointmentCubit> self(this);
    // The values come in as parameters, not captures: a coroutine copies its parameters into its
    // frame, while the captures would die with this temporary lambda at the first wait. The other
    // pickers below do the same.
    [](QPointer<CreateAppointmentCubit> self, QCoro::Task<std::optional<ServiceModel>> picking,
       int index) -> QCoro::Task<> {
        const std::optional<ServiceModel> chosen = co_await std::move(picking);
        if (self && chosen) {
            self->selectService(*chosen, index);
        }
    }(self, ::selectService(QStringLiteral("Select a Service"), servicesOf(member)), index);
}

void CreateAppointmentCubit::pickServiceFor(const QVariant& service, int index) {
    // A value of another type, such as an undefined one from QML, is ignored.
    if (const auto s = valueAs<ServiceModel>(service)) {
        selectService(*s, index);
    }
}

void CreateAppointmentCubit::pickStaffFor(const QVariant& member, int index) {
    if (const auto m = valueAs<StaffModel>(member)) {
        onSelectStaff(*m, index);
    }
}

void CreateAppointmentCubit::chooseCustomer(const QVariant& customer) {
    if (const auto c = valueAs<CustomerModel>(customer)) {
        selectCustomer(*c);
    }
}

void CreateAppointmentCubit::customerAdded(const QVariant& customer) {
    // Takes either an edit argument or a plain customer. Any other value becomes nullopt, which
    // completeAddCustomer() treats as giving up.
    if (const auto arg = valueAs<CustomerEditArg>(customer)) {
        // A customer that came back without an id was not stored, so it does not replace the one
        // in the form.
        completeAddCustomer(arg->customer && arg->customer->userId ? arg->customer : std::nullopt);
        return;
    }
    completeAddCustomer(valueAs<CustomerModel>(customer));
}

void CreateAppointmentCubit::pickCustomer() {
    QPointer<CreateAppointmentCubit> self(this);
    // The picker can outlive the form, so the pointer is tested when the callback runs and again
    // once the passcode has been dealt with.
    auto onAdd = [self](const QString& text) {
        if (!self) {
            return;
        }
        // Adding a customer is tied to the addNewCustomer permission, so addCustomer() is called
        // from the passcode callback and not directly.
        StaffPasscodeToAction::verifyPasscode(
            [self, text] {
                if (self) {
                    self->addCustomer(text);
                }
            },
            StaffPermissionType::addNewCustomer, {}, self.data());
    };
    [](QPointer<CreateAppointmentCubit> self,
       QCoro::Task<std::optional<CustomerModel>> picking) -> QCoro::Task<> {
        const std::optional<CustomerModel> chosen = co_await std::move(picking);
        if (self && chosen) {
            self->selectCustomer(*chosen);
        }
    }(self, ::selectCustomer(QStringLiteral("Select a customer"), DataConstants::customers, onAdd));
}

// The same passcode step as in the picker, but with no search text to carry over.
void CreateAppointmentCubit::addCustomerFromPlus() {
    QPointer<CreateAppointmentCubit> self(this);
    StaffPasscodeToAction::verifyPasscode(
        [self] {
            if (self) {
                self->addCustomer(QString());
            }
        },
        StaffPermissionType::addNewCustomer, {}, this);
}

// The staff of the calendar's selected day, without the "Anyone" lanes.
QList<StaffModel> CreateAppointmentCubit::offeredStaff() const {
    QList<StaffModel> offered;
    for (const StaffModel& member :
         StaffRepo::ins().getStaffInDay(DayOfCalendarCubit::ins().state().date)) {
        // Either id may name such a lane, so both are tested. A line given to "Anyone" would keep
        // isDisable() true.
        if (!StaffRepo::isAnyoneId(member.staffId()) && !StaffRepo::isAnyoneId(member.id)) {
            offered.append(member);
        }
    }
    return offered;
}

void CreateAppointmentCubit::pickStaff(int index) {
    QPointer<CreateAppointmentCubit> self(this);
    [](QPointer<CreateAppointmentCubit> self, QCoro::Task<std::optional<StaffModel>> picking,
       int index) -> QCoro::Task<> {
        const std::optional<StaffModel> chosen = co_await std::move(picking);
        if (self && chosen) {
            self->onSelectStaff(*chosen, index);
        }
    }(self, ::selectStaff(QStringLiteral("Select a staff"), offeredStaff()), index);
}

// Quarter hours from 15 to 720 minutes, 48 in all. The line's own value is put in front when it is
// not among them: 50 gives 50, 15, 30 and so on, while 45 adds nothing.
QList<int> CreateAppointmentCubit::durationChoicesFor(int minutes) {
    QList<int> choices;
    for (int m = 15; m <= 720; m += 15) {
        choices.append(m);
    }
    if (!choices.contains(minutes)) {
        choices.prepend(minutes);
    }
    return choices;
}

QVariantList CreateAppointmentCubit::durationChoices(int index) const {
    // A bad index or a line without a time counts as 0, which then heads the list as a choice of
    // its own.
    const int minutes = index >= 0 && index < state().groupServices.size()
                            ? state().groupServices[index].time.value_or(0)
                            : 0;
    QVariantList list;
    for (const int m : durationChoicesFor(minutes)) {
        list.append(m);
    }
    return list;
}

// The picker returns a row number. The labels are made in the order of choices, and that same list
// travels with the coroutine, so the row still fits if the line changes meanwhile.
void CreateAppointmentCubit::pickDuration(int index) {
    const QVariantList choices = durationChoices(index);
    QStringList labels;
    for (const QVariant& m : choices) {
        labels.append(AppUtils::convertIntToHour(m.toInt()));
    }
    QPointer<CreateAppointmentCubit> self(this);
    [](QPointer<CreateAppointmentCubit> self, QCoro::Task<std::optional<int>> picking,
       QVariantList choices, int index) -> QCoro::Task<> {
        const std::optional<int> row = co_await std::move(picking);
        if (self && row && *row >= 0 && *row < choices.size()) {
            self->onChangedProductTime(choices[*row].toInt(), index);
        }
    }(self, ::selectText(QStringLiteral("Select a time"), labels, true), choices, index);
}

void CreateAppointmentCubit::timePicked(int hour, int minute) {
    onChangedTime(hour, minute);
    if (AppUtils::isTablet()) {
        // The event carries the picked numbers unchanged, so midnight at the end of the day goes
        // out as hour 24.
        EventBusManager::eventBus().fire(UpdateTheBlockSelectedStartTime{hour, minute});
    }
}

void CreateAppointmentCubit::firstSlotPicked(int slot) {
    // Slots are quarter hours counted from 06:00: slot 13 gives 6 + 3 = 9 and 1 * 15, hence 09:15.
    // Slot 72 gives hour 24, which onChangedTime() turns into the next day's 00:00. A negative
    // slot means no choice.
    if (slot >= 0) {
        onChangedTime(6 + slot / 4, (slot % 4) * 15);
    }
}

void CreateAppointmentCubit::createBlockTime() {
    QPointer<CreateAppointmentCubit> self(this);
    StaffPasscodeToAction::verifyPasscode(
        [self] {
            if (!self) {
                return;
            }
            // On a tablet the block form is shown through the state; elsewhere this form closes
            // and a route opens in its place.
            if (AppUtils::isTablet()) {
                self->showCreateBlock();
                return;
            }
            // The arguments are copied out before the form is asked to close, and self is not used
            // after that, so opening the route does not depend on the form still being there.
            QVariantMap argument{{QStringLiteral("staff"), QVariant::fromValue(self->m_staff)}};
            if (self->m_date) {
                argument.insert(QStringLiteral("date"), *self->m_date);
            }
            if (self->m_totalTime) {
                argument.insert(QStringLiteral("totalTime"), *self->m_totalTime);
            }
            Q_EMIT self->closeRequested();
            if (AppNavigator* navigator = navigatorKey()) {
                NavigationStateExt::showCupertinoModalNamed(
                    *navigator, QStringLiteral("/create_block"), argument);
            }
        },
        StaffPermissionType::createBlocktime, {}, this);
}

void CreateAppointmentCubit::assignServices(int index) {
    AppNavigator* navigator = navigatorKey();
    if (!navigator || index < 0 || index >= state().groupServices.size()) {
        return;
    }
    // Copied now, because the line may be gone or changed by the time the user comes back.
    const StaffModel member = state().groupServices[index].provider.value_or(m_staff);
    QPointer<CreateAppointmentCubit> self(this);
    // The slot needs its own connection in order to end it, but connect() returns that only after
    // the lambda is made; the shared pointer bridges the gap.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(navigator, &AppNavigator::popped, this, [self, member, connection] {
        // Ends the connection at the first pop, so later pops do not load the services again.
        QObject::disconnect(*connection);
        if (self) {
            // With a member given, this refreshes only the cached services and leaves the form's
            // lines as they are.
            self->getDetailStaff(member);
        }
    });
    navigator->pushNamed(QStringLiteral("/settings"), QVariant::fromValue(SettingRouteArg{}));
}

bool CreateAppointmentCubit::lineHasServices(int index) const {
    if (index < 0 || index >= state().groupServices.size()) {
        return false;
    }
    return !servicesOf(state().groupServices[index].provider.value_or(m_staff)).isEmpty();
}

// The "Staff" role may set labels on a new booking but not on an existing one.
bool CreateAppointmentCubit::canChangeLabel() const {
    return !(m_apt && DataConstants::role == QStringLiteral("Staff"));
}

bool CreateAppointmentCubit::hasCustomer() const {
    return state().customer && state().customer->userId;
}

QVariant CreateAppointmentCubit::customerValue() const {
    // Without a customer this is an invalid QVariant, which QML sees as undefined.
    return hasCustomer() ? QVariant::fromValue(*state().customer) : QVariant();
}

QVariantMap CreateAppointmentCubit::customerCard() const {
    if (!hasCustomer()) {
        return {};
    }
    const CustomerModel& c = *state().customer;
    // Stays invalid when there is no visit or its text cannot be parsed, so the card can tell that
    // from a real date.
    QVariant lastVisit;
    if (c.visit && !c.visit->isEmpty()) {
        if (const std::optional<QDateTime> visit = record_time::parseIso(*c.visit)) {
            lastVisit = *visit;
        }
    }
    // Name and phone each have a second source: firstName when customerName is missing, and phone
    // when phoneNumber is.
    return {{QStringLiteral("name"), c.customerName.value_or(c.firstName.value_or(QString()))},
            {QStringLiteral("phone"), c.phoneNumber.value_or(c.phone.value_or(QString()))},
            {QStringLiteral("phoneCode"), c.phoneCode.value_or(QString())},
            {QStringLiteral("email"), c.email.value_or(QString())},
            {QStringLiteral("lastVisit"), lastVisit},
            {QStringLiteral("customerId"), c.userId.value_or(QString())},
            {QStringLiteral("points"), c.points.value_or(0)},
            {QStringLiteral("emailVerified"), c.emailVerified.value_or(false)},
            {QStringLiteral("phoneVerified"), c.phoneVerified.value_or(false)}};
}

// Changes the points on the form's copy of the customer; nothing is sent from here.
void CreateAppointmentCubit::setCustomerPoints(int points) {
    editState([points](CreateAppointmentState& s) {
        if (s.customer) {
            s.customer->points = points;
        }
    });
}

// Flattens the lines for the view. The index in each map is the one that remove(), pickService()
// and the other line methods expect, and it is valid only until a line is removed.
QVariantList CreateAppointmentCubit::lines() const {
    QVariantList list;
    const QList<ServiceModel>& lines = state().groupServices;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const ServiceModel& line = lines[i];
        list.append(QVariantMap{
            {QStringLiteral("index"), static_cast<int>(i)},
            {QStringLiteral("hasService"), line.id.has_value()},
            {QStringLiteral("serviceName"), line.name.value_or(QString())},
            {QStringLiteral("staffName"),
             line.provider ? line.provider->firstName.value_or(QString()) : QString()},
            {QStringLiteral("time"), line.time.value_or(0)},
            {QStringLiteral("label"), shownLabel(line)},
        });
    }
    return list;
}

QVariant CreateAppointmentCubit::startDate() const {
    return state().date ? QVariant(DateTimeUtils::asWallClock(*state().date)) : QVariant();
}

QString CreateAppointmentCubit::timeText() const {
    if (hasHourZero(state().date)) {
        return QString();
    }
    return formatDatePattern(*state().date, QStringLiteral("hh:mm a"));
}

QVariant CreateAppointmentCubit::selectedTime() const {
    if (hasHourZero(state().date)) {
        return QVariant();
    }
    const QTime t = state().date->time();
    // Hours as a decimal: 14:30 gives 14.5. Dividing by 60.0 and not 60 keeps the fraction.
    return t.hour() + t.minute() / 60.0;
}

// The same three texts that shownLabel() matches; a label added only here would be shown as
// "None".
QStringList CreateAppointmentCubit::labels() const {
    return {QStringLiteral("None"), QStringLiteral("Anyone"), QStringLiteral("Requested")};
}

// Made on the first call and reused afterwards, with this cubit as its parent. It gets the date
// the form opened with, not a date picked since.
QObject* CreateAppointmentCubit::blockTimeController() {
    if (!m_blockTime) {
        CreateBlockTimeController::Options options;
        options.date = m_date;
        options.totalTime = m_totalTime;
        QPointer<CreateAppointmentCubit> self(this);
        // Closing the block form ends in dismissCreate(), which runs the dismiss callback this
        // cubit was given.
        options.onClose = [self] {
            if (self) {
                self->dismissCreate();
            }
        };
        m_blockTime = new CreateBlockTimeController(m_staff, std::move(options), this);
    }
    return m_blockTime;
}
