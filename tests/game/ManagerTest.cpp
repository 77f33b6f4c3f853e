#include "engine/Group.h"
#include "events/Manager.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace game {
namespace {

using ::testing::ElementsAre;
using Calls = std::vector<std::string>;

class ManagerTest : public ::testing::Test {
 protected:
  Manager::Handle recorder(std::string label) {
    return Manager::makeHandle(
        [this, label](const Event& event) { calls.push_back(label + ":" + event.name); });
  }

  Manager bus;
  Calls calls;
};

TEST_F(ManagerTest, CallsListenersOfTheNameInRegistrationOrder) {
  auto pause = recorder("a");
  bus.addEventListener("pause", pause);
  bus.addEventListener("resume", recorder("r"));
  bus.addEventListener("pause", recorder("b"));
  bus.addEventListener("pause", pause);
  bus.dispatchEvent({.name = "pause"});
  EXPECT_THAT(calls, ElementsAre("a:pause", "b:pause", "a:pause"));

  calls.clear();
  bus.removeEventListener("pause", pause);
  bus.removeEventListener("resume", pause);
  bus.removeEventListener("unknown", pause);
  bus.dispatchEvent({.name = "pause"});
  bus.dispatchEvent({.name = "nobody"});
  EXPECT_THAT(calls, ElementsAre("b:pause", "a:pause"));
}

TEST_F(ManagerTest, ADispatchWorksOnItsSnapshot) {
  auto b = recorder("b");
  auto late = recorder("late");
  bus.addEventListener("health", Manager::makeHandle([&](const Event&) {
                         calls.push_back("a");
                         bus.removeEventListener("health", b);
                         bus.addEventListener("health", late);
                       }));
  bus.addEventListener("health", b);
  bus.dispatchEvent({.name = "health"});
  EXPECT_THAT(calls, ElementsAre("a", "b:health"));

  calls.clear();
  bus.dispatchEvent({.name = "health"});
  EXPECT_THAT(calls, ElementsAre("a", "late:health"));
}

TEST_F(ManagerTest, NestedSendsRunToTheirEndFirst) {
  // bite -> health -> dead, all inside one dispatch, as the health meter chains them.
  bus.addEventListener("bite", Manager::makeHandle([&](const Event& event) {
                         calls.push_back("meter bites " + event.get("type").text());
                         bus.dispatchEvent({.name = "health",
                                            .fields = {{"task", "updateHealth"}, {"health", 0.2}}});
                         calls.push_back("meter done");
                       }));
  bus.addEventListener("health", Manager::makeHandle([&](const Event& event) {
                         if (event.get("health").number() < 0.5)
                           bus.dispatchEvent({.name = "dead"});
                       }));
  bus.addEventListener("dead", recorder("man"));
  bus.addEventListener("dead", recorder("rules"));
  bus.dispatchEvent({.name = "bite", .fields = {{"type", "mosquito"}}});
  EXPECT_THAT(calls, ElementsAre("meter bites mosquito", "man:dead", "rules:dead", "meter done"));
}

TEST_F(ManagerTest, AListenerMayDropItselfAndIsFreedOnlyAfterItsCall) {
  Manager::Handle self;
  std::weak_ptr<Manager::Handle::element_type> watch;
  self = Manager::makeHandle([&](const Event&) {
    bus.removeEventListener("clean", self);
    self.reset();
    calls.push_back("still alive");
  });
  watch = self;
  bus.addEventListener("clean", self);
  bus.addEventListener("clean", recorder("next"));
  bus.dispatchEvent({.name = "clean", .fields = {{"target", "game"}}});
  EXPECT_THAT(calls, ElementsAre("still alive", "next:clean"));
  EXPECT_TRUE(watch.expired());
}

TEST_F(ManagerTest, AFailingListenerLeavesTheRegistrationsIntact) {
  auto failing = Manager::makeHandle([](const Event&) { throw std::runtime_error("failed"); });
  bus.addEventListener("begin", failing);
  bus.addEventListener("begin", recorder("b"));
  EXPECT_THROW(bus.dispatchEvent({.name = "begin"}), std::runtime_error);
  EXPECT_TRUE(calls.empty());
  bus.removeEventListener("begin", failing);
  bus.dispatchEvent({.name = "begin"});
  EXPECT_THAT(calls, ElementsAre("b:begin"));
}

TEST_F(ManagerTest, ASwatCarriesTheBugsViewAsItsTargetObject) {
  auto view = std::make_shared<engine::Group>();
  view->x = 120;
  view->y = 40;
  double seenX = 0;
  bus.addEventListener("swat", Manager::makeHandle([&](const Event& event) {
                         seenX = event.targetObject->x;
                         calls.push_back(event.get("type").text());
                       }));
  bus.dispatchEvent({.name = "swat", .fields = {{"type", "bee"}}, .targetObject = view});
  EXPECT_EQ(seenX, 120);
  EXPECT_THAT(calls, ElementsAre("bee"));
}

}  // namespace
}  // namespace game
