#pragma once
// The strip backend of a slot that shows no channel (a MIDI strip, no channel, an unknown
// strip type): it has no drivers and makes no links.
//
// Thread rules: as cMultiChannelStripBackEnd.
#include "cMultiChannelStripBackEnd.h"

class cMultiChannelEmptyStripBackend : public cMultiChannelStripBackEnd
{
    Q_OBJECT

public:
    explicit cMultiChannelEmptyStripBackend(QObject* parent = nullptr);

    eStripType stripType() const override { return Empty; }
    cChannel* channel() const override { return nullptr; }
    void CreateRemoveAllAssignments(bool, bool) override {}
    void InputConfigurationChanged() override {}
    void DestroyDrivers() override {}
};
