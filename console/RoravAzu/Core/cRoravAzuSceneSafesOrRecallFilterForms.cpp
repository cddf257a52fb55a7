// The section messages and the stream form of the rack filter set. Each form has its own
// flag order; one visitor per row walks a record in that order, so writing and reading a
// form share one description of it.
#include "cRoravAzuSceneSafesOrRecallFilter.h"

#include "DebugTrace.h"
#include "cVQNetMessage.h"

#include <QIODevice>

#include <type_traits>
#include <vector>

namespace
{
constexpr int NUMBER_OF_BUSES = cRoravAzuSceneSafesOrRecallFilter::NUMBER_OF_MIXES;
constexpr int OTHER_RESERVED_BYTES = 128;

// Writes each flag as 1 or 0.
struct sWriter
{
    UBYTE* mBytes;
    template <class tFlag> void operator()(const tFlag& flag) { *mBytes++ = flag != 0 ? 1 : 0; }
    void Skip(int count)
    {
        for (int i = 0; i < count; ++i)
            *mBytes++ = 0;
    }
};

// Takes any byte other than 0 as a set flag.
struct sReader
{
    const UBYTE* mBytes;
    void operator()(bool& flag) { flag = *mBytes++ != 0; }
    void operator()(UBYTE& flag) { flag = *mBytes++ != 0 ? 1 : 0; }
    void Skip(int count) { mBytes += count; }
};

template <class tArray, class tVisitor> void VisitArray(tArray& flags, int count, tVisitor& visitor)
{
    for (int i = 0; i < count; ++i)
        visitor(flags[i]);
}

// Per bus: on, level, pan.
template <class tBase, class tVisitor> void VisitSends(tBase& base, tVisitor& visitor)
{
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        visitor(base.mSendOn[bus]);
        visitor(base.mSendLevel[bus]);
        visitor(base.mSendPan[bus]);
    }
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        visitor(base.mMatrixOn[bus]);
        visitor(base.mMatrixLevel[bus]);
        visitor(base.mMatrixPan[bus]);
    }
}

// Level to name and colour, as both the input and FX return forms order a base record.
template <class tBase, class tVisitor> void VisitBase(tBase& base, tVisitor& visitor)
{
    visitor(base.mLevel);
    visitor(base.mMute);
    visitor(base.mImageControls);
    VisitArray(base.mGroupOn, NUMBER_OF_BUSES, visitor);
    VisitSends(base, visitor);
    visitor(base.mMain);
    visitor(base.mEngineerOns);
    VisitArray(base.mDCA, sInputSceneSafeRecallFilterBase::NUMBER_OF_DCA_FLAGS, visitor);
    VisitArray(base.mMuteGroup, sInputSceneSafeRecallFilterBase::NUMBER_OF_MUTE_GROUP_FLAGS, visitor);
    visitor(base.mNameColour);
}

template <class tInput, class tVisitor> void VisitInputExtras(tInput& input, tVisitor& visitor)
{
    visitor(input.mTrim);
    visitor(input.mStereoImage);
    visitor(input.mPreampModel);
    visitor(input.mFilters);
    visitor(input.mInserts);
    visitor(input.mParametricEQ);
    visitor(input.mGate);
    visitor(input.mCompressor);
    visitor(input.mDelay);
    visitor(input.mDirectOutput);
}

template <class tInput, class tVisitor> void VisitInputRow(tInput& input, tVisitor& visitor)
{
    VisitInputExtras(input, visitor);
    VisitBase(input.mBase, visitor);
}

template <class tInput, class tVisitor> void VisitInputStream(tInput& input, tVisitor& visitor)
{
    VisitBase(input.mBase, visitor);
    VisitInputExtras(input, visitor);
}

using tMix = sMixSceneSafeRecallFilter;
constexpr int EXTERNAL_INPUT_TRIM = 0, INSERT = 1, PEQ = 2, COMPRESSOR = 3, GEQ = 4;
constexpr int DELAY = 370, NAME_COLOUR = 371, SOURCE_POINT = 372;

