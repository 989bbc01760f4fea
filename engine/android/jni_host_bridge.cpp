/*
 * Calls into the host's Java activity and carries the host's messages back. Open reads the
 * activity once from a static field and keeps global references to it and its class. Each call
 * then fetches the calling thread's environment, looks up the method id through the bridge's
 * cache, invokes it and turns a Java exception into a logged failure. The other direction doesn't
 * touch the bridge object: a registered native method posts to the queue in a process-wide atomic
 * pointer, which has to be set before messages can be delivered.
 */
#include "engine/android/jni_host_bridge.h"

#include <jni.h>

#include <atomic>

#include "engine/core/log.h"

namespace pe {
namespace {

// The calling thread's environment, attaching the thread to the VM if it is not yet attached.
JNIEnv* EnvOf(void* javaVm) {
    // A JNIEnv belongs to one thread, so it is fetched anew for each use and not stored. A thread
    // attached here stays attached, and its later calls return at GetEnv.
    auto* vm = static_cast<JavaVM*>(javaVm);
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
    return env;
}

// Logs and clears a pending Java exception; true when there was one.
bool CaughtException(JNIEnv* env, std::string_view during) {
    if (!env->ExceptionCheck()) return false;
    jthrowable thrown = env->ExceptionOccurred();
    // Cleared before the lookups below, because JNI allows very few calls while an exception is
    // pending. The local reference keeps the throwable usable.
    env->ExceptionClear();
    std::string what = "a Java exception";
    if (thrown) {
        jclass throwable = env->FindClass("java/lang/Throwable");
        jmethodID toString =
            throwable ? env->GetMethodID(throwable, "toString", "()Ljava/lang/String;") : nullptr;
        if (toString) {
            auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
            if (text && !env->ExceptionCheck()) {
                const char* chars = env->GetStringUTFChars(text, nullptr);
                if (chars) {
                    what = chars;
                    env->ReleaseStringUTFChars(text, chars);
                }
            }
            // toString can itself raise; that second exception is dropped and the log keeps the
            // general wording.
            env->ExceptionClear();
            if (text) env->DeleteLocalRef(text);
        }
        if (throwable) env->DeleteLocalRef(throwable);
        env->DeleteLocalRef(thrown);
    }
    Log::Error(Fmt("host bridge: {} raised {}", during, what));
    return true;
}

// Copies the characters out, as the VM's buffer must be released; a null string becomes an empty
// one.
std::string ToString(JNIEnv* env, jstring s) {
    if (!s) return {};
    const char* chars = env->GetStringUTFChars(s, nullptr);
    if (!chars) return {};
    std::string out = chars;
    env->ReleaseStringUTFChars(s, chars);
    return out;
}

std::atomic<HostMessages*> g_sink{nullptr};
std::atomic<JavaVM*> g_vm{nullptr};

void JNICALL PostHostMessage(JNIEnv* env, jclass, jstring object, jstring operation, jstring argument) {
    // Loaded once, so the null check and the post use the same pointer even if another thread
    // changes the sink in between.
    HostMessages* sink = g_sink.load();
    HostMessage m{ToString(env, object), ToString(env, operation), ToString(env, argument)};
    if (!sink) {
        Log::Warning(
            Fmt("host message \"{}\" for \"{}\" arrived with no game to take it", m.operation, m.object));
        return;
    }
    sink->Post(std::move(m));
}

}  // namespace

std::unique_ptr<JniHostBridge> JniHostBridge::Open(void* vm, const JniHostOptions& options) {
    JNIEnv* env = vm ? EnvOf(vm) : nullptr;
    if (!env) {
        Log::Error("host bridge: no Java environment on this thread");
        return nullptr;
    }
    // FindClass searches through the class loader of the Java code that called in. On an Android
    // thread attached from native code it sees only system classes, so Open belongs on a thread
    // that came from Java.
    jclass player = env->FindClass(options.playerClass.c_str());
    if (!player) {
        env->ExceptionClear();
        Log::Error(Fmt("host bridge: no class {}", options.playerClass));
        return nullptr;
    }
    jfieldID field =
        env->GetStaticFieldID(player, options.activityField.c_str(), options.activitySignature.c_str());
    if (!field) {
        env->ExceptionClear();
        Log::Error(Fmt("host bridge: {} has no static field {} of type {}", options.playerClass,
                       options.activityField, options.activitySignature));
        env->DeleteLocalRef(player);
        return nullptr;
    }
    jobject activity = env->GetStaticObjectField(player, field);
    env->DeleteLocalRef(player);
    if (!activity) {
        Log::Error(Fmt("host bridge: {}.{} holds no activity", options.playerClass, options.activityField));
        return nullptr;
    }
    jclass cls = env->GetObjectClass(activity);
    // Local references end with the native call and are bound to this thread; global ones let the
    // bridge outlive both.
    auto bridge = std::unique_ptr<JniHostBridge>(
        new JniHostBridge(vm, env->NewGlobalRef(activity), env->NewGlobalRef(cls)));
    env->DeleteLocalRef(cls);
    env->DeleteLocalRef(activity);
    return bridge;
}

JniHostBridge::JniHostBridge(void* vm, void* activity, void* activityClass)
    : vm_(vm), activity_(activity), activityClass_(activityClass) {}

JniHostBridge::~JniHostBridge() {
    if (JNIEnv* env = EnvOf(vm_)) {
        env->DeleteGlobalRef(static_cast<jobject>(activity_));
        env->DeleteGlobalRef(static_cast<jobject>(activityClass_));
    }
}

// Keyed by name and signature together, so "show()V" and "show()Z" are separate entries. The ids
// stay valid because the global class reference keeps the class loaded. A failed lookup is not
// cached: it is tried and logged again on the next call.
void* JniHostBridge::Method(void* envp, std::string_view name, const char* signature) {
    auto* env = static_cast<JNIEnv*>(envp);
    std::string key = std::string(name) + signature;
    if (auto it = methods_.find(key); it != methods_.end()) return it->second;
    jmethodID id =
        env->GetMethodID(static_cast<jclass>(activityClass_), std::string(name).c_str(), signature);
    if (!id) {
        env->ExceptionClear();
        Log::Error(Fmt("host bridge: the activity has no method {}{}", name, signature));
        return nullptr;
    }
    methods_.emplace(std::move(key), static_cast<void*>(id));
    return id;
}

bool JniHostBridge::Call(std::string_view method) {
    JNIEnv* env = EnvOf(vm_);
    auto id = static_cast<jmethodID>(env ? Method(env, method, "()V") : nullptr);
    if (!id) return false;
    env->CallVoidMethod(static_cast<jobject>(activity_), id);
    return !CaughtException(env, method);
}

bool JniHostBridge::Call(std::string_view method, std::string_view argument) {
    JNIEnv* env = EnvOf(vm_);
    auto id = static_cast<jmethodID>(env ? Method(env, method, "(Ljava/lang/String;)V") : nullptr);
    if (!id) return false;
    // The copy adds the terminating zero that NewStringUTF needs and a string_view may lack.
    jstring text = env->NewStringUTF(std::string(argument).c_str());
    if (!text) {
        CaughtException(env, method);
        return false;
    }
    env->CallVoidMethod(static_cast<jobject>(activity_), id, text);
    // Allowed with an exception pending, and needed on threads that don't return to Java, where
    // local references would pile up.
    env->DeleteLocalRef(text);
    return !CaughtException(env, method);
}

// An empty result means no answer came, which callers can tell apart from a false one.
std::optional<bool> JniHostBridge::CallBool(std::string_view method) {
    JNIEnv* env = EnvOf(vm_);
    auto id = static_cast<jmethodID>(env ? Method(env, method, "()Z") : nullptr);
    if (!id) return std::nullopt;
    jboolean answer = env->CallBooleanMethod(static_cast<jobject>(activity_), id);
    // Checked before the answer is read, since the return value means nothing after an exception.
    if (CaughtException(env, method)) return std::nullopt;
    return answer == JNI_TRUE;
}

bool RegisterHostMessageSink(void* vm, const std::string& javaClass, const std::string& methodName,
                             HostMessages* messages) {
    JNIEnv* env = vm ? EnvOf(vm) : nullptr;
    if (!env) return false;
    jclass cls = env->FindClass(javaClass.c_str());
    if (!cls) {
        env->ExceptionClear();
        Log::Error(Fmt("host bridge: no class {} for the host's messages", javaClass));
        return false;
    }
    // The casts suit headers that declare these fields as plain char*. The signature must match
    // PostHostMessage's three strings and void return.
    JNINativeMethod native{const_cast<char*>(methodName.c_str()),
                           const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                           reinterpret_cast<void*>(&PostHostMessage)};
    // Stored before registering, so a message that arrives as soon as the method is bound finds
    // its queue. The queue isn't owned here and must live until the sink is cleared or replaced.
    g_sink.store(messages);
    bool ok = env->RegisterNatives(cls, &native, 1) == JNI_OK;
    if (!ok) CaughtException(env, "registering " + methodName);
    env->DeleteLocalRef(cls);
    return ok;
}

void ClearHostMessageSink() { g_sink.store(nullptr); }

void* ProcessJavaVm() { return g_vm.load(); }

}  // namespace pe

#ifdef __ANDROID__
// The phone's VM loads the game's library and hands itself over here.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    // Runs while the library loads, so ProcessJavaVm has its answer before Java can call other
    // native methods in it.
    pe::g_vm.store(vm);
    return JNI_VERSION_1_6;
}
#endif
