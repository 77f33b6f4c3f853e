/*
 * Feeds parseJson() texts at and just past the nesting limit, and checks that a refusal names the
 * line, column and path of the bracket that went too deep.
 */
#include "engine/JsonText.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace engine {
namespace {

std::string repeated(std::string_view piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// For example, nested(2, "1") is [[1]].
std::string nested(std::size_t depth, std::string_view inside = "") {
  return repeated("[", depth) + std::string(inside) + repeated("]", depth);
}

TEST(JsonText, NestingDeeperThanTheLimitIsAProblemAtTheRefusedBracket) {
  struct Case {
    std::string text;
    std::size_t line, column;
    std::string path;
  };
  const std::size_t limit = maxJsonDepth;
  const Case cases[] = {
      {nested(limit + 1), 1, limit + 1, repeated("[0]", limit)},
      {"[1,\n" + nested(limit), 2, limit, "[1]" + repeated("[0]", limit - 1)},
      {repeated("{\"k\":", limit + 1) + "1" + repeated("}", limit + 1), 1, limit * 5 + 1,
       "k" + repeated(".k", limit - 1)},
      {std::string(300000, '['), 1, limit + 1, repeated("[0]", limit)},
  };
  for (const Case& c : cases) {
    const auto parsed = parseJson(c.text);
    const auto* problem = std::get_if<JsonProblem>(&parsed);
    ASSERT_TRUE(problem) << c.text.substr(0, 80);
    EXPECT_EQ(problem->what, "nests deeper than 64");
    EXPECT_EQ(problem->line, c.line) << c.text.substr(0, 80);
    EXPECT_EQ(problem->column, c.column) << c.text.substr(0, 80);
    EXPECT_EQ(problem->path, c.path) << c.text.substr(0, 80);
  }
}

TEST(JsonText, NestingUpToTheLimitAndBracketsInsideTextsAreRead) {
  // Brackets in texts and keys must not count: 63 levels plus those in the quoted text would pass
  // 64, even counting just the two after the escaped quote.
  for (const std::string& text :
       {nested(maxJsonDepth, "1"), nested(maxJsonDepth - 1, R"("[[[\"[[")"),
        "{\"" + repeated("{", 200) + "\": " + nested(63) + "}"}) {
    const auto parsed = parseJson(text);
    EXPECT_TRUE(std::holds_alternative<nlohmann::json>(parsed)) << text.substr(0, 80);
  }
}

}  // namespace
}  // namespace engine
