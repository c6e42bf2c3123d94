#pragma once

#include <functional>
#include <string_view>

// The store's rating dialog and the share sheet.
namespace Quillbay::Utils {

void ShowRateUs(std::function<void(bool ok)> callback);
void ShareText(std::string_view text);

}  // namespace Quillbay::Utils
