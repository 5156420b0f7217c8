#pragma once

#include "harness/fakes.h"

namespace robustness {

// Fails the test when a commit leaves a save that honest play must never leave: one with a negative balance,
// with something worn, placed or coloured that was not bought, or without something that was.
struct AuditedStore : harness::MemoryStore {
    bool commit(const engine::SettingValues& changes) override;

    int purchases = 0;  // commits in which something became owned or unlocked
};

// Where nothing is earned: fails the test unless the balances fell by exactly the price of what was gained.
void expectPaidInFull(const engine::SettingValues& before, const engine::SettingValues& after);

}  // namespace robustness
