#pragma once
// The end of a round: the game-over panel (OK hands back to the game), the common pay-out
// rule, and the result screen (score, best score, coins, medal bar with its level-up ceremony,
// friend-game promotion) that credits the balance on quit and returns to the menu.
#include <string>

#include "MiniGames/Shell/MiniGameData.h"
#include "MiniGames/Shell/MiniGamePopLayer.h"
#include "engine/Menu.h"
#include "engine/ProgressTimer.h"

class MiniGameGameOverDelegate {
public:
    virtual ~MiniGameGameOverDelegate() = default;
    virtual void ToResult() = 0;
};

class MiniGameGameOver : public eng::Layer {
public:
    // A node holding the panel at z 1, for the game to add to its running scene at z 10.
    static eng::Node* scene(MiniGameGameOverDelegate* delegate);
    // The panel added to a game's scene (`parent`) at z 10; false without a parent.
    static bool showOn(eng::Node* parent, MiniGameGameOverDelegate* delegate);
    static MiniGameGameOver* create(MiniGameGameOverDelegate* delegate);
    using eng::Layer::init;
    bool init(MiniGameGameOverDelegate* delegate);
    void onOk(eng::Ref* sender);
    // Enables the OK menu and shows the native ad at the panel point (35, 30) x sizeScale, 240
    // by 180 x sizeScale (no screen calls it; the panel's fade shows the ad in "nativePanel").
    void delayShowNative();
    eng::Menu* getOkMenu() const { return okMenu; }

private:
    // The end of the panel's fade: the OK menu on, the native ad in the "nativePanel" frame.
    void showPanel();

    MINIGAMEUI::MiniGamePopLayer* popLayer = nullptr;
    MiniGameGameOverDelegate* delegate = nullptr;
    eng::Menu* okMenu = nullptr;
    eng::Node* panelNode = nullptr;
    bool hasNative = false;
    bool done = false;
};

class MiniGameResult : public eng::Layer {
public:
    // The coins a round pays: the cap at or above the entry's max score (or any positive score
    // when it has none), the share of the cap below it, nothing for a score of 0 or less.
    static int payOut(int maxMoney, int maxScore, int score);
    // The pay-out of every game's ToResult: stores a new best score, returns the coins.
    static int commonPayOut(const MiniGameBean& entry, int score, int& highScore);
    // Adds the result of a round to the running scene at z 10.
    static void showResult(int score, int coins, int highScore);

    static eng::Node* scene(int score, int coins, int highScore);
    static MiniGameResult* create();
    bool init() override;
    void update(float dt) override;

    // Credits the coins to the balance, once.
    void upLoadData();
    void Quit(eng::Ref* sender);
    void Restart(eng::Ref* sender);
    // Shows the "game over" picture over the dimmed layer (no screen calls it).
    void initGameOver();

    int getCoins() const { return coins; }
    int getShownScore() const { return score; }
    int getHighScore() const { return highScore; }
    bool isReached() const { return reached; }
    bool isLevelUp() const { return levelUp; }
    int getStartPercent() const { return startPercent; }
    int getEndPercent() const { return endPercent; }
    bool isCredited() const { return credited; }
    bool isTapAllowed() const { return tapAllowed; }
    // The round was played in target mode: the result shows the target panel.
    bool isTargetPanel() const { return targetMode; }
    eng::ProgressTimer* getMedalBar() const { return medalBar; }
    eng::Node* getCeremonyLayer() const { return ceremonyLayer; }

    static const char* trophyName(int medalLevel);

private:
    void buildLayer();
    void buildTargetLayer();
    float placePanel();
    void normalFinish();
    void startCeremony();
    void continueCeremony();
    void showFriendGame();

    int gameId = 0;
    int score = 0;
    int targetScore = 0;
    int coins = 0;
    int highScore = 0;
    bool reached = false;
    int friendGameType = -1;
    int startPercent = 0;
    int endPercent = 0;
    bool levelUp = false;
    bool hasFriendGame = false;
    bool tapAllowed = false;
    MINIGAMEUI::MiniGamePopLayer* popLayer = nullptr;
    eng::Sprite* panel = nullptr;
    eng::ProgressTimer* medalBar = nullptr;
    eng::Sprite* currentMedal = nullptr;
    eng::Sprite* nextMedal = nullptr;
    eng::Sprite* bigMedal = nullptr;
    MINIGAMEUI::MiniGamePopLayer* ceremonyLayer = nullptr;
    eng::Menu* quitMenu = nullptr;
    eng::MenuItem* quitButton = nullptr;
    bool targetMode = false;
    int frameCount = 0;
    bool buttonsLive = false;
    bool credited = false;
    bool quitting = false;
    bool ceremonyDone = false;
};

// The font file of a font name ("" for the engine's default).
std::string getFont(const std::string& name);
