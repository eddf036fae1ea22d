// The accelerometer stand-in: the device switch gates delivery, raw readings turn into g
// with the sign inverted, and a held reading repeats at the set interval of engine time.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/Device.h"

namespace {

class AccelerometerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        eng::Director::getInstance()->reset();
        eng::Accelerometer::getInstance()->reset();
        listener =
            eng::EventListenerAcceleration::create([this](eng::Acceleration* a, eng::Event*) { heard.push_back(*a); });
        eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    }
    void TearDown() override
    {
        eng::Accelerometer::getInstance()->reset();
        eng::Director::getInstance()->reset();
    }

    eng::EventListenerAcceleration* listener = nullptr;
    std::vector<eng::Acceleration> heard;
};

TEST_F(AccelerometerTest, NothingArrivesWhileTheDeviceIsOff)
{
    eng::Accelerometer* acc = eng::Accelerometer::getInstance();
    EXPECT_FALSE(eng::Device::isAccelerometerEnabled());
    EXPECT_FALSE(acc->inject({0.1, 0.2, 0.3, 0}));
    EXPECT_TRUE(heard.empty());

    eng::Device::setAccelerometerEnabled(true);
    EXPECT_TRUE(acc->inject({0.1, 0.2, 0.3, 4}));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_DOUBLE_EQ(heard[0].y, 0.2);
    EXPECT_DOUBLE_EQ(heard[0].timestamp, 4);

    eng::Device::setAccelerometerEnabled(false);
    EXPECT_FALSE(acc->inject({1, 1, 1, 0}));
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(acc->deliveredCount(), 1u);
}

TEST_F(AccelerometerTest, DeviceReadingsBecomeInvertedG)
{
    struct Case {
        double ax, ay, az, x, y, z;
    };
    const Case cases[] = {
        {0, 0, 9.80665, 0, 0, -1},  // lying face up
        {-9.80665, 0, 0, 1, 0, 0},
        {4.903325, -19.6133, 0, -0.5, 2, 0},
        {0, 0, 0, 0, 0, 0},
    };
    eng::Device::setAccelerometerEnabled(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ax << "," << c.ay << "," << c.az);
        heard.clear();
        ASSERT_TRUE(eng::Accelerometer::getInstance()->injectDeviceReading(c.ax, c.ay, c.az, 2.5));
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_NEAR(heard[0].x, c.x, 1e-12);
        EXPECT_NEAR(heard[0].y, c.y, 1e-12);
        EXPECT_NEAR(heard[0].z, c.z, 1e-12);
        EXPECT_DOUBLE_EQ(heard[0].timestamp, 2.5);
    }
}

TEST_F(AccelerometerTest, HeldReadingRepeatsAtTheInterval)
{
    eng::Director* director = eng::Director::getInstance();
    eng::Accelerometer* acc = eng::Accelerometer::getInstance();
    eng::Device::setAccelerometerEnabled(true);
    eng::Device::setAccelerometerInterval(0.1f);
    acc->hold({0, 0, -1, 10});
    director->advanceTime(1.0f);
    EXPECT_EQ(heard.size(), 10u);
    ASSERT_GE(heard.size(), 2u);
    EXPECT_DOUBLE_EQ(heard[0].timestamp, 10);
    EXPECT_NEAR(heard[1].timestamp, 10.1, 1e-6);

    // A new interval takes effect at once.
    heard.clear();
    eng::Device::setAccelerometerInterval(0.25f);
    director->advanceTime(1.0f);
    EXPECT_EQ(heard.size(), 4u);

    // Off: the held reading stops; on again: it resumes.
    heard.clear();
    eng::Device::setAccelerometerEnabled(false);
    director->advanceTime(1.0f);
    EXPECT_TRUE(heard.empty());
    eng::Device::setAccelerometerEnabled(true);
    director->advanceTime(0.5f);
    EXPECT_EQ(heard.size(), 2u);

    heard.clear();
    acc->releaseHold();
    director->advanceTime(1.0f);
    EXPECT_TRUE(heard.empty());
}

TEST_F(AccelerometerTest, HoldingWhileOffSendsNothingUntilTurnedOn)
{
    eng::Accelerometer::getInstance()->hold({0.5, 0, 0, 0});
    eng::Director::getInstance()->advanceTime(0.5f);
    EXPECT_TRUE(heard.empty());
    eng::Device::setAccelerometerEnabled(true);
    eng::Director::getInstance()->advanceTime(0.5f);
    EXPECT_EQ(heard.size(), 30u);  // the default interval is one frame at 60 per second
}

TEST_F(AccelerometerTest, UnusableIntervalsAreIgnored)
{
    eng::Device::setAccelerometerInterval(0.2f);
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        eng::Device::setAccelerometerInterval(bad);
        EXPECT_FLOAT_EQ(eng::Device::getAccelerometerInterval(), 0.2f);
    }
}

TEST_F(AccelerometerTest, HoldingAgainAfterADirectorResetDelivers)
{
    eng::Device::setAccelerometerEnabled(true);
    eng::Device::setAccelerometerInterval(0.5f);
    eng::Accelerometer::getInstance()->hold({0, 1, 0, 0});
    eng::Director::getInstance()->reset();  // drops every timer and listener
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
        eng::EventListenerAcceleration::create([this](eng::Acceleration* a, eng::Event*) { heard.push_back(*a); }), 1);
    // Holding again after the reset schedules the delivery anew.
    eng::Accelerometer::getInstance()->hold({0, 1, 0, 0});
    eng::Director::getInstance()->advanceTime(1.0f);
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
