#include "Lazy.h"

namespace LazyDebug
{
std::atomic<int> mCreated{0};
std::atomic<int> mResolved{0};
} // namespace LazyDebug
