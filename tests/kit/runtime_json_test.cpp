// The kit's JSON door: strict parsing that survives malformed and deeply nested input, the
// typed pointer readers with the messages the wire model reports, and compact writing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "promokit/core/runtime/JsonUtil.h"

using tolvane::JsonUtil;

namespace {

// A failed parse is recorded with EXPECT rather than ASSERT, because a fatal gtest assertion needs
// a function returning void. The caller's test therefore carries on with whatever document the
// failed parse left, and later checks on it may fail as well.
tljson::Document parsed(const std::string& text)
{
    tljson::Document doc;
    const tljson::ParseOutcome outcome = tljson::parse(doc, text);
    EXPECT_TRUE(outcome.ok) << text << ": " << outcome.message;
    return doc;
}

// The message of the runtime error `read` throws, or "no error".
template <typename Read>
std::string errorOf(Read read)
{
    // Just std::runtime_error and types derived from it are turned into text. An exception of
    // another type leaves this helper and fails the running test.
    try {
        read();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    // A read that wrongly succeeds yields this text, so it shows up as a plain mismatch against
    // the expected message instead of ending the test.
    return "no error";
}

}  // namespace

TEST(KitJsonParse, MalformedTextFailsWithTheParserMessageAndLeavesNull)
{
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"", "The document is empty."},
        {"   \n\t", "The document is empty."},
        {"{\"a\":1} {\"b\":2}", "The document root must not be followed by other values."},
        {"{\"a\":", "Invalid value."},
        {"{\"a\" 1}", "Missing a colon after a name of object member."},
        {"[1,2", "Missing a comma or ']' after an array element."},
        {"{'a':1}", "Missing a name for object member."},
        {"\"abc", "Missing a closing quotation mark in string."},
        {"[1,]", "Invalid value."},
        {"tru", "Invalid value."},
        {"\"\\uD800\"", "The surrogate pair in string is invalid."},
    };
    for (const Case& c : cases) {
        tljson::Document doc;
        doc.SetObject();  // a leftover from an earlier use must not survive a failure
        const tljson::ParseOutcome outcome = tljson::parse(doc, c.text);
        EXPECT_FALSE(outcome.ok) << c.text;
        EXPECT_EQ(outcome.message, c.message) << c.text;
        EXPECT_TRUE(doc.IsNull()) << c.text;
    }
}

TEST(KitJsonParse, ReadsUpToTheFirstZeroByteAndAcceptsNullText)
{
    tljson::Document doc;
    // The length is passed because a string built from the pointer alone would stop at the zero
    // byte and never hold the tail: 7 characters of JSON, 1 zero byte and 7 of garbage make 15.
    // With the tail read, the parse would fail for text after the root.
    EXPECT_TRUE(tljson::parse(doc, std::string("{\"a\":1}\0garbage", 15)).ok);
    EXPECT_EQ(JsonUtil::intValue("/a", doc), 1);

    // The cast gives the null a character pointer type. The document still holds the object from
    // the parse above, so the null check that follows also shows that a failure clears old
    // content.
    EXPECT_FALSE(tljson::parse(doc, static_cast<const char*>(nullptr)).ok);
    EXPECT_TRUE(doc.IsNull());

    // The literal null parses; callers treat a null root as "nothing read".
    EXPECT_TRUE(tljson::parse(doc, "null").ok);
    // A null root alone does not tell a failed parse from the literal null; the outcome's ok flag
    // does.
    EXPECT_TRUE(doc.IsNull());
}

TEST(KitJsonParse, DeepNestingIsRefusedWithoutCrashing)
{
    // A hostile reply: far deeper than any recursive parser or writer survives.
    const std::size_t deep = 1000000;
    // The first character of each entry picks the shape to build, arrays or objects; the second is
    // not read.
    for (const char* brackets : {"[]", "{}"}) {
        std::string text;
        if (brackets[0] == '[') {
            text = std::string(deep, '[') + std::string(deep, ']');
        } else {
            for (std::size_t i = 0; i < deep; ++i) {
                // Each object level adds five characters, which is where the factor of 5 in the
                // expected offset comes from.
                text += "{\"a\":";
            }
            text += "1" + std::string(deep, '}');
        }
        tljson::Document doc;
        const tljson::ParseOutcome outcome = tljson::parse(doc, text);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.message, "Nesting too deep.");
        // The offset is that of the first bracket past the limit, counted from zero. With a limit
        // of 3, arrays open at 0, 1 and 2 and the refused one is at 3; objects open at 0, 5 and 10
        // and the refused one is at 15.
        EXPECT_EQ(outcome.offset, brackets[0] == '[' ? tljson::kMaxDepth : tljson::kMaxDepth * 5);
        EXPECT_TRUE(doc.IsNull());
    }
    // Unclosed deep input (a truncated body) is refused the same way.
    tljson::Document doc;
    EXPECT_FALSE(tljson::parse(doc, std::string(deep, '[')).ok);
}

