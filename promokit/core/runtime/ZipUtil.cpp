#include "promokit/core/runtime/ZipUtil.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

#include "promokit/core/runtime/Error.h"
#include "promokit/core/runtime/StringUtil.h"

namespace tolvane {

namespace {

constexpr int kGzipWindowBits = 15 + 16;  // 32 KB window with the gzip wrapper
constexpr int kMemoryLevel = 8;

void reportZlibFailure(int code)
{
    Error::handleError(Error::ZipError, "reason", StringUtil::format("%d", code));
}

// Ends the deflate stream on every path.
struct DeflateStream {
    z_stream stream{};
    bool open = false;
    ~DeflateStream()
    {
        if (open) {
            deflateEnd(&stream);
        }
    }
};

}  // namespace

bool ZipUtil::gzipCompress(const std::string& input, std::vector<unsigned char>& output)
{
    if (input.empty()) {
        return false;
    }
    DeflateStream zs;
    int code =
        deflateInit2(&zs.stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY);
    if (code != Z_OK) {
        reportZlibFailure(code);
        return false;
    }
    zs.open = true;

    // deflateBound covers the whole stream, wrapper included, for input that is fed at once;
    // bodies larger than zlib's length type are fed in chunks and the buffer grows as needed.
    const uLong boundInput = static_cast<uLong>(std::min<std::size_t>(input.size(), ULONG_MAX));
    std::vector<unsigned char> buffer(deflateBound(&zs.stream, boundInput));

    const unsigned char* next = reinterpret_cast<const unsigned char*>(input.data());
    std::size_t remaining = input.size();
    std::size_t produced = 0;
    for (;;) {
        if (zs.stream.avail_in == 0 && remaining > 0) {
            const uInt chunk = static_cast<uInt>(std::min<std::size_t>(remaining, UINT_MAX));
            zs.stream.next_in = const_cast<Bytef*>(next);
            zs.stream.avail_in = chunk;
            next += chunk;
            remaining -= chunk;
        }
        if (produced == buffer.size()) {
            buffer.resize(buffer.size() + std::max<std::size_t>(input.size() / 2, 1));
        }
        const std::size_t room = std::min<std::size_t>(buffer.size() - produced, UINT_MAX);
        zs.stream.next_out = buffer.data() + produced;
        zs.stream.avail_out = static_cast<uInt>(room);
        code = deflate(&zs.stream, remaining == 0 ? Z_FINISH : Z_NO_FLUSH);
        produced += room - zs.stream.avail_out;
        if (code == Z_STREAM_END) {
            break;
        }
        // Z_BUF_ERROR only says no progress was possible with the room given: more room or
        // more input follows in the next round.
        if (code != Z_OK && code != Z_BUF_ERROR) {
            reportZlibFailure(code);
            return false;
        }
    }
    buffer.resize(produced);
    output.swap(buffer);
    return true;
}

}  // namespace tolvane