template <class tRecord, class tVisitor> void VisitMixSends(tRecord& mix, tVisitor& visitor)
{
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        visitor(mix.mFlags[tMix::AUX_ON + bus]);
        visitor(mix.mFlags[tMix::AUX_LEVEL + bus]);
        visitor(mix.mFlags[tMix::AUX_PAN + bus]);
    }
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        visitor(mix.mFlags[tMix::MATRIX_ON + bus]);
        visitor(mix.mFlags[tMix::MATRIX_LEVEL + bus]);
        visitor(mix.mFlags[tMix::MATRIX_PAN + bus]);
    }
    visitor(mix.mFlags[tMix::MAIN_ROUTING]);
    visitor(mix.mFlags[tMix::MONITOR]);
    for (int i = 0; i < 24; ++i)
        visitor(mix.mFlags[tMix::DCA + i]);
}

template <class tRecord, class tVisitor> void VisitMixRow(tRecord& mix, tVisitor& visitor)
{
    for (int i = 0; i <= tMix::PAN; ++i)
        visitor(mix.mFlags[i]);
    VisitMixSends(mix, visitor);
    visitor(mix.mFlags[DELAY]);
    visitor(mix.mFlags[NAME_COLOUR]);
    visitor(mix.mFlags[SOURCE_POINT]);
}

template <class tRecord, class tVisitor> void VisitMixStream(tRecord& mix, tVisitor& visitor)
{
    visitor(mix.mFlags[tMix::LEVEL]);
    visitor(mix.mFlags[tMix::MUTE]);
    visitor(mix.mFlags[tMix::PAN]);
    VisitMixSends(mix, visitor);
    visitor(mix.mFlags[NAME_COLOUR]);
    visitor(mix.mFlags[EXTERNAL_INPUT_TRIM]);
    visitor(mix.mFlags[INSERT]);
    visitor(mix.mFlags[PEQ]);
    visitor(mix.mFlags[COMPRESSOR]);
    visitor(mix.mFlags[DELAY]);
    visitor(mix.mFlags[GEQ]);
    visitor(mix.mFlags[SOURCE_POINT]);
}

template <class tRecord, class tVisitor> void VisitFX(tRecord& fx, tVisitor& visitor)
{
    visitor(fx.mUnit);
    visitor(fx.mFXPEQ);
}

template <class tRecord, class tVisitor> void VisitFXSend(tRecord& send, tVisitor& visitor)
{
    visitor(send.mLevel);
    visitor(send.mMute);
    visitor(send.mEngineerOns);
    VisitArray(send.mDCA, sFXSendSceneSafeRecallFilter::NUMBER_OF_DCA_FLAGS, visitor);
    VisitArray(send.mMuteGroup, sFXSendSceneSafeRecallFilter::NUMBER_OF_MUTE_GROUP_FLAGS, visitor);
    visitor(send.mNameColour);
    visitor(send.mSourcePoint);
}

template <class tRecord, class tVisitor> void VisitDCA(tRecord& dca, tVisitor& visitor)
{
    visitor(dca.mLevel);
    visitor(dca.mMute);
    visitor(dca.mOther);
}

template <class tRecord, class tVisitor> void VisitOther(tRecord& other, tVisitor& visitor)
{
    visitor(other.mInputPatchbay);
    visitor(other.mInsertPatchbay);
    visitor(other.mOutputPatchbay);
    visitor(other.mVirtualSoundCheck);
    visitor(other.mIOPort1);
    visitor(other.mIOPort2);
    visitor(other.mOutputPolarity);
    visitor(other.mTalkbackHPF);
    visitor(other.mGanging);
    visitor(other.mZUStereo);
    visitor(other.mGlobalDirectOutputSource);
    visitor(other.mFXGlobalTapTempo);
    visitor(other.mQZOutputSampleRate);
    visitor(other.mAutomaticMicMixer);
    VisitArray(other.mSourceSelectors, sRoravAzuOtherSceneSafeRecallFilter::NUMBER_OF_SOURCE_SELECTORS, visitor);
}

