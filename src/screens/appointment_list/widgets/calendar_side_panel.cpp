/*
 * Shows one page beside the calendar for the current ModifyAptState. Each state change runs
 * follow(), which maps the state to a content kind and key, builds a page when these differ from
 * the shown ones, announces it and then retires the old page. Pages report closing, editing and
 * checkout back to ModifyAptCubit, whose next state returns through follow(). A create form also
 * feeds its customer, date and services to the preview cubit.
 */
#include "screens/appointment_list/widgets/calendar_side_panel.h"

#include "core/api/review/review_api_client.h"
#include "core/di/get_it.h"
#include "models/base/record_shop_time.h"
#include "routes/route_page.h"
#include "routes/routes_manager.h"
#include "screens/appointment_detail/appointment_detail_model.h"
#include "screens/appointment_list/cubits/appointment_preview_cubit.h"
#include "screens/checkout/checkout_page_argument.h"
#include "screens/create_appointment/cubit/create_appointment_cubit.h"
#include "screens/create_block_time/create_block_time_controller.h"

namespace {

QString idOf(const std::optional<AppointmentModel>& apt) {
    return apt && apt->id ? *apt->id : QString();
}

// The appointment's start as read, an instant in the shop's zone: which of two repeated
// 01:30s it is travels with it into the form.
std::optional<QDateTime> shopStart(const AppointmentModel& apt) {
    if (!apt.fromDate) {
        return std::nullopt;
    }
    return record_time::strToShopZone(*apt.fromDate);
}

}  // namespace

// The key decides whether a page is kept: going from viewing to editing appointment 7 changes
// "detail:7" to "edit:7", so a new page is built.
SidePanelContent sidePanelContent(const ModifyAptState& state) {
    using Kind = ModifyAptState::Kind;
    using Content = SidePanelContent::Kind;
    const std::optional<AppointmentModel>& apt = state.appointment;
    switch (state.kind) {
        case Kind::ModifyAptInitial:
        case Kind::AppointmentViewState:
            return {};
        // Checkout and edit states are expected to carry an appointment; build() dereferences it
        // without a check.
        case Kind::CheckoutAptState:
            return {Content::Checkout, QStringLiteral("checkout:") + idOf(apt)};
        case Kind::SelectedStaffState:
            // Incomplete on purpose: follow() appends a serial number.
            return {Content::CreateForm, QStringLiteral("create")};
        case Kind::EditAptState:
            return {Content::EditForm, QStringLiteral("edit:") + idOf(apt)};
        case Kind::SelectedAptState:
            break;
    }
    if (!apt) {
        return {};
    }
    // Status comes before type, so a closed or checked-out record shows the checkout page even
    // when it is a block.
    if (apt->status == BookingStatus::CLOSE || apt->status == BookingStatus::CHECK_OUT) {
        return {Content::Checkout, QStringLiteral("checkout:") + idOf(apt)};
    }
    if (apt->type == QStringLiteral("BLOCKED")) {
        return {Content::BlockForm, QStringLiteral("block:") + idOf(apt)};
    }
    return {Content::Detail, QStringLiteral("detail:") + idOf(apt)};
}

CalendarSidePanel::CalendarSidePanel(QObject* parent) : QObject(parent) {}

CalendarSidePanel::~CalendarSidePanel() {
    // The holder is closed while the page still exists; the unique_ptr deletes the page
    // afterwards.
    if (m_page) {
        m_page->closeHolder();
    }
}

void CalendarSidePanel::attach(ModifyAptCubit* modify, AppointmentPreviewCubit* preview) {
    // Without the disconnect, attaching the same cubit again would run follow() twice per change.
    if (m_modify) {
        disconnect(m_modify, nullptr, this, nullptr);
    }
    m_modify = modify;
    m_preview = preview;
    if (m_modify) {
        connect(m_modify, &BaseCubit::stateChanged, this, &CalendarSidePanel::follow);
    }
    // Picks up the state the cubit already has. A null cubit counts as the initial state, which
    // empties the panel.
    follow();
}

void CalendarSidePanel::setClearPickedRange(std::function<void()> clear) {
    m_clearPickedRange = std::move(clear);
}

void CalendarSidePanel::setCustomerAppointments(CustomerAppointments lookup) {
    m_customerAppointments = std::move(lookup);
}

void CalendarSidePanel::follow() {
    // A copy, so an emission during the build cannot change the state the page is made from.
    const ModifyAptState state = m_modify ? m_modify->state() : ModifyAptState{};
    SidePanelContent next = sidePanelContent(state);
    // A new booking gets a fresh form on every such state.
    if (next.kind == SidePanelContent::Kind::CreateForm) {
        // "create1" and "create2" differ, so the check below cannot keep a form already filled in.
        next.key += QString::number(++m_serial);
    }
    // A repeated state for the same record keeps its page and what was entered there. An empty
    // panel has no page, so it passes this test and emits pageChanged again.
    if (next == m_content && m_page) {
        return;
    }
    // An empty panel and a checkout have no booking to preview. The other kinds leave the preview
    // as it is here.
    if (next.kind == SidePanelContent::Kind::None && m_preview) {
        m_preview->onClear();
    }
    if (next.kind == SidePanelContent::Kind::Checkout && m_preview) {
        m_preview->onClear();
    }
    // The old page is held until pageChanged has gone out, so listeners can move to the new page
    // before the old one goes.
    std::unique_ptr<RoutePage> old = std::move(m_page);
    m_content = next;
    m_page = build(state, next);
    Q_EMIT pageChanged();
    if (old) {
        old->closeHolder();
        // Deletion waits for the event loop because the old page may itself have started this
        // change through one of its callbacks. release() gives up ownership first, which prevents
        // a second delete.
        old.release()->deleteLater();
    }
}

