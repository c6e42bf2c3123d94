#pragma once

#include "bridge/jni/Jni.h"
#include "engine/platform/Android.h"

namespace jni {

// A Java object, or a class for its static members. Public members are found by name. Among overloads, a number or
// flag must have just the parameter's type, and for the rest the most specific one wins.
class JavaObject : public engine::Android::Peer {
public:
    // Without an instance it stands for the class.
    JavaObject(const Scope& java, jclass type, jobject instance);

    static engine::Android::Object Construct(const Scope& java, jclass type,
                                             const engine::Android::Arguments& arguments);

    std::string ClassName() const override;
    engine::Android::Value Call(std::string_view method, const engine::Android::Arguments& arguments) override;
    engine::Android::Value Get(std::string_view field) override;

    jobject Handle() const { return instance_ ? instance_.get() : type_.get(); }

private:
    jclass Type() const { return static_cast<jclass>(type_.get()); }

    Global type_;
    Global instance_;
};

}  // namespace jni