TEST(KitJsonParse, NestingUpToTheLimitParsesAndWritesBack)
{
    const std::string atLimit = std::string(tljson::kMaxDepth, '[') + std::string(tljson::kMaxDepth, ']');
    tljson::Document doc;
    ASSERT_TRUE(tljson::parse(doc, atLimit).ok);
    // The writer has to manage the same depth as the parser, or a document that was accepted could
    // not be written out again.
    EXPECT_EQ(tljson::toCompactText(doc), atLimit);

    // One more pair makes kMaxDepth + 1 levels, the smallest nesting that must be refused.
    const std::string overLimit = "[" + atLimit + "]";
    EXPECT_FALSE(tljson::parse(doc, overLimit).ok);

    // Brackets inside strings (escaped quotes included) are text, not nesting.
    const std::string inString = "{\"s\":\"\\\"" + std::string(2 * tljson::kMaxDepth, '[') + "\",\"n\":[[1]]}";
    // A depth count that took the escaped quote for the end of the string would see twice the
    // allowed nesting and refuse this text. The real nesting is three levels: the object and the
    // two arrays under "n".
    ASSERT_TRUE(tljson::parse(doc, inString).ok);
    EXPECT_EQ(JsonUtil::intValue("/n/0/0", doc), 1);
}

TEST(KitJsonParse, ZerosWithFarExponentsReadAsZeroAndKeepTheirSign)
{
    // Such zeros take the reader's slow exact path, which cannot handle a zero significand.
    struct Case {
        const char* text;
        double value;
        bool negative;
    };
    const Case cases[] = {
        {"[0e-62]", 0.0, false},
        {"[-0E0000000160]", 0.0, true},
        {"[0.00000000000000000000000000000000000000000000]", 0.0, false},
        {"[-0.000e-400]", 0.0, true},
        {"[0.0e23,1]", 0.0, false},
        {"[1e-400]", 0.0, false},         // an underflow, not a zero token
        {"[10.0e-30]", 10.0e-30, false},  // zeros inside other numbers stay
        {"[0.5e-30]", 0.5e-30, false},
        {"[-100e-40]", -100e-40, true},
    };
    for (const Case& c : cases) {
        tljson::Document doc;
        ASSERT_TRUE(tljson::parse(doc, c.text).ok) << c.text;
        // The kind matters as well as the value: a zero written with a point or an exponent is a
        // double, never an integer.
        ASSERT_TRUE(doc[0].IsDouble()) << c.text;
        EXPECT_EQ(doc[0].GetDouble(), c.value) << c.text;
        // Negative and positive zero compare equal, so the value check above would not notice a
        // lost sign; signbit does.
        EXPECT_EQ(std::signbit(doc[0].GetDouble()), c.negative) << c.text;
    }
    // The same characters stand once inside a string and once as a number. The string must come
    // back unchanged, so handling of zero tokens must not reach into quoted text.
    EXPECT_EQ(JsonUtil::stringValue("/s", parsed(R"({"s":"0e-62","n":0e-62})")), "0e-62");
    // Text that is no number stays refused.
    for (const char* broken : {"[00.0e-50]", "[0.e-50]", "[0e]", "[0e+]", "[-]", "[0.0.0e-50]", "[0e-50e]", "[0e-50x]",
                               "[0e-06e-060]", "[0.000e5.0]", "[0e1-1]", "[0.0000000000000000000000000e]"}) {
        tljson::Document doc;
        EXPECT_FALSE(tljson::parse(doc, broken).ok) << broken;
    }
}