// True when the message holds exactly `length` bytes from `offset`.
bool IsWholeSection(const cVQNetMessage& message, int offset, UWORD length, const char* section)
{
    if (offset < 0 || static_cast<int>(message.GetLength()) - offset != static_cast<int>(length))
    {
        DEBUG_ERR("Scene Safes %s section of wrong length (Expected %d, got %d)", section, length,
                  static_cast<int>(message.GetLength()) - offset);
        return false;
    }
    return true;
}

// Writes `count` rows of `rowLength` bytes from `records` with `visit`.
template <class tRecord, class tVisit>
void AddRows(cVQNetMessage& message, const tRecord* records, int count, UWORD rowLength, tVisit visit)
{
    message.SetLength(static_cast<UWORD>(count * rowLength));
    sWriter writer{message.GetDataBuffer()};
    for (int i = 0; i < count; ++i)
        visit(records[i], writer);
}

// Reads the rows into copies first: a refused section changes nothing.
template <class tRecord, class tVisit>
bool GetRows(const cVQNetMessage& message, int offset, tRecord* records, int count, UWORD rowLength, tVisit visit,
             const char* section)
{
    if (!IsWholeSection(message, offset, static_cast<UWORD>(count * rowLength), section))
        return false;
    std::vector<tRecord> copies(records, records + count);
    sReader reader{message.GetDataBuffer() + offset};
    for (int i = 0; i < count; ++i)
        visit(copies[i], reader);
    std::copy(copies.begin(), copies.end(), records);
    return true;
}
} // namespace

#define KT_VISIT(function) [](auto& record, auto& visitor) { function(record, visitor); }

void cRoravAzuSceneSafesOrRecallFilter::AddInputSceneSafesOrRecallFilterToVQNetMessage(cVQNetMessage& message) const
{
    AddRows(message, mInputs, NUMBER_OF_INPUTS, INPUT_ROW_LENGTH, KT_VISIT(VisitInputRow));
}

void cRoravAzuSceneSafesOrRecallFilter::AddMixSceneSafesOrRecallFilterToVQNetMessage(cVQNetMessage& message) const
{
    AddRows(message, mMixes, NUMBER_OF_MIXES, MIX_ROW_LENGTH, KT_VISIT(VisitMixRow));
}

void cRoravAzuSceneSafesOrRecallFilter::AddFXSceneSafesOrRecallFilterToVQNetMessage(cVQNetMessage& message) const
{
    AddRows(message, mFX, NUMBER_OF_FX_UNITS, FX_ROW_LENGTH, KT_VISIT(VisitFX));
}

void cRoravAzuSceneSafesOrRecallFilter::AddFXSendSceneSafesOrRecallFilterToVQNetMessage(cVQNetMessage& message) const
{
    AddRows(message, mFXSends, NUMBER_OF_FX_SENDS, FX_SEND_ROW_LENGTH, KT_VISIT(VisitFXSend));
}

void cRoravAzuSceneSafesOrRecallFilter::AddFXReturnSceneSafesOrRecallFilterToVQNetMessage(cVQNetMessage& message) const
{
    AddRows(message, mFXReturns, NUMBER_OF_FX_RETURNS, FX_RETURN_ROW_LENGTH, KT_VISIT(VisitBase));
}

void cRoravAzuSceneSafesOrRecallFilter::AddDCASceneSafesOrRecallFilterToVQNetMessage(cVQNetMessage& message) const
{
    AddRows(message, mDCAs, NUMBER_OF_DCAS, DCA_ROW_LENGTH, KT_VISIT(VisitDCA));
}

