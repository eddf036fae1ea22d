#pragma once
// The clock of in-game periods of a day (forenoon, afternoon, night), ticked by the
// engine's scheduler. Its time and period are kept in the settings store.

#include "engine/Ref.h"
#include "template/Singleton.h"

class GameDayService : public eng::Ref, public qv::Singleton<GameDayService> {
public:
    enum TimeType { TimeTypeForenoon = 0, TimeTypeNoon = 1, TimeTypeAfternoon = 2, TimeTypeNight = 3 };
    // Game time each tick passes.
    static constexpr float kTickGameTime = 0.25f;

    // Resumes the clock when it is scheduled, else schedules a tick every
    // GameTimeToRealTime * 0.25 s of engine time.
    void start();
    // Pauses the clock's tick.
    void pause();
    // Back to the start of the forenoon, saved.
    void reset();
    // Adds game time, moves on through finished periods, saves; true when the period changed.
    bool passTime(float seconds);
    // Moves on while the current period's length is used up (night never ends by itself).
    void checkTime();
    // Length of a period: "time" of its name in "GameData/Times.csv"; 0 for the noon type.
    float getTimeOfTimeType(int type);
    float getTimeOfCurrentTimeType();
    void loadTime();
    void saveTime();

    float getCurrentTime() const { return m_currentTime; }
    int getCurrentTimeType() const { return m_currentTimeType; }
    bool isRunning() const;

    // The table name of a period ("" for the noon type and numbers outside 0..3).
    static const char* timeTypeName(int type);

private:
    friend class qv::Singleton<GameDayService>;
    GameDayService();
    ~GameDayService() override;
    void tick(float dt);

    float m_currentTime = 0;
    int m_currentTimeType = TimeTypeForenoon;
};
