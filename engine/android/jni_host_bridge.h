#pragma once
// The host bridge over JNI: the activity is the object in a static field of the host's player class, its
// methods are called by name with fixed signatures, and the host sends messages back through a native
// method registered on a class of its choice. Works with any JVM: Android's, and the JDK's in the tests.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/host_bridge.h"

namespace pe {

struct JniHostOptions {
    // The host's player class (slashes, as JNI names classes) and its static field that holds the activity.
    std::string playerClass;
    std::string activityField = "currentActivity";
    std::string activitySignature = "Landroid/app/Activity;";
};

// The VM and the JNI handles are held as `void*` here (a `JavaVM*`, global references, method ids), so that
// this header does not bring jni.h along: the JDK's and the phone's jni.h name their structures apart.
class JniHostBridge final : public HostBridge {
  public:
    // Reads the activity from the player class's static field. Returns null (with a log line) when the
    // class or the field is missing, the field is empty, or a Java exception is raised on the way.
    static std::unique_ptr<JniHostBridge> Open(void* javaVm, const JniHostOptions& options);
    ~JniHostBridge() override;

    bool Call(std::string_view method) override;
    bool Call(std::string_view method, std::string_view argument) override;
    std::optional<bool> CallBool(std::string_view method) override;

  private:
    JniHostBridge(void* vm, void* activity, void* activityClass);
    // The method of the activity's class (a jmethodID), looked up once per name and signature.
    void* Method(void* env, std::string_view name, const char* signature);

    void* vm_;             // JavaVM*
    void* activity_;       // a global reference to the activity
    void* activityClass_;  // a global reference to its class
    std::unordered_map<std::string, void*> methods_;
};

// Registers on `javaClass` the static native method `methodName(String object, String operation,
// String argument)` that posts a message to `messages`. The host calls it from any thread; the world
// delivers the message at the start of the next frame. Returns false (logged) when the class is missing.
// One message queue per process: a second registration points the native method at the new queue.
bool RegisterHostMessageSink(void* javaVm, const std::string& javaClass, const std::string& methodName,
                             HostMessages* messages);
// Stops posting: a message that arrives afterwards is dropped with a log line.
void ClearHostMessageSink();

// The process's VM (a `JavaVM*`): on a phone, the one that loaded the game's library (JNI_OnLoad); null
// where no VM loaded it.
void* ProcessJavaVm();

}  // namespace pe
