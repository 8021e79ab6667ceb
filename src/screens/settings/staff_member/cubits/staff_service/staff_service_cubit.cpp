/*
 * Loads the shop's services, marks those the member has, and sends each later change to the server
 * as a full list of ids. A change passes the read-only check and the passcode gate in guarded,
 * then applyOne or applyAll updates m_selectedIds, m_staff.products and the shown marks together
 * before flush sends them. flush lets one request run at a time and moves m_acceptedIds and
 * m_acceptedAll forward after a success. Those two are what restoreAccepted goes back to after a
 * refusal or a failure. Code that resumes after an await checks a QPointer before touching
 * members, as the cubit may be gone by then.
 */
#include "screens/settings/staff_member/cubits/staff_service/staff_service_cubit.h"

#include <QPointer>

#include "constants/data_constants.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "core/events/event_bus.h"
#include "core/events/staff_events.h"
#include "core/logging/app_logger.h"
#include "models/service/update_service_dto.h"
#include "screens/settings/staff_member/cubits/staff_service/staff_service_loads.h"
#include "screens/staff_passcode_to_action/staff_passcode_to_action.h"
#include "utils/dialog_utils.h"

QList<StaffServiceGroupModel> StaffServiceState::updateAllServiceTo(bool mark) const {
    QList<StaffServiceGroupModel> out;
    for (const StaffServiceGroupModel& g : groupServices) {
        out.append(g.updateAllServiceState(mark));
    }
    return out;
}

StaffServiceCubit::StaffServiceCubit(StaffModel staff, QObject* parent)
    : CubitMixin(StaffServiceState{}, parent), m_staff(std::move(staff)) {
    initService();
}

// Rebuilds the nested maps from the state on each read, with absent names turned into empty
// strings.
QVariantList StaffServiceCubit::groups() const {
    QVariantList out;
    for (const StaffServiceGroupModel& g : state().groupServices) {
        QVariantList services;
        for (const StaffServiceModel& s : g.services) {
            services.append(
                QVariantMap{{QStringLiteral("id"), s.id()},
                            {QStringLiteral("name"), s.service.name.value_or(QString())},
                            {QStringLiteral("isActive"), s.isActive}});
        }
        out.append(QVariantMap{{QStringLiteral("catalogId"), g.catalogId},
                               {QStringLiteral("catalogName"), g.catalogName.value_or(QString())},
                               {QStringLiteral("services"), services}});
    }
    return out;
}

QCoro::Task<> StaffServiceCubit::initService() {
    QPointer<StaffServiceCubit> self(this);
    // The id lists are emptied before the loading state goes out, so a repeated load appends to
    // clean lists.
    m_selectedIds.clear();
    m_allIds.clear();
    emit(StaffServiceState{{}, false, true});
    QCoro::Task<QList<ServiceModel>> loading =
        staff_service_loads::services(QStringLiteral("staff services list load failed"));
    const QList<ServiceModel> all = co_await std::move(loading);
    if (!self || isClosed()) {
        co_return;
    }
    m_allServices = all;
    const QStringList memberIds = memberServiceIds(m_staff.products);
    QList<StaffServiceModel> wrapped;
    bool allMarked = true;
    for (const ServiceModel& service : all) {
        const QString id = service.id.value_or(QString());
        if (!id.isEmpty()) {
            m_allIds.append(id);
        }
        // A service without an id is never marked. With services a, b, c and a member holding c
        // and a, m_selectedIds becomes [a, c] in the shop's order and allMarked ends false.
        const bool mark = service.id && memberIds.contains(*service.id);
        if (mark && !id.isEmpty()) {
            m_selectedIds.append(id);
        }
        allMarked = allMarked && mark;
        wrapped.append({service, mark});
    }
    // The loaded marks are the first accepted set, so a change refused before any save returns to
    // them.
    m_acceptedIds = m_selectedIds;
    m_acceptedAll = allMarked;
    emit(StaffServiceState{groupStaffServices(wrapped), allMarked, false});
}

