#pragma once
// The two cards that introduce a task. TaskIntroLayer is the story's hand-over card (role,
// task image and name; next starts the checkpoint scene). LabelTaskIntroLayer is the
// checkpoint's own intro: the task name as a title and the description typed out letter by
// letter; next runs the checkpoint's completion.
#include <functional>
#include <string>
#include <utility>

#include "engine/Layout.h"
#include "engine/Node.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

namespace eng {
class Label;
}

namespace qv {

class TaskIntroData;

class TaskIntroLayer : public eng::LayoutCallbackOwner, public QVCcsFileInit, public eng::Layer {
public:
    ENG_CREATE_FUNC(TaskIntroLayer)
    static TaskIntroLayer* layerWithCSLoader();

    bool init() override { return eng::Layer::init(); }
    void initWithCSFile() override;
    void onEnter() override;
    void onExit() override;
    std::function<void(eng::Ref*)> onLocateClickCallback(const std::string& name) override;

    // What the back button does while the player is in the story: the story that opened
    // the card takes it back (the drama scene returns to its group's first step). Set it
    // before setID, which may leave at once.
    void setBackToStory(std::function<void()> back) { backToStory = std::move(back); }
    // Shows the task intro row; an absent row, one without a checkpoint or one whose
    // checkpoint is absent leaves as the back button does.
    void setID(int taskIntroID);
    void startAction();
    void NextCallBack(eng::Ref* sender);
    void SwitchTheInterface(float);
    void BackCallBack(eng::Ref* sender);

    TaskIntroData* getTaskIntroData() const { return taskIntroData; }
    bool hasNativeAd() const { return nativeAd; }

private:
    TaskIntroData* taskIntroData = nullptr;
    bool nativeAd = false;
    std::function<void()> backToStory;
};

class LabelTaskIntroLayer : public eng::LayoutCallbackOwner, public QVCcsFileInit, public eng::Layer {
public:
    ENG_CREATE_FUNC(LabelTaskIntroLayer)
    static LabelTaskIntroLayer* layerWithCSLoader();

    bool init() override;
    void initWithCSFile() override;
    // Leaving the stage stops the typing and its sound.
    void onExit() override;
    std::function<void(eng::Ref*)> onLocateClickCallback(const std::string& name) override;

    void setID(int checkpointID, std::function<void()> completion);
    void startAction() {}
    void NextCallBack(eng::Ref* sender);
    void SwitchTheInterface(float);
    void BackCallBack(eng::Ref* sender);
    void DisplayCharacter(float);

    eng::Label* getTitleLabel() const { return titleLabel; }
    eng::Label* getDescriptionLabel() const { return descriptionLabel; }
    bool isTyping() const { return typing; }
    // Bytes of a UTF-8 sequence by its lead byte (the terminating zero counts one).
    static int sequenceLength(unsigned char lead);

private:
    void startTypingSound(float);
    void stopTyping();

    std::function<void()> completion;
    eng::Label* titleLabel = nullptr;
    eng::Label* descriptionLabel = nullptr;
    eng::Node* backButton = nullptr;
    eng::Node* nextButton = nullptr;
    std::string description;
    int shown = 0;
    bool typing = false;
    bool typingSound = false;
};

QV_DECLARE_READER(TaskIntroLayer)
QV_DECLARE_READER(LabelTaskIntroLayer)

}  // namespace qv
