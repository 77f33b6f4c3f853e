/*
 * Writes a value as a full decimal number without an exponent, then puts commas into its
 * whole-number digits; NaN and infinities become 0.
 */
#include "view/commaGroup.h"

#include <cmath>
#include <cstddef>
#include <cstdio>

#include "util/ValueNumber.h"

namespace game {

namespace {

std::string plainDecimal(double number) {
  char buffer[400];
  if (std::trunc(number) == number) {
    std::snprintf(buffer, sizeof buffer, "%.0f", number);
    return buffer;
  }
  std::string text = engine::formatNumber(number);
  if (text.find('e') == std::string::npos) return text;
  std::snprintf(buffer, sizeof buffer, "%.20f", number);
  text = buffer;
  while (text.back() == '0') text.pop_back();
  return text;
}

}  // namespace

std::string commaGroup(const engine::Value& value) {
  const double number = numberOf(value);
  std::string text = plainDecimal(std::isfinite(number) ? number : 0);
  const std::size_t start = text.starts_with('-') ? 1 : 0;
  std::size_t end = start;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  // Working from the right keeps end valid after each insertion: 1234567 becomes 1234,567 with end
  // at 4, then 1,234,567 with end at 1.
  while (end - start > 3) {
    end -= 3;
    text.insert(end, ",");
  }
  return text;
}

}  // namespace game
