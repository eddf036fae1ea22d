/*
 * Runs one Java VM inside the test process and wraps JNI so that tests deal in C++ strings and
 * numbers. The helpers reach the VM through env(), which makes it on first use and attaches the
 * calling thread, and reach classes through findClass(), which caches global references. start()
 * loads the library and then hands over a context; after that, tests set answers, drive static
 * Java methods and read back what standin/Calls recorded. Java exceptions thrown by those calls
 * become test failures and are cleared. The last part swaps a thread's JNI function table for a
 * counting copy to measure local references.
 */
#include "JvmHarness.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <unordered_map>

#include "support/dynamic_symbols.h"

// The library's areas are linked into the test program, so its C++ calls reach the very code
// Java reaches. Java's System.load of libcampadventure.so then finds the library built in (a
// statically linked JNI library): the VM calls this hook instead of opening the file and binds
// the stand-ins' natives to the program's own Java_... exports. The library's load hook runs
// as on a device; built-in libraries must answer JNI 1.8 or later.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad_campadventure(JavaVM* vm, void* reserved)
{
    // An answer of 1.6 (0x00010006) is below 1.8 (0x00010008) and is raised to it; a higher
    // version passes through unchanged.
    const jint version = JNI_OnLoad(vm, reserved);
    return version < JNI_VERSION_1_8 ? JNI_VERSION_1_8 : version;
}

namespace jvmtest {

namespace {

JavaVM* theVM = nullptr;
// Not guarded by a lock, so the first startWithoutContext() belongs to one thread.
bool libraryLoaded = false;
std::mutex classesMutex;
// Global references by slash-separated class name. The cache keeps them, so callers may hold the
// handles on any thread but must not delete them.
std::unordered_map<std::string, jclass> classes;

// Most JNI functions must not be called while an exception is pending, so it is printed and
// cleared here. ADD_FAILURE marks the test as failed without leaving the caller, which carries on
// with whatever the Java call returned.
void failOnException(JNIEnv* e, const char* what)
{
    if (e->ExceptionCheck()) {
        e->ExceptionDescribe();
        e->ExceptionClear();
        ADD_FAILURE() << "Java threw during " << what;
    }
}

JavaVM* createVM()
{
    static std::string classPath = std::string("-Djava.class.path=") + CAMP_JAVA_CLASSES;
    JavaVMOption options[2];
    options[0].optionString = const_cast<char*>(classPath.c_str());
    options[1].optionString = const_cast<char*>("-Xcheck:jni");
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 2;
    args.options = options;
    // An option the VM does not know makes creation fail instead of being dropped silently.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* created = nullptr;
    JNIEnv* e = nullptr;
    if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&e), &args) != JNI_OK) {
        return nullptr;
    }
    return created;
}

jclass calls()
{
    return findClass("standin/Calls");
}

jstring str(const std::string& utf8)
{
    return javaStringUtf8(utf8);
}

}  // namespace

JavaVM* vm()
{
    // The static initialiser runs once even when several threads arrive together. A null result is
    // kept as well, so a failed creation is not tried again.
    static JavaVM* made = createVM();
    theVM = made;
    return made;
}

JNIEnv* env()
{
    JavaVM* v = vm();
    if (v == nullptr) return nullptr;
    JNIEnv* e = nullptr;
    // The thread that created the VM is already attached. Another native thread gets JNI_EDETACHED
    // the first time and is attached; its later calls take the GetEnv path alone.
    if (v->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_8) == JNI_EDETACHED) {
        v->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr);
    }
    return e;
}

// Looks in the cache first and falls back to FindClass. The lock is not held during the JNI calls,
// so two threads may both miss the same name; emplace keeps the first entry, and each thread still
// returns a valid reference to the same class.
jclass findClass(const char* name)
{
    {
        std::lock_guard<std::mutex> lock(classesMutex);
        auto it = classes.find(name);
        if (it != classes.end()) return it->second;
    }
    JNIEnv* e = env();
    jclass local = e->FindClass(name);
    if (local == nullptr) {
        // A failed FindClass leaves a Java error pending, which has to go before the next JNI
        // call.
        e->ExceptionClear();
        ADD_FAILURE() << "class not on the class path: " << name;
        return nullptr;
    }
    // A local reference is valid only on this thread and for a limited time, so the cache needs a
    // global one.
    auto global = static_cast<jclass>(e->NewGlobalRef(local));
    e->DeleteLocalRef(local);
    std::lock_guard<std::mutex> lock(classesMutex);
    classes.emplace(name, global);
    return global;
}

