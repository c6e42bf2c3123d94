/*
 * Line breaks are taken out before the trim, so that spaces next to them go too; Refusal expects a
 * name already cleaned.
 */
#include "app/player/NickName.h"

#include "support/Text.h"

namespace Lumo::Tarvelund::NickName {
namespace {

constexpr int tooShortText = 201224;

}  // namespace

std::string Cleaned(std::string_view typed) {
    return support::Replace(support::Trim(support::Replace(typed, "\n", "")), "\u064A", "\u06CC");
}

int Refusal(std::string_view name) {
    return support::Length(name) < Shortest ? tooShortText : 0;
}

}  // namespace Lumo::Tarvelund::NickName
