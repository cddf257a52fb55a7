#include "cSendSourceSelectDriver.h"

#include "DebugTrace.h"
#include "cInputMixerDriver.h"
#include "cSendSourceSelect.h"

cSendSourceSelectDriver::cSendSourceSelectDriver(const char* name, UBYTE row, cNonVolatileStorageManager& store,
                                                 cInputMixerDriver* mixer, bool placeholder)
    : mRow(row), mMixer(mixer)
{
    if (row >= NUMBER_OF_ROWS)
        DEBUG_ERR("MixNumber out of range: %d", row);
    mAudioObject = new cSendSourceSelect(name, this, store, placeholder);
}

cSendSourceSelectDriver::~cSendSourceSelectDriver()
{
    DestroyAudioObject();
}

cSendSourceSelect* cSendSourceSelectDriver::GetSelect() const
{
    return static_cast<cSendSourceSelect*>(mAudioObject);
}

eInputMixSendSourceIndex cSendSourceSelectDriver::SendSourceIndex(SLONG point)
{
    switch (point)
    {
    case ICSP_POST_PREAMP:
        return IMSSI_POST_PREAMP;
    case ICSP_POST_INSERT_A_RETURN:
        return IMSSI_POST_INSERT_A_RETURN;
    case ICSP_POST_PEQ:
        return IMSSI_POST_PEQ;
    case ICSP_POST_DELAY:
        return IMSSI_POST_DELAY;
    case ICSP_POST_LPF:
    case ICSP_POST_GATE:
        DEBUG_ERR("Invalid Mix Send Source - Source: %d. Setting to PostPreamp", static_cast<int>(point));
        return IMSSI_POST_PREAMP;
    case ICSP_POST_COMPRESSOR:
    case ICSP_POST_INSERT_B_RETURN:
        DEBUG_ERR("Invalid Mix Send Source - Source: %d. Setting to PostPEQ", static_cast<int>(point));
        return IMSSI_POST_PEQ;
    default:
        DEBUG_ERR("Unhandled Mix Send Source - Source: %d", static_cast<int>(point));
        return IMSSI_POST_DELAY;
    }
}

void cSendSourceSelectDriver::SetSource(SLONG point, bool amm)
{
    const eInputMixSendSourceIndex index = SendSourceIndex(point);
    if (!mMixer)
        return;
    if (amm)
        mMixer->SetAMMSendSourcePoint(mRow, index);
    else
        mMixer->SetSendSourcePoint(mRow, index);
}

void cSendSourceSelectDriver::Reset()
{
    if (GetSelect())
        GetSelect()->Reset();
}

void cSendSourceSelectDriver::SetRecallFilter(bool filtered)
{
    if (GetSelect())
        GetSelect()->SetRecallFilter(filtered);
}
