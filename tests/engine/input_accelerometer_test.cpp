// The accelerometer stand-in: the device switch gates delivery.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/Device.h"

namespace {

// The director and the accelerometer are singletons that outlive a test, so both are reset before
// and after each one.
class AccelerometerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        eng::Director::getInstance()->reset();
        eng::Accelerometer::getInstance()->reset();
        // The callback captures this, so it may run only while the fixture lives. It copies the
        // reading, which lets a test inspect it after inject has returned.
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
    // The return value tells whether the reading was delivered, so a refusal shows both there and
    // in the empty list.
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
    // Three readings were injected, but the count takes in only the one made while the switch was
    // on.
    EXPECT_EQ(acc->deliveredCount(), 1u);
}

}  // namespace
