/*
 * Puts a star-voting dialog on the overlay scene and turns the vote into a message, a visit to the
 * store or a mail. showRating checks the configuration switch and the stored flags, places one
 * dialog and records its tag, by which closeRating finds it again. The layer builds its board at
 * scale 0 and showLayer grows it into view. Star taps change a zero-based rating that the vote
 * button reads, and both buttons close the dialog through the service before the handler goes on.
 */
#include "template/screens/RatingBar.h"

#include <cstdio>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Extensions.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/Trace.h"
#include "engine/UserDefault.h"
#include "template/services/AppConfig.h"
#include "template/services/KRSpread.h"
#include "template/ui/NotificationScene.h"
#include "template/ui/SizeScale.h"

namespace qv {

const char* const kRatingNotNowKey = "RatingBarService_pNotNow";
const char* const kRatingShownKey = "RatingBarService_IsShow";

namespace {

const char* const kBoardImage = "rating/ui_dbt.png";
const char* const kLaterImage = "rating/ui_later_2.png";
const char* const kVoteImage = "rating/ui_vote_1.png";
const char* const kTitleImage = "rating/ui_wz_1.png";
const char* const kStarImage = "rating/ui_xx.png";
const char* const kLitStarImage = "rating/ui_xxx.png";
// Marks the lit picture inside each star item, so onClickStar can find it and switch it without
// keeping pointers.
const int kLitStarTag = 10;

void logEvent(const char* name)
{
    KRSpread::flurryLogEventForApp(name, false);
}

// The flush writes the flag out at once, so it is not lost if the game is killed soon after.
void storeFlag(const char* key)
{
    eng::UserDefault* store = eng::UserDefault::getInstance();
    store->setStringForKey(key, "1");
    store->flush();
}

}  // namespace

int RatingBarService::raingTag = 0;

void RatingBarService::showRating(float delay)
{
    showRating(isNotNow(), delay);
}

// With notRatedYet true the shown flag does not matter. With it false, a stored "1" stops the
// prompt, while an empty value, as on a first run, lets it through. The configuration switch
// overrules both.
void RatingBarService::showRating(bool notRatedYet, float delay)
{
    const std::string shown = eng::UserDefault::getInstance()->getStringForKey(kRatingShownKey);
    if (!AppConfig::getInstance()->getIsRatingPage() || !(notRatedYet || shown != "1")) return;
    NotificationScene* overlay = NotificationScene::getInstance();
    // A dialog still on the overlay under the last tag means this call adds no second one.
    if (overlay->getChildByTag(raingTag) != nullptr) return;
    RatingBarLayer* layer = RatingBarLayer::create();
    if (layer == nullptr) {
        eng::log("template: the rating dialog could not be made");
        return;
    }
    // The overlay hands out the tag; closeRating and the check above depend on it being stored
    // here.
    raingTag = overlay->setCenterNode(layer);
    // Delays of 0.01 seconds or less count as none. For a longer one the layer is already on the
    // overlay, with its board still at scale 0, until showLayer runs.
    if (delay > 0.01f) {
        layer->scheduleOnce([layer](float dt) { layer->showLayer(dt); }, delay, "showLayer");
    } else {
        layer->showLayer(0);
    }
    logEvent("RD_ShowReviewDialog");
    storeFlag(kRatingShownKey);
}

// A key never written reads as empty and counts as not voted, the same as "0"; the "1" from
// storeFlag ends that.
bool RatingBarService::isNotNow()
{
    const std::string value = eng::UserDefault::getInstance()->getStringForKey(kRatingNotNowKey);
    return value.empty() || value == "0";
}

void RatingBarService::closeRating()
{
    eng::Node* dialog = NotificationScene::getInstance()->getChildByTag(raingTag);
    if (dialog == nullptr) return;
    // Touch is switched off before the removal, so a layer that outlives this call through another
    // reference takes no more touches.
    if (auto* layer = dynamic_cast<eng::Layer*>(dialog)) layer->setTouchEnabled(false);
    dialog->removeFromParent();
}

RatingBarLayer* RatingBarLayer::create()
{
    return eng::createObject<RatingBarLayer>();
}

RatingBarLayer::~RatingBarLayer() = default;

bool RatingBarLayer::init()
{
    // The layer starts as fully transparent black; showLayer fades it in as the dimming behind the
    // board.
    if (!eng::LayerColor::initWithColor(eng::Color4B(0, 0, 0, 0))) return false;
    setOpacity(0);
    board = eng::Sprite::create(kBoardImage);
    if (board == nullptr) {
        eng::log("template: rating picture %s is missing", kBoardImage);
        return false;
    }
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    board->setPosition(eng::Vec2(win.width / 2, win.height / 2));
    // Scale 0 hides the board until showLayer. Children placed on it below use its unscaled
    // content size, so the scale does not disturb their layout.
    board->setScale(0.0f);
    addChild(board);

    static const char* const images[5] = {"rating/ui_wz_2.png", "rating/ui_wz_3.png", "rating/ui_wz_4.png",
                                          "rating/ui_wz_5.png", "rating/ui_wz_6.png"};
    // The index is the zero-based rating: entry 0 goes with one star, entry 4 with five.
    for (int i = 0; i < 5; ++i) ratingImages[i] = images[i];

    // Positions are fractions of the board's size: on a board 400 by 300, 0.27 and 0.22 put the
    // button at (108, 66).
    laterButton = addButton(kLaterImage, 0.27f, 0.22f, &RatingBarLayer::onClickClose);
    voteButton = addButton(kVoteImage, 0.7f, 0.22f, &RatingBarLayer::onClickOk);
    // The dialog takes every touch: without a button to leave by it would hold the game forever.
    if (laterButton == nullptr || voteButton == nullptr) return false;
    const eng::Size size = board->getContentSize();
    if (eng::Sprite* title = eng::Sprite::create(kTitleImage)) {
        title->setPosition(eng::Vec2(0.5f * size.width, 0.81f * size.height));
        board->addChild(title);
    } else {
        eng::log("template: rating picture %s is missing", kTitleImage);
    }
    initStar();
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

// Needs board to exist already, for both the size and the parent. A null result makes init fail,
// which showRating then reports.
eng::ext::ControlButton* RatingBarLayer::addButton(const std::string& image, float fx, float fy,
                                                   void (RatingBarLayer::*handler)(eng::Ref*, int))
{
    eng::ext::Scale9Sprite* background = eng::ext::Scale9Sprite::create(image);
    if (background == nullptr) {
        eng::log("template: rating picture %s is missing", image.c_str());
        return nullptr;
    }
    eng::ext::ControlButton* button = eng::ext::ControlButton::create(background);
    if (button == nullptr) return nullptr;
    button->setPreferredSize(background->getOriginalSize());
    const eng::Size size = board->getContentSize();
    button->setPosition(eng::Vec2(fx * size.width, fy * size.height));
    // The control reports its event as an enum, while the handlers take an int, so the lambda
    // converts it and calls the member on this layer.
    button->addControlEventListener(
        [this, handler](eng::Ref* sender, eng::ext::Control::EventType event) {
            (this->*handler)(sender, static_cast<int>(event));
        },
        static_cast<int>(eng::ext::Control::EventType::TOUCH_UP_INSIDE));
    board->addChild(button);
    return button;
}

void RatingBarLayer::initStar()
{
    std::vector<eng::MenuItem*> items;
    for (int i = 0; i < 5; ++i) {
        // Both menu states use the same unlit picture; being lit is shown by a child sprite laid
        // on top, not by the item's own state.
        eng::MenuItemImage* item =
            eng::MenuItemImage::create(kStarImage, kStarImage, [this](eng::Ref* sender) { onClickStar(sender); });
        if (item == nullptr) {
            eng::log("template: rating picture %s is missing", kStarImage);
            // Skipping one star does not shift the others, because tags come from the loop index
            // and not from the place in the list.
            continue;
        }
        item->setTag(i);
        if (eng::Sprite* lit = eng::Sprite::create(kLitStarImage)) {
            const eng::Size size = item->getContentSize();
            lit->setPosition(eng::Vec2(size.width / 2, size.height / 2));
            lit->setTag(kLitStarTag);
            item->addChild(lit);
        } else {
            eng::log("template: rating picture %s is missing", kLitStarImage);
        }
        items.push_back(item);
    }
    // Matches the picture at this point: the lit sprites are all visible, and index 4 means five
    // stars. Voting without touching a star therefore counts as five.
    rating = 4;
    const eng::Size size = board->getContentSize();
    starMenu = eng::Menu::createWithArray(items);
    if (starMenu != nullptr) {
        starMenu->alignItemsHorizontallyWithPadding(9 * qv::scale);
        starMenu->setPosition(eng::Vec2(0.5f * size.width, 0.55f * size.height));
        board->addChild(starMenu);
    }
    ratingText = eng::Sprite::create(ratingImages[0]);
    if (ratingText != nullptr) {
        // Stays hidden until a star tap changes the rating.
        ratingText->setVisible(false);
        ratingText->setPosition(eng::Vec2(0.5f * size.width, 0.42f * size.height));
        board->addChild(ratingText);
    } else {
        eng::log("template: rating picture %s is missing", ratingImages[0].c_str());
    }
}

void RatingBarLayer::showLayer(float)
{
    board->runAction(eng::EaseBounceOut::create(eng::ScaleTo::create(0.3f, 1.0f)));
    runAction(eng::FadeTo::create(0.2f, 100));
}

bool RatingBarLayer::onTouchBegan(eng::Touch*, eng::Event*)
{
    return true;
}

void RatingBarLayer::onClickStar(eng::Ref* sender)
{
    auto* star = dynamic_cast<eng::Node*>(sender);
    // A tap on the star already chosen changes nothing; at the start that is the fifth, since
    // rating is 4.
    if (star == nullptr || star->getTag() == rating) return;
    if (voteButton != nullptr) voteButton->setEnabled(true);
    rating = star->getTag();
    if (starMenu != nullptr) {
        for (eng::Node* item : starMenu->getChildren()) {
            // Tapping the third star gives rating 2, so tags 0, 1 and 2 are lit and 3 and 4 go
            // dark.
            if (eng::Node* lit = item->getChildByTag(kLitStarTag)) lit->setVisible(item->getTag() <= rating);
        }
    }
    // The range check guards the index into the five text pictures.
    if (ratingText != nullptr && rating >= 0 && rating < 5) {
        ratingText->setTexture(ratingImages[rating]);
        ratingText->setVisible(true);
    }
}

void RatingBarLayer::onClickClose(eng::Ref*, int)
{
    logEvent("RD_LaterBtnClickOnReviewDialog");
    // The dialog leaves its parent here; it lives on until the frame ends.
    retain();
    autorelease();
    RatingBarService::closeRating();
}

void RatingBarLayer::onClickOk(eng::Ref*, int)
{
    // The vote is the star's index, so 2 means three stars. The retain and autorelease that follow
    // keep this layer alive while its own handler removes it from the overlay.
    const int vote = rating;
    retain();
    autorelease();
    RatingBarService::closeRating();
    if (vote == 2) {
        storeFlag(kRatingNotNowKey);
        logEvent("RD_ThirdStarsRecived");
        const std::string name = KRSpread::getAppName();
        char message[512];
        // snprintf cuts a very long app name to fit the 512 bytes, terminator included.
        std::snprintf(message, sizeof message, "Thanks for you feedback on %s!", name.c_str());
        eng::messageBox(message, "Thank You!");
    } else if (vote == 3 || vote == 4) {
        storeFlag(kRatingNotNowKey);
        KRSpread::gotoRateApp();
        logEvent("RD_HighStarGotoAppStore");
    } else if (vote == 0 || vote == 1) {
        // No flag is stored for one or two stars, so isNotNow stays true and the prompt can come
        // back.
        KRSpread::sendRatingEmail();
    }
    logEvent("RD_VoteBtnClickOnReviewDialog");
}

}  // namespace qv
