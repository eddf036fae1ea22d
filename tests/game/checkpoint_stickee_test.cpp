// The checkpoint framework's own stickee calls: hidden for the levels that need the whole
// screen, whether their level is built or not, and shown with the result screen even when
// the layout has no congratulation layer.
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fstream>
#include <sstream>

#include "engine/FileUtils.h"
#include "support/checkpoint_env.h"

namespace {

class CheckpointStickee : public checkpoint_test::CheckpointEnv {
protected:
    // The stickee calls that reached Java, as "show position".
    static std::vector<std::string> stickeeCalls()
    {
        std::vector<std::string> out;
        for (const KRJavaCall& c : KRJavaCallLog::calls()) {
            if (c.method != "showMCAdStickee") continue;
            std::string text;
            for (const std::string& a : c.args) text += (text.empty() ? "" : " ") + a;
            out.push_back(text);
        }
        return out;
    }

    // A level of nothing in place of a real one.
    static eng::Node* plainLevel(qv::CheckpointBase* owner)
    {
        eng::Layer* level = eng::Layer::create();
        owner->addChild(level);
        return level;
    }

    // The checkpoint layout without its congratulation layer, found before the packaged one.
    void layoutWithoutCongratulation()
    {
        const char* layout = "Ccs/Checkpoint/CheckpointBaseScene.csb";
        std::ifstream in(foundation_test::sampleAssets() + "/" + layout);
        std::stringstream text;
        text << in.rdbuf();
        rapidjson::Document doc;
        doc.Parse(text.str().c_str());
        ASSERT_TRUE(doc.IsObject());
        rapidjson::Value& children = doc["root"]["children"];
        for (auto it = children.Begin(); it != children.End(); ++it) {
            if (it->HasMember("name") && std::string((*it)["name"].GetString()) == "CongratulationLayer") {
                children.Erase(it);
                break;
            }
        }
        rapidjson::StringBuffer out;
        rapidjson::Writer<rapidjson::StringBuffer> writer(out);
        doc.Accept(writer);
        overlay.write(layout, out.GetString());
        eng::FileUtils::getInstance()->addSearchPath(overlay.path(), true);
    }

    toolkit_test::TempDir overlay;
};

TEST_F(CheckpointStickee, TheFullScreenLevelsHideItWhetherOrNotTheirLevelIsBuilt)
{
    struct Case {
        int checkpointId;
        bool hides;
    };
    const Case cases[] = {{1005, false}, {1011, true}, {1013, true}, {1014, true}, {1019, false}};
    for (const Case& c : cases) {
        for (bool replaced : {false, true}) {
            SCOPED_TRACE(std::to_string(c.checkpointId) + (replaced ? " with a stand-in level" : " as it is"));
            const int level = c.checkpointId % 1000;
            if (replaced) qv::CheckpointBase::setLevelOpener(level, &plainLevel);
            KRJavaCallLog::clear();
            eng::Scene* scene = qv::CheckpointBase::scene(c.checkpointId);
            ASSERT_NE(scene, nullptr);
            EXPECT_EQ(stickeeCalls(), c.hides ? std::vector<std::string>{"false 0"} : std::vector<std::string>{});
            qv::CheckpointBase::setLevelOpener(level, nullptr);
        }
    }
}

TEST_F(CheckpointStickee, TheResultShowsItEvenWithoutACongratulationLayer)
{
    layoutWithoutCongratulation();
    qv::CheckpointBase::setLevelOpener(5, &plainLevel);
    qv::CheckpointBase* cp = open(1005);
    ASSERT_NE(cp, nullptr);
    ASSERT_EQ(cp->getCongratulationLayer(), nullptr);
    KRJavaCallLog::clear();
    cp->finishGame(true);
    step(2);  // the show waits for the scheduler
    EXPECT_EQ(stickeeCalls(), std::vector<std::string>{"true 4"});
    EXPECT_TRUE(progress()->isPassedCheckpointID(1005));
    qv::CheckpointBase::setLevelOpener(5, nullptr);
}

}  // namespace
