#include "bridge/jni/JavaObject.h"
#include "engine/core/Contain.h"
#include "support/Text.h"

// On a phone, loading the library is what connects the engine to Java. The application's player class (see
// Android::PlayerClass) declares the way back as
//
//     public static native void sendMessage(String itemName, String method, String argument);
namespace jni {
namespace {

namespace Android = engine::Android;

// Classes are loaded through the player's loader: a thread that was attached from here sees only the system's.
class JniRuntime : public Android::Runtime {
public:
    JniRuntime(const Scope& java, jclass player)
        : loader_(java.Keep(java.Ask(player, "getClassLoader", "()Ljava/lang/ClassLoader;"))) {}

    Android::Object Create(std::string_view className, const Android::Arguments& arguments) override {
        const Scope java;
        return JavaObject::Construct(java, Load(java, className), arguments);
    }

    Android::Object Class(std::string_view className) override {
        const Scope java;
        return Android::Object(std::make_shared<JavaObject>(java, Load(java, className), nullptr));
    }

private:
    jclass Load(const Scope& java, std::string_view className) const {
        return static_cast<jclass>(
            java.Ask(loader_.get(), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;", java.ToJava(className)));
    }

    Global loader_;
};

void JNICALL SendMessage(JNIEnv*, jclass, jstring itemName, jstring method, jstring argument) {
    engine::Contain("a message from Java", [&] {
        const Scope java;
        Android::PostMessage(java.FromJava(itemName), java.FromJava(method), java.FromJava(argument));
    });
}

void Connect() {
    const Scope java;
    const jclass player = java.Checked(java->FindClass(support::Replace(Android::PlayerClass, ".", "/").c_str()));
    char name[] = "sendMessage";
    char signature[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    const JNINativeMethod method{name, signature, reinterpret_cast<void*>(SendMessage)};
    java.Checked(java->RegisterNatives(player, &method, 1));
    Android::SetRuntime(std::make_shared<JniRuntime>(java, player));
}

}  // namespace
}  // namespace jni

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    jni::SetVirtualMachine(*machine);
    return engine::Contain("connecting to Java", [] { jni::Connect(); }) ? JNI_VERSION_1_6 : JNI_ERR;
}
