#pragma once
#include "promokit/core/runtime/WireTypes.h"

namespace tolvane {

// Conversions between the enumerations and their wire forms. Texts compare whole and
// case-sensitively; anything outside the tables maps to the enumeration's fall-back.
// Returned texts have static lifetime.
class TypeConvert {
public:
    static int toInt(FrameType v) { return static_cast<int>(v); }
    static int toInt(StoreJumpAction v) { return static_cast<int>(v); }
    static int toInt(StoreMode v) { return static_cast<int>(v); }
    static int toInt(DownloadMode v) { return static_cast<int>(v); }
    static FrameType toFrameType(int v) { return static_cast<FrameType>(v); }
    static StoreJumpAction toStoreJumpAction(int v) { return static_cast<StoreJumpAction>(v); }
    static StoreMode toStoreMode(int v) { return static_cast<StoreMode>(v); }
    static DownloadMode toDownloadMode(int v) { return static_cast<DownloadMode>(v); }

    static const char* toString(DeviceType v);
    static const char* toString(Platform v);
    static const char* toString(DeviceDirection v);
    static const char* toString(Mode v);
    static const char* toString(StartFullShowMode v);
    static const char* toString(Language v);
    static const char* toString(MarkMode v);

    // A null text reads as the empty text.
    static DeviceType toDeviceType(const char* text);
    static Platform toPlatform(const char* text);
    static DeviceDirection toDeviceDirection(const char* text);
    static Mode toMode(const char* text);
    static StartFullShowMode toStartFullShowMode(const char* text);
    static Language toLanguage(const char* text);
    static MarkMode toMarkMode(const char* text);
};

}  // namespace tolvane
