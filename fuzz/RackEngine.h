#pragma once
// The rack engine as the editor's offline start builds it (registry, system builder, the
// engine root under the poll lock), for the fuzz targets and their seed writer.
//
// Thread rules: the caller's one thread, which also dispatches (Pump) as the message
// thread would.
#include "VQTypes.h"

#include <memory>
#include <vector>

class cKZBox;

// Creates the registry and the system builder once per process.
void StartObjectNetwork();
std::unique_ptr<cKZBox> StartRackEngine();
void StopRackEngine(std::unique_ptr<cKZBox>& box);
// Dispatches everything queued, as the message thread does.
void Pump();
// The handles of every registered object (the registry's 0 first), in handle order.
std::vector<UWORD> RegisteredHandles();
