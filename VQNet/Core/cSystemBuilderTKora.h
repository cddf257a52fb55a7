#pragma once
// The system builder the editor installs: a cSystemBuilder that is also a busy trigger,
// on while the builder has link commands to work through, so the system counts as busy
// until every pending link is made.
//
// Thread rules: those of cSystemBuilder (EnterBusy runs on whichever thread added the first
// link command, under the builder mutex) and of cSystemBusyTrigger. Lock order: builder
// mutex, then the busy node's locks. Create it after gSystemBusyStatusNode; the destructor
// unregisters the net object under the poll lock.
#include "cSystemBuilder.h"
#include "cSystemBusyTrigger.h"

class cSystemBuilderTKora : public cSystemBuilder, public cSystemBusyTrigger
{
public:
    static constexpr UWORD NAME_CACHE_SIZE = 40;

    explicit cSystemBuilderTKora(cConnectionTerminatedBehaviourDelegate* delegate);
    ~cSystemBuilderTKora() override;

    void EnterBusy() override;
    void ExitBusy() override;

private:
    void ReportBusy();
};
