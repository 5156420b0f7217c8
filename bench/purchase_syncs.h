#pragma once

namespace bench {

// What one purchase costs the save on the device.
struct PurchaseCost {
    int transactions = 0;
    int syncs = 0;  // fsync and fdatasync calls
};

// Buys a garden mat in the furniture editor through the real store, with strace on this process.
PurchaseCost measurePurchase();

}  // namespace bench
