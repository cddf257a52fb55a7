#include "cChannelTypes.h"

#include "ChannelTypeTexts.h"
#include "DebugTrace.h"

cChannelTypes* gChannelTypes = nullptr;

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
    return nChannelTypeTexts::IsMix(static_cast<eChannelStripType>(type));
}

bool cChannelTypes::isFXType(eChannelStripTypeCopy type) const
{
    return isFXSendType(type) || type == FX_RETURN_CHANNEL;
}

bool cChannelTypes::isFXSendType(eChannelStripTypeCopy type) const
{
    return nChannelTypeTexts::IsFXSend(static_cast<eChannelStripType>(type));
}

bool cChannelTypes::isGroupType(eChannelStripTypeCopy type) const
{
    return nChannelTypeTexts::IsGroup(static_cast<eChannelStripType>(type));
}

bool cChannelTypes::isAuxType(eChannelStripTypeCopy type) const
{
    return nChannelTypeTexts::IsAux(static_cast<eChannelStripType>(type));
}

bool cChannelTypes::isMatrixType(eChannelStripTypeCopy type) const
{
    return nChannelTypeTexts::IsMatrix(static_cast<eChannelStripType>(type));
}

bool cChannelTypes::isDCAGroup(eChannelStripTypeCopy type) const
{
    return type == DCA_CHANNEL;
}
