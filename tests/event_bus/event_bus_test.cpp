/*
 * Checks the delivery rules of the event bus: fire only queues, and handlers run once posted
 * events are sent. Each test builds its own bus, keeps the subscription handles alive in locals,
 * fires, drains and then compares counters. The handle and the owner object each bound how long a
 * handler can be reached.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>

#include "app/app_bottom_bar_enum.h"
#include "core/events/event_bus.h"
#include "core/events/ui_events.h"

namespace {

// Stands in for a turn of the event loop, which these tests do not run; without it no handler is
// called.
void drain() {
    QCoreApplication::sendPostedEvents();
}

TEST(EventBus, DeliversAfterThePostersStepInPostingOrder) {
    EventBus bus;
    QObject owner;
    QStringList seen;
    auto sub = bus.on<ReloadWorkingHourOfStaff>(
        &owner, [&seen](const ReloadWorkingHourOfStaff& e) { seen << e.staffId; });
    bus.fire(ReloadWorkingHourOfStaff{QStringLiteral("a")});
    bus.fire(ReloadWorkingHourOfStaff{QStringLiteral("b")});
    EXPECT_TRUE(seen.isEmpty());  // never inside fire
    drain();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

TEST(EventBus, TypedSubscriptionsSeeOnlyTheirTypeAndUntypedSeeEverything) {
    EventBus bus;
    QObject owner;
    int typed = 0;
    int any = 0;
    bool sawEnum = false;
    auto a = bus.on<UpdateWaitingTime>(&owner, [&typed](const UpdateWaitingTime&) { ++typed; });
    auto b = bus.onAny(&owner, [&any, &sawEnum](const std::any& e) {
        ++any;
        // The pointer form of any_cast yields null for another type instead of throwing, so the
        // other two events pass through here harmlessly.
        sawEnum = sawEnum || std::any_cast<AppBottomBarEnum>(&e) != nullptr;
    });
    bus.fire(EnableColumnAnyone{});
    bus.fire(UpdateWaitingTime{});
    bus.fire(AppBottomBarEnum::customers);
    drain();
    EXPECT_EQ(typed, 1);
    EXPECT_EQ(any, 3);
    EXPECT_TRUE(sawEnum);
}

TEST(EventBus, OnlySubscriptionsAliveAtPostTimeReceive) {
    EventBus bus;
    int early = 0;
    int late = 0;
    auto owner = std::make_unique<QObject>();
    auto first = bus.on<CollapseEvent>(owner.get(), [&early](const CollapseEvent&) { ++early; });
    bus.fire(CollapseEvent{});
    // Subscribed after the event was fired but before it is delivered, so late stays at 0.
    auto second = bus.on<CollapseEvent>(owner.get(), [&late](const CollapseEvent&) { ++late; });
    drain();
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 0);

    // A cancelled subscription and a destroyed owner receive nothing more.
    first.cancel();
    bus.fire(CollapseEvent{});
    // The owner dies between fire and drain, so a delivery already queued for the second
    // subscription has to be dropped.
    owner.reset();
    drain();
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 0);

    // No subscriber at all: nothing happens.
    second.cancel();
    bus.fire(GetShopInfoEvent{});
    drain();
    EXPECT_EQ(bus.subscriptionCount(), 0);
}

TEST(EventBus, MovedSubscriptionStaysActive) {
    EventBus bus;
    QObject owner;
    int seen = 0;
    std::vector<EventBus::Subscription> subs;
    subs.push_back(bus.on<CollapseEvent>(&owner, [&seen](const CollapseEvent&) { ++seen; }));
    EventBus::Subscription moved = std::move(subs.back());
    // Destroys the moved-from handle, which must not end the subscription that now belongs to
    // moved.
    subs.clear();
    bus.fire(CollapseEvent{});
    drain();
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(moved.isActive());
}

TEST(EventBus, SubscriptionEndsWithItsOwner) {
    EventBus bus;
    QObject owner;
    {
        // It is the handle that goes out of scope here; the owner object is still alive when the
        // count drops to 0.
        auto sub = bus.on<CollapseEvent>(&owner, [](const CollapseEvent&) {});
        EXPECT_EQ(bus.subscriptionCount(), 1);
    }
    EXPECT_EQ(bus.subscriptionCount(), 0);
}

}  // namespace

#include "core/events/chat_events.h"

namespace {

TEST(EventBus, CarriesRecordEvents) {
    EventBus bus;
    QObject owner;
    int sent = 0;
    auto sub = bus.on<SendMessage>(&owner, [&sent](const SendMessage&) { ++sent; });
    bus.fire(SendMessage{ConversationDto{}});
    drain();
    EXPECT_EQ(sent, 1);
}

}  // namespace