std::string libraryPath()
{
    return CAMP_LIBRARY_PATH;
}

void startWithoutContext()
{
    // ASSERT_NE returns from the enclosing function on failure, which is why this function must
    // return void.
    ASSERT_NE(vm(), nullptr) << "no Java VM";
    if (!libraryLoaded) {
        JNIEnv* e = env();
        jclass loader = findClass("standin/Loader");
        jmethodID load = e->GetStaticMethodID(loader, "load", "(Ljava/lang/String;)V");
        jstring path = str(libraryPath());
        e->CallStaticVoidMethod(loader, load, path);
        failOnException(e, "System.load");
        e->DeleteLocalRef(path);
        libraryLoaded = true;
    }
}

void start()
{
    // The library has to be loaded first, because setContext() calls nativeSetContext, a native
    // method that the library supplies.
    startWithoutContext();
    setContext(true);
}

void setContext(bool kitClassesVisible, const std::string& assetFolder)
{
    JNIEnv* e = env();
    jclass contexts = findClass("standin/Contexts");
    // Both factory methods share one signature, so the flag only picks the name: "app" when the
    // kit classes should be visible, "blind" when not.
    jmethodID make = e->GetStaticMethodID(contexts, kitClassesVisible ? "app" : "blind", "()Landroid/content/Context;");
    jobject context = e->CallStaticObjectMethod(contexts, make);
    failOnException(e, "Contexts");
    jclass assetsClass = findClass("android/content/res/AssetManager");
    jmethodID ctor = e->GetMethodID(assetsClass, "<init>", "(Ljava/lang/String;)V");
    jstring folder = str(assetFolder.empty() ? std::string(CAMP_SOURCE_DIR) + "/assets" : assetFolder);
    jobject assets = e->NewObject(assetsClass, ctor, folder);
    callVoid("com/marpo/qelvogameshow/QelvoGameShow", "nativeSetContext",
             "(Landroid/content/Context;Landroid/content/res/AssetManager;)V", context, assets);
    // A test thread does not return to Java after each helper, so local references would pile up
    // unless deleted by hand. The other helpers delete theirs for the same reason.
    e->DeleteLocalRef(folder);
    e->DeleteLocalRef(assets);
    e->DeleteLocalRef(context);
}

void resetCalls()
{
    callVoid("standin/Calls", "reset", "()V");
    callVoid("com/marpo/qelvogameshow/TLUserDefault", "clear", "()V");
    callVoid("com/marpo/qelvogameshow/TLBannerShower", "reset", "()V");
}

void clearCalls()
{
    callVoid("standin/Calls", "clearCalls", "()V");
}

int count(const std::string& name)
{
    JNIEnv* e = env();
    jstring n = str(name);
    const int r = callInt("standin/Calls", "count", "(Ljava/lang/String;)I", n);
    e->DeleteLocalRef(n);
    return r;
}

std::string names()
{
    // A null from Java reads the same as an empty list here.
    return callString("standin/Calls", "names", "()Ljava/lang/String;").value_or("");
}

int argCount(const std::string& name, int call)
{
    JNIEnv* e = env();
    jstring n = str(name);
    const int r = callInt("standin/Calls", "argCount", "(Ljava/lang/String;I)I", n, call);
    e->DeleteLocalRef(n);
    return r;
}

// Fetches a byte array, so the text arrives already encoded and is copied byte for byte, embedded
// zeros included. A null array gives no value, which stays distinct from an empty string.
std::optional<std::string> arg(const std::string& name, int call, int position)
{
    JNIEnv* e = env();
    jclass c = calls();
    jmethodID m = e->GetStaticMethodID(c, "arg", "(Ljava/lang/String;II)[B");
    jstring n = str(name);
    auto bytes = static_cast<jbyteArray>(e->CallStaticObjectMethod(c, m, n, call, position));
    failOnException(e, "Calls.arg");
    e->DeleteLocalRef(n);
    if (bytes == nullptr) return std::nullopt;
    std::string out(static_cast<std::size_t>(e->GetArrayLength(bytes)), '\0');
    // With an empty array, &out[0] is the string's terminator and a region of length 0 copies
    // nothing.
    e->GetByteArrayRegion(bytes, 0, static_cast<jsize>(out.size()), reinterpret_cast<jbyte*>(&out[0]));
    e->DeleteLocalRef(bytes);
    return out;
}

