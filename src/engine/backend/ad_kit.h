#pragma once

#include <memory>
#include <string>

namespace engine {

class AdListener {
public:
    virtual ~AdListener() = default;

    // The player has watched the video to its end.
    virtual void reward(const std::string& placement) = 0;
};

class AdKit {
public:
    virtual ~AdKit() = default;

    virtual void init() = 0;
    // The kit keeps the listener until it is given another.
    virtual void setListener(std::shared_ptr<AdListener> listener) = 0;
    virtual void prepare(const std::string& placement) = 0;
    // Does nothing for a placement that was never prepared.
    virtual void show(const std::string& placement) = 0;
};

}  // namespace engine
