#pragma once
// The find-the-key game: a key drops into one of three chests on a turntable, the turntable
// spins and the player taps a chest. A find ends the round with a done button, a miss offers
// a retry; after every round an interstitial follows after a configured delay. The host sets
// the title, the key's picture, the interstitial's token, a delegate and a hide-end callback.
#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "engine/Layout.h"
#include "engine/Node.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

namespace eng {
class ActionTimeline;
class Sprite;
namespace ui {
class Button;
}
}  // namespace eng

class GiftBoxLayerDelegate {
public:
    virtual ~GiftBoxLayerDelegate() = default;
    // The key was found.
    virtual void GiftBoxLayerComplete() = 0;
    // The player pressed done.
    virtual void GiftBoxLayerDone() {}
};

class GiftBoxLayer : public eng::LayoutCallbackOwner, public qv::QVCcsFileInit, public eng::Layer {
public:
    static const char* const kLayoutFile;  // "Ccs/Extension/AdModule/GiftBox/GiftBoxLayer.csb"

    static GiftBoxLayer* create();
    // The layer of its own layout; none (logged) when the layout is missing or broken.
    static GiftBoxLayer* nodeWithCSLoader();
    ~GiftBoxLayer() override;

    std::function<void(eng::Ref*)> onLocateClickCallback(const std::string& name) override;

    virtual GiftBoxLayerDelegate* getDelegate() const { return delegate; }
    virtual void setDelegate(GiftBoxLayerDelegate* d) { delegate = d; }
    virtual eng::ui::Button* getCloseButton() const { return closeButton; }
    virtual void setCloseButton(eng::ui::Button* button) { closeButton = button; }
    virtual std::function<void()> getHideEndCallback() const { return hideEndCallback; }
    virtual void setHideEndCallback(const std::function<void()>& callback) { hideEndCallback = callback; }
    void initWithCSFile() override {}
    void onEnter() override;
    bool init() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    virtual std::string getGiftToken() const { return giftToken; }
    virtual void setGiftToken(const std::string& token) { giftToken = token; }

    void show();
    void hide();
    void setText(const std::string& text);
    // Every chest's key shows the picture, fitted into a square of 70 (scaled).
    void setGiftTexture(const std::string& path);
    // Reserves the banner's height at the top, or gives the room back.
    void showAD(bool show);

    void onRetryCallback(eng::Ref* sender);
    void onCloseCallback(eng::Ref* sender);
    void onDoneCallback(eng::Ref* sender);

    // Draws come from the layer's own source, seeded from the game's seed source at the first
    // entry unless a seed was given (before or after the entry).
    void setRandomSeed(std::uint64_t seed);
    // A draw in [0, 1), never 1.
    double nextRandom();

    int getChosenChest() const { return chosenChest; }
    bool isInputEnabled() const { return inputEnabled; }
    bool isFound() const { return found; }
    int getTries() const { return tries; }

private:
    eng::Node* chest(int tag, const char* function, int line);
    eng::Node* chestPart(int tag, const char* part, const char* function, int line);
    eng::Node* layoutNode(const std::string& name, const char* function, int line);
    void setBoxImage(int tag, const std::string& image);
    // Plays the layout's animation once; without the timeline or the animation its end step
    // runs at once.
    void playOnce(const std::string& animation);
    void animationEnded(const std::string& animation);
    // A new round: buttons, chests, keys and the turntable as at the start, no pick taken.
    void resetRound();
    void playGiftIn();
    void playRotate();
    void onRotateEnd();
    void playGiftOut();
    void showRoundEnd();
    void delayPauseStickee(float dt);
    void hideEnded();

    GiftBoxLayerDelegate* delegate = nullptr;
    eng::ui::Button* closeButton = nullptr;
    std::function<void()> hideEndCallback;
    eng::ActionTimeline* timeline = nullptr;  // retained
    int chosenChest = 1;
    bool inputEnabled = false;
    bool found = false;
    int tries = 0;
    int round = 0;              // the drop and spin under way belong to this one
    bool retryOffered = false;  // a miss ended the round and its retry is not taken yet
    std::string giftToken;
    std::mt19937_64 random;
    bool seeded = false;
};

QV_DECLARE_READER(GiftBoxLayer)
