#pragma once
// The template's platform-callback singleton.
#include "engine/Ref.h"

class JSBCommonFunctions : public eng::Ref {
public:
    static JSBCommonFunctions* getInstance();
    virtual bool getMopubBanner() { return mopubBanner; }
    // Set by screens before they push the mini-game page; nothing reads it.
    virtual void setMopubBanner(bool on) { mopubBanner = on; }

private:
    JSBCommonFunctions() = default;
    bool mopubBanner = false;
    static JSBCommonFunctions* m_pInstance;
};
