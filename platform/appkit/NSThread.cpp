#include "platform/appkit/NSThread.h"

#include <thread>

namespace {
const std::thread::id gMainThread = std::this_thread::get_id();
}

bool NSThread::isMainThread() { return std::this_thread::get_id() == gMainThread; }
