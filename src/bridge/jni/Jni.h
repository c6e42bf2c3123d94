#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include <jni.h>

// The plumbing under the JNI form of engine::Android.
namespace jni {

// Once, before anything else here is used.
void SetVirtualMachine(JavaVM& machine);

// A reference that any thread may use, for as long as a copy of it lives.
using Global = std::shared_ptr<std::remove_pointer_t<jobject>>;

// A stay on the Java side. It attaches the calling thread if need be (until that thread ends), and frees the local
// references that were made meanwhile. Its operations turn a Java exception into engine::Android::Error.
class Scope {
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    JNIEnv* operator->() const { return env_; }

    void ThrowIfFailed() const;
    template <class T>
    T Checked(T result) const {
        ThrowIfFailed();
        return result;
    }

    // By way of UTF-16: JNI's own "UTF" functions garble what lies beyond the basic plane.
    jstring ToJava(std::string_view text) const;
    std::string FromJava(jobject text) const;
    Global Keep(jobject local) const;

    // Calls a method that gives an object, by its JNI signature.
    template <class... Arguments>
    jobject Ask(jobject target, const char* method, const char* signature, Arguments... arguments) const {
        return Checked(env_->CallObjectMethod(target, MethodOf(target, method, signature), arguments...));
    }
    // Of a class, method or field.
    std::string NameOf(jobject reflected) const;
    bool IsStatic(jobject member) const;

private:
    jmethodID MethodOf(jobject target, const char* method, const char* signature) const;

    JNIEnv* env_;
};

}  // namespace jni
