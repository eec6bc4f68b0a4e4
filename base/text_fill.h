#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// A catalogue text with its values put in: "%s" and "%d" in order, or "%1$s", "%2$d" by number
// where a translation reorders them. Values go in as they are, never read as a format, so a
// player's name may hold any bytes; a placeholder without a value stays as written.
std::string FillText(std::string_view pattern, std::initializer_list<std::string_view> values);
