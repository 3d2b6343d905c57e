#pragma once
// The simulated HID devices behind IOHIDManager.h, driven by tests: devices named by their usage
// page and usage (keyboards 1/6, keypads 1/7, pointers 1/1, mice 1/2, button devices 9/n), and
// their input. A key or button goes down (value 1), comes up (0) or repeats (2); each input is
// delivered on the run loop of every open manager whose matching list covers the device.
#include <cstdint>

namespace nuvsys {
namespace hid {

// Usage pages of the elements that keys and buttons report.
enum : uint32_t { KeyboardPage = 7, ButtonPage = 9 };

// A device; answers its id.
int addDevice(uint32_t usagePage, uint32_t usage);
// An input of the device's element (page, usage) with that value; answers how many managers it
// was delivered to.
int input(int device, uint32_t elementPage, uint32_t elementUsage, long value);
inline int press(int device, uint32_t page, uint32_t usage) { return input(device, page, usage, 1); }
inline int release(int device, uint32_t page, uint32_t usage) { return input(device, page, usage, 0); }
inline int repeat(int device, uint32_t page, uint32_t usage) { return input(device, page, usage, 2); }

// IOHIDManagerCreate answers null while set.
void setManagerCreationFails(bool fails);
// IOHIDManagerCreate waits while held (a test's way to catch a thread before its manager exists).
void holdManagerCreation(bool hold);
// How many threads wait in IOHIDManagerCreate now.
int threadsWaitingForCreation();
// IOHIDManagerOpen waits while held (catches a thread after it published its run loop and before
// the loop runs), and how many threads wait there now.
void holdManagerOpen(bool hold);
int threadsWaitingToOpen();

// Managers created and not freed, and those of them open.
int managersAlive();
int managersOpen();
// Threads that have used a HID manager or a run loop and have not ended yet.
int threadsRunning();
// Inputs delivered whose callback has not returned yet (or been dropped).
int pendingValues();

// No devices, no failures, nothing held.
void reset();

}  // namespace hid
}  // namespace nuvsys
