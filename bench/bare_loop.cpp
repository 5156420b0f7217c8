/*
 * Runs the bare window program as a child for a set time and returns its CPU use and frame rate.
 */
#include "bare_loop.h"

#include <sstream>
#include <stdexcept>
#include <thread>

#include "child_program.h"
#include "cpu_meter.h"
#include "platform/desktop_device.h"

namespace bench {

Cost measureBareLoop(engine::Size window, double seconds, const std::string& renderer) {
    ChildProgram bare({platform::assetsFolder().parent_path() / "mivu_bare_window",
                       std::to_string(int(window.width)), std::to_string(int(window.height)), renderer});
    if (bare.readLine() != "ready") throw std::runtime_error("the bare window did not start");
    const CpuMeter meter(bare.pid());
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    // The CPU is read while the child still runs, since its entry in /proc goes once stop has
    // reaped it.
    Cost cost{.cores = meter.cores(), .fill = 1};
    bare.stop();
    // The child's last line stays in the pipe after its exit: 120 frames in 2 seconds give 60 a
    // second.
    std::istringstream counted(bare.readLine());
    double presents = 0;
    double presentingSeconds = 0;
    if (!(counted >> presents >> presentingSeconds))
        throw std::runtime_error("the bare window did not end well");
    cost.presentsPerSecond = presents / presentingSeconds;
    return cost;
}

}  // namespace bench
