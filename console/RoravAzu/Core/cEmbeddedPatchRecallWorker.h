#pragma once
// One embedded scene recall in progress ("Embedded Scene Recall Worker %02d"): finds the
// target unit's scene manager through the object network, waits out the delay, sends one
// recall command and is done. A seek that fails ends it without sending anything.
//
// Thread rules: a seek object; created, ticked and deleted on the message thread by
// cEmbeddedPatchRecall.
#include "cSeekObject.h"

#include <QHostAddress>

enum eBoxType : UBYTE
{
    BOX_TYPE_LOCAL = 0,
    BOX_TYPE_KWV = 1,
    BOX_TYPE_ZORVEL = 2,
    BOX_TYPE_MORBELIN = 3,
    BOX_TYPE_UNKNOWN = 4,
};

class cEmbeddedPatchRecallWorker : public cSeekObject
{
public:
    static constexpr const char* NAME_FORMAT = "Embedded Scene Recall Worker %02d";
    static constexpr const char* RACK_SCENE_MANAGER = "RoravAzu Scene Manager";
    static constexpr const char* UNIT_SCENE_MANAGER = "Unit Scene Manager";
    static constexpr UWORD RECALL_METHOD = 4102;
    static constexpr UWORD UNIT_RECALL_METHOD = 4098;

    // `delay` in 1/256 s; counted down in ticks of 20 ms.
    cEmbeddedPatchRecallWorker(const char* name, const QHostAddress& address, eBoxType boxType, UWORD scene,
                               UBYTE recallKind, UWORD delay);
    ~cEmbeddedPatchRecallWorker() override;

    void ActionTick() override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;

    bool IsDone() const { return mDone; }
    UWORD GetCountdown() const { return mCountdown; }

private:
    void FindPatchManager();

    QHostAddress mAddress;
    eBoxType mBoxType;
    UWORD mScene;
    UBYTE mRecallKind;
    UWORD mCountdown;
    bool mDone;
    UWORD mFoundConnectionId;
    UWORD mFoundHandle;
    cVQNetMessage mRecall;
};
