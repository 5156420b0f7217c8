#pragma once

namespace mivu {

// Tells state/screens.h how each screen is made. Only this folder sees them all.
void fillScreenTable();

}  // namespace mivu
