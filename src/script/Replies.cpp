/*
 * Hands out the oldest reply queued for a kind of box; kinds other than Confirm and Input share
 * the message queue.
 */
#include "script/Replies.h"

namespace wuselix::script {

Reply Replies::take(BoxKind kind) {
    std::deque<Reply>& queue = kind == BoxKind::Confirm ? confirmReplies
                               : kind == BoxKind::Input ? inputReplies
                                                        : messageReplies;
    Reply r;
    if (!queue.empty()) {
        r = std::move(queue.front());
        queue.pop_front();
    }
    return r;
}

}  // namespace wuselix::script
