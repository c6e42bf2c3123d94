/*
 * Lets native threads work with Java. A Scope looks up the calling thread's environment, attaching
 * the thread if Java does not know it, and opens a frame for local references that its destructor
 * closes. Its helpers pass results through Checked, which turns a pending Java exception into a
 * C++ error. It all rests on one machine pointer, which must be set first.
 */
#include "bridge/jni/Jni.h"

#include "engine/platform/Android.h"
#include "support/Text.h"

namespace jni {
namespace {

using engine::Android::Error;

constexpr int localCapacity = 64;
// The static bit in Java's modifiers: a public static member reports 9, and 9 & 8 is not zero.
constexpr jint staticModifier = 8;

JavaVM* virtualMachine = nullptr;

// Java requires a thread that was attached to detach before it ends.
class Attachment {
public:
    // A daemon thread does not hold up the machine's shutdown. If attaching fails, the destructor
    // does not run, so nothing is detached.
    Attachment() {
#ifdef __ANDROID__
        JNIEnv* env = nullptr;
#else
        void* env = nullptr;
#endif
        if (virtualMachine->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) {
            throw Error("The thread cannot be attached to Java");
        }
    }
    ~Attachment() { virtualMachine->DetachCurrentThread(); }
};

// Null on a thread that Java does not know.
JNIEnv* KnownEnv() {
    void* env = nullptr;
    virtualMachine->GetEnv(&env, JNI_VERSION_1_6);
    return static_cast<JNIEnv*>(env);
}

JNIEnv* AttachedEnv() {
    if (JNIEnv* env = KnownEnv()) return env;
    // Made once per thread and destroyed at its end. Code that runs after that passes this line
    // without attaching again and reaches the throw.
    thread_local const Attachment attachment;
    if (JNIEnv* env = KnownEnv()) return env;
    throw Error("The thread has left Java for good");
}

void Release(jobject global) {
    if (JNIEnv* env = KnownEnv()) return env->DeleteGlobalRef(global);
    try {
        // The last copy of a reference may go while its thread is ending, when the thread-wide
        // attachment is already gone, so this one lasts for this block.
        const Attachment brief;
        KnownEnv()->DeleteGlobalRef(global);
        // NOLINTNEXTLINE(bugprone-empty-catch): the machine is gone, and the object with it, so nothing is lost.
    } catch (const Error&) {
    }
}

}  // namespace

void SetVirtualMachine(JavaVM& machine) {
    virtualMachine = &machine;
}

Scope::Scope() : env_(AttachedEnv()) {
    if (env_->PushLocalFrame(localCapacity) == JNI_OK) return;
    // The throw keeps the destructor from popping a frame that was never pushed.
    env_->ExceptionClear();
    throw Error("Java is out of memory");
}

Scope::~Scope() {
    env_->PopLocalFrame(nullptr);
}

void Scope::ThrowIfFailed() const {
    if (!env_->ExceptionCheck()) return;
    const jthrowable thrown = env_->ExceptionOccurred();
    // Cleared before the next calls, since JNI allows few of them while an exception is pending.
    // toString may itself throw, hence the second check.
    env_->ExceptionClear();
    const jmethodID toString = env_->GetMethodID(env_->GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
    const jobject description = toString ? env_->CallObjectMethod(thrown, toString) : nullptr;
    if (!env_->ExceptionCheck()) throw Error(FromJava(description));
    env_->ExceptionClear();
    throw Error("A Java exception that cannot be described");
}

jstring Scope::ToJava(std::string_view text) const {
    const std::u16string units = support::ToUtf16(text);
    return Checked(env_->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size())));
}

std::string Scope::FromJava(jobject text) const {
    if (!text) return {};
    const auto string = static_cast<jstring>(text);
    std::u16string units(env_->GetStringLength(string), u'\0');
    env_->GetStringRegion(string, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    return Checked(support::ToUtf8(units));
}

Global Scope::Keep(jobject local) const {
    return Global(env_->NewGlobalRef(local), Release);
}

std::string Scope::NameOf(jobject reflected) const {
    const Scope inner;
    return FromJava(Ask(reflected, "getName", "()Ljava/lang/String;"));
}

bool Scope::IsStatic(jobject member) const {
    return (Checked(env_->CallIntMethod(member, MethodOf(member, "getModifiers", "()I"))) & staticModifier) != 0;
}

jmethodID Scope::MethodOf(jobject target, const char* method, const char* signature) const {
    // The inner frame frees the class reference at once. A method id is no local reference and
    // outlives it.
    const Scope inner;
    return Checked(env_->GetMethodID(env_->GetObjectClass(target), method, signature));
}

}  // namespace jni
