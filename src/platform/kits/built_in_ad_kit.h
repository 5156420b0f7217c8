#pragma once

#include <set>

#include "engine/backend/ad_kit.h"

namespace platform {

// There is no ad network: every placement plays the same short animated card.
class BuiltInAdKit : public engine::AdKit {
public:
    void init() override { ready = true; }
    void setListener(std::shared_ptr<engine::AdListener> next) override { listener = std::move(next); }
    void prepare(const std::string& placement) override;
    void show(const std::string& placement) override;

private:
    bool ready = false;
    std::set<std::string> prepared;
    std::shared_ptr<engine::AdListener> listener;
};

}  // namespace platform
