#pragma once
// Mix-in of every game class made from an editor layout: its own set-up once the whole
// layout is loaded, and the once-only flags of its first entry onto the stage.

namespace qv {

class QVCcsFileInit {
public:
    virtual ~QVCcsFileInit() = default;
    // Runs after the layout loaded, after every nested game node's own set-up.
    virtual void initWithCSFile() {}

    bool getOnEnterFirstLoad() const { return OnEnterFirstLoad; }
    void setOnEnterFirstLoad(bool on) { OnEnterFirstLoad = on; }
    bool getOnEnterTransitionDidFinishedFirstLoad() const { return OnEnterTransitionDidFinishedFirstLoad; }
    void setOnEnterTransitionDidFinishedFirstLoad(bool on) { OnEnterTransitionDidFinishedFirstLoad = on; }

protected:
    // Set in the constructor, so a zero-filled two-phase allocation still starts true.
    QVCcsFileInit() : OnEnterFirstLoad(true), OnEnterTransitionDidFinishedFirstLoad(true) {}

    bool OnEnterFirstLoad;
    bool OnEnterTransitionDidFinishedFirstLoad;
};

}  // namespace qv
