/*
 * Writes blank images of the target's size, either a PNG built here chunk by chunk or a JPEG that
 * holds headers only. saveToFile queues the work on the scheduler, and the queued function calls
 * saveNow, which picks the format from the file name, encodes and writes.
 */
#include "engine/RenderTexture.h"
#include <zlib.h>
#include <algorithm>
#include <vector>
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace eng {

namespace {
void put32(std::string& s, uint32_t v)
{
    for (int sh = 24; sh >= 0; sh -= 8) s += static_cast<char>((v >> sh) & 0xff);
}
// Appends one PNG chunk: data length, four-letter type, data, checksum. The length counts the data
// alone, while the CRC covers type and data, hence the joined string.
void chunk(std::string& out, const char* type, const std::string& data)
{
    put32(out, static_cast<uint32_t>(data.size()));
    std::string td = std::string(type, 4) + data;
    out += td;
    put32(out,
          static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(td.data()), static_cast<uInt>(td.size()))));
}
// The literals carry explicit lengths because they hold zero bytes, which would otherwise end them
// early. Height goes before width, the order readImageSize expects.
std::string blankJpeg(int w, int h)
{
    std::string s("\xFF\xD8", 2);
    s += std::string("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
    s += std::string("\xFF\xC0\x00\x11\x08", 5);
    s += static_cast<char>((h >> 8) & 0xff);
    s += static_cast<char>(h & 0xff);
    s += static_cast<char>((w >> 8) & 0xff);
    s += static_cast<char>(w & 0xff);
    s += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    s += std::string("\xFF\xD9", 2);
    return s;
}
bool endsWithNoCase(std::string s, const std::string& suffix)
{
    // Lowercases its own copy of s only, so suffix has to be passed in lower case.
    std::transform(s.begin(), s.end(), s.begin(), ::tolower);
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

std::string encodeBlankPng(int w, int h)
{
    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    put32(ihdr, static_cast<uint32_t>(w));
    put32(ihdr, static_cast<uint32_t>(h));
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);
    chunk(out, "IHDR", ihdr);
    // A row is one filter byte plus four bytes per pixel, so 2 x 3 pixels take 3 * (2 * 4 + 1) =
    // 27 bytes; zeros mean no filter and transparent black.
    std::string raw(static_cast<size_t>(h) * (static_cast<size_t>(w) * 4 + 1), '\0');
    uLongf len = compressBound(static_cast<uLong>(raw.size()));
    std::vector<Bytef> z(len);
    // len goes in as the buffer's capacity and comes back as the compressed size, which sets the
    // length of the IDAT data.
    compress(z.data(), &len, reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()));
    chunk(out, "IDAT", std::string(reinterpret_cast<char*>(z.data()), len));
    chunk(out, "IEND", "");
    return out;
}

RenderTexture* RenderTexture::create(int w, int h)
{
    return createObject<RenderTexture>(w, h);
}

bool RenderTexture::init(int w, int h)
{
    if (w <= 0 || h <= 0) return false;
    width_ = w;
    height_ = h;
    setContentSize(Size(static_cast<float>(w), static_cast<float>(h)));
    return true;
}

std::string RenderTexture::saveNow(const std::string& name, bool)
{
    if (name.empty()) return "";
    FileUtils* fu = FileUtils::getInstance();
    std::string full = fu->isAbsolutePath(name) ? name : fu->getWritablePath() + name;
    bool jpeg = endsWithNoCase(name, ".jpg") || endsWithNoCase(name, ".jpeg");
    std::string bytes = jpeg ? blankJpeg(width_, height_) : encodeBlankPng(width_, height_);
    if (!writeFileAtomically(full, bytes)) return "";
    return full;
}

bool RenderTexture::saveToFile(const std::string& name, bool isRGBA,
                               std::function<void(RenderTexture*, const std::string&)> done)
{
    if (name.empty()) return false;
    retain();  // kept until the save has run
    Director::getInstance()->getScheduler()->runOnEngineThread([this, name, isRGBA, done] {
        std::string full = saveNow(name, isRGBA);
        if (full.empty())
            log("render texture: cannot save %s", name.c_str());
        else if (done)
            done(this, full);
        // Has to come last: it may drop the final reference, and both saveNow and done use the
        // object.
        release();
    });
    // True means queued, not saved; a failed write is only logged, and done isn't called.
    return true;
}

}  // namespace eng