std::unique_ptr<RoutePage> CalendarSidePanel::build(const ModifyAptState& state,
                                                    const SidePanelContent& content) {
    using Content = SidePanelContent::Kind;
    // The callbacks below may run after the cubit is gone; the guarded pointer turns them into
    // no-ops.
    QPointer<ModifyAptCubit> modify = m_modify;
    // Passes through dismissModify(), so closing a create or edit form can still ask about unsaved
    // changes.
    auto dismiss = [modify] {
        if (modify) {
            modify->dismissModify();
        }
    };
    switch (content.kind) {
        case Content::None:
            return nullptr;
        case Content::Checkout:
            return RoutesManager::generateRoute(
                {QStringLiteral("/checkoutPage"),
                 QVariant::fromValue(CheckoutPageArgument{*state.appointment, dismiss})});
        case Content::CreateForm:
        case Content::EditForm: {
            CreateAppointmentCubit::Options options;
            options.dismiss = dismiss;
            // A new booking starts at the tapped time with the tapped staff; an edit overwrites
            // both from the appointment itself.
            std::optional<QDateTime> start = state.start;
            StaffModel staff;
            if (content.kind == Content::EditForm) {
                options.apt = state.appointment;
                start = shopStart(*state.appointment);
                staff = ModifyAptCubit::staffOf(*state.appointment);
            } else {
                staff = state.staff.value_or(StaffModel{});
                options.totalTime = state.totalTime;
            }
            auto* form = new CreateAppointmentCubit(getIt().get<ReviewApiClient>(), start,
                                                    std::move(staff), std::move(options));
            // Edits are not linked, so changing one does not redraw the provisional appointments.
            if (content.kind == Content::CreateForm) {
                linkPreview(form);
            }
            return std::make_unique<RoutePage>(
                QStringLiteral("/create_appointment"), QVariant(),
                RoutesManager::pageUrl(
                    QStringLiteral("screens/create_appointment/CreateAppointmentScreen.qml")),
                form);
        }
        case Content::Detail: {
            AppointmentDetailModel::Hosts hosts;
            hosts.onClose = dismiss;
            // Emits an edit state, which comes back through follow() and replaces this detail page
            // with the form.
            hosts.onEdit = [modify](const AppointmentModel& apt) {
                if (modify) {
                    modify->onEditAppointment(apt);
                }
            };
            hosts.onCheckout = [modify](const AppointmentModel& apt) {
                if (modify) {
                    modify->onCheckout(apt);
                }
            };
            // Without a lookup function the detail page gets an empty list.
            QList<AppointmentModel> sameCustomer;
            if (m_customerAppointments) {
                sameCustomer = m_customerAppointments(*state.appointment);
            }
            return AppointmentDetailModel::page(QStringLiteral("/detail_appointment"), QVariant(),
                                                *state.appointment, std::move(sameCustomer), false,
                                                std::move(hosts));
        }
        case Content::BlockForm: {
            // The tapped block, for a change or a delete; the panel closes after either.
            CreateBlockTimeController::Options options;
            options.date = shopStart(*state.appointment);
            options.block = state.appointment;
            options.onClose = dismiss;
            auto* controller = new CreateBlockTimeController(
                ModifyAptCubit::staffOf(*state.appointment), std::move(options));
            return std::make_unique<RoutePage>(
                QStringLiteral("/create_block"), QVariant(),
                RoutesManager::pageUrl(
                    QStringLiteral("screens/create_block_time/CreateBlockTimeScreen.qml")),
                controller);
        }
    }
    return nullptr;
}

void CalendarSidePanel::linkPreview(QObject* formObject) {
    // An unchecked cast: the caller must pass a CreateAppointmentCubit.
    auto* form = static_cast<CreateAppointmentCubit*>(formObject);
    QPointer<CreateAppointmentCubit> guarded(form);
    // Shared because the lambda's captures are const while the remembered state has to change
    // between calls. It starts with the form's present state, so an unchanged first notification
    // is ignored.
    auto last = std::make_shared<CreateAppointmentState>(form->state());
    connect(form, &BaseCubit::stateChanged, this, [this, guarded, last] {
        if (!guarded) {
            return;
        }
        const CreateAppointmentState& now = guarded->state();
        // The form emits for other changes too; just the services, date and customer affect the
        // preview. The new state is remembered before the calls below, so a nested change is
        // compared with the latest one.
        if (now.serviceDataList() == last->serviceDataList() && now.date == last->date &&
            now.customer == last->customer) {
            return;
        }
        *last = now;
        const QList<ServiceModel> chosen = now.serviceDataList();
        // The picked range stays visible until the first service is chosen.
        if (!chosen.isEmpty() && m_clearPickedRange) {
            m_clearPickedRange();
        }
        // An empty service list is passed on as well, so removing the last service also reaches
        // the preview.
        if (m_preview) {
            m_preview->onAddAptByService(now.customer, now.date, chosen);
        }
    });
}

// Reads m_content, which follow() sets before it emits pageChanged, so a listener gets the name of
// the new page.
QString CalendarSidePanel::regionName() const {
    switch (m_content.kind) {
        case SidePanelContent::Kind::Checkout:
            return QStringLiteral("Checkout");
        case SidePanelContent::Kind::BlockForm:
            return QStringLiteral("Block time");
        case SidePanelContent::Kind::None:
            return {};
        case SidePanelContent::Kind::CreateForm:
        case SidePanelContent::Kind::EditForm:
        case SidePanelContent::Kind::Detail:
            return QStringLiteral("Appointment");
    }
    return {};
}
