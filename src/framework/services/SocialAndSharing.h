#pragma once

#include <string_view>

#include "engine/platform/Android.h"

// Hands things to other applications. What Android refuses is thrown as engine::Android::Error.
namespace Quorix::SocialAndSharing {

// An intent that is being put together.
class IntentClass {
public:
    IntentClass();

    IntentClass& SetText(std::string_view message, std::string_view title);
    IntentClass& SetImageFile(std::string_view imagePath, std::string_view type = "image/*");
    IntentClass& SetImageUrl(std::string_view imageUrl, std::string_view type = "image/*");
    // A package's name restricts the intent to that application.
    IntentClass& SetView(std::string_view packName, std::string_view uri);
    IntentClass& SetEdit(std::string_view marketPackage, std::string_view uri);
    void Start() const;

private:
    // Takes the name of one of the class's constants.
    std::string Constant(std::string_view name) const { return iClass.Get<std::string>(name); }
    IntentClass& SetTarget(std::string_view action, std::string_view packName, std::string_view uri);

    engine::Android::Object iClass;
    engine::Android::Object iObject;
    engine::Android::Object currentActivity;
};

void ShareText(std::string_view message, std::string_view title = {});
void ShareTextAndImageFile(std::string_view message, std::string_view title, std::string_view filename);
void ShareTextAndImageUrl(std::string_view message, std::string_view title, std::string_view imageUrl);
// This application's pages in the store.
void OpenPage();
void RateUs();
void OpenTelegram(std::string_view username);
void SendEmail(std::string_view emailAddress, std::string_view subject, std::string_view body);

}  // namespace Quorix::SocialAndSharing
