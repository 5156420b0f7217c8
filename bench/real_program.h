#pragma once

namespace bench {

// The CPU, in cores, of the program that players get, left on the garden with two children.
double idleRealProgram();

}  // namespace bench
