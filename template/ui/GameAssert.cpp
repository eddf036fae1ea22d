/*
 * Writes the file, function and line of an assertion to the Android error log.
 */
#include "template/ui/GameAssert.h"

#include "engine/Log.h"
#include "platform/AndroidLog.h"

namespace qv {

void assertLine(const char* file, const char* function, int line)
{
    platform::androidLog(platform::LOG_ERROR, eng::kAssertLogTag, "%s function:%s line:%d", file, function, line);
}

}  // namespace qv