TEST(KitJsonParse, NumbersKeepTheirKindAndRange)
{
    // The entries are checked by index below and sit at the edges of the integer types. 2147483647
    // is still an int, while 2147483648 needs 64 bits. 18446744073709551615 fits unsigned 64 bits,
    // and one more turns it into a double, as does one below the signed 64-bit minimum.
    const tljson::Document doc = parsed(
        "[3,-3,3.0,2147483647,2147483648,-2147483649,9223372036854775807,"
        "18446744073709551615,18446744073709551616,-9223372036854775809,1e2,-0,"
        "0.30000000000000004,5e-324,1e-400]");
    EXPECT_TRUE(doc[0].IsInt());
    EXPECT_EQ(doc[1].GetInt(), -3);
    EXPECT_TRUE(doc[2].IsDouble());
    EXPECT_TRUE(doc[3].IsInt());
    EXPECT_FALSE(doc[4].IsInt());
    EXPECT_TRUE(doc[4].IsInt64());
    EXPECT_TRUE(doc[5].IsInt64());
    EXPECT_EQ(doc[6].GetInt64(), 9223372036854775807LL);
    EXPECT_EQ(doc[7].GetUint64(), 18446744073709551615ULL);
    EXPECT_TRUE(doc[8].IsDouble());
    EXPECT_TRUE(doc[9].IsDouble());
    // An exponent makes a number a double even when its value is whole, as 1e2 is.
    EXPECT_TRUE(doc[10].IsDouble());
    // Without a point or an exponent, -0 is an integer and so has no sign to keep, unlike the -0.0
    // forms.
    EXPECT_TRUE(doc[11].IsInt());
    // The sum of 0.1 and 0.2 is the double printed as 0.30000000000000004. Exact equality holds if
    // the reader rounds to the nearest double, with no error in the last bit.
    EXPECT_EQ(doc[12].GetDouble(), 0.1 + 0.2);
    EXPECT_EQ(doc[13].GetDouble(), 5e-324);
    EXPECT_EQ(doc[14].GetDouble(), 0.0);

    // Too large is an error while too small, as 1e-400 above, reads as zero. In 10e308 the
    // exponent alone would fit, but the value is 1e309, beyond the largest double of about
    // 1.8e308.
    for (const char* tooBig : {"[1e400]", "[10e308]", "[-1e309]"}) {
        tljson::Document big;
        const tljson::ParseOutcome outcome = tljson::parse(big, tooBig);
        EXPECT_FALSE(outcome.ok) << tooBig;
        EXPECT_EQ(outcome.message, "Number too big to be stored in double.") << tooBig;
        EXPECT_TRUE(big.IsNull());
    }
}

TEST(KitJsonAssert, MisuseThrowsInsteadOfAborting)
{
    tljson::Document doc;
    ASSERT_TRUE(tljson::parse(doc, "{\"s\":\"text\",\"a\":[1]}").ok);
    EXPECT_THROW(doc["s"].GetInt(), tljson::AssertionError);
    EXPECT_THROW(doc["a"].GetString(), tljson::AssertionError);
    EXPECT_THROW(doc["a"][5], tljson::AssertionError);
    // EXPECT_THROW accepts derived types, so this passes if the error thrown is a
    // std::runtime_error or derives from it. Code that catches reader errors under that type then
    // catches misuse too.
    EXPECT_THROW(doc["s"].MemberBegin(), std::runtime_error);  // caught where readers are caught

    tljson::StringBuffer buffer;
    tljson::Writer<tljson::StringBuffer> writer(buffer);
    // No object was started, so there is nothing to end.
    EXPECT_THROW(writer.EndObject(), tljson::AssertionError);
}

