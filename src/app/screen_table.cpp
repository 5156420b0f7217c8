#include "app/screen_table.h"

#include <vector>

#include "state/screens.h"

namespace mivu {

void fillScreenTable() {
    // One row for each Screen, in the order of that enum.
    setScreenTable(std::vector<ScreenEntry>{});
}

}  // namespace mivu
