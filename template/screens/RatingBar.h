#pragma once
// The five-star rating prompt, drawn over everything on the overlay scene: three stars thank
// the player, four or five open the store's rating page, one or two the feedback mail. It is
// offered until the player votes three stars or more (or, when asked so, only while it has
// never been shown), and only while the configuration's rating switch is on.
#include <string>

#include "engine/Node.h"

namespace eng {
class Menu;
class Sprite;
namespace ext {
class ControlButton;
}
}  // namespace eng

namespace qv {

// Stored keys (string values "1"/"0").
extern const char* const kRatingNotNowKey;  // "RatingBarService_pNotNow"
extern const char* const kRatingShownKey;   // "RatingBarService_IsShow"

class RatingBarService {
public:
    // The overlay tag of the dialog shown last (0 before any).
    static int raingTag;

    static void showRating(float delay);
    static void showRating(bool notRatedYet, float delay);
    // True while the player has not voted three stars or more.
    static bool isNotNow();
    static void closeRating();
};

class RatingBarLayer : public eng::LayerColor {
public:
    static RatingBarLayer* create();
    ~RatingBarLayer() override;
    bool init() override;
    // Takes every touch, so nothing below the dialog reacts while it is open.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    void initStar();
    void showLayer(float dt);
    void onClickStar(eng::Ref* sender);
    void onClickClose(eng::Ref* sender, int event);
    void onClickOk(eng::Ref* sender, int event);

    int getRating() const { return rating; }
    eng::Sprite* getBoard() const { return board; }
    eng::Sprite* getRatingTextSprite() const { return ratingText; }
    eng::Menu* getStarMenu() const { return starMenu; }
    eng::ext::ControlButton* getVoteButton() const { return voteButton; }
    eng::ext::ControlButton* getLaterButton() const { return laterButton; }

private:
    eng::ext::ControlButton* addButton(const std::string& image, float fx, float fy,
                                       void (RatingBarLayer::*handler)(eng::Ref*, int));

    eng::Sprite* board = nullptr;
    eng::Sprite* ratingText = nullptr;
    eng::Menu* starMenu = nullptr;
    eng::ext::ControlButton* voteButton = nullptr;
    eng::ext::ControlButton* laterButton = nullptr;
    std::string ratingImages[5];
    int rating = 4;
};

}  // namespace qv