void StaffServiceCubit::onChangeServiceState(bool mark, const QString& serviceId) {
    // The row shows the new mark at once.
    StaffServiceState next = state();
    for (StaffServiceGroupModel& g : next.groupServices) {
        for (StaffServiceModel& s : g.services) {
            if (s.id() == serviceId) {
                s.isActive = mark;
            }
        }
    }
    // Only the drawn mark changes here. m_selectedIds stays as it was until the gate passes, so a
    // save already running can't pick up a change that has not been allowed.
    emit(std::move(next));
    QPointer<StaffServiceCubit> self(this);
    // serviceId is captured by value because the gate may run this after the caller's string is
    // gone.
    guarded([self, mark, serviceId] {
        if (self) {
            self->applyOne(mark, serviceId);
        }
    });
}

// Unlike a single row, nothing in the state changes before the gate. A refusal still emits the
// accepted marks, which redraws the section.
void StaffServiceCubit::onChangeAllServiceState(bool mark) {
    QPointer<StaffServiceCubit> self(this);
    guarded([self, mark] {
        if (self) {
            self->applyAll(mark);
        }
    });
}

// Runs apply behind both checks and puts the accepted marks back when either one stops it.
QCoro::Task<> StaffServiceCubit::guarded(std::function<void()> apply) {
    QPointer<StaffServiceCubit> self(this);
    bool allowed = false;
    // The flag is read right after this call, so the callback counts only if it runs before the
    // call returns.
    DataConstants::checkReadOnlyInvoke([&allowed] { allowed = true; });
    if (!allowed) {
        restoreAccepted();
        co_return;
    }
    QCoro::Task<GateOutcome> gate = StaffPasscodeToAction::verifyPasscode(
        std::move(apply), StaffPermissionType::editStaffServices, {}, this);
    const GateOutcome outcome = co_await std::move(gate);
    // Any outcome but Ran leaves the change unapplied, so the mark already drawn on the row has to
    // be taken back.
    if (self && outcome != GateOutcome::Ran) {
        self->restoreAccepted();
    }
}

void StaffServiceCubit::applyOne(bool mark, const QString& serviceId) {
    if (serviceId.isEmpty()) {
        restoreAccepted();
        return;
    }
    // A member without a service list starts from an empty one.
    QList<ServiceModel> products = m_staff.products.value_or(QList<ServiceModel>());
    if (mark) {
        m_selectedIds.append(serviceId);
        for (const ServiceModel& s : m_allServices) {
            if (s.id == serviceId) {
                products.append(s);
                break;
            }
        }
    } else {
        m_selectedIds.removeAll(serviceId);
        products.removeIf([&](const ServiceModel& s) { return s.id == serviceId; });
    }
    m_staff.products = products;
    // The mark is set again because a save that failed while the gate was open may have reset the
    // rows through restoreAccepted.
    StaffServiceState next = state();
    for (StaffServiceGroupModel& g : next.groupServices) {
        for (StaffServiceModel& s : g.services) {
            if (s.id() == serviceId) {
                s.isActive = mark;
            }
        }
    }
    emit(std::move(next));
    flush();
}

void StaffServiceCubit::applyAll(bool mark) {
    // m_selectedIds, m_staff.products and the state must change together before flush, which reads
    // the ids and the "All services" flag from them.
    m_selectedIds = mark ? m_allIds : QStringList();
    m_staff.products = mark ? m_allServices : QList<ServiceModel>();
    StaffServiceState next = state();
    next.groupServices = state().updateAllServiceTo(mark);
    next.isAllActive = mark;
    emit(std::move(next));
    flush();
}

// Follows the order of ids, not of the shop's list, and drops ids that m_allServices lacks: ids
// [c, a] give the services c, then a.
QList<ServiceModel> StaffServiceCubit::servicesOf(const QStringList& ids) const {
    QList<ServiceModel> out;
    for (const QString& id : ids) {
        for (const ServiceModel& s : m_allServices) {
            if (s.id == id) {
                out.append(s);
                break;
            }
        }
    }
    return out;
}

