// One call into the host's activity through the JNI bridge, on the JDK's VM (started once), with the
// test host's classes (tests/bridge/java). The method lookup is cached, so a call is the VM's own cost.
#include <benchmark/benchmark.h>
#include <jni.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/android/jni_host_bridge.h"

namespace {

JavaVM* StartVm(JNIEnv** env) {
    static std::string classPath = std::string("-Djava.class.path=") + HOST_CLASS_PATH;
    JavaVMOption options[] = {{classPath.data(), nullptr}, {const_cast<char*>("-Xrs"), nullptr}};
    JavaVMInitArgs args{JNI_VERSION_1_8, 2, options, JNI_FALSE};
    JavaVM* vm = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(env), &args) != JNI_OK) {
        std::fprintf(stderr, "the JDK's VM did not start\n");
        std::abort();
    }
    // A quiet activity in the player's field.
    jclass activity = (*env)->FindClass("hosttest/TestActivity");
    (*env)->SetStaticBooleanField(activity, (*env)->GetStaticFieldID(activity, "recording", "Z"), JNI_FALSE);
    jobject instance = (*env)->NewObject(activity, (*env)->GetMethodID(activity, "<init>", "()V"));
    jclass player = (*env)->FindClass("hosttest/TestPlayer");
    (*env)->SetStaticObjectField(
        player, (*env)->GetStaticFieldID(player, "currentActivity", "Landroid/app/Activity;"), instance);
    return vm;
}

std::unique_ptr<pe::JniHostBridge>& Bridge() {
    static JNIEnv* env = nullptr;
    static JavaVM* vm = StartVm(&env);
    static auto bridge = pe::JniHostBridge::Open(vm, {.playerClass = "hosttest/TestPlayer"});
    return bridge;
}

void BM_CallActivity(benchmark::State& state) {
    auto& bridge = Bridge();
    for (auto _ : state) benchmark::DoNotOptimize(bridge->Call("showIcon"));
}
BENCHMARK(BM_CallActivity);

void BM_CallActivityWithText(benchmark::State& state) {
    auto& bridge = Bridge();
    for (auto _ : state) benchmark::DoNotOptimize(bridge->Call("onShowBanner", "bottom"));
}
BENCHMARK(BM_CallActivityWithText);

void BM_AskActivity(benchmark::State& state) {
    auto& bridge = Bridge();
    for (auto _ : state) benchmark::DoNotOptimize(bridge->CallBool("isEnableAds"));
}
BENCHMARK(BM_AskActivity);

}  // namespace

BENCHMARK_MAIN();
