#pragma once

// gzip streams for tests (zlib, gzip wrapper): building compressed request or reply bodies and
// reading them back.

#include <string>

namespace testsupport {

std::string gzipCompress(const std::string& text);
// False when `data` is not one whole gzip stream.
bool gunzip(const std::string& data, std::string& out);

}  // namespace testsupport
