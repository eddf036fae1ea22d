/*
 * Advances a day clock in fixed steps from a scheduler timer. Each tick goes through passTime,
 * which adds game time, lets checkTime carry it over finished periods and saves the result. Period
 * lengths and the timer interval come from GameDataService, which resets this clock when the day
 * changes. Time counts from the start of the current period, not of the day.
 */
#include "Game/Utils/GameDayService.h"

#include <algorithm>

#include "Game/Utils/GameDataService.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/UserDefault.h"

namespace {
const char* const kTickKey = "GameDayService.tick";
}

const char* GameDayService::timeTypeName(int type)
{
    switch (type) {
        case TimeTypeForenoon: return "TimeTypeForenoon";
        case TimeTypeAfternoon: return "TimeTypeAfternoon";
        case TimeTypeNight: return "TimeTypeNight";
        default: return "";
    }
}

GameDayService::GameDayService()
{
    loadTime();
}

GameDayService::~GameDayService()
{
    saveTime();
}

bool GameDayService::isRunning() const
{
    eng::Scheduler* s = eng::Director::getInstance()->getScheduler();
    return s->isScheduled(kTickKey, this) && !s->isTargetPaused(this);
}

void GameDayService::start()
{
    eng::Scheduler* s = eng::Director::getInstance()->getScheduler();
    // A paused timer is still scheduled, so it is resumed and not added twice, and it keeps the
    // interval it was scheduled with.
    if (s->isScheduled(kTickKey, this)) {
        s->resumeTarget(this);
        return;
    }
    // A ratio of 4 gives 4 * 0.25 = 1 second between ticks.
    float interval = static_cast<float>(GameDataService::getInstance()->getGameTimeToRealTimeRatio()) * kTickGameTime;
    s->schedule([this](float dt) { tick(dt); }, this, interval, false, kTickKey);
}

void GameDayService::pause()
{
    eng::Director::getInstance()->getScheduler()->pauseTarget(this);
}

void GameDayService::tick(float)
{
    // The measured delta is ignored, so a late tick still passes 0.25.
    passTime(kTickGameTime);
}

void GameDayService::reset()
{
    m_currentTime = 0;
    m_currentTimeType = TimeTypeForenoon;
    saveTime();
}

bool GameDayService::passTime(float seconds)
{
    int before = m_currentTimeType;
    m_currentTime += seconds;
    checkTime();
    saveTime();
    return before != m_currentTimeType;
}

void GameDayService::checkTime()
{
    // With a forenoon of 10, reaching 10 moves on with 0 left, and noon, being 0 long, is passed
    // in the same loop. A period without a table row also has length 0 and is passed likewise.
    while (m_currentTimeType != TimeTypeNight) {
        float length = getTimeOfCurrentTimeType();
        if (length > m_currentTime) break;
        m_currentTime -= length;
        ++m_currentTimeType;
    }
}

float GameDayService::getTimeOfTimeType(int type)
{
    if (type == TimeTypeNoon) return 0.0f;
    const char* name = timeTypeName(type);
    if (!*name) return 0.0f;
    return GameDataService::getInstance()->getTimesOfTimeType(name);
}

float GameDayService::getTimeOfCurrentTimeType()
{
    return getTimeOfTimeType(m_currentTimeType);
}

void GameDayService::loadTime()
{
    eng::UserDefault* store = eng::UserDefault::getInstance();
    m_currentTime = store->getFloatForKey("CurrentTime", 0.0f);
    // A stored period outside the four known ones is taken as the nearest of them.
    m_currentTimeType = std::clamp(store->getIntegerForKey("CurrentTimeType", 0), static_cast<int>(TimeTypeForenoon),
                                   static_cast<int>(TimeTypeNight));
}

void GameDayService::saveTime()
{
    eng::UserDefault* store = eng::UserDefault::getInstance();
    store->setFloatForKey("CurrentTime", m_currentTime);
    store->setIntegerForKey("CurrentTimeType", m_currentTimeType);
    store->flush();
}
