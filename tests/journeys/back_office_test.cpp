/*
 * Plays an owner's working day through the app's window and checks the steps against the server's
 * stored collections as well as against the screen. The steps build on each other: an id read from
 * the store after a save names the row to tap next, a new staff member is then booked and a new
 * service looked up in the booking form, and the activity list at the end has to tell of it.
 * Helpers report failure as false, null or an empty value, so that the test can assert at the step
 * that went wrong. Changes that travel through the server are waited for, and pause keeps
 * neighbouring taps from merging into a double click.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStyleHints>
#include <QTest>
#include <QTimeZone>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <optional>

#include "journey_app.h"
#include "support/qml_finder.h"
#include "support/wait_until.h"

namespace {

// The owner's back office on a tablet: the staff list and a member's record, the service
// catalogue, the booking form's service picker and the audit trail.
class BackOffice : public JourneyApp {
protected:
    void TearDown() override {
        // A failed journey leaves the picture of where it stopped.
        if (HasFailure() && m_app) {
            finalShot(QStringLiteral("back_office_failed"));
        }
        // Comes last because the picture above needs the app and its window still running.
        JourneyApp::TearDown();
    }

    void signInAsOwner() {
        start(kTablet);
        ASSERT_TRUE(signIn(QStringLiteral("owner@plumeo.test"), QStringLiteral("demo-owner")));
        // The tests start tapping as soon as this returns, so it waits until the calendar has its
        // first cards.
        ASSERT_TRUE(waitUntil([&] { return !cards().isEmpty(); }, 10000));
    }

    // Taps the first visible item that shows the text.
    bool tapText(const QString& text) {
        // Passed as a callback, so that the item is looked up when it is needed and no pointer is
        // kept from an earlier state of the scene.
        return tapWhere([&]() -> QQuickItem* {
            const QList<QQuickItem*> found = shown(text);
            return found.isEmpty() ? nullptr : found.first();
        });
    }
    // A second tap waits out the double-click interval, so that it is not taken as one.
    static void pause() {
        // The condition is never true, so waitUntil runs for its full time and serves as a delay.
        waitUntil([] { return false; }, QGuiApplication::styleHints()->mouseDoubleClickInterval());
    }

    // Taps the window where the point stands, once it has stood still for a moment.
    bool tapAt(const std::function<QPointF()>& where) {
        // A starting value that no point on the screen equals.
        QPointF last(-1e9, -1e9);
        QElapsedTimer still;
        // A change of position restarts the clock, and only 250 ms without one count as standing
        // still. A point that moves until 400 ms is clicked at about 650 ms at the earliest; a
        // click during the movement would land beside its target.
        const bool ready = waitUntil([&] {
            const QPointF at = where();
            if (at != last || !still.isValid()) {
                last = at;
                still.start();
            }
            return still.elapsed() >= 250;
        });
        if (ready) {
            // The point is in scene coordinates, which are also the window's, so it needs no
            // further mapping.
            QTest::mouseClick(&window(), Qt::LeftButton, {}, last.toPoint());
        }
        return ready;
    }

    // The texts of the visible items of that name, in their order.
    QStringList texts(const QString& objectName) {
        QStringList out;
        for (QQuickItem* item : findItems(&window(), objectName)) {
            // An item can count as visible and still have no width, so both are checked.
            if (item->isVisible() && item->width() > 0) {
                out.append(item->property("text").toString());
            }
        }
        return out;
    }

    // Searches depth first in child order. A text item directly below ends the search with its
    // text, whereas a subtree that yields nothing lets it go on to the next child. For a row of
    // the service picker the result is taken as the service's name.
    static QString firstText(QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            // inherits also matches text items whose class was extended in QML, where a comparison
            // of the exact class name could fail.
            if (child->inherits("QQuickText")) {
                return child->property("text").toString();
            }
            const QString inner = firstText(child);
            if (!inner.isEmpty()) {
                return inner;
            }
        }
        return {};
    }

    // Opens a tile of the settings tab.
    bool openSetting(const QString& title, const QString& route) {
        // Separates the tab's tap from whatever the caller tapped last; the second pause does the
        // same for the tile.
        pause();
        if (!tapName(QStringLiteral("bottomBarItem4"))) {
            return false;
        }
        pause();
        return tapText(title) && waitRoute(route);
    }

    // Returns a copy of the server's record, so a later change shows only after another call. An
    // empty object means that there is no such member, which callers use to wait for one.
    QJsonObject storedStaff(const QString& firstName) const {
        for (const QJsonValue& v : m_server->store().collection(QStringLiteral("staff"))) {
            if (v.toObject().value(QStringLiteral("firstName")).toString() == firstName) {
                return v.toObject();
            }
        }
        return {};
    }
    QJsonArray stored(const QString& collection) const {
        return m_server->store().collection(collection);
    }

    // The first match wins, so the name has to be unique in the collection. No value means that
    // the category is not stored yet.
    std::optional<QString> categoryId(const QString& name) const {
        for (const QJsonValue& v : stored(QStringLiteral("categories"))) {
            if (v.toObject().value(QStringLiteral("name")).toString() == name) {
                return v.toObject().value(QStringLiteral("id")).toString();
            }
        }
        return std::nullopt;
    }
    std::optional<QJsonObject> service(const QString& name) const {
        for (const QJsonValue& v : stored(QStringLiteral("services"))) {
            if (v.toObject().value(QStringLiteral("name")).toString() == name) {
                return v.toObject();
            }
        }
        return std::nullopt;
    }
    // Looks below one item only, for names such as groupCheckBox that several rows or dialogs
    // share and a search of the whole window could find in the wrong place. A hidden match is not
    // returned, but its children are still searched.
    static QQuickItem* findChildItem(QQuickItem* root, const QString& name) {
        for (QQuickItem* child : root->childItems()) {
            if (child->objectName() == name && child->isVisible()) {
                return child;
            }
            if (QQuickItem* found = findChildItem(child, name)) {
                return found;
            }
        }
        return nullptr;
    }

    // In the open booking form: Sophia Johnson, found through the customer search.
    bool pickSophia() {
        if (!tapName(QStringLiteral("chooseCustomerField"))) {
            return false;
        }
        type(waitItem(QStringLiteral("selectionSearch")), QStringLiteral("Sophia"));
        const bool picked = tapWhere([&]() -> QQuickItem* {
            for (QQuickItem* name : findItems(&window(), QStringLiteral("selectionCustomerName"))) {
                // The row shows the full name, so the first name is compared as a prefix.
                if (name->isVisible() && name->property("text").toString().startsWith("Sophia")) {
                    return name;
                }
            }
            return nullptr;
        });
        // Placed after the tap, so that the caller may tap the next field at once.
        pause();
        return picked;
    }
    // In the open booking form: Sophia Johnson for the service, booked; true once the
    // stand-in holds one more booking.
    bool bookSophia(const QString& serviceName) {
        // Counted before the form is touched, so the wait at the end sees the growth made by this
        // booking.
        const qsizetype before = stored(QStringLiteral("appointments")).size();
        if (!pickSophia() || !tapName(QStringLiteral("chooseServiceField"))) {
            return false;
        }
        pause();
        const bool chosen = tapWhere([&]() -> QQuickItem* {
            for (QQuickItem* row : findItems(&window(), QStringLiteral("selectionServiceRow"))) {
                // The row itself carries no name to compare, so it is recognised by its first
                // text, which must match in full.
                if (row->isVisible() && firstText(row) == serviceName) {
                    return row;
                }
            }
            return nullptr;
        });
        pause();
        // Evaluated from left to right: submit is tapped only once a service was chosen, and the
        // store is watched only once submit was tapped.
        return chosen && tapName(QStringLiteral("bookingSubmit")) && waitUntil([&] {
                   return stored(QStringLiteral("appointments")).size() == before + 1;
               });
    }

    // Scrolls the day grid sideways with the mouse wheel until the column header is in view.
    bool scrollGridTo(QQuickItem* header) {
        QQuickItem* grid = waitItem(QStringLiteral("dayGrid"));
        if (!grid || !header) {
            return false;
        }
        // At most 30 steps with 50 ms between them, so a header that cannot be reached gives false
        // after about 1.5 s. That includes one wider than the grid, as both of its edges have to
        // fit.
        for (int step = 0; step < 30; ++step) {
            // Measured again in each step and in scene coordinates, since the header moves with
            // the scrolled content and the two items have different parents.
            const QRectF box = grid->mapRectToScene(QRectF(0, 0, grid->width(), grid->height()));
            const QRectF at =
                header->mapRectToScene(QRectF(0, 0, header->width(), header->height()));
            if (at.left() >= box.left() && at.right() <= box.right()) {
                return true;
            }
            const QPointF centre = box.center();
            // 120 is one notch of a wheel in Qt, and the sign picks the direction. With a grid
            // that ends at 800 and a header that ends at 1000 the step is -120, towards the
            // columns on the right; a header cut off on the left gets +120.
            QWheelEvent wheel(centre, window().mapToGlobal(centre.toPoint()), QPoint(),
                              QPoint(at.right() > box.right() ? -120 : 120, 0), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&window(), &wheel);
            // Lets the grid take the step before the positions are read again.
            waitUntil([] { return false; }, 50);
        }
        return false;
    }

    // Leaves the settings page for the main shell with the app bar's back arrow.
    bool backToShell() {
        pause();
        return tapName(QStringLiteral("myAppBarBack")) && waitRoute(QStringLiteral("/mainShell"));
    }

    // Opens the audit trail of the Activity tab.
    bool openTrail() {
        pause();
        if (!tapName(QStringLiteral("bottomBarItem2"))) {
            return false;
        }
        pause();
        if (!tapName(QStringLiteral("activityPageDropdown"))) {
            return false;
        }
        pause();
        return tapName(QStringLiteral("appDropdownEntry1"));  // "Activities"
    }
    // The sentences of the trail's cards in view, top to bottom, as they read.
    QStringList sentences() {
        QList<QQuickItem*> rows;
        for (QQuickItem* card : findItems(&window(), QStringLiteral("activityCard"))) {
            if (card->isVisible() && card->width() > 0) {
                rows.append(card);
            }
        }
        // The search need not return the cards in reading order, so their height on the screen
        // decides. The comparison with the expected list, newest first, depends on it.
        std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene(QPointF(0, 0)).y() < b->mapToScene(QPointF(0, 0)).y();
        });
        QStringList out;
        for (QQuickItem* card : rows) {
            // The property holds marked-up text. The pattern removes the tags and keeps what
            // stands between them, so the expected sentences can be written plainly.
            QString plain = card->property("rich").toString();
            out.append(plain.remove(QRegularExpression(QStringLiteral("<[^>]*>"))));
        }
        return out;
    }
};

// A new member with a passcode and working hours; time off over the member's booking is
// asked about with that booking's card and created anyway; the trail tells all of it.
TEST_F(BackOffice, ANewStaffMemberWithHoursPasscodeAndTimeOffOverTheirBooking) {
    signInAsOwner();
    ASSERT_TRUE(openSetting(QStringLiteral("Staff members"), QStringLiteral("/staffMember")));

    // The new member's details.
    ASSERT_TRUE(tapName(QStringLiteral("staffAddButton")));
    type(waitItem(QStringLiteral("staffInfoNameField")), QStringLiteral("Zoe"));
    type(waitItem(QStringLiteral("staffInfoPhoneField")), QStringLiteral("5125550177"));
    type(waitItem(QStringLiteral("staffInfoEmailField")), QStringLiteral("zoe@lotus-nails.test"));
    ASSERT_TRUE(tapName(QStringLiteral("staffInfoSave")));
    // The save is complete once the store holds her. Her id can be read only then, and the row to
    // tap next is named after it.
    ASSERT_TRUE(waitUntil([&] { return !storedStaff(QStringLiteral("Zoe")).isEmpty(); }));
    const QString zoeId = storedStaff(QStringLiteral("Zoe")).value(QStringLiteral("id")).toString();

    // Her record: Monday off in the working hours, saved.
    pause();
    ASSERT_TRUE(tapName(QStringLiteral("staffRow_") + zoeId));
    pause();
    ASSERT_TRUE(tapName(QStringLiteral("staffTab2")));
    ASSERT_NE(waitItem(QStringLiteral("workingSwitch1")), nullptr);
    ASSERT_TRUE(tapName(QStringLiteral("workingSwitch1")));
    pause();
    ASSERT_TRUE(tapName(QStringLiteral("workingSave")));
    // The day is found by its number and not by its place in the list. While the save is under
    // way, or if day 1 is missing, the condition stays false and the wait goes on.
    ASSERT_TRUE(waitUntil([&] {
        const QJsonArray week = storedStaff(QStringLiteral("Zoe"))
                                    .value(QStringLiteral("metadata"))
                                    .toObject()
                                    .value(QStringLiteral("businessHours"))
                                    .toArray();
        for (const QJsonValue& day : week) {
            if (day.toObject().value(QStringLiteral("day")).toInt() == 1) {
                return day.toObject().value(QStringLiteral("offline")).toBool();
            }
        }
        return false;
    }));
    finalShot(QStringLiteral("back_office_working_hours_tablet"));

    // Her passcode.
    pause();
    ASSERT_TRUE(tapName(QStringLiteral("staffTab4")));
    type(waitItem(QStringLiteral("staffPasscodeField")), QStringLiteral("4826"));
    pause();
    ASSERT_TRUE(tapName(QStringLiteral("staffPermissionSave")));
    // The passcode is kept in the permissions collection and not in the staff record, so it is
    // looked for there.
    ASSERT_TRUE(waitUntil([&] {
        for (const QJsonValue& v : stored(QStringLiteral("permissions"))) {
            if (v.toObject().value(QStringLiteral("passcode")).toString() ==
                QStringLiteral("4826")) {
                return true;
            }
        }
        return false;
    }));

    // She does gel manicures.
    pause();
    ASSERT_TRUE(tapName(QStringLiteral("staffTab1")));
    ASSERT_TRUE(tapWhere([&]() -> QQuickItem* {
        // The limit of 50 ms keeps a single lookup short while the tab is still being built.
        QQuickItem* row = waitItem(QStringLiteral("staffService_svc-2"), 50);
        return row ? findChildItem(row, QStringLiteral("groupCheckBox")) : nullptr;
    }));
    // The assignment is stored on the service, in its list of providers. It has to be there before
    // the booking, which picks this service in her column.
    ASSERT_TRUE(waitUntil([&] {
        return service(QStringLiteral("Gel Manicure"))
            ->value(QStringLiteral("providerIds"))
            .toArray()
            .contains(QJsonValue(zoeId));
    }));

    // The desk books her at 11:00 today through the calendar's booking form.
    ASSERT_TRUE(backToShell());
    pause();
    ASSERT_TRUE(tapName(QStringLiteral("bottomBarItem0")));
    QQuickItem* zoe = nullptr;
    // Her column appears after the calendar has loaded the new member, hence the longer limit of
    // 10 s.
    ASSERT_TRUE(waitUntil(
        [&] {
            for (QQuickItem* header : shown(QStringLiteral("Zoe"))) {
                zoe = header;
            }
            return zoe != nullptr;
        },
        10000));
    // A new member's column can lie beyond the right edge, where a click would not reach it.
    ASSERT_TRUE(scrollGridTo(zoe));
    QQuickItem* elevenAm = waitShown(QStringLiteral("11 am"));
    ASSERT_NE(elevenAm, nullptr);
    // The slot is where two items cross: across, the middle of her column header; down, 5 pixels
    // below the middle of the 11 am label. The trail later has to say 11:00 AM. Both are read
    // again on each pass, so the point follows a grid that is still moving.
    ASSERT_TRUE(tapAt([&] {
        return QPointF(zoe->mapToScene(QPointF(zoe->width() / 2, 0)).x(),
                       elevenAm->mapToScene(QPointF(0, elevenAm->height() / 2)).y() + 5);
    }));
    ASSERT_TRUE(bookSophia(QStringLiteral("Gel Manicure")));
    finalShot(QStringLiteral("back_office_booking_tablet"));

    // Time off from today, where she is booked: the conflict names the booking.
    ASSERT_TRUE(openSetting(QStringLiteral("Staff members"), QStringLiteral("/staffMember")));
    pause();
    ASSERT_TRUE(tapName(QStringLiteral("staffRow_") + zoeId));
    pause();
    ASSERT_TRUE(tapName(QStringLiteral("staffTab3")));
    ASSERT_TRUE(tapName(QStringLiteral("timeOffAdd")));
    ASSERT_NE(waitItem(QStringLiteral("addNewTimeOff")), nullptr);
    pause();
    // Saved just as the form opens: its preset period already covers today's booking.
    ASSERT_TRUE(tapName(QStringLiteral("timeOffSave")));
    ASSERT_NE(waitItem(QStringLiteral("timeOffConflictCard0")), nullptr);
    EXPECT_FALSE(shown(QStringLiteral("Sophia Johnson")).isEmpty());
    EXPECT_FALSE(shown(QStringLiteral("Gel Manicure")).isEmpty());
    // Card 0 is there and card 1 must not be, so there is one conflict. Waiting for something
    // absent uses up the whole limit, hence the short 200 ms.
    EXPECT_EQ(waitItem(QStringLiteral("timeOffConflictCard1"), 200), nullptr);
    finalShot(QStringLiteral("back_office_time_off_conflict_tablet"));
    // Counted while the question is still open, so the increase below belongs to the confirmed
    // creation.
    const qsizetype timeOffsBefore = stored(QStringLiteral("timeOffs")).size();
    ASSERT_TRUE(tapName(QStringLiteral("timeOffConflictCreate")));
    ASSERT_TRUE(
        waitUntil([&] { return stored(QStringLiteral("timeOffs")).size() == timeOffsBefore + 1; }));
    ASSERT_NE(waitItem(QStringLiteral("timeOffCard0")), nullptr);

    // The trail.
    ASSERT_TRUE(backToShell());
    ASSERT_TRUE(openTrail());
    // Newest first, each with its actor and sentence: where it came from and, for a staff
    // edit, which part of the record.
    const QString owner = QStringLiteral("owner@plumeo.test - Owner from Shop App ");
    // The steps in reverse. The passcode and the service assignment lie between the working hours
    // and the booking, but no sentence is expected for them.
    const QStringList expected{owner + QStringLiteral("created time off"),
                               owner + QStringLiteral("created appointment on ") +
                                   m_day.toString(QStringLiteral("MMM dd yyyy")) +
                                   QStringLiteral(" at 11:00 AM"),
                               owner + QStringLiteral("edited staff (Working Hours) staff Zoe"),
                               owner + QStringLiteral("created staff staff Zoe")};
    // The result is dropped on purpose: after a timeout the comparison below fails and prints both
    // texts. Only the first four are compared, as older entries may follow.
    waitUntil([&] { return sentences().mid(0, 4) == expected; }, 8000);
    EXPECT_EQ(sentences().mid(0, 4).join(QLatin1Char('\n')).toStdString(),
              expected.join(QLatin1Char('\n')).toStdString());
    finalShot(QStringLiteral("back_office_staff_trail_tablet"));
}

// A service in a category made for it is offered by the booking form's service picker,
// and the trail tells of both.
TEST_F(BackOffice, ANewServiceInANewCategoryIsOfferedWhenBooking) {
    signInAsOwner();
    ASSERT_TRUE(openSetting(QStringLiteral("Services"), QStringLiteral("/serviceScreen")));

    // The category.
    ASSERT_TRUE(tapName(QStringLiteral("addCategoryButton")));
    type(waitItem(QStringLiteral("categoryNameField")), QStringLiteral("Brows"));
    pause();
    ASSERT_TRUE(tapName(QStringLiteral("group2ButtonPrimary")));
    // The category has to be stored before the service form opens, because the form is to offer
    // it.
    ASSERT_TRUE(waitUntil([&] { return categoryId(QStringLiteral("Brows")).has_value(); }));

    // The service, in that category, for every staff member.
    pause();
    ASSERT_TRUE(tapText(QStringLiteral("Add new service")));
    type(waitItem(QStringLiteral("serviceNameField")), QStringLiteral("Brow Tint"));
    type(waitItem(QStringLiteral("servicePriceField")), QStringLiteral("18"));
    type(waitItem(QStringLiteral("serviceTimeField")), QStringLiteral("20"));
    // The field can lie below the visible part of the form, and a tap works only on what is in
    // view.
    ASSERT_TRUE(scrollIntoView(waitItem(QStringLiteral("serviceCategoriesFrame"))));
    pause();
    ASSERT_TRUE(tapName(QStringLiteral("serviceCategoriesFrame")));
    ASSERT_NE(waitItem(QStringLiteral("categoryPopover")), nullptr);
    ASSERT_TRUE(tapWhere([&]() -> QQuickItem* {
        QQuickItem* popover = waitItem(QStringLiteral("categoryPopover"), 50);
        // The new category's name may also stand on the page behind, so a match counts only if it
        // lies inside the popover.
        for (QQuickItem* row : shown(QStringLiteral("Brows"))) {
            if (popover && popover->isAncestorOf(row)) {
                return row;
            }
        }
        return nullptr;
    }));
    // The chip shows that the form took over the choice; saving earlier could store the service
    // without its category.
    ASSERT_NE(waitItem(QStringLiteral("serviceCategoryChip0")), nullptr);
    pause();
    ASSERT_TRUE(tapWhere([&]() -> QQuickItem* {
        QQuickItem* all = waitItem(QStringLiteral("allStaffBox"), 50);
        return all ? findChildItem(all, QStringLiteral("groupCheckBox")) : nullptr;
    }));
    finalShot(QStringLiteral("back_office_new_service_tablet"));
    pause();
    ASSERT_TRUE(tapWhere([&]() -> QQuickItem* {
        // The category dialog's button had this same name, so the search is limited to the service
        // form.
        QQuickItem* form = waitItem(QStringLiteral("enterServiceForm"), 50);
        return form ? findChildItem(form, QStringLiteral("group2ButtonPrimary")) : nullptr;
    }));
    ASSERT_TRUE(waitUntil([&] { return service(QStringLiteral("Brow Tint")).has_value(); }));
    const QJsonObject tint = *service(QStringLiteral("Brow Tint"));
    // The service refers to its categories by id, so the new category's id is looked up by its
    // name.
    EXPECT_TRUE(tint.value(QStringLiteral("catalogIds"))
                    .toArray()
                    .contains(QJsonValue(*categoryId(QStringLiteral("Brows")))));
    // Ticking the box for all staff must have put members on the list; staff-1 is checked as a
    // sample.
    EXPECT_TRUE(
        tint.value(QStringLiteral("providerIds")).toArray().contains(QJsonValue("staff-1")));

    // A booking for Mia at a free time: the picker offers the new service.
    ASSERT_TRUE(backToShell());
    pause();
    ASSERT_TRUE(tapName(QStringLiteral("bottomBarItem0")));
    ASSERT_TRUE(waitUntil([&] { return !cards().isEmpty(); }, 10000));
    QQuickItem* mia = waitShown(QStringLiteral("Mia"));
    QQuickItem* tenAm = waitShown(QStringLiteral("10 am"));
    ASSERT_NE(mia, nullptr);
    ASSERT_NE(tenAm, nullptr);
    pause();
    // A quarter past ten in Mia's column, once the grid stands still.
    ASSERT_TRUE(tapAt([&] {
        // 30 pixels below the middle of the 10 am label, against 5 for the full hour in the test
        // above.
        return QPointF(mia->mapToScene(QPointF(mia->width() / 2, 0)).x(),
                       tenAm->mapToScene(QPointF(0, tenAm->height() / 2)).y() + 30);
    }));
    ASSERT_TRUE(pickSophia());
    ASSERT_TRUE(tapName(QStringLiteral("chooseServiceField")));
    type(waitItem(QStringLiteral("selectionSearch")), QStringLiteral("Brow"));
    // The new category with its service, and nothing else that matches.
    ASSERT_TRUE(waitUntil([&] {
        // Compared as a whole list, so a second category left over by the filter would fail too.
        // The wait gives the typed search time to take effect.
        return texts(QStringLiteral("selectionCategoryName")) ==
               QStringList{QStringLiteral("Brows")};
    }));
    ASSERT_TRUE(waitUntil([&] {
        QStringList names;
        for (QQuickItem* row : findItems(&window(), QStringLiteral("selectionServiceRow"))) {
            if (row->isVisible()) {
                names.append(firstText(row));
            }
        }
        return names == QStringList{QStringLiteral("Brow Tint")};
    }));
    finalShot(QStringLiteral("back_office_booking_picker_tablet"));
    pause();
    // The form is closed without booking, so the trail below has no appointment in it.
    ASSERT_TRUE(tapName(QStringLiteral("dialogBarClose")));
    // The dialog has to be gone before the bottom bar is tapped, or it could still be in the way.
    ASSERT_TRUE(
        waitUntil([&] { return waitItem(QStringLiteral("dialogSelectionView"), 50) == nullptr; }));

    ASSERT_TRUE(openTrail());
    const QString owner = QStringLiteral("owner@plumeo.test - Owner from Shop App ");
    // The service was created after the category, so its sentence comes first.
    const QStringList expected{owner + QStringLiteral("created service Brow Tint"),
                               owner + QStringLiteral("created category Brows")};
    waitUntil([&] { return sentences().mid(0, 2) == expected; }, 8000);
    EXPECT_EQ(sentences().mid(0, 2).join(QLatin1Char('\n')).toStdString(),
              expected.join(QLatin1Char('\n')).toStdString());
    finalShot(QStringLiteral("back_office_service_trail_tablet"));
}

}  // namespace
