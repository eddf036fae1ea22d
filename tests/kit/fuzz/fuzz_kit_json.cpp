// The kit's JSON door and gzip helper on arbitrary bytes: parsing never crashes or aborts,
// a parsed document writes back to text that parses to the same text, the pointer readers
// fail only with their runtime errors, and every non-empty body gzips and inflates back.
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "promokit/core/runtime/JsonUtil.h"
#include "promokit/core/runtime/ZipUtil.h"
#include "support/fuzz_check.h"

namespace {

// Every reader on the path: a value or a runtime error naming the path, never an assert.
void readAll(const std::string& path, const tljson::Value& doc)
{
    const bool found = tolvane::JsonUtil::contains(path, doc);
    FUZZ_CHECK(found == (tolvane::JsonUtil::find(path, doc) != nullptr));
    auto attempt = [&](auto read) {
        try {
            read();
        } catch (const tljson::AssertionError&) {
            FUZZ_CHECK(!"a reader reached a JSON assert");
        } catch (const std::runtime_error& e) {
            // what() ends at a zero byte, which a path may hold.
            const std::string message = e.what();
            const std::string named = "Deserialize Error: \"" + path + "\"";
            const std::string missing = (named + " is not found").c_str();
            if (found) {
                FUZZ_CHECK(message.rfind((named + " value is not ").c_str(), 0) == 0);
            } else {
                FUZZ_CHECK(message == missing);
            }
        }
    };
    attempt([&] { tolvane::JsonUtil::stringValue(path, doc); });
    attempt([&] { tolvane::JsonUtil::intValue(path, doc); });
    attempt([&] { tolvane::JsonUtil::doubleValue(path, doc); });
    attempt([&] { tolvane::JsonUtil::booleanValue(path, doc); });
}

std::string gunzip(const std::vector<unsigned char>& packed)
{
    z_stream zs{};
    FUZZ_CHECK(inflateInit2(&zs, 15 + 16) == Z_OK);
    zs.next_in = const_cast<Bytef*>(packed.data());
    zs.avail_in = static_cast<uInt>(packed.size());
    std::string out;
    unsigned char chunk[16384];
    int code = Z_OK;
    while (code == Z_OK) {
        zs.next_out = chunk;
        zs.avail_out = sizeof(chunk);
        code = inflate(&zs, Z_NO_FLUSH);
        out.append(reinterpret_cast<char*>(chunk), sizeof(chunk) - zs.avail_out);
    }
    FUZZ_CHECK(code == Z_STREAM_END && zs.avail_in == 0);
    inflateEnd(&zs);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);

    tljson::Document doc;
    if (tljson::parse(doc, input)) {
        const std::string text = tljson::toCompactText(doc);
        FUZZ_CHECK(!text.empty());
        tljson::Document again;
        FUZZ_CHECK(tljson::parse(again, text).ok);
        FUZZ_CHECK(tljson::toCompactText(again) == text);
    } else {
        FUZZ_CHECK(doc.IsNull());
    }

    // Paths taken from the input itself, so members it holds get found.
    const std::size_t cut = input.find('\n');
    readAll(cut == std::string::npos ? input : input.substr(0, cut), doc);
    for (const char* path : {"", "/", "/apps", "/apps/0", "/apps/0/package", "/err", "/0", "/a~1b"}) {
        readAll(path, doc);
    }

    std::vector<unsigned char> packed;
    if (tolvane::ZipUtil::gzipCompress(input, packed)) {
        FUZZ_CHECK(gunzip(packed) == input);
    } else {
        FUZZ_CHECK(input.empty());
    }
    return 0;
}