void StaffServiceCubit::restoreAccepted() {
    m_selectedIds = m_acceptedIds;
    m_staff.products = servicesOf(m_acceptedIds);
    StaffServiceState next = state();
    for (StaffServiceGroupModel& g : next.groupServices) {
        for (StaffServiceModel& s : g.services) {
            // Services without an id come out unmarked, because empty ids are never put into the
            // accepted list.
            s.isActive = m_acceptedIds.contains(s.id());
        }
    }
    next.isAllActive = m_acceptedAll;
    emit(std::move(next));
}

QCoro::Task<> StaffServiceCubit::flush() {
    // The running loop compares m_selectedIds with what it sent, so it will pick up this change
    // itself.
    if (m_saving) {
        co_return;
    }
    QPointer<StaffServiceCubit> self(this);
    m_saving = true;
    // Copied before the first await so that the log calls after it need no member of a cubit that
    // may be deleted.
    const QString staffId = m_staff.id.value_or(QString());
    while (true) {
        // Both values are fixed before the await, so what is recorded as accepted is what this
        // request carried, even if the user taps meanwhile.
        const QStringList sending = m_selectedIds;
        const bool sendingAll = state().isAllActive;
        bool saved = false;
        try {
            const auto client = getIt().get<PlatformPlumeoAIClient>();
            UpdateServiceDTO body;
            body.productIds = sending;
            QCoro::Task<BaseResponse<QJsonValue>> call = client->updateStaffServices(body, staffId);
            const BaseResponse<QJsonValue> answer = co_await std::move(call);
            saved = answer.success == true;
            if (!saved) {
                logError(QStringLiteral("staff service toggle failed"),
                         {std::nullopt, {}, {{QStringLiteral("staff.id"), staffId}}});
            }
        } catch (...) {
            logError(QStringLiteral("staff service toggle failed"),
                     {currentLoggedError(), {}, {{QStringLiteral("staff.id"), staffId}}});
        }
        // Must come before any use of members, since the cubit can be closed or deleted while the
        // request is out.
        if (!self || isClosed()) {
            co_return;
        }
        if (!saved) {
            m_saving = false;
            // Changes applied while the failed request was out are dropped too, because the whole
            // selection returns to the accepted set.
            restoreAccepted();
            DialogUtils::showFailedToast(kFailedText);
            co_return;
        }
        m_acceptedIds = sending;
        m_acceptedAll = sendingAll;
        StaffModel member = m_staff;
        // Built from the ids just accepted, as m_staff.products may already hold newer changes
        // that are not saved yet.
        member.products = servicesOf(sending);
        EventBusManager::eventBus().fire(UpdateStaffMemberEvent{member});
        // If [a] was sent and b was added meanwhile, the selection is [a, b] and the loop sends
        // again. Order counts as well: removing and adding a in [a, b] gives [b, a], which is also
        // sent.
        if (m_selectedIds == sending) {
            break;
        }
    }
    m_saving = false;
}

StaffServiceTabModel::~StaffServiceTabModel() {
    if (m_cubit) {
        m_cubit->close();
    }
}

void StaffServiceTabModel::setStaff(const QVariant& staff) {
    m_staff = staff;
    if (m_cubit) {
        // Closing first makes the old cubit's pending load or save stop at its isClosed check.
        // deleteLater then keeps the object alive until control is back in the event loop, in case
        // this setter was reached from one of its own calls.
        m_cubit->close();
        m_cubit.release()->deleteLater();
    }
    // A value of another type leaves the holder without a cubit.
    if (staff.metaType() == QMetaType::fromType<StaffModel>()) {
        m_cubit = std::make_unique<StaffServiceCubit>(staff.value<StaffModel>());
    }
    Q_EMIT cubitChanged();
}
