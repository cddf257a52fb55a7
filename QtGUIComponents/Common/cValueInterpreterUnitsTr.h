#pragma once
// The translation context of every units text ("dB", "ms", "Hz" ...), so that one
// translation serves every format and every screen.
#include <QCoreApplication>

class cValueInterpreterUnitsTr
{
    Q_DECLARE_TR_FUNCTIONS(cValueInterpreterUnitsTr)
};
