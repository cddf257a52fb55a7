#pragma once
// The list behind a stepping control: text i is shown and value i is sent. The arrays
// belong to whoever built the list.
#include "VQTypes.h"

#include <QString>

struct sRepresentedData
{
    const UWORD* mValues = nullptr;
    const QString* mTexts = nullptr;
    UWORD mCount = 0;
};