void cRoravAzuSceneSafesOrRecallFilter::AddOtherSceneSafesOrRecallFilterToVQNetMessage(cVQNetMessage& message) const
{
    message.SetLength(OTHER_SECTION_LENGTH);
    sWriter writer{message.GetDataBuffer()};
    VisitOther(mOther, writer);
    VisitArray(mLocalSockets, NUMBER_OF_LOCAL_SOCKETS, writer);
    VisitArray(mNPathSockets, NUMBER_OF_PORT_SOCKETS, writer);
    VisitArray(mIOPort1Sockets, NUMBER_OF_PORT_SOCKETS, writer);
    VisitArray(mIOPort2Sockets, NUMBER_OF_PORT_SOCKETS, writer);
    VisitArray(mDynamics, NUMBER_OF_DYNAMICS_UNITS, writer);
    writer.Skip(OTHER_RESERVED_BYTES);
}

void cRoravAzuSceneSafesOrRecallFilter::AddSceneSafesOrRecallFilterMixerConfigurationSettingsToVQNetMessage(
    cVQNetMessage& message) const
{
    message.SetLength(GetMixerConfigurationMessageLength());
    mMixerConfiguration.PackVQNetMessage(message, 0);
}

bool cRoravAzuSceneSafesOrRecallFilter::GetInputSceneSafesOrRecallFilterFromVQNetMessage(const cVQNetMessage& message,
                                                                                         int offset)
{
    return GetRows(message, offset, mInputs, NUMBER_OF_INPUTS, INPUT_ROW_LENGTH, KT_VISIT(VisitInputRow), "Input");
}

bool cRoravAzuSceneSafesOrRecallFilter::GetMixSceneSafesOrRecallFilterFromVQNetMessage(const cVQNetMessage& message,
                                                                                       int offset)
{
    return GetRows(message, offset, mMixes, NUMBER_OF_MIXES, MIX_ROW_LENGTH, KT_VISIT(VisitMixRow), "Mix");
}

bool cRoravAzuSceneSafesOrRecallFilter::GetFXSceneSafesOrRecallFilterFromVQNetMessage(const cVQNetMessage& message,
                                                                                      int offset)
{
    return GetRows(message, offset, mFX, NUMBER_OF_FX_UNITS, FX_ROW_LENGTH, KT_VISIT(VisitFX), "FX");
}

bool cRoravAzuSceneSafesOrRecallFilter::GetFXSendSceneSafesOrRecallFilterFromVQNetMessage(const cVQNetMessage& message,
                                                                                          int offset)
{
    return GetRows(message, offset, mFXSends, NUMBER_OF_FX_SENDS, FX_SEND_ROW_LENGTH, KT_VISIT(VisitFXSend),
                   "FX Send");
}

bool cRoravAzuSceneSafesOrRecallFilter::GetFXReturnSceneSafesOrRecallFilterFromVQNetMessage(
    const cVQNetMessage& message, int offset)
{
    if (!GetRows(message, offset, mFXReturns, NUMBER_OF_FX_RETURNS, FX_RETURN_ROW_LENGTH, KT_VISIT(VisitBase),
                 "FX Return"))
        return false;
    // The two sides of a stereo return should agree on their groups; a mismatch is only
    // reported, the received value stands.
    for (int right = 1; right < NUMBER_OF_FX_RETURNS; right += 2)
    {
        const sInputSceneSafeRecallFilterBase& l = mFXReturns[right - 1];
        const sInputSceneSafeRecallFilterBase& r = mFXReturns[right];
        for (int i = 0; i < sInputSceneSafeRecallFilterBase::NUMBER_OF_DCA_FLAGS; ++i)
            if (l.mDCA[i] != r.mDCA[i])
                DEBUG_ERR("L/R Off");
        for (int i = 0; i < sInputSceneSafeRecallFilterBase::NUMBER_OF_MUTE_GROUP_FLAGS; ++i)
            if (l.mMuteGroup[i] != r.mMuteGroup[i])
                DEBUG_ERR("L/R Off");
    }
    return true;
}

bool cRoravAzuSceneSafesOrRecallFilter::GetDCASceneSafesOrRecallFilterFromVQNetMessage(const cVQNetMessage& message,
                                                                                       int offset)
{
    return GetRows(message, offset, mDCAs, NUMBER_OF_DCAS, DCA_ROW_LENGTH, KT_VISIT(VisitDCA), "DCA");
}

