#pragma once
// "Embedded Scene Recall": the settings of a scene's embedded recall (a scene of another
// unit, or of the console itself as "Local Unit", recalled after a delay). Its status block
// is those settings, so a scene keeps them like any object's status; recalling the scene
// hands the block back and starts a worker that carries the recall out. Parameter 4096 is
// busy (a worker in progress).
//
// Offline, the editor's rack engine carries out only "Local Unit" recalls: a scene recalled
// in an offline show must never recall a scene on a console that happens to be on the
// network.
//
// Thread rules: a net object; built and deleted under the registry's poll lock, everything
// else on the message thread.
#include "cEmbeddedPatchRecallWorker.h"
#include "cNetObject.h"

#include <memory>
#include <vector>

class cEmbeddedPatchRecall : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Embedded Scene Recall";
    static constexpr const char* LOCAL_UNIT = "Local Unit";
    static constexpr UWORD P_BUSY = 4096;
    static constexpr UWORD M_SET_SETTINGS = 256;
    static constexpr UBYTE STATUS_VERSION = 1;
    // The name field holds the name and its NUL.
    static constexpr UWORD UNIT_NAME_SIZE = 17;

    // `offline`: the rack engine runs inside the editor with no console behind it.
    explicit cEmbeddedPatchRecall(bool offline);
    ~cEmbeddedPatchRecall() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    static eBoxType ConvertNameAddrToHostAddr(const char* name, QHostAddress& address);

    bool IsBusy() const { return !mWorkers.empty(); }
    // The role of the scene recall under way; every worker started later recalls with it.
    void SetRecallKind(UBYTE kind) { mRecallKind = kind; }
    UBYTE GetRecallKind() const { return mRecallKind; }
    size_t GetWorkerSlots() const { return mWorkers.size(); }

private:
    // The name at `offset` when the payload holds a NUL within the name field; null
    // (logged) otherwise.
    const char* ReadName(const cVQNetMessage& message, int offset) const;
    void SetSettings(const cVQNetMessage& message);
    void GetStatus(const cVQNetMessage& request);
    void SetStatus(const cVQNetMessage& message);
    void InformBusy(bool busy);

    bool mOffline;
    std::vector<std::unique_ptr<cEmbeddedPatchRecallWorker>> mWorkers;
    UWORD mTargetScene;
    UWORD mDelay;
    UBYTE mRecallKind;
    char mUnitName[UNIT_NAME_SIZE];
    cVQNetMessage mOutgoing;
};
