#pragma once
// A list of callbacks that all hear of one event, in the order they subscribed: a second listener
// joins the first instead of replacing it. The announcement goes to those subscribed when it
// began and still subscribed when their turn comes, so a callback may unsubscribe itself or another.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace dorva {

template <typename... Args> class Subscribers {
public:
    using Callback = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id subscribe(Callback callback) {
        callbacks_.push_back({++lastId_, std::move(callback)});
        return lastId_;
    }
    void unsubscribe(Id id) {
        std::erase_if(callbacks_, [id](const Entry& e) { return e.id == id; });
    }
    std::size_t size() const { return callbacks_.size(); }

    void notify(Args... args) const {
        std::vector<Id> ids;
        for (const Entry& e : callbacks_)
            ids.push_back(e.id);
        for (const Id id : ids) {
            const auto e =
                std::find_if(callbacks_.begin(), callbacks_.end(), [id](const Entry& c) { return c.id == id; });
            if (e == callbacks_.end() || !e->callback) continue;
            const Callback callback = e->callback; // its entry may go while it runs
            callback(args...);
        }
    }

private:
    struct Entry {
        Id id;
        Callback callback;
    };
    std::vector<Entry> callbacks_;
    Id lastId_ = 0;
};

} // namespace dorva
