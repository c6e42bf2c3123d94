#include "standin/android/State.h"

// The few system classes with which the application hands things to others. A started intent is recorded.
namespace standin {
namespace {

namespace Android = engine::Android;

// Carries a value of ours through the application and back.
template <class T>
struct Carrier : StandinObject {
    using StandinObject::StandinObject;
    std::shared_ptr<T> value;
};

template <class T>
Android::Object MakeCarrier(Phone::State& phone, std::string name, std::shared_ptr<T> value,
                            std::vector<Method> methods = {}) {
    const auto carrier = std::make_shared<Carrier<T>>(phone, std::move(name), std::move(methods));
    carrier->value = std::move(value);
    return Android::Object(carrier);
}

// The signature letter O only tells that the argument is an object, so the cast checks which value
// it carries. An intent given to `setData`, which wants a text carrier, ends in the error.
template <class T>
const T& Carried(const Invocation& call, size_t index) {
    const auto* carrier = dynamic_cast<Carrier<T>*>(std::get<Android::Object>(call.arguments[index]).GetPeer().get());
    if (!carrier) throw Android::Error(call.method + " was given an object of the wrong class");
    return *carrier->value;
}

// Nothing is parsed or checked: the text is kept as given, and `setData` or `putExtra` records it
// unchanged.
Android::Value ParseUri(const Invocation& call) {
    return MakeCarrier(call.phone, "Uri", std::make_shared<std::string>(call.Text(0)));
}

// A failing call throws before anything is recorded. The list gets a copy, so setters called later
// do not alter it.
void StartActivity(const Invocation& call) {
    if (!call.Succeeds()) throw Android::Error("No activity handles the intent");
    call.phone.startedIntents.push_back(Carried<Phone::Intent>(call, 0));
}

Android::Object IntentClass(Phone::State& phone) {
    StandinObject::Fields constants;
    for (const char* name :
         {"ACTION_SEND", "ACTION_VIEW", "ACTION_EDIT", "EXTRA_TITLE", "EXTRA_TEXT", "EXTRA_STREAM"}) {
        // Each constant's value is its own name, so `setAction` with the field ACTION_SEND records
        // "ACTION_SEND".
        constants[name] = std::string(name);
    }
    return MakeObject(phone, "Intent", {}, std::move(constants));
}

}  // namespace

Android::Object MakeIntent(Phone::State& phone) {
    const auto intent = std::make_shared<Phone::Intent>();
    // The setters are made before the object they return, so they share this slot, which is filled
    // once the object exists. It is weak because the object owns its setters: a strong pointer
    // would form a cycle and never be freed.
    const auto self = std::make_shared<std::weak_ptr<Android::Peer>>();
    // Each setter gives the intent back.
    const auto setter = [&](std::string_view name, std::string_view parameters, auto set) {
        // Captures by value, since the setters outlive this function; the copied pointers still
        // lead to the same intent. It is a query, not a command, because only a query's result
        // reaches the caller.
        return Method{name, parameters, nullptr, [=](const Invocation& call) -> Android::Value {
                          set(*intent, call);
                          return Android::Object(self->lock());
                      }};
    };
    using Call = const Invocation&;
    const Android::Object object =
        MakeCarrier(phone, "Intent", intent,
                    {
                        setter("setAction", "S", [](auto& it, Call call) { it.action = call.Text(0); }),
                        setter("setType", "S", [](auto& it, Call call) { it.type = call.Text(0); }),
                        setter("setPackage", "S", [](auto& it, Call call) { it.package = call.Text(0); }),
                        setter("setData", "O", [](auto& it, Call call) { it.data = Carried<std::string>(call, 0); }),
                        setter("putExtra", "SS", [](auto& it, Call call) { it.extras[call.Text(0)] = call.Text(1); }),
                        setter("putExtra", "SO",
                               [](auto& it, Call call) { it.extras[call.Text(0)] = Carried<std::string>(call, 1); }),
                    });
    *self = object.GetPeer();
    return object;
}

// An empty object means that the class is unknown, which `PhoneRuntime::Class` turns into an
// error.
Android::Object FindSystemClass(Phone::State& phone, std::string_view className) {
    if (className == "android.content.Intent") return IntentClass(phone);
    if (className == "android.net.Uri") return MakeObject(phone, "Uri", {{"parse", "S", nullptr, ParseUri}});
    if (className != Android::PlayerClass) return {};
    const auto activity = MakeObject(phone, "Activity", {{"startActivity", "O", StartActivity}});
    return MakeObject(phone, "Player", {}, {{"currentActivity", activity}});
}

}  // namespace standin
