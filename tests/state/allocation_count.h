#pragma once

// How often this thread has called operator new.
long allocationCount();
