/*
 * Checks how staff members are created, edited and saved, from the form's holder alone up to whole
 * pages at phone and tablet size. The holder takes texts and switches, validates them, sends a
 * POST for a new member or a PUT for a known one, and reports through a callback, events on the
 * bus, and toasts or dialogs. Tests look at the request bodies and at what stored reads back, so
 * both what was sent and what was kept are covered. Events and page changes may follow the call
 * that causes them, so they are waited for, with listeners in place before the action.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QAccessible>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QStyleHints>
#include <QTest>

#include "components/theme/theme.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "core/events/event_bus.h"
#include "core/events/staff_events.h"
#include "core/events/ui_events.h"
#include "core/network/dio_client.h"
#include "routes/route_page.h"
#include "screens/settings/staff_member/cubits/enter_staff_info/enter_staff_info_cubit.h"
#include "screens/settings/staff_member/cubits/staff_member_detail/staff_member_detail_cubit.h"
#include "staffgate/staff_gate_fixture.h"
#include "support/coro_wait.h"
#include "support/wait_until.h"

namespace {

// A new member is sent here with POST; an update goes by PUT to this path followed by a slash and
// the member's id.
const QString kProviders = QStringLiteral("/scheduling/v3/scheduling/providers");

class StaffDetails : public StaffGateFixture {
protected:
    // The override replaces the base version, so the base setup has to be called by hand, and it
    // comes before the session is set.
    void SetUp() override {
        StaffGateFixture::SetUp();
        session(QStringLiteral("Admin"), std::nullopt, false, false);
    }
    // Asks the server again through the API client instead of reading a form or a record, so a
    // test sees what was really kept. The id must be one the server knows, since the data is
    // unwrapped directly.
    StaffModel stored(const QString& id) {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        return *runTask(client->getDetailStaff(id)).data;
    }
    // Needs at least one matching request, as there is no last element in an empty list. Callers
    // first run the save to its end or wait for the request to show up.
    QJsonObject lastBody(const QByteArray& method, const QString& path) const {
        return bodyJson(requestsTo(method, path).constLast()).toObject();
    }
    bool shows(const QString& text) const { return showsText(m_window->contentItem(), text); }
};

// One row of the table: the three inputs and the errors expected, in the order the rules report
// them. An empty list means that the input is accepted and a request goes out.
struct ValidationCase {
    const char* name;
    const char* email;
    const char* phone;
    QList<EnterInfoEnum> errors;
};

// The rules run in order and count the phone's formatting characters.
TEST_F(StaffDetails, ValidationTable) {
    // Email and phone may be empty, and a name of three spaces passes, as it is not trimmed. The
    // phone rule goes by text length: "(512) 555-011" has 13 characters and passes with nine
    // digits, while "412345678" has 9 and fails.
    const QList<ValidationCase> cases = {
        {"", "", "", {EnterInfoEnum::name}},
        {"   ", "", "", {}},
        {"Ann", "not-an-address", "", {EnterInfoEnum::email}},
        {"Ann", "ann@shop.test", "(512) 555-011", {}},     // nine US digits, formatted
        {"Ann", "", "412345678", {EnterInfoEnum::phone}},  // nine bare digits
        {"Ann", "", "(512) 555-0110", {}},
        {"", "x@", "51255", {EnterInfoEnum::name, EnterInfoEnum::email, EnterInfoEnum::phone}},
    };
    for (const ValidationCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "|" + c.email + "|" + c.phone);
        m_server->clearRequests();
        EnterStaffInfoCubit cubit(std::nullopt);
        cubit.name()->setText(QString::fromUtf8(c.name));
        cubit.email()->setText(QString::fromUtf8(c.email));
        cubit.phone()->setText(QString::fromUtf8(c.phone));
        // A failing request keeps the table from creating members; only the rules matter.
        m_server->failures().add({"POST", kProviders, 1, 500});
        runTask(cubit.onSave({}));
        QList<EnterInfoEnum> inputs;
        for (const EnterErrorModel& e : cubit.state().errors) {
            inputs.append(e.input);
        }
        EXPECT_EQ(inputs, c.errors);
        // Ties the two outcomes together: a request is sent exactly when no rule has reported an
        // error.
        EXPECT_EQ(requestsTo("POST", kProviders).isEmpty(), !c.errors.isEmpty());
        m_server->failures().clear();
    }
    EnterStaffInfoCubit empty(std::nullopt);
    runTask(empty.onSave({}));
    EXPECT_EQ(empty.nameError(), EnterStaffInfoCubit::kNameRequired);
}

// On "/enterNewStaff" typing a name enables Create; the member comes back as "STAFF".
TEST_F(StaffDetails, PhoneCreateThroughThePage) {
    load(kPhoneSize);
    // This page lies under the new-staff page, so that closing the latter after the save has a
    // known route to return to, which the wait further down looks for.
    m_navigator->pushNamed(QStringLiteral("/staffPermissions"), QStringLiteral("staff-1"));
    m_navigator->pushNamed(QStringLiteral("/enterNewStaff"));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("staffInfoNameField")) != nullptr; }));
    spinFor(50);
    QQuickItem* create = item(QStringLiteral("enterNewStaffCreate"));
    EXPECT_EQ(create->property("color").value<QColor>(), theme::colour("textDisabled"));
    snapshot(QStringLiteral("staff-new-phone"));
    ASSERT_TRUE(click(QStringLiteral("staffInfoNameField")));
    typeText(QStringLiteral("Zoe"));
    ASSERT_TRUE(click(QStringLiteral("staffInfoPhoneField")));
    typeText(QStringLiteral("5125550199"));
    ASSERT_TRUE(waitUntil([&] {
        return create->property("color").value<QColor>() == theme::colour("accentStrong");
    }));
    std::optional<StaffModel> added;
    // Subscribed before Create is tapped, since an event fired during the save would otherwise be
    // missed.
    auto sub = EventBusManager::eventBus().on<AddStaffMemberEvent>(
        nullptr, [&](const AddStaffMemberEvent& e) { added = e.staff; });
    ASSERT_TRUE(click(QStringLiteral("enterNewStaffCreate")));
    ASSERT_TRUE(waitUntil([&] { return m_navigator->currentRouteName() == "/staffPermissions"; }));
    EXPECT_EQ(m_host->succeeded.constLast(), EnterStaffInfoCubit::kCreated);
    const QJsonObject body = lastBody("POST", kProviders);
    EXPECT_EQ(body.value(QStringLiteral("firstName")).toString(), QStringLiteral("Zoe"));
    EXPECT_EQ(body.value(QStringLiteral("phoneCode")).toString(), QStringLiteral("1"));
    // The input was typed as the bare digits "5125550199"; a create sends the text as the form
    // formats it, with the country code in a field of its own.
    EXPECT_EQ(body.value(QStringLiteral("phoneNumber")).toString(),
              QStringLiteral("(512) 555-0199"));
    const QJsonObject meta = body.value(QStringLiteral("metadata")).toObject();
    EXPECT_EQ(meta.value(QStringLiteral("role")).toString(), QStringLiteral("STAFF"));
    EXPECT_TRUE(meta.value(QStringLiteral("isPrivate")).toBool());
    // The default of true makes a missing key fail the check, so this proves that the flag is
    // sent, and sent as false.
    EXPECT_FALSE(meta.value(QStringLiteral("isAllowLogin")).toBool(true));
    ASSERT_TRUE(waitUntil([&] { return added.has_value(); }));

    // Read back: the role, and the phone as code and digits, which the form shows again.
    const StaffModel back = stored(*added->id);
    EXPECT_EQ(back.metadata->role, QStringLiteral("STAFF"));
    EXPECT_EQ(back.phoneNumber, QStringLiteral("15125550199"));
    // The stored "15125550199" loses its leading 1, the country code, and the ten digits left are
    // formatted for the input.
    EnterStaffInfoCubit again(back);
    EXPECT_EQ(again.phone()->text(), QStringLiteral("(512) 555-0199"));
}

// An update keeps the stored phone and role, takes a picked avatar and keeps a stored
// buffer time over an empty text.
TEST_F(StaffDetails, UpdateBodyKeepsPhoneAndTakesThePickedAvatar) {
    StaffModel mia = stored(QStringLiteral("staff-1"));
    // Role and buffer time are changed in the local copy alone, not on the server. Finding them in
    // the request body therefore shows that the holder carries over values from the model it was
    // given.
    mia.metadata->role = QStringLiteral("RECEPTIONIST");
    mia.metadata->bufferTime = 10;
    EnterStaffInfoCubit cubit(mia);
    EXPECT_EQ(cubit.phone()->text(), QStringLiteral("(512) 555-0110"));
    EXPECT_EQ(cubit.bufferTime()->text(), QStringLiteral("10"));
    // The holder has to exist before the event is fired, as it is the listener. The avatar may
    // reach it later, and saving before that would send the stored one, hence the wait.
    EventBusManager::eventBus().fire(PickImageEvent{QStringLiteral("https://img.test/new.png")});
    ASSERT_TRUE(waitUntil([&] { return cubit.pickedAvatar().has_value(); }));
    cubit.name()->setText(QStringLiteral("Mia Rose"));
    // An empty text does not clear the buffer time: the body below still has the 10 from the
    // model.
    cubit.bufferTime()->setText(QString());
    cubit.onChangeStaffLogin(true);
    std::optional<StaffModel> told;
    auto sub = EventBusManager::eventBus().on<UpdateStaffMemberEvent>(
        nullptr, [&](const UpdateStaffMemberEvent& e) { told = e.staff; });
    std::optional<StaffModel> done;
    EXPECT_TRUE(runTask(cubit.onSave([&](const StaffModel& s) { done = s; })));
    const QJsonObject body = lastBody("PUT", kProviders + QStringLiteral("/staff-1"));
    EXPECT_EQ(body.value(QStringLiteral("fullName")).toString(), QStringLiteral("Mia Rose"));
    EXPECT_EQ(body.value(QStringLiteral("firstName")).toString(), QStringLiteral("Mia"));
    EXPECT_EQ(body.value(QStringLiteral("lastName")).toString(), QStringLiteral("Rose"));
    EXPECT_EQ(body.value(QStringLiteral("phoneCode")).toString(), QStringLiteral("1"));
    // An update with an untouched phone sends the stored form, code and digits in one,
    // "15125550110". A create sends formatted text instead, so the two bodies must not be expected
    // to look alike.
    EXPECT_EQ(body.value(QStringLiteral("phoneNumber")).toString(), QStringLiteral("15125550110"));
    EXPECT_EQ(body.value(QStringLiteral("avatar")).toString(),
              QStringLiteral("https://img.test/new.png"));
    const QJsonObject meta = body.value(QStringLiteral("metadata")).toObject();
    EXPECT_EQ(meta.value(QStringLiteral("role")).toString(), QStringLiteral("RECEPTIONIST"));
    EXPECT_EQ(meta.value(QStringLiteral("bufferTime")).toInt(), 10);
    EXPECT_TRUE(meta.value(QStringLiteral("isAllowLogin")).toBool());
    // The callback runs as part of onSave, so its effect can be checked at once, whereas the event
    // through the bus gets a wait.
    ASSERT_TRUE(done.has_value());
    ASSERT_TRUE(waitUntil([&] { return told.has_value(); }));
    EXPECT_EQ(stored(QStringLiteral("staff-1")).phoneNumber, QStringLiteral("15125550110"));

    // Without a picked avatar the stored one stays.
    EnterStaffInfoCubit plain(stored(QStringLiteral("staff-2")));
    EXPECT_TRUE(runTask(plain.onSave({})));
    EXPECT_EQ(lastBody("PUT", kProviders + QStringLiteral("/staff-2")).value("avatar"),
              QJsonValue(stored(QStringLiteral("staff-2")).avatar.value_or(QString())));
}

// The change check enables the phone page's Save only while something differs.
TEST_F(StaffDetails, ChangeCheckTable) {
    const StaffModel mia = stored(QStringLiteral("staff-1"));
    // An optional keeps "no event yet" apart from an event that says false, which a plain bool
    // could not do.
    std::optional<bool> active;
    auto sub = EventBusManager::eventBus().on<ActiveButtonEvent>(
        nullptr, [&](const ActiveButtonEvent& e) { active = e.isActive; });
    // The edit runs on a fresh holder of the same member, and changed is what the last event after
    // it must say.
    struct Case {
        const char* what;
        std::function<void(EnterStaffInfoCubit&)> edit;
        bool changed;
    };
    const QList<Case> cases = {
        {"name", [](EnterStaffInfoCubit& c) { c.name()->setText(QStringLiteral("M")); }, true},
        {"name back",
         [&](EnterStaffInfoCubit& c) {
             c.name()->setText(QStringLiteral("M"));
             c.name()->setText(QStringLiteral("Mia Nguyen"));
         },
         false},
        {"notes", [](EnterStaffInfoCubit& c) { c.notes()->setText(QStringLiteral("n")); }, true},
        {"login flipped", [](EnterStaffInfoCubit& c) { c.onChangeStaffLogin(!c.isAllowLogin()); },
         true},
        {"booking online flipped twice",
         [&](EnterStaffInfoCubit& c) {
             c.onChangeBookingOnline(!c.isBookingOnline());
             c.onChangeBookingOnline(!c.isBookingOnline());
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnterStaffInfoCubit cubit(mia);
        // Reset after the holder is built, so that an event handled during construction is not
        // taken for the outcome of the edit.
        active.reset();
        c.edit(cubit);
        ASSERT_TRUE(waitUntil([&] { return active.has_value(); }));
        // An edit in two steps may fire two events: "M" makes the name differ, "Mia Nguyen" makes
        // it equal again. The wait above can end on the first, so this short spin lets the second
        // arrive before the value is compared.
        spinFor(5);
        EXPECT_EQ(*active, c.changed);
    }
}

TEST_F(StaffDetails, FailedCreateAndUpdateShowTheirDialogs) {
    load(kPhoneSize);
    m_server->failures().add({"POST", kProviders, 1, 500});
    EnterStaffInfoCubit create(std::nullopt);
    create.name()->setText(QStringLiteral("Zoe"));
    // Shared by both failing saves, so the single check at the end shows that neither of them ran
    // its success callback.
    bool ran = false;
    EXPECT_FALSE(runTask(create.onSave([&](const StaffModel&) { ran = true; })));
    ASSERT_TRUE(waitUntil([&] { return shows(EnterStaffInfoCubit::kCreateFailed); }));
    EXPECT_TRUE(m_host->succeeded.isEmpty());

    m_server->failures().add({"PUT", kProviders + QStringLiteral("/staff-1"), 1, 500});
    EnterStaffInfoCubit update(stored(QStringLiteral("staff-1")));
    EXPECT_FALSE(runTask(update.onSave([&](const StaffModel&) { ran = true; })));
    ASSERT_TRUE(waitUntil([&] { return shows(EnterStaffInfoCubit::kUpdateFailed); }));
    EXPECT_FALSE(ran);
    // A failed update leaves the form's text in place, so the user can try again without typing it
    // anew.
    EXPECT_EQ(update.name()->text(), QStringLiteral("Mia Nguyen"));
}

// The phone details page: Save after a change, the record takes the saved member.
TEST_F(StaffDetails, PhoneDetailsSaveHandsTheMemberToTheRecord) {
    load(kPhoneSize);
    StaffMemberDetailArgument argument;
    argument.staff = stored(QStringLiteral("staff-3"));
    m_navigator->pushNamed(QStringLiteral("/staffMemberDetail"), QVariant::fromValue(argument));
    auto* record = qobject_cast<StaffMemberDetailCubit*>(m_navigator->currentPage()->holder());
    ASSERT_TRUE(waitUntil([&] { return record->hasStaff() && !record->isLoading(); }));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("staffSection0")) != nullptr; }));
    spinFor(50);
    ASSERT_TRUE(click(QStringLiteral("staffSection0")));
    ASSERT_EQ(m_navigator->currentRouteName(), QStringLiteral("/staffEnterInfo"));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("staffInfoNotesField")) != nullptr; }));
    spinFor(50);
    snapshot(QStringLiteral("staff-details-phone"));
    ASSERT_TRUE(click(QStringLiteral("staffInfoNotesField")));
    typeText(QStringLiteral("Nails"));
    ASSERT_TRUE(waitUntil([&] {
        return item(QStringLiteral("editStaffInfoSave"))->property("color").value<QColor>() ==
               theme::colour("accentStrong");
    }));
    ASSERT_TRUE(click(QStringLiteral("editStaffInfoSave")));
    ASSERT_TRUE(waitUntil([&] { return m_navigator->currentRouteName() == "/staffMemberDetail"; }));
    // The page returns before the record is sure to hold the saved member, so this polls the
    // record itself, testing staff and description before use. It compares the end of the text
    // because the typed word is added to whatever note was stored.
    ASSERT_TRUE(waitUntil([&] {
        return record->state().staff && record->state().staff->metadata->description &&
               record->state().staff->metadata->description->endsWith(QStringLiteral("Nails"));
    }));
    EXPECT_EQ(m_host->succeeded.constLast(), EnterStaffInfoCubit::kUpdated);
}

}  // namespace

namespace {

// The tablet pane: "Add Staff Member", a name, Save creates and closes the pane; the
// record's Details tab shows the member's form.
TEST_F(StaffDetails, TabletAddPaneAndDetailsTab) {
    load(kTabletSize);
    m_navigator->pushNamed(QStringLiteral("/staffMember"));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("staffRow_staff-1")) != nullptr; }));
    spinFor(50);
    ASSERT_TRUE(click(QStringLiteral("staffAddButton")));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("staffInfoNameField")) != nullptr; }));
    spinFor(50);
    ASSERT_TRUE(click(QStringLiteral("staffInfoNameField")));
    typeText(QStringLiteral("Noa"));
    snapshot(QStringLiteral("staff-new-tablet"));
    ASSERT_TRUE(click(QStringLiteral("staffInfoSave")));
    ASSERT_TRUE(waitUntil([&] { return !requestsTo("POST", kProviders).isEmpty(); }));
    // The intro becoming visible is the sign that the add pane has closed. The request is recorded
    // earlier than that, so it gets its own wait first.
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("staffPaneIntro"))->isVisible(); }));
    EXPECT_EQ(lastBody("POST", kProviders).value(QStringLiteral("firstName")).toString(),
              QStringLiteral("Noa"));

    // Lets the double-click interval run out, so that the next click on a row is not joined with
    // the click on Save into a double click.
    spinFor(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    ASSERT_TRUE(click(QStringLiteral("staffRow_staff-2")));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("editStaffInfoTablet")) != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("staffInfoNotesField")) != nullptr; }));
    spinFor(50);
    snapshot(QStringLiteral("staff-details-tablet"));
    // Nothing was edited, yet this Save sends a PUT: a record just opened can be saved as it
    // stands. Unlike the add pane, the tab stays open afterwards.
    ASSERT_TRUE(click(QStringLiteral("staffInfoSave")));
    ASSERT_TRUE(waitUntil(
        [&] { return !requestsTo("PUT", kProviders + QStringLiteral("/staff-2")).isEmpty(); }));
    ASSERT_TRUE(
        waitUntil([&] { return m_host->succeeded.contains(EnterStaffInfoCubit::kUpdated); }));
    EXPECT_NE(item(QStringLiteral("editStaffInfoTablet")), nullptr);
}

}  // namespace

namespace {

// Identifies the focused item by its accessible name. With no focus, or no accessible interface on
// the item, the result is an empty string, which matches none of the names the test looks for.
QString focusedName(QQuickWindow& window) {
    QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(window.activeFocusItem());
    return focused ? focused->text(QAccessible::Name) : QString();
}

// The member under the focus, when the focus is on a row of the staff list.
QString focusedRow(QQuickWindow& window) {
    // The focus sits on a child of the row, so the name is taken from the direct parent. A focus
    // nested one level deeper would not be recognised as a row.
    const QQuickItem* focused = window.activeFocusItem();
    const QQuickItem* row = focused ? focused->parentItem() : nullptr;
    return row && row->objectName().startsWith(QStringLiteral("staffRow_")) ? row->objectName()
                                                                            : QString();
}

// The page takes the focus; Tab goes from "Add Staff Member" through every member of the
// list and on out of it, Shift+Tab back; Space on a member opens the record, which takes
// the focus.
TEST_F(StaffDetails, TabWalksThroughTheStaffListAndOutOfIt) {
    load(kTabletSize);
    ASSERT_TRUE(activate());
    m_navigator->pushNamed(QStringLiteral("/staffMember"));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("staffRow_staff-2")) != nullptr; }));
    spinFor(50);
    ASSERT_TRUE(waitUntil([&] { return focusedName(window()) == QStringLiteral("Back"); }));
    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_EQ(focusedName(window()), QStringLiteral("Add Staff Member"));
    QStringList rows;
    // Collects rows until the focus leaves the list. The limit of 20 ends the loop if the focus
    // never gets out.
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(&window(), Qt::Key_Tab);
        const QString row = focusedRow(window());
        if (row.isEmpty()) {
            break;
        }
        rows.append(row);
    }
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows.first(), QStringLiteral("staffRow_staff-1"));
    EXPECT_NE(focusedName(window()), QStringLiteral("Add Staff Member"));
    // The loop stopped one stop behind the list, so a single step back has to land on the last row
    // collected.
    QTest::keyClick(&window(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusedRow(window()), rows.constLast());

    for (int i = 0; i < 20 && focusedRow(window()) != QStringLiteral("staffRow_staff-2"); ++i) {
        QTest::keyClick(&window(), Qt::Key_Tab, Qt::ShiftModifier);
    }
    ASSERT_EQ(focusedRow(window()), QStringLiteral("staffRow_staff-2"));
    QTest::keyClick(&window(), Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("editStaffInfoTablet")) != nullptr; }));
    QQuickItem* pane = item(QStringLiteral("staffPaneRecord"));
    // The focus can be empty for a moment while the record opens, so the item is tested before
    // asking whether the pane contains it.
    EXPECT_TRUE(waitUntil([&] {
        return window().activeFocusItem() && pane->isAncestorOf(window().activeFocusItem());
    }));
}

}  // namespace

namespace {

// Adds what the record's form at tablet size needs: opening a member, reaching the current holder,
// scrolling to and replacing fields, and counting audited edits.
class StaffDetailsTablet : public StaffDetails {
protected:
    // The tablet record of the member, with its details form.
    bool openRecord(const QString& id) {
        load(kTabletSize);
        m_navigator->pushNamed(QStringLiteral("/staffMember"));
        EXPECT_TRUE(waitUntil([&] { return item(QStringLiteral("staffRow_") + id) != nullptr; }));
        spinFor(50);
        EXPECT_TRUE(click(QStringLiteral("staffRow_") + id));
        EXPECT_TRUE(
            waitUntil([&] { return item(QStringLiteral("staffInfoBufferField")) != nullptr; }));
        spinFor(50);
        return form() != nullptr;
    }
    // The form's holder as the view has it now (a reload of the list may make a new one).
    EnterStaffInfoCubit* form() const {
        QQuickItem* view = item(QStringLiteral("enterStaffInfo"));
        return view ? view->property("cubit").value<EnterStaffInfoCubit*>() : nullptr;
    }
    QString fieldText(const QString& name) const { return item(name)->property("text").toString(); }
    // Scrolls the form so that the field is in view, as a user would before tapping it.
    void scrollTo(const QString& field) {
        QQuickItem* target = item(field);
        for (QQuickItem* p = target ? target->parentItem() : nullptr; p; p = p->parentItem()) {
            if (p->inherits("QQuickFlickable")) {
                auto* content = p->property("contentItem").value<QQuickItem*>();
                const qreal top = target->mapToItem(content, QPointF(0, 0)).y();
                const qreal bottom =
                    std::max<qreal>(0, p->property("contentHeight").toReal() - p->height());
                p->setProperty("contentY", std::clamp<qreal>(top - 16, 0, bottom));
                spinFor(20);
                return;
            }
        }
    }
    // Selects the field's whole text and types over it.
    void typeOver(const QString& field, const QString& text) {
        scrollTo(field);
        ASSERT_TRUE(click(field));
        QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier);
        typeText(text);
    }
    // Counts in the server's own audit trail rather than in the requests, so it tells how many
    // edits were applied to the member.
    int auditedEdits(const QString& id) {
        int count = 0;
        for (const QJsonValue& v : m_server->store().collection(QStringLiteral("auditTrail"))) {
            const QJsonObject e = v.toObject();
            count += e.value(QStringLiteral("action")) == QStringLiteral("EDIT_STAFF") &&
                     e.value(QStringLiteral("resource_id")) == id;
        }
        return count;
    }
};

// The record shows the whole name and saves first, last and full name together; a
// double tap on Save sends one update, as Save is busy until the answer.
TEST_F(StaffDetailsTablet, WholeNameAndOneUpdatePerSave) {
    ASSERT_TRUE(openRecord(QStringLiteral("staff-2")));
    EXPECT_EQ(fieldText(QStringLiteral("staffInfoNameField")), QStringLiteral("Ava Tran"));

    const QString path = kProviders + QStringLiteral("/staff-2");
    // The delay holds the answer back long enough for the second tap to fall while the first save
    // is still running. No error status is set, so the update succeeds.
    m_server->failures().add({.method = "PUT", .pathPrefix = path, .delayMs = 300});
    ASSERT_TRUE(click(QStringLiteral("staffInfoSave")));
    EXPECT_TRUE(form()->saving());
    ASSERT_TRUE(click(QStringLiteral("staffInfoSave")));
    ASSERT_TRUE(
        waitUntil([&] { return m_host->succeeded.contains(EnterStaffInfoCubit::kUpdated); }));
    EXPECT_FALSE(form()->saving());
    // A tap after the answer, with nothing changed since, sends nothing either.
    EXPECT_FALSE(form()->canSave());
    ASSERT_TRUE(click(QStringLiteral("staffInfoSave")));
    // Waits longer than the 300 ms delay, so that an unwanted update would have shown by now. The
    // count after it covers three taps on Save and must still be 1.
    spinFor(400);
    EXPECT_EQ(requestsTo("PUT", path).size(), 1);
    EXPECT_EQ(auditedEdits(QStringLiteral("staff-2")), 1);
    StaffModel ava = stored(QStringLiteral("staff-2"));
    EXPECT_EQ(ava.fullName, QStringLiteral("Ava Tran"));
    EXPECT_EQ(ava.firstName, QStringLiteral("Ava"));
    EXPECT_EQ(ava.lastName, QStringLiteral("Tran"));

    // A new last name replaces the old one everywhere; the list shows the whole name.
    typeOver(QStringLiteral("staffInfoNameField"), QStringLiteral("Ava Lee"));
    ASSERT_TRUE(click(QStringLiteral("staffInfoSave")));
    ASSERT_TRUE(waitUntil([&] { return requestsTo("PUT", path).size() == 2; }));
    // The count rises when the request arrives, before the form has its answer; reading the member
    // back waits for saving to end.
    ASSERT_TRUE(waitUntil([&] { return !form()->saving(); }));
    ava = stored(QStringLiteral("staff-2"));
    EXPECT_EQ(ava.fullName, QStringLiteral("Ava Lee"));
    EXPECT_EQ(ava.firstName, QStringLiteral("Ava"));
    EXPECT_EQ(ava.lastName, QStringLiteral("Lee"));
    EXPECT_EQ(ava.metadata->lastName, QStringLiteral("Lee"));
    EXPECT_TRUE(
        waitUntil([&] { return showsText(item(QStringLiteral("staffRow_staff-2")), "Ava Lee"); }));
}

// A changed name, then two taps on Save 80 ms apart with the answer back in between: one
// update and one audit entry; the record's header shows the new name; Save acts again
// once something changed.
TEST_F(StaffDetailsTablet, DoubleClickAfterTheAnswerSendsOneUpdate) {
    ASSERT_TRUE(openRecord(QStringLiteral("staff-2")));
    const QString path = kProviders + QStringLiteral("/staff-2");
    typeOver(QStringLiteral("staffInfoNameField"), QStringLiteral("Eve Tran"));
    ASSERT_TRUE(click(QStringLiteral("staffInfoSave")));
    ASSERT_TRUE(waitUntil([&] { return !form()->saving(); }, 1000));
    // The answer is in, so being busy no longer holds back the second tap. What stops it is that
    // nothing has changed since the save.
    spinFor(80);
    ASSERT_TRUE(click(QStringLiteral("staffInfoSave")));
    spinFor(300);
    EXPECT_EQ(requestsTo("PUT", path).size(), 1);
    EXPECT_EQ(auditedEdits(QStringLiteral("staff-2")), 1);
    // The header shows the first name, so "Eve Tran" appears there as "Eve".
    EXPECT_TRUE(waitUntil(
        [&] { return fieldText(QStringLiteral("staffRecordName")) == QStringLiteral("Eve"); }));

    // This is the name the record had when it was opened, and it still counts as a change, because
    // the comparison is now with the saved "Eve Tran".
    typeOver(QStringLiteral("staffInfoNameField"), QStringLiteral("Ava Tran"));
    EXPECT_TRUE(form()->canSave());
    ASSERT_TRUE(click(QStringLiteral("staffInfoSave")));
    ASSERT_TRUE(waitUntil([&] { return requestsTo("PUT", path).size() == 2; }));
    EXPECT_EQ(stored(QStringLiteral("staff-2")).fullName, QStringLiteral("Ava Tran"));
}

// On the phone page Save goes grey after a save that the page survives, until a change.
TEST_F(StaffDetails, PhoneSaveIsOffAfterASaveUntilAChange) {
    std::optional<bool> active;
    auto sub = EventBusManager::eventBus().on<ActiveButtonEvent>(
        nullptr, [&](const ActiveButtonEvent& e) { active = e.isActive; });
    EnterStaffInfoCubit cubit(stored(QStringLiteral("staff-1")));
    cubit.notes()->setText(QStringLiteral("Gel"));
    ASSERT_TRUE(waitUntil([&] { return active == true; }));
    EXPECT_TRUE(runTask(cubit.onSave({})));
    ASSERT_TRUE(waitUntil([&] { return active == false; }));
    // Returns false although nothing failed: with no change since the last save there is nothing
    // to send, and the request count stays at 1.
    EXPECT_FALSE(runTask(cubit.onSave({})));
    EXPECT_EQ(requestsTo("PUT", kProviders + QStringLiteral("/staff-1")).size(), 1);
    cubit.notes()->setText(QStringLiteral("Gel nails"));
    ASSERT_TRUE(waitUntil([&] { return active == true; }));
    EXPECT_TRUE(runTask(cubit.onSave({})));
}

// A number field keeps digits only; a text that is not a number is never saved as
// another value.
TEST_F(StaffDetailsTablet, BufferTimeTakesDigitsOnlyAndRefusesOtherText) {
    ASSERT_TRUE(openRecord(QStringLiteral("staff-2")));
    // The field keeps at most four digits, so "12345" ends as "1234", and letters and the minus
    // sign are dropped. The text of one case is still there when the next begins: typing "x" over
    // the selected "5" must leave the field empty, not bring the 5 back.
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"ab15", "15"}, {"12345", "1234"}, {"-5", "5"}, {"x", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        typeOver(QStringLiteral("staffInfoBufferField"), QString::fromLatin1(c.typed));
        EXPECT_EQ(fieldText(QStringLiteral("staffInfoBufferField")), QString::fromLatin1(c.shown));
        EXPECT_EQ(form()->bufferTime()->text(), QString::fromLatin1(c.shown));
    }

    // Text that reaches the form some other way is refused with its message.
    form()->bufferTime()->setText(QStringLiteral("ab15"));
    m_server->clearRequests();
    EXPECT_FALSE(runTask(form()->onSave({})));
    EXPECT_EQ(form()->bufferTimeError(), EnterStaffInfoCubit::kBufferTimeInvalid);
    EXPECT_TRUE(requestsTo("PUT", kProviders + QStringLiteral("/staff-2")).isEmpty());
    EXPECT_FALSE(m_host->succeeded.contains(EnterStaffInfoCubit::kUpdated));
    EXPECT_TRUE(showsText(item(QStringLiteral("staffInfoBuffer")),
                          EnterStaffInfoCubit::kBufferTimeInvalid));

    // Valid text removes the message while typing, before a save is tried; the save then stores
    // the number 15.
    typeOver(QStringLiteral("staffInfoBufferField"), QStringLiteral("15"));
    EXPECT_TRUE(form()->bufferTimeError().isEmpty());
    EXPECT_TRUE(runTask(form()->onSave({})));
    EXPECT_EQ(stored(QStringLiteral("staff-2")).metadata->bufferTime, 15);
}

// A message under an input goes as soon as the input passes its rule; the others stay.
TEST_F(StaffDetails, ValidationTextsLeaveOnceTheirInputIsValid) {
    EnterStaffInfoCubit cubit(std::nullopt);
    cubit.email()->setText(QStringLiteral("x@"));
    // Both rules report in the same attempt, which is what lets the lines below show that
    // correcting one input leaves the other's message alone.
    EXPECT_FALSE(runTask(cubit.onSave({})));
    EXPECT_EQ(cubit.nameError(), EnterStaffInfoCubit::kNameRequired);
    EXPECT_EQ(cubit.emailError(), EnterStaffInfoCubit::kEmailInvalid);
    cubit.name()->setText(QStringLiteral("Zoe"));
    EXPECT_TRUE(cubit.nameError().isEmpty());
    EXPECT_EQ(cubit.emailError(), EnterStaffInfoCubit::kEmailInvalid);
    cubit.name()->setText(QString());  // invalid again: shown at the next save attempt
    EXPECT_TRUE(cubit.nameError().isEmpty());
    cubit.email()->setText(QStringLiteral("zoe@shop.test"));
    EXPECT_TRUE(cubit.emailError().isEmpty());
}

}  // namespace