TEST(KitJsonPointer, ResolvesMembersAndIndicesExactly)
{
    const tljson::Document doc = parsed(R"({"apps":[{"package":"a.b"},{"package":"c.d"}],"a/b":1,"m~n":2,"":3,)"
                                        R"("nested":{"x":{"y":"deep"}},"ab":4,"0":5})");
    struct Case {
        const char* path;
        bool found;
    };
    // In a pointer ~1 stands for a slash and ~0 for a tilde within a name. So /a~1b finds the
    // member "a/b", while /a/b looks for "b" under a member "a" that does not exist. Array indices
    // take no leading zero, which rules out /apps/01.
    const Case cases[] = {
        {"", true},  // the root
        {"/apps", true},
        {"/apps/0/package", true},
        {"/apps/1/package", true},
        {"/apps/2/package", false},  // index equal to the size
        {"/apps/-", false},
        {"/apps/01", false},
        {"/apps/x", false},
        {"/a~1b", true},
        {"/m~0n", true},
        {"/a/b", false},
        {"/", true},  // the member with the empty name
        {"/nested/x/y", true},
        {"/nested/x/y/z", false},  // through a string
        {"/a", false},             // a prefix of "ab" is another name
        {"/abc", false},
        {"/0", true},
        {"/err", false},
        {"apps", false},  // not a pointer at all
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JsonUtil::contains(c.path, doc), c.found) << c.path;
        // Both lookups must agree on each path, so that a check with contains can be trusted
        // before a find.
        EXPECT_EQ(JsonUtil::find(c.path, doc) != nullptr, c.found) << c.path;
    }
    EXPECT_EQ(JsonUtil::stringValue("/apps/1/package", doc), "c.d");
    EXPECT_EQ(JsonUtil::intValue("/", doc), 3);

    // The same path is an index here, where the root is an array, and was a member name above,
    // where the root is an object.
    EXPECT_TRUE(JsonUtil::contains("/0", parsed("[7]")));
    EXPECT_FALSE(JsonUtil::contains("/0", parsed("[]")));
    // Readers also work on a part of a document, as the list readers use them.
    EXPECT_EQ(JsonUtil::stringValue("/package", doc["apps"][0]), "a.b");
}

TEST(KitJsonReaders, TypedReadsAcceptOnlyTheirTypeAndNameTheFault)
{
    const tljson::Document doc = parsed(R"({"s":"text","t":true,"f":false,"i":3,"d":3.0,"neg":-2147483648,)"
                                        R"("big":2147483648,"frac":2.5,"e":1e2,"bs":"true","n":null,"z":"a\u0000b"})");

    EXPECT_EQ(JsonUtil::stringValue("/s", doc), "text");
    EXPECT_EQ(JsonUtil::stringValue("/z", doc), "a");  // up to the first zero character
    EXPECT_TRUE(JsonUtil::booleanValue("/t", doc));
    EXPECT_FALSE(JsonUtil::booleanValue("/f", doc));
    EXPECT_EQ(JsonUtil::intValue("/i", doc), 3);
    EXPECT_EQ(JsonUtil::intValue("/neg", doc), std::numeric_limits<int>::min());
    EXPECT_DOUBLE_EQ(JsonUtil::doubleValue("/d", doc), 3.0);
    // An int is accepted where a double is asked for, but not the other way round: 3.0 is refused
    // as an int below.
    EXPECT_DOUBLE_EQ(JsonUtil::doubleValue("/i", doc), 3.0);
    EXPECT_DOUBLE_EQ(JsonUtil::doubleValue("/frac", doc), 2.5);
    EXPECT_DOUBLE_EQ(JsonUtil::doubleValue("/e", doc), 100.0);

    // The messages are held as strings because errorOf returns temporaries. All the reads run
    // while the table is being filled, before the loop compares anything.
    struct Case {
        std::string message;
        std::string expected;
    };
    // Two faults are told apart: a path that resolves to the wrong type, and one that does not
    // resolve. "/s/0" goes through a string and so is not found. "/big" is refused as a double
    // too, since 2147483648 is an integer just outside the range of int.
    const Case cases[] = {
        {errorOf([&] { JsonUtil::intValue("/d", doc); }), "Deserialize Error: \"/d\" value is not int"},
        {errorOf([&] { JsonUtil::intValue("/big", doc); }), "Deserialize Error: \"/big\" value is not int"},
        {errorOf([&] { JsonUtil::intValue("/s", doc); }), "Deserialize Error: \"/s\" value is not int"},
        {errorOf([&] { JsonUtil::doubleValue("/big", doc); }), "Deserialize Error: \"/big\" value is not double"},
        {errorOf([&] { JsonUtil::doubleValue("/t", doc); }), "Deserialize Error: \"/t\" value is not double"},
        {errorOf([&] { JsonUtil::booleanValue("/bs", doc); }), "Deserialize Error: \"/bs\" value is not boolean"},
        {errorOf([&] { JsonUtil::booleanValue("/i", doc); }), "Deserialize Error: \"/i\" value is not boolean"},
        {errorOf([&] { JsonUtil::stringValue("/n", doc); }), "Deserialize Error: \"/n\" value is not string"},
        {errorOf([&] { JsonUtil::stringValue("/i", doc); }), "Deserialize Error: \"/i\" value is not string"},
        {errorOf([&] { JsonUtil::stringValue("/apps", doc); }), "Deserialize Error: \"/apps\" is not found"},
        {errorOf([&] { JsonUtil::intValue("/s/0", doc); }), "Deserialize Error: \"/s/0\" is not found"},
        {errorOf([&] { JsonUtil::doubleValue("nope", doc); }), "Deserialize Error: \"nope\" is not found"},
        {errorOf([&] { JsonUtil::booleanValue("/x", parsed("[true]")); }), "Deserialize Error: \"/x\" is not found"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.message, c.expected);
    }
}

