#include "cChannelTypes.h"

#include "DebugTrace.h"

cChannelTypes* gChannelTypes = nullptr;

namespace
{
// Compared as unsigned numbers: a value outside the enumeration is never inside a range.
bool InRange(cChannelTypes::eChannelStripTypeCopy type, unsigned first, unsigned last)
{
    const unsigned value = static_cast<unsigned>(type);
    return value >= first && value <= last;
}
} // namespace

cChannelTypes::cChannelTypes()
    : QObject(nullptr)
{
}

cChannelTypes* cChannelTypes::Instance()
{
    if (!gChannelTypes)
        DEBUG_ERR("gChannelTypes is NULL");
    return gChannelTypes;
}

QObject* cChannelTypes::SingletonProvider(QQmlEngine*, QJSEngine*)
{
    return Instance();
}

bool cChannelTypes::isActiveChannelType(eChannelStripTypeCopy type) const
{
    return type != UNUSED_CHANNEL;
}

bool cChannelTypes::isInputChannelType(eChannelStripTypeCopy type) const
{
    return type == INPUT_CHANNEL;
}

bool cChannelTypes::isMixOutputChannelType(eChannelStripTypeCopy type) const
{
    return InRange(type, MONO_GROUP_CHANNEL, STEREO_MATRIX_CHANNEL);
}

bool cChannelTypes::isFXType(eChannelStripTypeCopy type) const
{
    return isFXSendType(type) || type == FX_RETURN_CHANNEL;
}

bool cChannelTypes::isFXSendType(eChannelStripTypeCopy type) const
{
    return InRange(type, MONO_FX_SEND_CHANNEL, STEREO_FX_SEND_CHANNEL);
}

bool cChannelTypes::isGroupType(eChannelStripTypeCopy type) const
{
    return InRange(type, MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL);
}

bool cChannelTypes::isAuxType(eChannelStripTypeCopy type) const
{
    return InRange(type, MONO_AUX_CHANNEL, STEREO_AUX_CHANNEL);
}

bool cChannelTypes::isMatrixType(eChannelStripTypeCopy type) const
{
    return InRange(type, MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL);
}

bool cChannelTypes::isDCAGroup(eChannelStripTypeCopy type) const
{
    return type == DCA_CHANNEL;
}