bool cRoravAzuSceneSafesOrRecallFilter::GetOtherSceneSafesOrRecallFilterFromVQNetMessage(const cVQNetMessage& message,
                                                                                         int offset)
{
    if (!IsWholeSection(message, offset, OTHER_SECTION_LENGTH, "Other"))
        return false;
    sReader reader{message.GetDataBuffer() + offset};
    VisitOther(mOther, reader);
    VisitArray(mLocalSockets, NUMBER_OF_LOCAL_SOCKETS, reader);
    VisitArray(mNPathSockets, NUMBER_OF_PORT_SOCKETS, reader);
    VisitArray(mIOPort1Sockets, NUMBER_OF_PORT_SOCKETS, reader);
    VisitArray(mIOPort2Sockets, NUMBER_OF_PORT_SOCKETS, reader);
    VisitArray(mDynamics, NUMBER_OF_DYNAMICS_UNITS, reader);
    return true;
}

bool cRoravAzuSceneSafesOrRecallFilter::GetSceneSafesOrRecallFilterMixerConfigurationSettingsFromVQNetMessage(
    const cVQNetMessage& message, int offset)
{
    if (!IsWholeSection(message, offset, GetMixerConfigurationMessageLength(), "Mixer Configuration"))
        return false;
    sMixerConfigurationSettings configuration = mMixerConfiguration;
    configuration.UnpackVQNetMessage(message, static_cast<UWORD>(offset));
    configuration.UpdateCache();
    if (!configuration.IsValid())
    {
        DEBUG_ERR("Scene Safes Mixer Configuration refused: not a valid layout");
        return false;
    }
    mMixerConfiguration = configuration;
    return true;
}

template <class tSet, class tVisitor>
void cRoravAzuSceneSafesOrRecallFilter::VisitStreamFlags(tSet& set, tVisitor& visitor)
{
    for (auto& input : set.mInputs)
        VisitInputStream(input, visitor);
    for (auto& mix : set.mMixes)
        VisitMixStream(mix, visitor);
    for (auto& fx : set.mFX)
        VisitFX(fx, visitor);
    for (auto& send : set.mFXSends)
        VisitFXSend(send, visitor);
    for (auto& fxReturn : set.mFXReturns)
        VisitBase(fxReturn, visitor);
    for (auto& dca : set.mDCAs)
        VisitDCA(dca, visitor);
    VisitOther(set.mOther, visitor);
    VisitArray(set.mLocalSockets, NUMBER_OF_LOCAL_SOCKETS, visitor);
    VisitArray(set.mNPathSockets, NUMBER_OF_PORT_SOCKETS, visitor);
    VisitArray(set.mDynamics, NUMBER_OF_DYNAMICS_UNITS, visitor);
    VisitArray(set.mIOPort1Sockets, NUMBER_OF_PORT_SOCKETS, visitor);
    VisitArray(set.mIOPort2Sockets, NUMBER_OF_PORT_SOCKETS, visitor);
}

void cRoravAzuSceneSafesOrRecallFilter::AddSectionToVQNetMessage(UBYTE section, cVQNetMessage& message) const
{
    switch (section)
    {
    case 1: AddInputSceneSafesOrRecallFilterToVQNetMessage(message); return;
    case 2: AddMixSceneSafesOrRecallFilterToVQNetMessage(message); return;
    case 3: AddFXSceneSafesOrRecallFilterToVQNetMessage(message); return;
    case 4: AddFXSendSceneSafesOrRecallFilterToVQNetMessage(message); return;
    case 5: AddFXReturnSceneSafesOrRecallFilterToVQNetMessage(message); return;
    case 6: AddDCASceneSafesOrRecallFilterToVQNetMessage(message); return;
    case 7: AddOtherSceneSafesOrRecallFilterToVQNetMessage(message); return;
    case 8: AddSceneSafesOrRecallFilterMixerConfigurationSettingsToVQNetMessage(message); return;
    default: DEBUG_ERR("Unhandled Recall Filter Index %d", section); return;
    }
}

