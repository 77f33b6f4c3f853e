/*
 * Sends events through a Manager and checks which listeners hear them and in what order. The
 * listeners write to calls, and a registration lasts as long as its subscription, kept in held or
 * in a local. Beyond plain delivery, the tests change registrations and send further events from
 * inside a listener, let a listener throw, and let a subscription outlive the bus.
 */
#include "engine/Group.h"
#include "events/Manager.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

using ::testing::ElementsAre;
using Calls = std::vector<std::string>;

class ManagerTest : public ::testing::Test {
 protected:
  Manager::Function recorder(std::string label) {
    // Joins label and event name, so listener "a" hearing "pause" leaves "a:pause" and a delivery
    // under the wrong name would show.
    return [this, label](const Event& event) { calls.push_back(label + ":" + event.name); };
  }

  Manager bus;
  Calls calls;
  // Declared last and so destroyed first: the registrations end while calls and the bus still
  // exist.
  engine::Subscriptions held;
};

TEST_F(ManagerTest, CallsListenersOfTheNameInRegistrationOrder) {
  auto pause = recorder("a");
  auto first = bus.addEventListener("pause", pause);
  held.add(bus.addEventListener("resume", recorder("r")));
  held.add(bus.addEventListener("pause", recorder("b")));
  held.add(bus.addEventListener("pause", pause));
  bus.dispatchEvent({.name = "pause"});
  EXPECT_THAT(calls, ElementsAre("a:pause", "b:pause", "a:pause"));

  calls.clear();
  first.cancel();
  bus.dispatchEvent({.name = "pause"});
  // An event that nobody listens for is dropped without an error.
  bus.dispatchEvent({.name = "nobody"});
  EXPECT_THAT(calls, ElementsAre("b:pause", "a:pause"));
}

// The receivers are fixed when a dispatch starts: "b" still runs although "a" has cancelled it,
// and "late" waits for the next event. In the second dispatch "a" replaces late again; the old
// registration is in the snapshot and runs, the new one waits, so the label appears once.
TEST_F(ManagerTest, ADispatchWorksOnItsSnapshot) {
  engine::Subscription b, late;
  held.add(bus.addEventListener("health", [&](const Event&) {
    calls.push_back("a");
    b.cancel();
    late = bus.addEventListener("health", recorder("late"));
  }));
  b = bus.addEventListener("health", recorder("b"));
  bus.dispatchEvent({.name = "health"});
  EXPECT_THAT(calls, ElementsAre("a", "b:health"));

  calls.clear();
  bus.dispatchEvent({.name = "health"});
  EXPECT_THAT(calls, ElementsAre("a", "late:health"));
}

TEST_F(ManagerTest, NestedSendsRunToTheirEndFirst) {
  // bite -> health -> dead, all inside one dispatch, as the health meter chains them.
  held.add(bus.addEventListener("bite", [&](const Event& event) {
    calls.push_back("meter bites " + event.get("type").text());
    // Returns only when every listener of "health" is done. As 0.2 is below 0.5, that includes
    // both "dead" listeners, which is why "meter done" comes last.
    bus.dispatchEvent({.name = "health", .fields = {{"task", "updateHealth"}, {"health", 0.2}}});
    calls.push_back("meter done");
  }));
  held.add(bus.addEventListener("health", [&](const Event& event) {
    if (event.get("health").number() < 0.5) bus.dispatchEvent({.name = "dead"});
  }));
  held.add(bus.addEventListener("dead", recorder("man")));
  held.add(bus.addEventListener("dead", recorder("rules")));
  bus.dispatchEvent({.name = "bite", .fields = {{"type", "mosquito"}}});
  EXPECT_THAT(calls, ElementsAre("meter bites mosquito", "man:dead", "rules:dead", "meter done"));
}

TEST_F(ManagerTest, AListenerMayDropItsSubscriptionAndIsFreedOnlyAfterItsCall) {
  auto token = std::make_shared<int>(0);
  std::weak_ptr<int> watch = token;
  std::optional<engine::Subscription> self;
  self = bus.addEventListener("clean", [&, token](const Event&) {
    // Gives up the subscription that keeps this very listener registered. The next line still
    // reads the captured token, which would be gone if the bus freed the function during its call.
    self.reset();
    calls.push_back("still alive " + std::to_string(*token));
  });
  // Leaves the listener's captured copy as the owner of the int, so watch expires once the
  // function itself is destroyed.
  token.reset();
  held.add(bus.addEventListener("clean", recorder("next")));
  bus.dispatchEvent({.name = "clean", .fields = {{"target", "game"}}});
  EXPECT_THAT(calls, ElementsAre("still alive 0", "next:clean"));
  EXPECT_TRUE(watch.expired());
  calls.clear();
  bus.dispatchEvent({.name = "clean"});
  EXPECT_THAT(calls, ElementsAre("next:clean"));
}

TEST_F(ManagerTest, AFailingListenerLeavesTheRegistrationsIntact) {
  auto failing =
      bus.addEventListener("begin", [](const Event&) { throw std::runtime_error("failed"); });
  held.add(bus.addEventListener("begin", recorder("b")));
  // The exception reaches the sender and ends the dispatch, so "b", registered later, is not
  // called this time.
  EXPECT_THROW(bus.dispatchEvent({.name = "begin"}), std::runtime_error);
  EXPECT_TRUE(calls.empty());
  failing.cancel();
  bus.dispatchEvent({.name = "begin"});
  EXPECT_THAT(calls, ElementsAre("b:begin"));
}

TEST(ManagerLifetime, ASubscriptionMayOutliveTheBus) {
  engine::Subscription survivor;
  {
    Manager bus;
    survivor = bus.addEventListener("pause", [](const Event&) {});
    EXPECT_TRUE(survivor.active());
  }
  // The bus ends its registrations when destroyed, so the subscription reports inactive and can be
  // dropped later without a bus.
  EXPECT_FALSE(survivor.active());
}

TEST_F(ManagerTest, ASwatCarriesTheBugsViewAsItsTargetObject) {
  auto view = std::make_shared<engine::Group>();
  view->x = 120;
  view->y = 40;
  double seenX = 0;
  held.add(bus.addEventListener("swat", [&](const Event& event) {
    seenX = event.targetObject->x;
    calls.push_back(event.get("type").text());
  }));
  bus.dispatchEvent({.name = "swat", .fields = {{"type", "bee"}}, .targetObject = view});
  EXPECT_EQ(seenX, 120);
  EXPECT_THAT(calls, ElementsAre("bee"));
}

}  // namespace
}  // namespace game
