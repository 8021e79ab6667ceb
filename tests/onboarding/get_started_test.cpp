/*
 * Tests the getting-started guide, first on its cubit alone and then through the page. Selecting a
 * step records it once in its group, raises a state change and moves the done count that the page
 * shows. The page test also follows a step with a delayed effect: a ScrollTo event reaches the
 * event bus after a frame callback and a short delay, and the test takes control of both.
 */
#include "core/events/event_bus.h"
#include "core/events/ui_events.h"
#include "onboarding_app.h"
#include "routes/app_navigator.h"
#include "routes/route_page.h"
#include "screens/get_started/get_started_cubit.h"
#include "support/coro_wait.h"
#include "support/qml_finder.h"
#include "support/wait_until.h"

namespace {

using namespace std::chrono_literals;

// Condenses each group to "done/total", in the order of groups(), so one list comparison covers
// the whole guide.
QStringList progress(const GetStartedCubit& cubit) {
    QStringList out;
    for (const QVariant& g : cubit.groups()) {
        const QVariantMap m = g.toMap();
        out.append(
            QStringLiteral("%1/%2").arg(m.value("done").toInt()).arg(m.value("total").toInt()));
    }
    return out;
}

TEST(GetStartedSteps, TicksOnceInTheOrderTapped) {
    GetStartedCubit cubit;
    EXPECT_EQ(progress(cubit), (QStringList{"0/3", "0/2", "0/3", "0/1"}));
    int states = 0;
    QObject::connect(&cubit, &GetStartedCubit::stateChanged, [&] { ++states; });
    cubit.select(0, 1);  // "Setup business hours"
    cubit.select(0, 0);  // "Enter your business info"
    cubit.select(0, 1);  // again: nothing new
    cubit.select(3, 0);  // "Make us a call: " opens nothing
    cubit.select(2, 0);
    cubit.select(2, 2);
    // Six calls, five changes: the second select(0, 1) finds its step already ticked and raises
    // nothing.
    EXPECT_EQ(states, 5);
    // The list keeps the order of the taps, hours before info, although info has the lower index.
    EXPECT_EQ(cubit.state().selectAccountSetup,
              (QList<BasicAccountSetup>{BasicAccountSetup::setupBusinessHour,
                                        BasicAccountSetup::enterYourBusinessInfo}));
    EXPECT_EQ(progress(cubit), (QStringList{"2/3", "0/2", "2/3", "1/1"}));
}

// The guide through its page: a card opens, a step opens its screen and comes back ticked;
// "Publish your site" asks the business details to scroll once the next frame is drawn.
TEST_F(OnboardingApp, GuideStepsThroughThePage) {
    start();
    navigator().pushNamed(QStringLiteral("/getStared"));
    ASSERT_TRUE(waitRoute(QStringLiteral("/getStared")));
    auto* cubit = qobject_cast<GetStartedCubit*>(navigator().currentPage()->holder());
    ASSERT_NE(cubit, nullptr);
    QQuickItem* accountProgress = waitItem(QStringLiteral("getStartedProgress0"));
    ASSERT_NE(accountProgress, nullptr);
    EXPECT_EQ(accountProgress->property("text"), "0 of 3 completed");
    EXPECT_EQ(findItem(&window(), QStringLiteral("getStartedStep0_0")), nullptr);  // collapsed
    shot(QStringLiteral("get_started"));

    std::function<void()> drawn;
    // Holds the step back instead of running it, so the time before the frame can be examined;
    // calling drawn() later stands for the frame.
    cubit->setFrameWaiter([&](std::function<void()> step) { drawn = std::move(step); });
    cubit->setScrollDelay(1ms);
    int scrolls = 0;
    QObject context;
    const std::function<void(const ScrollTo&)> heard = [&](const ScrollTo& to) {
        scrolls += to == ScrollTo::businessHomeUrl ? 1 : 0;
    };
    auto subscription = EventBusManager::eventBus().on<ScrollTo>(&context, heard);

    tap(accountProgress);
    QQuickItem* publish = waitItem(QStringLiteral("getStartedStep0_2"));
    ASSERT_NE(publish, nullptr);
    shot(QStringLiteral("get_started_open"));
    tap(publish);
    ASSERT_TRUE(waitRoute(QStringLiteral("/businessDetails")));
    // Far longer than the 1 ms scroll delay, so a scroll that did not wait for the frame would
    // have been counted by now.
    spinFor(50);
    EXPECT_EQ(scrolls, 0);  // not before the frame
    ASSERT_TRUE(drawn);
    drawn();
    // The scroll delay still has to run out after the frame, hence a wait and not a direct check.
    ASSERT_TRUE(waitUntil([&] { return scrolls == 1; }));

    navigator().pop();
    ASSERT_TRUE(waitRoute(QStringLiteral("/getStared")));
    EXPECT_EQ(waitItem(QStringLiteral("getStartedProgress0"))->property("text"),
              "1 of 3 completed");
    EXPECT_TRUE(waitItem(QStringLiteral("getStartedStep0_2"))->property("ticked").toBool());
}

}  // namespace