// Hands back raw UTF-16 units, so unpaired surrogates, which UTF-8 cannot carry, can still be
// compared. Unlike arg(), null and empty both come back as an empty string.
std::u16string units(const std::string& name, int call, int position)
{
    JNIEnv* e = env();
    jclass c = calls();
    jmethodID m = e->GetStaticMethodID(c, "units", "(Ljava/lang/String;II)[C");
    jstring n = str(name);
    auto chars = static_cast<jcharArray>(e->CallStaticObjectMethod(c, m, n, call, position));
    failOnException(e, "Calls.units");
    e->DeleteLocalRef(n);
    if (chars == nullptr) return u"";
    std::u16string out(static_cast<std::size_t>(e->GetArrayLength(chars)), u'\0');
    e->GetCharArrayRegion(chars, 0, static_cast<jsize>(out.size()), reinterpret_cast<jchar*>(&out[0]));
    e->DeleteLocalRef(chars);
    return out;
}

int arrayLength(const std::string& name, int call, int position)
{
    JNIEnv* e = env();
    jstring n = str(name);
    const int r = callInt("standin/Calls", "arrayLength", "(Ljava/lang/String;II)I", n, call, position);
    e->DeleteLocalRef(n);
    return r;
}

std::string arrayElement(const std::string& name, int call, int position, int element)
{
    JNIEnv* e = env();
    jstring n = str(name);
    auto r = callString("standin/Calls", "arrayElement", "(Ljava/lang/String;III)Ljava/lang/String;", n, call, position,
                        element);
    e->DeleteLocalRef(n);
    // The marker lets a test tell a null element from an empty one.
    return r.value_or("<null>");
}

bool threadAlive(const std::string& name, int call)
{
    JNIEnv* e = env();
    jstring n = str(name);
    const bool r = callBool("standin/Calls", "threadAlive", "(Ljava/lang/String;I)Z", n, call);
    e->DeleteLocalRef(n);
    return r;
}

void answerBool(const std::string& name, bool value)
{
    jstring n = str(name);
    callVoid("standin/Calls", "answerBool", "(Ljava/lang/String;Z)V", n, value ? JNI_TRUE : JNI_FALSE);
    env()->DeleteLocalRef(n);
}

void answerInt(const std::string& name, int value)
{
    jstring n = str(name);
    callVoid("standin/Calls", "answerInt", "(Ljava/lang/String;I)V", n, value);
    env()->DeleteLocalRef(n);
}

void answerFloat(const std::string& name, float value)
{
    jstring n = str(name);
    // A float passed through "..." is promoted to double, and JNI reads an F argument from the
    // list as a double; the cast spells that out.
    callVoid("standin/Calls", "answerFloat", "(Ljava/lang/String;F)V", n, static_cast<double>(value));
    env()->DeleteLocalRef(n);
}

void answerString(const std::string& name, const std::string& utf8)
{
    jstring n = str(name);
    jstring v = str(utf8);
    callVoid("standin/Calls", "answerString", "(Ljava/lang/String;Ljava/lang/String;)V", n, v);
    env()->DeleteLocalRef(v);
    env()->DeleteLocalRef(n);
}

void answerNull(const std::string& name)
{
    jstring n = str(name);
    // Uses the same Java method as answerString(), with a null reference as the value. The cast
    // gives the variadic argument the pointer type that the signature calls for.
    callVoid("standin/Calls", "answerString", "(Ljava/lang/String;Ljava/lang/String;)V", n,
             static_cast<jstring>(nullptr));
    env()->DeleteLocalRef(n);
}

// Skips the UTF-8 decoder that answerString() goes through, so an answer may hold unpaired
// surrogates.
void answerUnits(const std::string& name, const std::u16string& value)
{
    jstring n = str(name);
    jstring v = javaString(value);
    callVoid("standin/Calls", "answerString", "(Ljava/lang/String;Ljava/lang/String;)V", n, v);
    env()->DeleteLocalRef(v);
    env()->DeleteLocalRef(n);
}

void forget(const std::string& name)
{
    jstring n = str(name);
    callVoid("standin/Calls", "forget", "(Ljava/lang/String;)V", n);
    env()->DeleteLocalRef(n);
}

