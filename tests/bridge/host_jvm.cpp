#include "tests/bridge/host_jvm.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace support {

// A process can hold only one such VM, so the instance is a function-local static and is never
// rebuilt.
HostJvm& HostJvm::Get() {
    static HostJvm jvm;
    return jvm;
}

HostJvm::HostJvm() {
    std::string classPath = std::string("-Djava.class.path=") + HOST_CLASS_PATH;
    // The options hold raw pointers into classPath, which therefore has to outlive the
    // JNI_CreateJavaVM call.
    JavaVMOption options[] = {
        {const_cast<char*>(classPath.c_str()), nullptr},
        // The VM leaves the process's signals alone (the sanitizers and the test runner own them).
        {const_cast<char*>("-Xrs"), nullptr},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = sizeof options / sizeof options[0];
    args.options = options;
    // With JNI_FALSE a misspelt option makes the start fail instead of being dropped silently.
    args.ignoreUnrecognized = JNI_FALSE;
    if (JNI_CreateJavaVM(&vm_, reinterpret_cast<void**>(&env_), &args) != JNI_OK) {
        std::fprintf(stderr, "the JDK's VM did not start\n");
        std::abort();
    }
}

// Takes names with slashes, as in "hosttest/TestPlayer". A class that isn't found leaves an
// exception pending, so callers get a throw and not a null class.
jclass HostJvm::Class(const char* name) {
    jclass c = env_->FindClass(name);
    CheckException(name);
    return c;
}

// Most JNI calls are forbidden while an exception is pending, so it is printed and cleared before
// the C++ throw.
void HostJvm::CheckException(const char* during) {
    if (!env_->ExceptionCheck()) return;
    env_->ExceptionDescribe();
    env_->ExceptionClear();
    throw std::runtime_error(std::string("Java exception during ") + during);
}

void HostJvm::SetActivity(bool present) {
    jclass player = Class("hosttest/TestPlayer");
    jfieldID field = env_->GetStaticFieldID(player, "currentActivity", "Landroid/app/Activity;");
    jobject activity = nullptr;
    if (present) {
        jclass cls = Class("hosttest/TestActivity");
        activity = env_->NewObject(cls, env_->GetMethodID(cls, "<init>", "()V"));
        CheckException("new TestActivity");
    }
    // With present false this stores null, which is how the field is emptied.
    env_->SetStaticObjectField(player, field, activity);
}

void HostJvm::Set(const char* name, bool value) {
    jclass cls = Class("hosttest/TestActivity");
    env_->SetStaticBooleanField(cls, env_->GetStaticFieldID(cls, name, "Z"), value ? JNI_TRUE : JNI_FALSE);
    CheckException(name);
}

void HostJvm::SetVideoResult(const char* result) {
    jclass cls = Class("hosttest/TestActivity");
    jstring s = env_->NewStringUTF(result);
    env_->SetStaticObjectField(cls, env_->GetStaticFieldID(cls, "videoResult", "Ljava/lang/String;"), s);
    CheckException("videoResult");
}

std::vector<std::string> HostJvm::TakeCalls() {
    jclass cls = Class("hosttest/TestActivity");
    auto array = static_cast<jobjectArray>(env_->CallStaticObjectMethod(
        cls, env_->GetStaticMethodID(cls, "takeCalls", "()[Ljava/lang/String;")));
    CheckException("takeCalls");
    std::vector<std::string> out;
    for (jsize i = 0, n = env_->GetArrayLength(array); i < n; ++i) {
        auto s = static_cast<jstring>(env_->GetObjectArrayElement(array, i));
        const char* chars = env_->GetStringUTFChars(s, nullptr);
        out.emplace_back(chars);
        env_->ReleaseStringUTFChars(s, chars);
        // Each string is already copied into out, so its local reference is dropped at once and a
        // long list does not pile them up.
        env_->DeleteLocalRef(s);
    }
    return out;
}

void HostJvm::SendMessage(const char* object, const char* operation, const char* argument) {
    jclass cls = Class("hosttest/TestPlayer");
    env_->CallStaticVoidMethod(
        cls,
        env_->GetStaticMethodID(cls, "sendMessage",
                                "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
        env_->NewStringUTF(object), env_->NewStringUTF(operation), env_->NewStringUTF(argument));
    CheckException("sendMessage");
}

void HostJvm::SendMessageFromJavaThread(const char* object, const char* operation, const char* argument) {
    jclass cls = Class("hosttest/TestPlayer");
    env_->CallStaticVoidMethod(
        cls,
        env_->GetStaticMethodID(cls, "sendFromThread",
                                "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
        env_->NewStringUTF(object), env_->NewStringUTF(operation), env_->NewStringUTF(argument));
    // Exceptions are pending per thread: this sees one thrown by sendFromThread itself, not one
    // raised on another Java thread.
    CheckException("sendFromThread");
}

}  // namespace support
