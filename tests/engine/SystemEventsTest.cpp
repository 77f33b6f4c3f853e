/*
 * Checks that sent events reach listeners at once, that queued ones wait for deliverQueued, and
 * that both calls refuse a type they do not know.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/SystemEvents.h"

namespace engine {
namespace {

TEST(SystemEventsTest, QueuedEventsReachListenersInOrderOnDelivery) {
  SystemEvents events;
  std::vector<std::string> heard;
  auto a = events.listeners().add([&](const SystemEvent& e) { heard.push_back("a " + e.type); });
  auto b = events.listeners().add([&](const SystemEvent& e) { heard.push_back("b " + e.type); });
  events.send("applicationStart");
  events.queue("applicationSuspend");
  events.queue("applicationResume");
  // Only the sent event has been heard, once by each of the two listeners; the two queued ones are
  // still waiting.
  EXPECT_EQ(heard.size(), 2u);
  events.deliverQueued();
  EXPECT_EQ(heard, (std::vector<std::string>{"a applicationStart", "b applicationStart",
                                             "a applicationSuspend", "b applicationSuspend",
                                             "a applicationResume", "b applicationResume"}));
}

TEST(SystemEventsTest, UnknownTypeIsMisuse) {
  SystemEvents events;
  // The type is checked on queueing, so the error surfaces at the caller and not later during
  // delivery.
  EXPECT_THROW(events.queue("applicationPause"), std::runtime_error);
  EXPECT_THROW(events.send(""), std::runtime_error);
}

}  // namespace
}  // namespace engine
