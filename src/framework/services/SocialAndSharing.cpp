/*
 * Builds Android intents and links that hand text, images, store pages and mail to other
 * applications. An IntentClass holds one Java intent; its setters change that intent in place and
 * return the object, so that calls chain until Start passes it to the current activity. Sharing
 * and the store pages use a temporary for a single chain, while Telegram and mail go through a
 * link instead.
 */
#include "framework/services/SocialAndSharing.h"

#include <fmt/format.h>

#include "engine/platform/AppInfo.h"
#include "engine/platform/Links.h"
#include "framework/utility/CompoEx.h"
#include "support/Log.h"
#include "support/Text.h"

namespace Quorix::SocialAndSharing {
namespace {

namespace Android = engine::Android;
using Android::Object;

constexpr std::string_view intentClass = "android.content.Intent";

Object ParseUri(std::string_view uri) {
    // The intent's data and its stream extra are Uri objects in Android, so a plain string has to
    // be parsed first.
    return Android::Class("android.net.Uri").Call<Object>("parse", uri);
}

void OpenStore(std::string_view page) {
    // The empty package name leaves the intent open to whichever application handles the link's
    // scheme.
    IntentClass().SetView("", fmt::format("myket://{}?id={}", page, engine::AppInfo::Identifier)).Start();
}

}  // namespace

// The class object serves to read constants, the instance is the intent being filled, and the
// activity is what launches it.
IntentClass::IntentClass()
    : iClass(Android::Class(intentClass)),
      iObject(Android::Create(intentClass)),
      currentActivity(Android::CurrentActivity()) {}

IntentClass& IntentClass::SetText(std::string_view message, std::string_view title) {
    iObject.Call<Object>("setAction", Constant("ACTION_SEND"));
    // Without a title the extra is left out rather than sent empty.
    if (!title.empty()) iObject.Call<Object>("putExtra", Constant("EXTRA_TITLE"), title);
    iObject.Call<Object>("putExtra", Constant("EXTRA_TEXT"), message);
    iObject.Call<Object>("setType", "text/plain");
    return *this;
}

IntentClass& IntentClass::SetImageFile(std::string_view imagePath, std::string_view type) {
    return SetImageUrl("file://" + std::string(imagePath), type);
}

IntentClass& IntentClass::SetImageUrl(std::string_view imageUrl, std::string_view type) {
    iObject.Call<Object>("setAction", Constant("ACTION_SEND"));
    iObject.Call<Object>("putExtra", Constant("EXTRA_STREAM"), ParseUri(imageUrl));
    // Replaces the type that SetText set but keeps its extras, so text and image travel in one
    // intent. The order matters: with SetText last, the type would end as text/plain.
    iObject.Call<Object>("setType", type);
    return *this;
}

IntentClass& IntentClass::SetTarget(std::string_view action, std::string_view packName, std::string_view uri) {
    iObject.Call<Object>("setAction", Constant(action));
    // In Android setting the data clears the type, and setting the type clears the data. So a
    // target does not combine with SetText or the image setters on one intent; the later call
    // wins.
    iObject.Call<Object>("setData", ParseUri(uri));
    // The dot tells a package name from a blank or a placeholder: "com.example.app" restricts the
    // intent, an empty name does not.
    if (support::Contains(packName, ".")) iObject.Call<Object>("setPackage", packName);
    return *this;
}

IntentClass& IntentClass::SetView(std::string_view packName, std::string_view uri) {
    return SetTarget("ACTION_VIEW", packName, uri);
}

IntentClass& IntentClass::SetEdit(std::string_view marketPackage, std::string_view uri) {
    support::Log::Info(fmt::format("RateUs: {} {}", marketPackage, uri));
    return SetTarget("ACTION_EDIT", marketPackage, uri);
}

void IntentClass::Start() const {
    currentActivity.Call("startActivity", iObject);
}

void ShareText(std::string_view message, std::string_view title) {
    IntentClass().SetText(message, title).Start();
}

void ShareTextAndImageFile(std::string_view message, std::string_view title, std::string_view filename) {
    IntentClass().SetText(message, title).SetImageFile(filename).Start();
}

void ShareTextAndImageUrl(std::string_view message, std::string_view title, std::string_view imageUrl) {
    IntentClass().SetText(message, title).SetImageUrl(imageUrl).Start();
}

void OpenPage() {
    OpenStore("details");
}

void RateUs() {
    OpenStore("comment");
}

void OpenTelegram(std::string_view username) {
    // Escaped so that a character such as "/" or "?" stays part of the name instead of changing
    // the link.
    engine::Links::Open("https://t.me/" + CompoEx::EscapeURL(username));
}

void SendEmail(std::string_view emailAddress, std::string_view subject, std::string_view body) {
    if (support::Length(emailAddress) <= 4) return;
    // Subject and body are escaped because a bare "&" in either would end its field and start
    // another.
    engine::Links::Open(fmt::format("mailto:{}?subject={}&body={}", emailAddress, CompoEx::EscapeURL(subject),
                                    CompoEx::EscapeURL(body)));
}

}  // namespace Quorix::SocialAndSharing
