/*
 * Shows a grid of equal pictures with one odd one among them and scores the player's picks against
 * the clock. InitPicMatrix chooses the pictures and the odd cell, onTouchBegan judges a touch and
 * locks further picks, and update counts frames until ChangMatrixStyle swaps in the next grid. The
 * number of right picks sets both the grid size and which picture fills it. A wrong pick costs no
 * points, but the grid is replaced all the same.
 */
#include "MiniGames/FindDifferences/MiniGameFindDiffScene.h"

#include "Game/GameDefine.h"
#include "MiniGames/Shell/MiniGameRegistry.h"
#include "MiniGames/Shell/MiniGameService.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "template/RandomSeed.h"

namespace {
const char* const kRightSound = "sound/MiniGames/FindDifferences/touchWrong.mp3";  // as the game ships it
const char* const kWrongSound = "sound/MiniGames/FindDifferences/touchCorrect.mp3";

std::string image(int number)
{
    return MiniGameUtil::getFindDiffPath("a" + std::to_string(number) + ".png");
}
}  // namespace

Picture* Picture::create(const std::string& file)
{
    auto* cell = eng::createObject<Picture>();
    if (cell == nullptr) {
        return nullptr;
    }
    cell->pictureSprite = eng::Sprite::create(file);
    if (cell->pictureSprite == nullptr) {
        eng::log("odd picture out: picture %s is missing", file.c_str());
        // An empty sprite stands in for a missing picture, so pictureSprite is not left null for
        // the callers, which use it unchecked.
        cell->pictureSprite = eng::Sprite::create();
    }
    cell->addChild(cell->pictureSprite);
    return cell;
}

eng::Scene* MiniGameFindDiffScene::scene()
{
    qv::RandomSeed::seedDraws();  // each open deals anew; a run seed replays
    MiniGameFindDiffScene* layer = MiniGameFindDiffScene::create();
    eng::Scene* scene = composeTimedGameScene("MiniGameFindDiff", layer, MiniGameUtil::getUICommonPath("gamebg.jpg"),
                                              20, layer != nullptr ? &layer->hud : nullptr);
    if (scene != nullptr) {
        layer->initCountDownLayer();
    }
    return scene;
}

MINIGAME_REGISTER_SCENE(MiniGameFindDiffScene::kGameId, &MiniGameFindDiffScene::scene)

MiniGameFindDiffScene::MiniGameFindDiffScene() : MiniGameRoundLayer(EnterBanner::kShow)
{
    entry = MiniGameData::getInstance()->getMiniGameByID(kGameId);
    highScore = MiniGameService::getInstance()->getIntegerForKey(entry.getKey(), 0);
    // The first picture's size serves for all of them, in the grid layout and in the touch test.
    // It is read here because init already builds a grid from it.
    if (eng::Sprite* first = eng::Sprite::create(image(1))) {
        pictureSize = first->getContentSize();
    }
}

MiniGameFindDiffScene::~MiniGameFindDiffScene()
{
    // Only the current grid is still held; earlier ones were released in ChangMatrixStyle.
    for (Picture* cell : pictures) {
        cell->release();
    }
}

bool MiniGameFindDiffScene::init()
{
    if (!MiniGameBaseLayer::init()) {
        return false;
    }
    setName("MiniGameFindDiffScene");
    // Needed before InitPicMatrix, which centres the grid on this size.
    layerSize = kMiniGameSizeDevice;
    selectMark = eng::Sprite::create(MiniGameUtil::getFindDiffPath("select1.png"));
    if (selectMark == nullptr) {
        selectMark = eng::Sprite::create();
    }
    selectMark->setVisible(false);
    addChild(selectMark, 2);
    InitPicMatrix(rowCount, columnCount);
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

// Redraws until the pair differs from the last one, so two grids in a row never use the same
// pictures.
int MiniGameFindDiffScene::getPairId()
{
    int pair = createRandomInt(0, 7);
    while (pair == lastPairId) {
        pair = createRandomInt(0, 7);
    }
    lastPairId = pair;
    return pair;
}

// Turns a draw into a row or column index. The draw must come from the range that belongs to size:
// for size 3 that is 1 to 90, where 75 gives 0, 45 gives 1 and 10 gives 2.
int MiniGameFindDiffScene::quarterOf(int draw, int size)
{
    // Thresholds of the table: halves of 10, thirds of 90, quarters of 100.
    switch (size) {
        case 2: return draw <= 5 ? 1 : 0;
        case 3: return draw > 60 ? 0 : draw > 30 ? 1 : 2;
        default: return draw > 75 ? 0 : draw > 50 ? 1 : draw > 25 ? 2 : 3;
    }
}

// Chooses the odd cell from the members rowCount and columnCount, not from InitPicMatrix's
// parameters, so that method has to be called with these same two values.
void MiniGameFindDiffScene::confirmRuleDifId()
{
    auto draw = [](int size) {
        switch (size) {
            case 2: return createRandomInt(1, 10);
            case 3: return createRandomInt(1, 90);
            default: return createRandomInt(1, 100);
        }
    };
    if (rightCount <= 2) {
        // The first grids put the odd picture in the top row only 5 times in 100.
        oddRow = createRandomInt(1, 100) <= 5 ? 1 : 0;
        oddColumn = quarterOf(draw(2), 2);
        return;
    }
    oddRow = quarterOf(draw(rowCount), rowCount);
    oddColumn = quarterOf(draw(columnCount), columnCount);
}

void MiniGameFindDiffScene::InitPicMatrix(int rows, int columns)
{
    const int pair = getPairId();
    // Pictures come in threes, the odd one last: pair 2 has picture 9 as the odd one and 7 or 8 as
    // the common one. The common one is 8 below six right picks, 7 from six to eleven, and either
    // from twelve on.
    const int odd = 3 * pair + 3;
    int common = 3 * pair + 2;
    if (rightCount >= 6 && rightCount <= 11) {
        common = 3 * pair + 1;
    } else if (rightCount >= 12) {
        common = createRandomInt(1, 100) > 50 ? 3 * pair + 2 : 3 * pair + 1;
    }
    confirmRuleDifId();
    const float g = dynamicValue(10);
    const float w = pictureSize.width, h = pictureSize.height;
    // The grid is centred across the full width, but vertically within the lower nine tenths of
    // the layer.
    const float x0 = (layerSize.width - columns * w - g * (columns - 1)) * 0.5f;
    const float y0 = (0.9f * layerSize.height - rows * h - g * (rows - 1)) * 0.5f;
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            const bool isOdd = i == oddColumn && j == oddRow;
            if (isOdd) {
                // Matches the order of push_back below, column by column: with 3 rows, column 2
                // and row 1 give index 7. onTouchBegan compares the touched index with it.
                oddIndex = rows * oddColumn + oddRow;
            }
            Picture* cell = Picture::create(image(isOdd ? odd : common));
            if (cell == nullptr) {
                continue;
            }
            eng::Sprite* picture = cell->pictureSprite;
            picture->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            picture->setPosition(eng::Vec2(x0 + i * (w + g) + 0.5f * w, y0 + j * (h + g) + 0.5f * h));
            picture->setOpacity(0);
            picture->runAction(eng::FadeIn::create(0.5f));
            addChild(cell, 2);
            // The list keeps its own reference, given back in ChangMatrixStyle or the destructor.
            cell->retain();
            pictures.push_back(cell);
        }
    }
}