void setThrows(const std::string& name, bool on)
{
    jstring n = str(name);
    callVoid("standin/Calls", "setThrows", "(Ljava/lang/String;Z)V", n, on ? JNI_TRUE : JNI_FALSE);
    env()->DeleteLocalRef(n);
}

jstring javaString(const std::u16string& value)
{
    // Gives NewString a readable address for an empty string; with length 0 the unit itself is not
    // read.
    static const jchar none = 0;
    return env()->NewString(value.empty() ? &none : reinterpret_cast<const jchar*>(value.data()),
                            static_cast<jsize>(value.size()));
}

// NewStringUTF is avoided because it expects modified UTF-8 and stops at a zero byte. U+1F600, for
// example, is the four bytes F0 9F 98 80 in standard UTF-8, a form that modified UTF-8 does not
// have. The String constructor takes such bytes, and replaces malformed ones instead of throwing.
jstring javaStringUtf8(const std::string& utf8)
{
    // Through Java's decoder, so the text is what Java makes of these bytes.
    JNIEnv* e = env();
    jbyteArray bytes = e->NewByteArray(static_cast<jsize>(utf8.size()));
    e->SetByteArrayRegion(bytes, 0, static_cast<jsize>(utf8.size()), reinterpret_cast<const jbyte*>(utf8.data()));
    static jclass stringClass = findClass("java/lang/String");
    static jclass charsets = findClass("java/nio/charset/StandardCharsets");
    // The static outlives the local reference it is read from, so the charset object is kept
    // through a global one.
    static jobject utf8Charset = [&] {
        jfieldID f = e->GetStaticFieldID(charsets, "UTF_8", "Ljava/nio/charset/Charset;");
        jobject local = e->GetStaticObjectField(charsets, f);
        jobject g = e->NewGlobalRef(local);
        e->DeleteLocalRef(local);
        return g;
    }();
    jmethodID ctor = e->GetMethodID(stringClass, "<init>", "([BLjava/nio/charset/Charset;)V");
    auto s = static_cast<jstring>(e->NewObject(stringClass, ctor, bytes, utf8Charset));
    e->DeleteLocalRef(bytes);
    failOnException(e, "new String");
    return s;
}

// Asks Java for the bytes because JNI's own GetStringUTFChars yields modified UTF-8, which differs
// for zero characters and for those beyond U+FFFF.
std::optional<std::string> utf8Of(jstring text)
{
    if (text == nullptr) return std::nullopt;
    JNIEnv* e = env();
    static jclass stringClass = findClass("java/lang/String");
    jmethodID getBytes = e->GetMethodID(stringClass, "getBytes", "(Ljava/lang/String;)[B");
    // The charset name is plain ASCII, which is the same in modified UTF-8, so NewStringUTF is
    // fine here.
    jstring charset = e->NewStringUTF("UTF-8");
    auto bytes = static_cast<jbyteArray>(e->CallObjectMethod(text, getBytes, charset));
    failOnException(e, "String.getBytes");
    e->DeleteLocalRef(charset);
    std::string out(static_cast<std::size_t>(e->GetArrayLength(bytes)), '\0');
    e->GetByteArrayRegion(bytes, 0, static_cast<jsize>(out.size()), reinterpret_cast<jbyte*>(&out[0]));
    e->DeleteLocalRef(bytes);
    return out;
}

// A macro because va_start has to run in the function that owns the "...". It relies on parameters
// named cls, method and sig, and leaves e in scope for the code after it. Kind is what to return
// when the method is missing; callVoid leaves it empty. JNI reads the arguments as sig describes
// them, so the two must agree in number and type.
#define JVMTEST_STATIC_CALL(Kind, call_expr)                                 \
    JNIEnv* e = env();                                                       \
    jclass c = findClass(cls);                                               \
    jmethodID m = e->GetStaticMethodID(c, method, sig);                      \
    if (m == nullptr) {                                                      \
        e->ExceptionClear();                                                 \
        ADD_FAILURE() << "no static method " << cls << "." << method << sig; \
        return Kind;                                                         \
    }                                                                        \
    va_list args;                                                            \
    va_start(args, sig);                                                     \
    call_expr;                                                               \
    va_end(args);                                                            \
    failOnException(e, method);

void callVoid(const char* cls, const char* method, const char* sig, ...)
{
    JVMTEST_STATIC_CALL(, e->CallStaticVoidMethodV(c, m, args))
}

