/*
 * Checks how one hex string reads as a fill colour and as a text colour, with nullopt expected
 * where a form refuses it.
 */
#include "QuarnelLib/HexColor.h"

#include <gmock/gmock.h>

#include <optional>

namespace game {
namespace {

struct ColorCase {
  const char* hex;
  std::optional<Rgba> fill;
  std::optional<Rgba> text;

  // GoogleTest finds this by argument-dependent lookup and prints the string in place of the
  // struct's raw bytes.
  friend void PrintTo(const ColorCase& c, std::ostream* out) { *out << '"' << c.hex << '"'; }
};

class HexColor : public ::testing::TestWithParam<ColorCase> {};

TEST_P(HexColor, ReadsFillAndTextForms) {
  EXPECT_EQ(hexToRGB(GetParam().hex), GetParam().fill) << GetParam().hex;
  EXPECT_EQ(hexToTextRGB(GetParam().hex), GetParam().text) << GetParam().hex;
}

constexpr Rgba orange{.red = 255, .green = 136, .blue = 0};

// Three digits double up, so c80 reads as cc8800, or 204, 136, 0. Digits after the sixth give the
// fill its alpha: 80 is 128 and a lone 7 is 7. The right length does not save -10000, as a sign is
// no hex digit.
INSTANTIATE_TEST_SUITE_P(
    Lengths, HexColor,
    ::testing::Values(ColorCase{"#FF8800", orange, orange}, ColorCase{"ff8800", orange, orange},
                      ColorCase{"c80", Rgba{204, 136, 0, 255}, Rgba{204, 136, 0, 255}},
                      ColorCase{"000", Rgba{0, 0, 0, 255}, Rgba{0, 0, 0, 255}},
                      ColorCase{"000000000", Rgba{0, 0, 0, 0}, std::nullopt},
                      ColorCase{"#ff880080", Rgba{255, 136, 0, 128}, std::nullopt},
                      ColorCase{"ff88007", Rgba{255, 136, 0, 7}, std::nullopt},
                      ColorCase{"ff88", std::nullopt, std::nullopt},
                      ColorCase{"#12345", std::nullopt, std::nullopt},
                      ColorCase{"", std::nullopt, std::nullopt},
                      ColorCase{"gg8800", std::nullopt, std::nullopt},
                      ColorCase{"-10000", std::nullopt, std::nullopt}));

}  // namespace
}  // namespace game
