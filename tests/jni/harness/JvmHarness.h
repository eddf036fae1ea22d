#pragma once
// The JVM test harness: one Java VM per test process, made on first use with the Java
// stand-ins on its class path and -Xcheck:jni. Test programs link the library's areas whole
// and export its JNI entry points; Java loads the library (System.load of
// libcampadventure.so), finds it built into the program, and binds the stand-ins' natives to
// those Java_... exports by name, and the library's load hook runs as on a device. So C++
// calls in a test reach the very code Java reaches. What the shipped file exports is read
// from the file itself (libraryExports).
//
//   jvmtest::start();                                   // VM, library, kit context
//   jvmtest::resetCalls();                              // forget calls and answers
//   jvmtest::answerString("TLHelper.getCountry", "GB");
//   jvmtest::callVoid("com/marpo/qelvogameshow/QelvoGameShow", "cacheAlert", "()V");
//   jvmtest::mainLoop();                                // one step of the kit's loop
//   EXPECT_EQ(jvmtest::count("QelvoGameShowResponder.didCacheAlertData"), 1);
//   EXPECT_EQ(jvmtest::arg("TLHelper.openStoreURL", 0, 1), "market://...");
//
// Call names are "Class.method" with the stand-in's simple class name. Strings handed back
// by these helpers are made by Java's own UTF-8 encoder, independent of the kit's.
// A new JVM program is a file tests/jni/<name>_jvm.cpp (tests/jni/kit_bridge.cmake builds it
// against this harness, labels its tests jni; under ctest every test has a process and a VM
// of its own). Keep these programs out of valgrind and the sanitizers: the VM uses signals.

#include <jni.h>

#include <optional>
#include <string>
#include <vector>

namespace jvmtest {

constexpr const char* kKit = "com/marpo/qelvogameshow/";

// Makes the VM (once), loads the library through Java and hands the kit an app context and
// an asset manager over the sample assets. Fails the calling test when the VM cannot be made.
void start();
// Like start(), but leaves the kit without a context (the kit's classes are then missing).
void startWithoutContext();
JavaVM* vm();
// The calling thread's environment; threads that are not Java's are attached.
JNIEnv* env();
// A global reference to a class on the class path ("com/marpo/qelvogameshow/TLHelper").
jclass findClass(const char* name);
std::string libraryPath();

// Hands the kit a new context: its class loader finds the kit classes, or sees none of them;
// packaged files come from `assetFolder` (default: the sample assets).
void setContext(bool kitClassesVisible = true, const std::string& assetFolder = "");

// Recorded calls.
void resetCalls();  // calls, answers, throwing marks, stored settings, banner visibility
void clearCalls();  // calls only
int count(const std::string& name);
// All call names in order, one per line.
std::string names();
int argCount(const std::string& name, int call);
// The argument rendered as text (arrays joined by "|"); none for a null argument or a call
// that did not happen.
std::optional<std::string> arg(const std::string& name, int call, int position);
std::u16string units(const std::string& name, int call, int position);
int arrayLength(const std::string& name, int call, int position);
std::string arrayElement(const std::string& name, int call, int position, int element);
bool threadAlive(const std::string& name, int call);

// Answers of the stand-ins (win over their defaults); a null string answer included.
void answerBool(const std::string& name, bool value);
void answerInt(const std::string& name, int value);
void answerFloat(const std::string& name, float value);
void answerString(const std::string& name, const std::string& utf8);
void answerNull(const std::string& name);
void answerUnits(const std::string& name, const std::u16string& units);
void forget(const std::string& name);
void setThrows(const std::string& name, bool on);

// Java strings made by Java (local references of the calling thread).
jstring javaString(const std::u16string& units);
jstring javaStringUtf8(const std::string& utf8);
// Java's UTF-8 of a Java string; none for null.
std::optional<std::string> utf8Of(jstring text);

// Static calls on a class through JNI (the stand-ins' natives land in the library). The
// call fails the test when Java throws.
void callVoid(const char* cls, const char* method, const char* sig, ...);
bool callBool(const char* cls, const char* method, const char* sig, ...);
int callInt(const char* cls, const char* method, const char* sig, ...);
std::optional<std::string> callString(const char* cls, const char* method, const char* sig, ...);

// Steps of the kit's main loop, through the Java native.
void mainLoop(int steps = 1);

// JNI export names of every native method the given classes declare, and whether the
// built libcampadventure.so exports each (its dynamic symbol table).
std::vector<std::string> exportNames(const std::vector<std::string>& classes);
bool libraryExports(const std::string& symbol);

// Runs fn while the process's standard output and error go to a file; returns what was
// written (the VM's -Xcheck:jni warnings land there).
std::string captureOutput(void (*fn)(void*), void* data);

}  // namespace jvmtest

namespace jvmtest {

// Counts the local references made and deleted through the calling thread's environment
// while it lives (the common makers: strings, arrays, classes, object results), so a test
// can tell how many a piece of native code keeps at once. One per thread at a time.
class LocalRefCounter {
public:
    LocalRefCounter();
    ~LocalRefCounter();
    LocalRefCounter(const LocalRefCounter&) = delete;
    LocalRefCounter& operator=(const LocalRefCounter&) = delete;

    // Most references alive at once, and those still alive now, counted from construction.
    long peak() const;
    long live() const;

private:
    JNIEnv* env_;
    const JNINativeInterface_* original_;
};

}  // namespace jvmtest