bool callBool(const char* cls, const char* method, const char* sig, ...)
{
    jboolean r = JNI_FALSE;
    JVMTEST_STATIC_CALL(false, r = e->CallStaticBooleanMethodV(c, m, args))
    return r != JNI_FALSE;
}

int callInt(const char* cls, const char* method, const char* sig, ...)
{
    jint r = 0;
    JVMTEST_STATIC_CALL(0, r = e->CallStaticIntMethodV(c, m, args))
    return r;
}

std::optional<std::string> callString(const char* cls, const char* method, const char* sig, ...)
{
    jobject r = nullptr;
    JVMTEST_STATIC_CALL(std::nullopt, r = e->CallStaticObjectMethodV(c, m, args))
    if (r == nullptr) return std::nullopt;
    // The cast is unchecked, so sig must name a method that returns a String.
    auto text = utf8Of(static_cast<jstring>(r));
    e->DeleteLocalRef(r);
    return text;
}

#undef JVMTEST_STATIC_CALL

void mainLoop(int steps)
{
    // Zero or negative steps do nothing. A step that throws fails the test, but the remaining
    // steps still run.
    for (int i = 0; i < steps; ++i) {
        callVoid("com/marpo/qelvogameshow/QelvoGameShow", "nativeMainLoop", "()V");
    }
}

std::vector<std::string> exportNames(const std::vector<std::string>& classNames)
{
    JNIEnv* e = env();
    static jclass stringClass = findClass("java/lang/String");
    jobjectArray in = e->NewObjectArray(static_cast<jsize>(classNames.size()), stringClass, nullptr);
    for (std::size_t i = 0; i < classNames.size(); ++i) {
        jstring s = str(classNames[i]);
        e->SetObjectArrayElement(in, static_cast<jsize>(i), s);
        // Deleting inside the loop keeps the number of live references constant, however many
        // classes are passed; the array itself holds on to the strings.
        e->DeleteLocalRef(s);
    }
    jclass natives = findClass("standin/Natives");
    jmethodID m = e->GetStaticMethodID(natives, "exportNames", "([Ljava/lang/String;)[Ljava/lang/String;");
    auto out = static_cast<jobjectArray>(e->CallStaticObjectMethod(natives, m, in));
    failOnException(e, "Natives.exportNames");
    e->DeleteLocalRef(in);
    std::vector<std::string> result;
    if (out == nullptr) return result;
    for (jsize i = 0; i < e->GetArrayLength(out); ++i) {
        auto s = static_cast<jstring>(e->GetObjectArrayElement(out, i));
        // A null element becomes an empty string, so positions match the Java array.
        result.push_back(utf8Of(s).value_or(""));
        e->DeleteLocalRef(s);
    }
    e->DeleteLocalRef(out);
    return result;
}

bool libraryExports(const std::string& symbol)
{
    static std::set<std::string> exported;
    static std::once_flag read;
    // The file's symbol table is read once per process; later calls only look in the set.
    std::call_once(read, [] {
        std::string why;
        if (!testsupport::exportedSymbols(libraryPath(), &exported, &why)) ADD_FAILURE() << why;
    });
    return exported.count(symbol) != 0;
}

// Redirects at descriptor level, so text the VM writes natively is caught along with C and C++
// output. Descriptors 1 and 2 become copies of the same open file and share its offset, so the two
// streams follow one another instead of overwriting.
std::string captureOutput(void (*fn)(void*), void* data)
{
    // mkstemp writes the chosen name over the X's, so this must be a writable array.
    char path[] = "/tmp/jvmtest-outXXXXXX";
    const int fd = mkstemp(path);
    // Text buffered before the switch would otherwise end up in the capture file.
    std::fflush(stdout);
    std::fflush(stderr);
    const int savedOut = dup(1);
    const int savedErr = dup(2);
    dup2(fd, 1);
    dup2(fd, 2);
    fn(data);
    // Flushed before the old descriptors return, or the tail of fn's output would miss the file.
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(savedOut, 1);
    dup2(savedErr, 2);
    close(savedOut);
    close(savedErr);
    close(fd);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    unlink(path);
    return text.str();
}

}  // namespace jvmtest

