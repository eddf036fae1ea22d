#pragma once
// gzip compression of the kit's upload bodies. Stateless; any thread.

#include <string>
#include <vector>

namespace tolvane {

class ZipUtil {
public:
    // Replaces `output` with the gzip form (RFC 1952) of `input` and returns true. An empty
    // input returns false and reports nothing; a zlib failure is reported (domain ZipError,
    // event "reason", the zlib code as reason) and returns false. `output` is left as it was
    // whenever the result is false.
    static bool gzipCompress(const std::string& input, std::vector<unsigned char>& output);
};

}  // namespace tolvane
