#pragma once

#include <functional>
#include <string>

namespace engine {

struct ReviewPrompt {
    std::string title;
    std::string message;
    std::string cancelButton;
    std::string rateButton;
    std::string laterButton;

    // Each may be left empty.
    std::function<void()> onDisplayAlert;
    std::function<void()> onDeclineToRate;
    std::function<void()> onRate;
    std::function<void()> onRemindLater;
};

class ReviewKit {
public:
    virtual ~ReviewKit() = default;

    virtual void init() = 0;
    // Whether the prompt really shows is for the kit to decide.
    virtual void request(const ReviewPrompt& prompt) = 0;
};

}  // namespace engine