TEST(KitJsonWriter, WritesCompactTextWithShortestDoubles)
{
    tljson::StringBuffer buffer;
    tljson::Writer<tljson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("name");
    writer.String("quote\" slash\\ line\n tab\t ctrl\x01 é");
    writer.Key("whole");
    // A whole double is written with its ".0"; as plain 2 it would read back as an integer.
    writer.Double(2.0);
    writer.Key("tenth");
    writer.Double(0.1);
    writer.Key("third");
    writer.Double(1.0 / 3.0);
    writer.Key("int");
    writer.Int(-7);
    writer.Key("list");
    writer.StartArray();
    writer.Bool(true);
    writer.Null();
    writer.EndArray();
    writer.EndObject();
    // The writer counts as complete once the root object is closed, so this is checked before the
    // text is used.
    ASSERT_TRUE(writer.IsComplete());
    EXPECT_STREQ(buffer.GetString(),
                 "{\"name\":\"quote\\\" slash\\\\ line\\n tab\\t ctrl\\u0001 é\",\"whole\":2.0,"
                 "\"tenth\":0.1,\"third\":0.3333333333333333,\"int\":-7,\"list\":[true,null]}");

    // A double that is not finite is refused, and the value cannot be written.
    tljson::StringBuffer other;
    tljson::Writer<tljson::StringBuffer> refusing(other);
    // The refusal is reported through the return value, not by an exception as with the unmatched
    // EndObject.
    EXPECT_FALSE(refusing.Double(std::numeric_limits<double>::infinity()));
    tljson::Value nan(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(tljson::toCompactText(nan), "");
}

TEST(KitJsonWriter, DoublesReadBackToTheSameValue)
{
    // The list includes both ends of the range: 5e-324 is the smallest positive double and
    // 1.7976931348623157e308 the largest.
    const double values[] = {0.1 + 0.2, 1.0 / 3.0,         1700000000.123456, 5e-324, 1.7976931348623157e308,
                             -2.5e-10,  123456789012345.67};
    for (double v : values) {
        tljson::Value value(v);
        const std::string text = tljson::toCompactText(value);
        tljson::Document back;
        ASSERT_TRUE(tljson::parse(back, text).ok) << text;
        ASSERT_TRUE(back.IsDouble()) << text;
        // EXPECT_EQ is deliberate in effect: EXPECT_DOUBLE_EQ tolerates a few units in the last
        // place and would let a lost digit pass.
        EXPECT_EQ(back.GetDouble(), v) << text;
    }
}

TEST(KitJsonWriter, CompactTextRoundTripsAParsedDocument)
{
    // The text is already in the form the writer produces, without spaces and with shortest
    // numbers, so it can be compared directly. Member order must survive, and -0.0 must keep both
    // its sign and its ".0".
    const std::string text = R"({"a":[1,2.5,"x",{"b":null}],"c":{"d":false},"e":-0.0})";
    const tljson::Document doc = parsed(" \n" + text + "\n ");
    EXPECT_EQ(tljson::toCompactText(doc), text);
    // Writing can start at a value inside the document; here index 3 of "a" is the nested object.
    EXPECT_EQ(tljson::toCompactText(doc["a"][3]), R"({"b":null})");
}
