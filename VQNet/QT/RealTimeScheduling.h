#pragma once
// The one way this program asks for real-time round-robin scheduling of a thread of its
// own. An ordinary user normally lacks the right; callers then carry on at their Qt
// priority and say so in their own words.

// For the calling thread; false when the system refuses it.
bool SetCallingThreadRealTimeRoundRobin(int priority);
