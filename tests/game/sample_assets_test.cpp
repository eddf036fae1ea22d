// The packaged sample assets that the host plays: every layout parses and every picture it
// names exists with a real pixel size.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/Director.h"
#include "engine/Layout.h"
#include "engine/Sprite.h"
#include "support/foundation_env.h"

namespace {

class SampleAssets : public foundation_test::GameEnv {
protected:
    // Replaces the base set-up without calling it, and resets the environment onto the packaged
    // assets.
    void SetUp() override { resetAll(foundation_test::sampleAssets()); }
};

TEST_F(SampleAssets, LayoutsParseAndNamePicturesThatExist)
{
    namespace fs = std::filesystem;
    const fs::path root = foundation_test::sampleAssets();
    int layouts = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root / "Ccs")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".csb") continue;
        ++layouts;
        // The loader takes paths relative to the asset root, so a file in the CommonUI folder is
        // read as "Ccs/CommonUI/" plus its name.
        const std::string relative = fs::relative(entry.path(), root).string();
        eng::LayoutRecord record;
        ASSERT_TRUE(eng::LayoutLoader::readRecord(relative, &record)) << relative;
        // A named std::function, captured by reference, lets the lambda call itself for children
        // at any depth.
        std::function<void(const eng::LayoutRecord&)> visit = [&](const eng::LayoutRecord& r) {
            for (const std::string* image : {&r.image, &r.pressedImage, &r.disabledImage}) {
                if (image->empty()) continue;
                eng::Texture2D* texture = eng::Director::getInstance()->getTextureCache()->addImage(*image);
                // Inside the lambda a failed assertion leaves only the current visit, so the
                // node's remaining checks and children are skipped while its siblings are still
                // visited.
                ASSERT_NE(texture, nullptr) << relative << ": " << *image;
                EXPECT_GT(texture->getContentSize().width, 0) << *image;
                EXPECT_GT(texture->getContentSize().height, 0) << *image;
            }
            if (!r.file.empty()) {
                // An embedded file is only checked for existence here, not opened.
                EXPECT_TRUE(eng::FileUtils::getInstance()->isFileExist(r.file)) << relative << ": " << r.file;
            }
            for (const auto& child : r.children) visit(child);
        };
        visit(record);
    }
    // Without this, a folder holding no layouts would pass with nothing checked.
    EXPECT_GT(layouts, 0);
}

TEST_F(SampleAssets, ToolIconsHaveRealPixelSizes)
{
    eng::Sprite* icon = eng::Sprite::create("Images/checkpoint/buildtent/tool_1.png");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getContentSize(), eng::Size(96, 96));
}

}  // namespace
