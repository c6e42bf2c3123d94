/*
 * Lets engine code construct Java objects, call their methods and read their fields by name,
 * through JNI and Java's reflection. Construct and Call convert the arguments, list the
 * candidates, let Choose pick the overload that fits best, and turn it into a JNI id. Get finds
 * its field by name alone. Results come back through ToValue, where a reference may become a new
 * JavaObject that can be called in turn.
 */
#include "bridge/jni/JavaObject.h"

#include <fmt/format.h>

namespace jni {
namespace {

using engine::Android::Arguments;
using engine::Android::Error;
using engine::Android::Object;
using engine::Android::Value;

// Java's name for each of a Value's alternatives that is a primitive.
constexpr std::array<std::string_view, std::variant_size_v<Value>> primitiveNames{"",      "boolean", "int", "long",
                                                                                  "float", "double",  "",    ""};

// A jvalue is a union that does not record which member is set, so the primitive's name is kept
// beside it for matching overloads.
struct Argument {
    std::string_view primitive;  // Empty for a reference.
    jvalue value{};
};

// An empty object becomes Java's null, but an object whose peer is not a JavaObject is an error.
jobject HandleOf(const Object& object) {
    if (!object) return nullptr;
    if (const auto* java = dynamic_cast<const JavaObject*>(object.GetPeer().get())) return java->Handle();
    throw Error(object.ToString() + " is no Java object");
}

// The name is looked up by the alternative's index, so primitiveNames must keep the order of
// Value's alternatives: index 2 is "int".
std::vector<Argument> Convert(const Scope& java, const Arguments& arguments) {
    std::vector<Argument> converted;
    for (const Value& argument : arguments) {
        jvalue& value = converted.emplace_back(Argument{primitiveNames[argument.index()]}).value;
        // Stays null for a Value that matches none of the tests below, so an empty Value reaches
        // Java as null.
        value.l = nullptr;
        if (const auto* flag = std::get_if<bool>(&argument)) value.z = *flag;
        if (const auto* number = std::get_if<std::int32_t>(&argument)) value.i = *number;
        if (const auto* number = std::get_if<std::int64_t>(&argument)) value.j = *number;
        if (const auto* number = std::get_if<float>(&argument)) value.f = *number;
        if (const auto* number = std::get_if<double>(&argument)) value.d = *number;
        if (const auto* text = std::get_if<std::string>(&argument)) value.l = java.ToJava(*text);
        if (const auto* object = std::get_if<Object>(&argument)) value.l = HandleOf(*object);
    }
    return converted;
}

// The JNI functions ending in A read a bare array without a count. Accepts has already made sure
// that it is as long as the parameter list.
std::vector<jvalue> ValuesOf(const std::vector<Argument>& arguments) {
    std::vector<jvalue> values;
    values.reserve(arguments.size());
    for (const Argument& argument : arguments) values.push_back(argument.value);
    return values;
}

// The wrapper takes the object's run-time class, not the declared type of the method or field, so
// later calls see the methods of the actual class. A boxed Integer stays an object; only strings
// are unpacked.
Value FromReference(const Scope& java, jobject reference) {
    if (!reference) return {};
    if (java->IsInstanceOf(reference, java.Checked(java->FindClass("java/lang/String")))) {
        return java.FromJava(reference);
    }
    return Object(std::make_shared<JavaObject>(java, java->GetObjectClass(reference), reference));
}

jsize LengthOf(const Scope& java, jobject array) {
    return java->GetArrayLength(static_cast<jobjectArray>(array));
}

jobject ElementOf(const Scope& java, jobject array, jsize index) {
    return java.Checked(java->GetObjectArrayElement(static_cast<jobjectArray>(array), index));
}

jclass TypeAt(const Scope& java, jobject types, jsize index) {
    return static_cast<jclass>(ElementOf(java, types, index));
}

// Method and Constructor both have getParameterTypes, so this serves either.
jobject ParametersOf(const Scope& java, jobject executable) {
    return java.Ask(executable, "getParameterTypes", "()[Ljava/lang/Class;");
}

bool Accepts(jobject executable, const std::vector<Argument>& arguments) {
    const Scope java;
    const jobject types = ParametersOf(java, executable);
    if (LengthOf(java, types) != std::ssize(arguments)) return false;
    const jclass anyObject = java.Checked(java->FindClass("java/lang/Object"));
    for (jsize i = 0; const auto& [primitive, value] : arguments) {
        const jclass type = TypeAt(java, types, i++);
        // A primitive must match exactly: an int fits neither long nor Integer. For references,
        // the test against Object rules out primitive parameters. IsInstanceOf is true for null,
        // so null fits any reference parameter.
        const bool fits = primitive.empty()
                              ? java->IsAssignableFrom(type, anyObject) && java->IsInstanceOf(value.l, type)
                              : java.NameOf(type) == primitive;
        if (!fits) return false;
    }
    return true;
}

// Both must already accept the same arguments, hence the single length. For a text, f(String)
// beats f(Object), because String is assignable to Object but not the reverse.
bool IsAsSpecificAs(jobject executable, jobject other) {
    const Scope java;
    const jobject own = ParametersOf(java, executable);
    const jobject others = ParametersOf(java, other);
    for (jsize i = 0; i < LengthOf(java, own); ++i) {
        if (!java->IsAssignableFrom(TypeAt(java, own, i), TypeAt(java, others, i))) return false;
    }
    return true;
}

// Among methods or constructors. Null when none of that name takes the arguments.
jobject Choose(const Scope& java, jobject candidates, std::string_view name, const std::vector<Argument>& arguments) {
    jobject best = nullptr;
    for (jsize i = 0; i < LengthOf(java, candidates); ++i) {
        jobject candidate = ElementOf(java, candidates, i);
        // With identical parameter lists the later candidate wins; if neither is as specific as
        // the other, the earlier one stays.
        if (java.NameOf(candidate) == name && Accepts(candidate, arguments) &&
            (!best || IsAsSpecificAs(candidate, best))) {
            // After the swap, candidate holds the former best, or null the first time. The
            // deletion below therefore drops the loser either way, and a class with many methods
            // does not pile up local references.
            std::swap(best, candidate);
        }
        if (candidate) java->DeleteLocalRef(candidate);
    }
    return best;
}

// Hands `use` the JNI functions that call a method, or read a field, of the named type.
template <class Use>
Value WithAccessors(std::string_view type, Use use) {
// Yields four member pointers in the order that the lambdas in Call and Get expect: instance
// method, static method, instance field, static field.
#define ACCESSORS(Kind)                                                                          \
    &JNIEnv::Call##Kind##MethodA, &JNIEnv::CallStatic##Kind##MethodA, &JNIEnv::Get##Kind##Field, \
        &JNIEnv::GetStatic##Kind##Field
    if (type == "boolean") return use(ACCESSORS(Boolean));
    if (type == "byte") return use(ACCESSORS(Byte));
    if (type == "char") return use(ACCESSORS(Char));
    if (type == "short") return use(ACCESSORS(Short));
    if (type == "int") return use(ACCESSORS(Int));
    if (type == "long") return use(ACCESSORS(Long));
    if (type == "float") return use(ACCESSORS(Float));
    if (type == "double") return use(ACCESSORS(Double));
    // Every remaining name is taken as a reference type, arrays included. "void" would end up here
    // too, so Call handles it beforehand.
    return use(ACCESSORS(Object));
#undef ACCESSORS
}

// The failure check comes first, because a result is meaningless while a Java exception is
// pending. Booleans need their own branch, as the plus would make them int; a Java char 'A' comes
// back as 65.
template <class T>
Value ToValue(const Scope& java, T result) {
    java.ThrowIfFailed();
    if constexpr (std::is_same_v<T, jobject>) {
        return FromReference(java, result);
    } else if constexpr (std::is_same_v<T, jboolean>) {
        return result != JNI_FALSE;
    } else {
        return +result;  // The small integers become int.
    }
}

}  // namespace

// Without an instance the object stands for the class itself, and only static members can be used.
JavaObject::JavaObject(const Scope& java, jclass type, jobject instance)
    : type_(java.Keep(type)), instance_(instance ? java.Keep(instance) : nullptr) {}

Object JavaObject::Construct(const Scope& java, jclass type, const Arguments& arguments) {
    const auto converted = Convert(java, arguments);
    // Reflection names a constructor after its class, so the class name is what Choose has to look
    // for.
    const std::string name = java.NameOf(type);
    const jobject all = java.Ask(type, "getConstructors", "()[Ljava/lang/reflect/Constructor;");
    const jobject constructor = Choose(java, all, name, converted);
    if (!constructor) throw Error(fmt::format("{} has no constructor for these arguments", name));
    const jmethodID id = java.Checked(java->FromReflectedMethod(constructor));
    const jobject instance = java.Checked(java->NewObjectA(type, id, ValuesOf(converted).data()));
    return Object(std::make_shared<JavaObject>(java, type, instance));
}

std::string JavaObject::ClassName() const {
    return Scope().NameOf(Type());
}

Value JavaObject::Call(std::string_view method, const Arguments& arguments) {
    const Scope java;
    const auto converted = Convert(java, arguments);
    // getMethods lists the public methods, inherited ones included.
    const jobject found =
        Choose(java, java.Ask(Type(), "getMethods", "()[Ljava/lang/reflect/Method;"), method, converted);
    // A static method may also be called through an instance. An instance method without an
    // instance is reported like a missing one.
    const bool isStatic = found && java.IsStatic(found);
    if (!found || (!isStatic && !instance_)) {
        throw Error(fmt::format("{} has no method {} for these arguments", ClassName(), method));
    }

    // JNI has a separate call function for each kind of result, so the declared return type
    // decides which is used: "int" leads to CallIntMethodA.
    const std::string result = java.NameOf(java.Ask(found, "getReturnType", "()Ljava/lang/Class;"));
    const jmethodID id = java.Checked(java->FromReflectedMethod(found));
    const std::vector<jvalue> values = ValuesOf(converted);
    JNIEnv* env = java.operator->();
    if (result == "void") {
        isStatic ? env->CallStaticVoidMethodA(Type(), id, values.data())
                 : env->CallVoidMethodA(Handle(), id, values.data());
        // There is no result to check, so an empty Value goes through Checked in its place.
        return java.Checked(Value());
    }
    return WithAccessors(result, [&](auto call, auto callStatic, auto, auto) {
        return ToValue(
            java, isStatic ? (env->*callStatic)(Type(), id, values.data()) : (env->*call)(Handle(), id, values.data()));
    });
}

Value JavaObject::Get(std::string_view field) {
    const Scope java;
    // No null test is needed for a missing field: getField throws NoSuchFieldException rather than
    // returning null.
    const jobject found =
        java.Ask(Type(), "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;", java.ToJava(field));
    const bool isStatic = java.IsStatic(found);
    if (!isStatic && !instance_) throw Error(fmt::format("{}.{} is not static", ClassName(), field));

    const std::string type = java.NameOf(java.Ask(found, "getType", "()Ljava/lang/Class;"));
    const jfieldID id = java.Checked(java->FromReflectedField(found));
    JNIEnv* env = java.operator->();
    // The two unnamed parameters are the method callers, which a field has no use for.
    return WithAccessors(type, [&](auto, auto, auto get, auto getStatic) {
        return ToValue(java, isStatic ? (env->*getStatic)(Type(), id) : (env->*get)(Handle(), id));
    });
}

}  // namespace jni
