#pragma once

#include "engine/backend/review_kit.h"

namespace platform {

// Asks at every fifth request until the player rates or declines. Without a store address it never asks.
class BuiltInReviewKit : public engine::ReviewKit {
public:
    explicit BuiltInReviewKit(std::string storeAddress) : storeAddress(std::move(storeAddress)) {}

    void init() override { ready = !storeAddress.empty(); }
    void request(const engine::ReviewPrompt& prompt) override;

private:
    std::string storeAddress;
    bool ready = false;
};

}  // namespace platform
