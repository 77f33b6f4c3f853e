/*
 * Checks how key events travel along the listeners, at once with deliver() or later through
 * queue() and deliverQueued(). A listener that returns true swallows the key; a key nobody
 * swallows goes to onPassedOn and makes deliver() return false.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Keys.h"

namespace engine {
namespace {

TEST(KeysTest, ListenersHearKeysInRegistrationOrderUntilOneSwallows) {
  std::vector<std::string> heard;
  std::vector<std::string> passedOn;
  Keys keys({.onPassedOn = [&](const KeyEvent& event) { passedOn.push_back(event.keyName); }});
  Subscriptions held;
  held.add(keys.add([&](const KeyEvent& event) {
    heard.push_back("first " + event.keyName);
    return false;
  }));
  held.add(keys.add([&](const KeyEvent& event) {
    heard.push_back("second " + event.keyName);
    // Swallows every key but "back", so the third listener never hears "a".
    return event.keyName != "back";
  }));
  held.add(keys.add([&](const KeyEvent& event) {
    heard.push_back("third " + event.keyName);
    return false;
  }));

  EXPECT_TRUE(keys.deliver({.keyName = "a"}));
  EXPECT_FALSE(keys.deliver({.keyName = "back"}));
  EXPECT_EQ(heard, (std::vector<std::string>{"first a", "second a", "first back", "second back",
                                             "third back"}));
  EXPECT_EQ(passedOn, std::vector<std::string>{"back"});
}

TEST(KeysTest, QueuedKeysWaitForDeliveryAndAListenerMayRemoveItself) {
  Keys keys;
  int calls = 0;
  // Declared before the listener is added, so that the lambda can cancel it from within its own
  // call.
  Subscription once;
  once = keys.add([&](const KeyEvent&) {
    ++calls;
    once.cancel();
    return true;
  });
  keys.queue({.keyName = "back", .phase = KeyPhase::down});
  keys.queue({.keyName = "back", .phase = KeyPhase::up});
  EXPECT_EQ(calls, 0);
  keys.deliverQueued();
  // The first key's call removed the listener, so the second queued key finds none.
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(once.active());
}

}  // namespace
}  // namespace engine