namespace jvmtest {

namespace {

// JNI fixes the signatures of the replacement functions, leaving no room for a context argument,
// so their state lives here. It is per thread because each thread has its own environment.
thread_local const JNINativeInterface_* realTable = nullptr;
thread_local JNINativeInterface_ countingTable;
thread_local long liveRefs = 0;
thread_local long peakRefs = 0;

// Counts a new reference and passes it through; null is no reference and is skipped. Making three,
// deleting one and making another moves liveRefs through 1, 2, 3, 2, 3, while peakRefs stays at 3.
jobject made(jobject o)
{
    if (o != nullptr) {
        ++liveRefs;
        if (liveRefs > peakRefs) peakRefs = liveRefs;
    }
    return o;
}

jstring JNICALL cNewString(JNIEnv* e, const jchar* u, jsize n)
{
    // Goes through realTable because e->NewString would land in this function again and recurse
    // without end. The same holds for the other replacements.
    return static_cast<jstring>(made(realTable->NewString(e, u, n)));
}
jstring JNICALL cNewStringUTF(JNIEnv* e, const char* s)
{
    return static_cast<jstring>(made(realTable->NewStringUTF(e, s)));
}
jobjectArray JNICALL cNewObjectArray(JNIEnv* e, jsize n, jclass c, jobject i)
{
    return static_cast<jobjectArray>(made(realTable->NewObjectArray(e, n, c, i)));
}
jintArray JNICALL cNewIntArray(JNIEnv* e, jsize n)
{
    return static_cast<jintArray>(made(realTable->NewIntArray(e, n)));
}
jclass JNICALL cFindClass(JNIEnv* e, const char* n)
{
    return static_cast<jclass>(made(realTable->FindClass(e, n)));
}
jobject JNICALL cNewLocalRef(JNIEnv* e, jobject o)
{
    return made(realTable->NewLocalRef(e, o));
}
jclass JNICALL cGetObjectClass(JNIEnv* e, jobject o)
{
    return static_cast<jclass>(made(realTable->GetObjectClass(e, o)));
}
// The C++ CallObjectMethod(...) in jni.h forwards to this V form, so replacing it covers ordinary
// variadic calls too. The static counterpart below works the same way.
jobject JNICALL cCallObjectMethodV(JNIEnv* e, jobject o, jmethodID m, va_list a)
{
    return made(realTable->CallObjectMethodV(e, o, m, a));
}
jobject JNICALL cCallStaticObjectMethodV(JNIEnv* e, jclass c, jmethodID m, va_list a)
{
    return made(realTable->CallStaticObjectMethodV(e, c, m, a));
}
void JNICALL cDeleteLocalRef(JNIEnv* e, jobject o)
{
    // Mirrors made(), which does not count null.
    if (o != nullptr) --liveRefs;
    realTable->DeleteLocalRef(e, o);
}

}  // namespace

// env_ is declared before original_, so it is already set when original_ reads the table from it.
// The whole table is copied first, so functions that are not replaced keep working. The switch
// comes last, once realTable and the counters are ready for the first counted call.
LocalRefCounter::LocalRefCounter() : env_(env()), original_(env_->functions)
{
    realTable = original_;
    countingTable = *original_;
    countingTable.NewString = cNewString;
    countingTable.NewStringUTF = cNewStringUTF;
    countingTable.NewObjectArray = cNewObjectArray;
    countingTable.NewIntArray = cNewIntArray;
    countingTable.FindClass = cFindClass;
    countingTable.NewLocalRef = cNewLocalRef;
    countingTable.GetObjectClass = cGetObjectClass;
    countingTable.CallObjectMethodV = cCallObjectMethodV;
    countingTable.CallStaticObjectMethodV = cCallStaticObjectMethodV;
    countingTable.DeleteLocalRef = cDeleteLocalRef;
    liveRefs = 0;
    peakRefs = 0;
    env_->functions = &countingTable;
}

// Must run on the thread that built the counter, since the table and counts are thread-local. The
// original table goes back before realTable is cleared, because a replacement called in between
// would go through a null pointer.
LocalRefCounter::~LocalRefCounter()
{
    env_->functions = original_;
    realTable = nullptr;
}

long LocalRefCounter::peak() const
{
    return peakRefs;
}
// This is references made minus explicit deletions. Those the VM frees itself when a native method
// returns to Java are not subtracted, and deleting one made before construction lowers the figure.
long LocalRefCounter::live() const
{
    return liveRefs;
}

}  // namespace jvmtest
