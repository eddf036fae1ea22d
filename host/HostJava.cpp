#include "HostJava.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>

namespace host {

namespace {

JavaVM* createVM(const std::string& classes, JNIEnv** env)
{
    void* jvm = dlopen(CAMP_JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    if (jvm == nullptr) return nullptr;
    using Create = jint (*)(JavaVM**, void**, void*);
    auto create = reinterpret_cast<Create>(dlsym(jvm, "JNI_CreateJavaVM"));
    if (create == nullptr) return nullptr;
    // The option array holds a bare pointer into this string, so it is static and outlives the
    // call.
    static std::string classPath = "-Djava.class.path=" + classes;
    JavaVMOption options[2];
    options[0].optionString = const_cast<char*>(classPath.c_str());
    options[1].optionString = const_cast<char*>("-Xrs");  // the host keeps its own signals
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 2;
    args.options = options;
    JavaVM* vm = nullptr;
    return create(&vm, reinterpret_cast<void**>(env), &args) == JNI_OK ? vm : nullptr;
}
}  // namespace

std::string buildFolder()
{
    char self[4096] = {};
    // readlink writes no terminator, so the returned length bounds the text. Two parent steps turn
    // /b/host/camp_host into /b.
    const ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
    if (n <= 0) return std::string();
    return std::filesystem::path(std::string(self, static_cast<std::size_t>(n))).parent_path().parent_path().string();
}
JavaVM* startJava(JNIEnv** env, std::string* why)
{
    static JavaVM* vm = nullptr;
    if (vm != nullptr) {
        // A JNI environment belongs to one thread, so a thread the VM does not know yet is
        // attached first.
        if (vm->GetEnv(reinterpret_cast<void**>(env), JNI_VERSION_1_6) != JNI_OK) {
            vm->AttachCurrentThread(reinterpret_cast<void**>(env), nullptr);
        }
        return vm;
    }
    const std::string classes = buildFolder() + "/java-classes";
    if (!std::filesystem::exists(classes + "/standin/Calls.class")) {
        *why = "no Java stand-ins under " + classes + " (build the java_standins target)";
        return nullptr;
    }
    vm = createVM(classes, env);
    if (vm == nullptr) *why = std::string("no Java VM from ") + CAMP_JVM_LIBRARY;
    return vm;
}

}  // namespace host
