#include "cMultiChannelEmptyStripBackend.h"

cMultiChannelEmptyStripBackend::cMultiChannelEmptyStripBackend(QObject* parent)
    : cMultiChannelStripBackEnd(parent)
{
}
