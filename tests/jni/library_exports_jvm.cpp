// The shipped library's export table against the Java side: libcampadventure.so exports the
// JNI entry point of every native method the Java stand-ins declare, its load hook, and
// nothing else (everything inside is hidden, so it cannot clash with another library of the
// app, and loading it resolves only what Java needs).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "JvmHarness.h"
#include "support/dynamic_symbols.h"

namespace {

// Every class of the stand-ins' class folder, as "com/marpo/qelvogameshow/QelvoGameShow".
std::vector<std::string> standInClasses()
{
    std::vector<std::string> out;
    const std::filesystem::path root(CAMP_JAVA_CLASSES);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".class") continue;
        std::string name = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string listed(const std::set<std::string>& names)
{
    std::string text;
    for (const std::string& n : names) text += "\n  " + n;
    return text;
}

TEST(LibraryExportsJvm, OnlyTheNativesJavaDeclaresAndTheLoadHookAreExported)
{
    ASSERT_NE(jvmtest::vm(), nullptr) << "no Java VM";
    const std::vector<std::string> classes = standInClasses();
    ASSERT_FALSE(classes.empty()) << "no classes under " << CAMP_JAVA_CLASSES;
    const std::vector<std::string> natives = jvmtest::exportNames(classes);
    std::set<std::string> wanted(natives.begin(), natives.end());
    wanted.insert("JNI_OnLoad");

    std::set<std::string> exported;
    std::string why;
    ASSERT_TRUE(testsupport::exportedSymbols(jvmtest::libraryPath(), &exported, &why)) << why;

    std::set<std::string> missing;
    std::set_difference(wanted.begin(), wanted.end(), exported.begin(), exported.end(),
                        std::inserter(missing, missing.end()));
    std::set<std::string> extra;
    std::set_difference(exported.begin(), exported.end(), wanted.begin(), wanted.end(),
                        std::inserter(extra, extra.end()));
    EXPECT_TRUE(missing.empty()) << "declared by Java, not exported:" << listed(missing);
    EXPECT_TRUE(extra.empty()) << extra.size() << " exported that Java never binds:" << listed(extra);
}

}  // namespace