bool MiniGameFindDiffScene::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    if (isPickLocked || gameState != 0) {
        return false;
    }
    const eng::Vec2 location = convertToNodeSpace(touch->getLocation());
    for (size_t index = 0; index < pictures.size(); ++index) {
        eng::Sprite* picture = pictures[index]->pictureSprite;
        const eng::Vec2 p = picture->getPosition();
        // The cells stay at the layer's origin, so a picture's position can be compared directly
        // with the touch in layer coordinates.
        if (std::abs(location.x - p.x) > pictureSize.width / 2 || std::abs(location.y - p.y) > pictureSize.height / 2) {
            continue;
        }
        selectMark->setVisible(true);
        selectMark->setPosition(p);
        std::string mark;
        if (static_cast<int>(index) == oddIndex) {
            eng::AudioEngine::getInstance()->playEffect(kRightSound);
            score += 2;
            ++rightCount;
            // rightCount grows by one at a time, so each step is met exactly once. The new size
            // takes effect only when ChangMatrixStyle builds the next grid.
            switch (rightCount) {
                case 3: rowCount = 2, columnCount = 3; break;
                case 6: rowCount = 3, columnCount = 3; break;
                case 9: rowCount = 3, columnCount = 4; break;
                case 12: rowCount = 4, columnCount = 4; break;
                default: break;
            }
            mark = "select2.png";
        } else {
            eng::AudioEngine::getInstance()->playEffect(kWrongSound);
            mark = "select1.png";
        }
        selectMark->setTexture(MiniGameUtil::getFindDiffPath(mark));
        selectMark->setOpacity(255);
        selectMark->runAction(eng::FadeOut::create(0.5f));
        for (Picture* cell : pictures) {
            cell->pictureSprite->runAction(eng::FadeOut::create(0.5f));
        }
        // Blocks further touches until update has counted the delay, so one grid takes one pick.
        isPickLocked = true;
        pickDelayFrames = 0;
        return true;
    }
    return false;
}

void MiniGameFindDiffScene::update(float)
{
    if (gameState != 0) {
        return;
    }
    GameTimeUpdate();
    // Checked again because GameTimeUpdate may just have ended the round, and then no new grid
    // should be dealt.
    if (gameState != 0 || !isPickLocked) {
        return;
    }
    // At 60 frames a second the half-second fade takes 30 frames, so by 40 the old pictures are
    // gone before they are replaced.
    if (++pickDelayFrames >= 40) {
        isPickLocked = false;
        selectMark->setVisible(false);
        ChangMatrixStyle();
    }
}

// The clock counts frames, also while a pick is locked, and takes 60 of them as a second: 600
// frames left show as 10.
void MiniGameFindDiffScene::GameTimeUpdate()
{
    ++frameCount;
    if (hud != nullptr) {
        hud->getScoreAndTimer((totalFrames - frameCount) / 60, score);
    }
    const bool reached = MiniGameService::getInstance()->targetModeAndReachTheGoal(score);
    if (frameCount >= totalFrames || reached) {
        MiniGameGameOver::showOn(getParent(), this);
        gameState = 1;
        isPickLocked = false;
    }
}

void MiniGameFindDiffScene::ChangMatrixStyle()
{
    for (Picture* cell : pictures) {
        cell->setVisible(false);
        cell->removeFromParent();
        // Comes after removeFromParent, since giving up this last reference may destroy the cell.
        cell->release();
    }
    // Must be empty before the rebuild, because InitPicMatrix appends and oddIndex counts from the
    // start of the list.
    pictures.clear();
    InitPicMatrix(rowCount, columnCount);
}

void MiniGameFindDiffScene::ToResult()
{
    const int coins = MiniGameResult::commonPayOut(entry, score, highScore);
    MiniGameResult::showResult(score, coins, highScore);
}
