#pragma once
// The JDK's VM, started once per test program with the classes that stand for the phone's host.
#include <jni.h>

#include <string>
#include <vector>

namespace support {

class HostJvm {
  public:
    static HostJvm& Get();

    JavaVM* vm() const { return vm_; }
    JNIEnv* env() const { return env_; }
    // Puts a new test activity into the player's "currentActivity" field, or empties it.
    void SetActivity(bool present);
    // A static boolean of the test activity ("adsEnabled", "failBanner").
    void Set(const char* field, bool value);
    // What a finished video sends back.
    void SetVideoResult(const char* result);
    // The activity's calls since the last take, with their arguments.
    std::vector<std::string> TakeCalls();
    // Sends a message to the game as the host does, on this thread or on a Java thread of its own.
    void SendMessage(const char* object, const char* operation, const char* argument);
    void SendMessageFromJavaThread(const char* object, const char* operation, const char* argument);

  private:
    HostJvm();
    jclass Class(const char* name);
    void CheckException(const char* during);

    JavaVM* vm_ = nullptr;
    JNIEnv* env_ = nullptr;
};

}  // namespace support
