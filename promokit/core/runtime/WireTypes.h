#pragma once
// The kit's small enumerations as they travel on the wire. They are plain 32-bit integers:
// a value the server sends that has no name here is carried along unchanged.

namespace tolvane {

enum class FrameType : int { Default = 0, StartFull = 4 };
enum class StoreJumpAction : int { Preload = 0, Default = 1 };
enum class StoreMode : int { Default = 0, WithoutImage = 1 };
enum class DownloadMode : int { Default = 0, NoStorePage = 1 };

enum class DeviceType : int { Undefine = 0, IPhone = 1, IPad = 2, Android = 3 };
enum class Platform : int { Undefine = 0, AppStore = 1, GooglePlay = 2, H5 = 3 };
enum class DeviceDirection : int { Vertical = 0, Horizontal = 1 };
enum class Mode : int { Screen = 0, ScreenFull = 1, Stickee = 2, Popup = 3, Banner = 4, Native = 5, More = 6 };
enum class StartFullShowMode : int { Once = 0, Always = 1 };
enum class Language : int { Zh = 0, Ja = 1, En = 2, Other = 3 };
enum class MarkMode : int { PackageUpdate = 0 };

}  // namespace tolvane
