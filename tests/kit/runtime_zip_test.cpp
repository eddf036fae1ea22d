// gzip bodies of the kit's uploads: valid gzip streams that zlib's inflate reads back, also
// for one-byte and incompressible input; empty input refused without a report.
#include <gtest/gtest.h>

#include <zlib.h>

#include <random>
#include <string>
#include <vector>

#include "promokit/core/runtime/Error.h"
#include "promokit/core/runtime/Schedule.h"
#include "promokit/core/runtime/ZipUtil.h"
#include "support/kit/RecordingErrorSink.h"

using tolvane::ZipUtil;

namespace {

// Inflates a gzip stream (gzip wrapper only); false when it is not a complete, valid one.
bool gunzip(const std::vector<unsigned char>& packed, std::string& text)
{
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 16) != Z_OK) {
        return false;
    }
    zs.next_in = const_cast<Bytef*>(packed.data());
    zs.avail_in = static_cast<uInt>(packed.size());
    text.clear();
    unsigned char chunk[4096];
    int code = Z_OK;
    while (code == Z_OK) {
        zs.next_out = chunk;
        zs.avail_out = sizeof(chunk);
        code = inflate(&zs, Z_NO_FLUSH);
        text.append(reinterpret_cast<char*>(chunk), sizeof(chunk) - zs.avail_out);
    }
    const bool whole = code == Z_STREAM_END && zs.avail_in == 0;
    inflateEnd(&zs);
    return whole;
}

std::string randomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 rng(seed);
    std::string out(size, '\0');
    for (char& c : out) {
        c = static_cast<char>(rng() & 0xff);
    }
    return out;
}

}  // namespace

TEST(ZipUtil, RoundTripsThroughInflate)
{
    testsupport::RecordingErrorSink errors;
    std::string json = "{\"show\":[";
    for (int i = 0; i < 500; ++i) {
        json += "{\"package\":\"com.example.app" + std::to_string(i) + "\",\"time\":1700000000.0},";
    }
    json += "{}],\"click\":[]}";
    const std::string cases[] = {
        "x",  // one byte: more output than input
        "ab",
        std::string(1, '\0'),  // bytes, not C text
        std::string("a\0b\xff", 4),
        json,                    // compresses well
        randomBytes(100000, 7),  // does not compress at all
        std::string(3 * 1024 * 1024, 'z'),
    };
    for (const std::string& input : cases) {
        std::vector<unsigned char> packed{1, 2, 3};
        ASSERT_TRUE(ZipUtil::gzipCompress(input, packed)) << input.size();
        ASSERT_GE(packed.size(), 18u);  // header and trailer at least
        EXPECT_EQ(packed[0], 0x1f);
        EXPECT_EQ(packed[1], 0x8b);
        EXPECT_EQ(packed[2], 8);  // deflate
        std::string back;
        ASSERT_TRUE(gunzip(packed, back)) << input.size();
        EXPECT_EQ(back, input);
    }
    EXPECT_TRUE(errors.drain().empty());
}

TEST(ZipUtil, EmptyInputIsRefusedWithoutReportAndKeepsTheOutput)
{
    testsupport::RecordingErrorSink errors;
    std::vector<unsigned char> packed{9, 9};
    EXPECT_FALSE(ZipUtil::gzipCompress("", packed));
    EXPECT_EQ(packed, (std::vector<unsigned char>{9, 9}));
    EXPECT_TRUE(errors.drain().empty());
}