bool cRoravAzuSceneSafesOrRecallFilter::GetSectionFromVQNetMessage(UBYTE section, const cVQNetMessage& message)
{
    switch (section)
    {
    case 1: return GetInputSceneSafesOrRecallFilterFromVQNetMessage(message, 0);
    case 2: return GetMixSceneSafesOrRecallFilterFromVQNetMessage(message, 0);
    case 3: return GetFXSceneSafesOrRecallFilterFromVQNetMessage(message, 0);
    case 4: return GetFXSendSceneSafesOrRecallFilterFromVQNetMessage(message, 0);
    case 5: return GetFXReturnSceneSafesOrRecallFilterFromVQNetMessage(message, 0);
    case 6: return GetDCASceneSafesOrRecallFilterFromVQNetMessage(message, 0);
    case 7: return GetOtherSceneSafesOrRecallFilterFromVQNetMessage(message, 0);
    case 8: return GetSceneSafesOrRecallFilterMixerConfigurationSettingsFromVQNetMessage(message, 0);
    default: DEBUG_ERR("Unhandled Recall Filter Index %d", section); return false;
    }
}

bool cRoravAzuSceneSafesOrRecallFilter::Write(QIODevice& device) const
{
    const qint64 before = device.pos();
    device << *this;
    return device.pos() - before == STREAM_LENGTH;
}

bool cRoravAzuSceneSafesOrRecallFilter::Read(QIODevice& device)
{
    char version = 0;
    if (device.read(&version, 1) != 1)
    {
        DEBUG_ERR("RoravAzu Scene Safes Or Recall Filter stream ended before its version");
        return false;
    }
    if (static_cast<UBYTE>(version) != STREAM_VERSION)
    {
        DEBUG_ERR("Invalid RoravAzu Scene Safes Or Recall Filter Version: %d", static_cast<UBYTE>(version));
        return false;
    }
    // The configuration's counts index the 56-entry arrays: a layout the engine cannot
    // hold refuses the whole set.
    sMixerConfigurationSettings configuration = mMixerConfiguration;
    device >> configuration;
    configuration.UpdateCache();
    if (!configuration.IsValid())
    {
        DEBUG_ERR("RoravAzu Scene Safes Or Recall Filter refused: invalid mixer configuration");
        return false;
    }
    mMixerConfiguration = configuration;

    const int expected = STREAM_FLAG_BYTES + 1;
    std::vector<UBYTE> bytes(expected);
    const qint64 got = device.read(reinterpret_cast<char*>(bytes.data()), expected);
    if (got != expected)
    {
        DEBUG_ERR("Truncated SceneSafesOrRecallFilter (Expected %d, got %d)", expected, static_cast<int>(got < 0 ? 0 : got));
        return false;
    }
    sReader reader{bytes.data()};
    VisitStreamFlags(*this, reader);
    const int consumed = static_cast<int>(reader.mBytes - bytes.data());
    // The flags stand: only the end mark is off.
    if (bytes[consumed] != STREAM_SENTINEL)
        DEBUG_ERR("Unexpected RoravAzu Scene Safes Data length: %d", consumed - STREAM_FLAG_BYTES);
    return true;
}

QIODevice& operator<<(QIODevice& device, const cRoravAzuSceneSafesOrRecallFilter& set)
{
    const char version = static_cast<char>(cRoravAzuSceneSafesOrRecallFilter::STREAM_VERSION);
    device.write(&version, 1);
    device << set.mMixerConfiguration;
    std::vector<UBYTE> bytes(cRoravAzuSceneSafesOrRecallFilter::STREAM_FLAG_BYTES + 1);
    sWriter writer{bytes.data()};
    cRoravAzuSceneSafesOrRecallFilter::VisitStreamFlags(set, writer);
    bytes.back() = cRoravAzuSceneSafesOrRecallFilter::STREAM_SENTINEL;
    device.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return device;
}

QIODevice& operator>>(QIODevice& device, cRoravAzuSceneSafesOrRecallFilter& set)
{
    set.Read(device);
    return device;
}
