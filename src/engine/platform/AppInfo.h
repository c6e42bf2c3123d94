#pragma once

#include <string_view>

// What the application is called, and which release this is.
namespace engine::AppInfo {

inline constexpr std::string_view ProductName = "Tarvelund";
inline constexpr std::string_view Identifier = "com.lumo.tarvelund";
inline constexpr std::string_view Version = "1.2.41";

}  // namespace engine::AppInfo
