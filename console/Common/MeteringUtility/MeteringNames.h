#pragma once
// The object names of the metering chain, without any unit prefix. Which prefix goes in
// front of the repeater's name for each kind of user is decided in one place,
// cMeteringObjectNames (touch-screen side).
namespace nMeteringNames
{
const char* const METERING_REPEATER = "Metering Repeater";
const char* const METERING_SOURCES = "Metering Sources";
const char* const GLOBAL_METERING_SOURCES = "Global Metering Sources";
// The two channel selectors whose selections the repeater follows (numbered 1 and 2).
const char* const CHANNEL_SELECTOR_FORMAT = "Control Surface Channel Selector %02d";
} // namespace nMeteringNames
