#pragma once

#include <charconv>
#include <optional>
#include <string>

// A whole argument as a number; nothing when any of it is not one.
template <typename TNumber>
std::optional<TNumber> ParseNumber(const std::string& text) {
  TNumber value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}
