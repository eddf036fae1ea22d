// Where an item's picture is looked for, and the file names made from server data.
#include "model_support.h"
#include "promokit/model/AppItems.h"
#include "promokit/model/ItemImage.h"
#include "promokit/model/LocalCBItem.h"

using namespace tolvane;
using namespace modeltest;

namespace {

class ImagePathTest : public ModelTest {};

TEST_F(ImagePathTest, FileNamesFromURLAndPackage)
{
    struct Case {
        std::string url, package, packaged, downloaded;
    };
    std::vector<Case> cases = {
        {"https://cdn.x/img/pic.png", "a.b.c", "Configs/Images/pic.png", "a_b_c_pic.png"},
        {"a.png", "demo", "Configs/Images/a.png", "demo_a.png"},
        {"https://cdn.x/pic.png?v=2&s=1", "a.b", "Configs/Images/pic.png_v_2_s_1", "a_b_pic.png_v_2_s_1"},
        {"https://cdn.x/p%20q.png", "a", "Configs/Images/p_20q.png", "a_p_20q.png"},
        {"https://cdn.x/dir/", "a.b", "", ""},
        {"", "a.b", "", ""},
        {"https://cdn.x/pic.png", "", "Configs/Images/pic.png", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url + " | " + c.package);
        EXPECT_EQ(packagedImagePath(c.url), c.packaged);
        EXPECT_EQ(downloadedImageName(c.url, c.package), c.downloaded);
    }
}

// Names come from the server: none may leave the folder it is made for.
TEST_F(ImagePathTest, UnsafeNamesGiveNoFile)
{
    struct Case {
        std::string url, package;
    };
    std::vector<Case> cases = {
        {"https://h/..", "a"},
        {"..", "a"},
        {"https://h/.", "a"},
        {"https://h/a..b.png", "a"},
        {"https://h/" + std::string(kMaxImageFileName + 1, 'x'), "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(packagedImagePath(c.url), "");
        EXPECT_EQ(downloadedImageName(c.url, c.package), "");
    }
    // Separators and other bytes in the package or file name never survive.
    for (const auto& [url, package] :
         std::vector<std::pair<std::string, std::string>>{{"https://h/x\\..\\y.png", "a"},
                                                          {"https://h/p.png", "../../etc"},
                                                          {"https://h/p.png", "a/b"},
                                                          {"https://h/\xC3\xA9t\xC3\xA9.png", "a"},
                                                          {"https://h/a b\n.png", "a\tb"}}) {
        std::string name = downloadedImageName(url, package);
        SCOPED_TRACE(url + " | " + package + " -> " + name);
        EXPECT_EQ(name.find('/'), std::string::npos);
        EXPECT_EQ(name.find('\\'), std::string::npos);
        EXPECT_EQ(name.find(".."), std::string::npos);
        for (char ch : name)
            EXPECT_TRUE(isalnum(static_cast<unsigned char>(ch)) || ch == '.' || ch == '_' || ch == '-');
    }
    EXPECT_EQ(downloadedImageName("https://h/p.png", "../../etc"), "______etc_p.png");
    // The longest allowed name is still a name.
    std::string longest(kMaxImageFileName - 2, 'x');
    EXPECT_EQ(downloadedImageName("https://h/" + longest, "a"), "a_" + longest);
}

TEST_F(ImagePathTest, PackagedPictureWinsOverTheWritableFolder)
{
    AppScreenItem item;
    item.setPackage("a.b.c");
    item.setImageURL("https://cdn.x/pic.png");
    EXPECT_EQ(resolveItemImagePath(item), "/data/app/files/a_b_c_pic.png");
    EXPECT_EQ(item.getLocalImagePath(), "");
    services().files.insert("/data/app/files/a_b_c_pic.png");
    EXPECT_EQ(item.getLocalImagePath(), "/data/app/files/a_b_c_pic.png");
    services().files.insert("assets/Configs/Images/pic.png");
    EXPECT_EQ(resolveItemImagePath(item), "assets/Configs/Images/pic.png");
    EXPECT_EQ(item.getLocalImagePath(), "assets/Configs/Images/pic.png");
}

TEST_F(ImagePathTest, PendingURLHidesAnExistingPicture)
{
    services().files = {"/data/app/files/p_s.png", "assets/Configs/Images/s.png"};
    AppStickeeItem stickee;
    stickee.setPackage("p");
    stickee.setImageURL("https://h/s.png");
    EXPECT_EQ(stickee.getLocalImagePath(), "assets/Configs/Images/s.png");
    services().pending.insert({static_cast<int>(ImageOwner::Stickee), "https://h/s.png"});
    EXPECT_EQ(stickee.getLocalImagePath(), "");
    // Each item class asks its own download manager.
    AppBannerItem banner;
    banner.setPackage("p");
    banner.setImageURL("https://h/s.png");
    EXPECT_EQ(banner.getLocalImagePath(), "assets/Configs/Images/s.png");
}

TEST_F(ImagePathTest, NoSafeNameOrNoFolderGivesNoPicture)
{
    services().files.insert("/data/app/files/");
    AppNativeItem native;
    native.setImageURL("https://h/p.png");
    EXPECT_EQ(resolveItemImagePath(native), "");  // empty package
    EXPECT_EQ(native.getLocalImagePath(), "");
    native.setPackage("p");
    native.setImageURL("https://h/dir/");
    EXPECT_EQ(native.getLocalImagePath(), "");
    native.setImageURL("https://h/p.png");
    services().writable = "";
    services().files.insert("p_p.png");
    EXPECT_EQ(resolveItemImagePath(native), "");
    EXPECT_EQ(native.getLocalImagePath(), "");
}

TEST_F(ImagePathTest, WithoutKitServicesNothingIsOnDisk)
{
    setItemServices(nullptr);
    LocalCBItem e;
    e.setTheId(1);
    e.setPackage("p");
    e.setImageURL("https://h/p.png");
    EXPECT_EQ(e.getLocalImagePath(), "");
    EXPECT_FALSE(e.isAvailable());
}

}  // namespace
