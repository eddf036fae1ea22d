#pragma once
// The Java VM of the host's opt-in Java sessions: made once per run (a process has one VM),
// loaded at run time with the build's Java stand-ins on its class path, and driven by plain
// static calls on the stand-ins.
#include <dlfcn.h>
#include <jni.h>

#include <cstdarg>
#include <string>
#include <vector>

namespace host {

// The build folder (the host's parent folder).
std::string buildFolder();

// The VM, made on the first call; the calling thread's environment in *env. None (and why)
// when the stand-ins are not built or no VM can be made.
JavaVM* startJava(JNIEnv** env, std::string* why);

// Java as the session drives it: static calls on the stand-ins and their natives.
class Java {
public:
    explicit Java(JNIEnv* env) : env_(env) {}

    jclass cls(const std::string& name)
    {
        jclass c = env_->FindClass(name.c_str());
        if (c == nullptr) env_->ExceptionClear();
        return c;
    }
    bool ok()
    {
        if (env_->ExceptionCheck()) {
            env_->ExceptionDescribe();
            env_->ExceptionClear();
            return false;
        }
        return true;
    }
    jstring str(const std::string& s) { return env_->NewStringUTF(s.c_str()); }  // ASCII texts only
    void voidCall(const std::string& c, const char* m, const char* sig, ...)
    {
        jclass k = cls(c);
        if (k == nullptr) return;
        jmethodID id = env_->GetStaticMethodID(k, m, sig);
        if (id != nullptr) {
            va_list args;
            va_start(args, sig);
            env_->CallStaticVoidMethodV(k, id, args);
            va_end(args);
        }
        ok();
        env_->DeleteLocalRef(k);
    }
    bool boolCall(const std::string& c, const char* m, const char* sig)
    {
        jclass k = cls(c);
        if (k == nullptr) return false;
        jmethodID id = env_->GetStaticMethodID(k, m, sig);
        const bool r = id != nullptr && env_->CallStaticBooleanMethod(k, id) != JNI_FALSE;
        ok();
        env_->DeleteLocalRef(k);
        return r;
    }
    int count(const std::string& name)
    {
        jclass k = cls("standin/Calls");
        jmethodID id = env_->GetStaticMethodID(k, "count", "(Ljava/lang/String;)I");
        jstring n = str(name);
        const int r = env_->CallStaticIntMethod(k, id, n);
        ok();
        env_->DeleteLocalRef(n);
        env_->DeleteLocalRef(k);
        return r;
    }
    // Binds the library's exports to the natives of the class.
    int bindNatives(const std::string& c)
    {
        jclass natives = cls("standin/Natives");
        jmethodID describe = env_->GetStaticMethodID(natives, "describe", "(Ljava/lang/String;)[Ljava/lang/String;");
        jstring name = str(c);
        auto list = static_cast<jobjectArray>(env_->CallStaticObjectMethod(natives, describe, name));
        if (!ok() || list == nullptr) return -1;
        std::vector<std::string> names;
        std::vector<std::string> sigs;
        std::vector<void*> fns;
        for (jsize i = 0; i < env_->GetArrayLength(list); ++i) {
            auto e = static_cast<jstring>(env_->GetObjectArrayElement(list, i));
            const char* chars = env_->GetStringUTFChars(e, nullptr);
            const std::string line(chars);
            env_->ReleaseStringUTFChars(e, chars);
            env_->DeleteLocalRef(e);
            const std::size_t a = line.find('|');
            const std::size_t b = line.find('|', a + 1);
            void* fn = dlsym(RTLD_DEFAULT, line.substr(0, a).c_str());
            if (fn == nullptr) continue;
            names.push_back(line.substr(a + 1, b - a - 1));
            sigs.push_back(line.substr(b + 1));
            fns.push_back(fn);
        }
        std::vector<JNINativeMethod> methods;
        for (std::size_t i = 0; i < fns.size(); ++i) {
            methods.push_back({const_cast<char*>(names[i].c_str()), const_cast<char*>(sigs[i].c_str()), fns[i]});
        }
        jclass target = cls(c);
        const jint r =
            target != nullptr ? env_->RegisterNatives(target, methods.data(), static_cast<jint>(methods.size())) : -1;
        ok();
        if (target != nullptr) env_->DeleteLocalRef(target);
        env_->DeleteLocalRef(list);
        env_->DeleteLocalRef(name);
        env_->DeleteLocalRef(natives);
        return r == JNI_OK ? static_cast<int>(methods.size()) : -1;
    }
    // The text of a recorded call's argument (ASCII), empty when there is none.
    std::string arg(const std::string& name, int call, int position)
    {
        jclass k = cls("standin/Calls");
        jmethodID id = env_->GetStaticMethodID(k, "arg", "(Ljava/lang/String;II)[B");
        jstring n = str(name);
        auto bytes = static_cast<jbyteArray>(env_->CallStaticObjectMethod(k, id, n, call, position));
        std::string out;
        if (ok() && bytes != nullptr) {
            out.resize(static_cast<std::size_t>(env_->GetArrayLength(bytes)));
            env_->GetByteArrayRegion(bytes, 0, static_cast<jsize>(out.size()), reinterpret_cast<jbyte*>(&out[0]));
            env_->DeleteLocalRef(bytes);
        }
        env_->DeleteLocalRef(n);
        env_->DeleteLocalRef(k);
        return out;
    }
    // The number of arguments of a recorded call, -1 when there is no such call.
    int argCount(const std::string& name, int call)
    {
        jclass k = cls("standin/Calls");
        jmethodID id = env_->GetStaticMethodID(k, "argCount", "(Ljava/lang/String;I)I");
        jstring n = str(name);
        const int r = env_->CallStaticIntMethod(k, id, n, static_cast<jint>(call));
        ok();
        env_->DeleteLocalRef(n);
        env_->DeleteLocalRef(k);
        return r;
    }
    // Every recorded call's name, one per line.
    std::string names()
    {
        jclass k = cls("standin/Calls");
        jmethodID id = env_->GetStaticMethodID(k, "names", "()Ljava/lang/String;");
        auto text = static_cast<jstring>(env_->CallStaticObjectMethod(k, id));
        std::string out;
        if (ok() && text != nullptr) {
            const char* chars = env_->GetStringUTFChars(text, nullptr);
            out = chars;
            env_->ReleaseStringUTFChars(text, chars);
            env_->DeleteLocalRef(text);
        }
        env_->DeleteLocalRef(k);
        return out;
    }
    // A stand-in's answer (see standin/Calls).
    void answerBool(const std::string& name, bool value)
    {
        jstring n = str(name);
        voidCall("standin/Calls", "answerBool", "(Ljava/lang/String;Z)V", n, value ? JNI_TRUE : JNI_FALSE);
        env_->DeleteLocalRef(n);
    }
    void answerInt(const std::string& name, int value)
    {
        jstring n = str(name);
        voidCall("standin/Calls", "answerInt", "(Ljava/lang/String;I)V", n, static_cast<jint>(value));
        env_->DeleteLocalRef(n);
    }
    JNIEnv* env() const { return env_; }

private:
    JNIEnv* env_;
};

}  // namespace host
