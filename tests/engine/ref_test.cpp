/*
 * Follows reference counts from creation to deletion by counting live probes. create hands out an
 * object with one reference that the autorelease pool drops during a step, so g_alive is checked
 * around steps. A parent holds one reference to its child.
 */
#include "EngineFixture.h"

using namespace eng;
using engtest::EngineTest;

namespace {

int g_alive = 0;

class Probe : public Node {
public:
    Probe() { ++g_alive; }
    ~Probe() override { --g_alive; }
    bool init() override { return true; }
    bool init(bool ok) { return ok; }
    int untouched;  // no initialiser: two-phase creation zero-fills
    static Probe* create(bool ok) { return createObject<Probe>(ok); }
};

class RefTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        g_alive = 0;
    }
};

TEST_F(RefTest, CreateIsAutoreleasedAndThePoolFreesIt)
{
    Probe* p = Probe::create(true);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getReferenceCount(), 1u);
    EXPECT_TRUE(AutoreleasePool::current().contains(p));
    EXPECT_EQ(p->untouched, 0);
    steps(1);
    EXPECT_EQ(g_alive, 0);
}

TEST_F(RefTest, FailedInitDeletesAndGivesNull)
{
    EXPECT_EQ(Probe::create(false), nullptr);
    EXPECT_EQ(g_alive, 0);
    EXPECT_EQ(AutoreleasePool::current().size(), 0u);
}

TEST_F(RefTest, RetainedObjectsSurviveThePoolAndParentsOwnChildren)
{
    Probe* parent = Probe::create(true);
    parent->retain();
    Probe* child = Probe::create(true);
    parent->addChild(child);
    steps(1);
    EXPECT_EQ(g_alive, 2);
    // Created with 1, raised to 2 by addChild, back to 1 once the pool let go; removal then
    // deletes the child at once.
    EXPECT_EQ(child->getReferenceCount(), 1u);
    parent->removeChild(child);
    EXPECT_EQ(g_alive, 1);
    Probe* other = Probe::create(true);
    parent->addChild(other);
    parent->release();
    steps(1);
    EXPECT_EQ(g_alive, 0) << "a freed parent releases its children";
}

TEST_F(RefTest, AutoreleasedTwiceNeedsTwoReferences)
{
    Probe* p = Probe::create(true);
    p->retain();
    // Two entries in the pool, one for each reference, so the drain drops both.
    p->autorelease();
    EXPECT_EQ(p->getReferenceCount(), 2u);
    steps(1);
    EXPECT_EQ(g_alive, 0);
}

class Spawner : public Node {
public:
    ENG_CREATE_FUNC(Spawner)
    ~Spawner() override { Probe::create(true); }  // autoreleases while the pool drains
};

TEST_F(RefTest, ObjectsAutoreleasedDuringTheDrainAreFreedToo)
{
    Spawner::create();
    // The drain has to go on until the pool is empty, as freeing the Spawner adds a Probe to it.
    steps(1);
    EXPECT_EQ(g_alive, 0);
    EXPECT_EQ(AutoreleasePool::current().size(), 0u);
}

}  // namespace
