#pragma once
// The game-analytics kit's native wrapper, as a stand-in of our own: each call reaches the
// Java class of the same name (package "standin", the build's Java stand-ins) through the VM
// kept at load, and is noted in KRJavaCallLog under the template's report names
// ("onMissionBegin", "onItemUse" ...; events are noted by the facades that send them).
// Without Java nothing is sent.
#include <map>
#include <string>
#include <vector>

#include "template/jni/KRJniCall.h"

class TDCCTalkingDataGA {
public:
    static void onStart(const char* appId, const char* channel);
    static void onEvent(const char* name, const std::map<std::string, std::string>& params);
    // Every Java method of the four wrapper classes, for a check against the Java side.
    static const std::vector<krjni::Method>& javaMethods();
};

class TDCCAccount {
public:
    // The account of that id, or none when the kit has none.
    static TDCCAccount* setAccount(const char* accountId);
    void setLevel(int level);
    void setGameServer(const char* server);
};

class TDCCMission {
public:
    static void onBegin(const char* name);
    static void onCompleted(const char* name);
    static void onFailed(const char* name, const char* reason);
};

class TDCCItem {
public:
    static void onUse(const char* item, int count);
};
