#pragma once
// One overlay scene drawn above every scene, across scene changes: the director's
// notification node. Nodes handed to it get increasing tags that are never reused.
#include "engine/Node.h"

class NotificationScene : public eng::Scene {
public:
    // The process's overlay, made on first use and kept for the process; it is put back as
    // the director's notification node whenever something else took that place.
    static NotificationScene* getInstance();

    int setNode(eng::Node* node);
    int setCenterNode(eng::Node* node);
    int setTopNode(eng::Node* node);
    int setLoadingNode(eng::Node* node);
    int getTopOrder() const { return topOrder; }
    int getCenterOrder() const { return centerOrder; }

    bool init() override;

private:
    int count = 0;
    int topOrder = 999999;
    int centerOrder = 899999;
};
