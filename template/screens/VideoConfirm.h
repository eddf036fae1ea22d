#pragma once
// The reward nodes' confirmation before a rewarded video: a common alert asking "Watch a short
// video and earn free gems"; its OK hides it, then shows the video when one is still ready
// (then `shown` runs) or runs `notReady`. The owner is kept while the alert lives, so its
// callbacks never outlive it. A missing alert layout shows nothing.
#include <functional>

namespace eng {
class Ref;
}

namespace qv {
namespace tpl {
void confirmRewardedVideo(eng::Ref* owner, const std::function<void()>& shown, const std::function<void()>& notReady);
}
}  // namespace qv
