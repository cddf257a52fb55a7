#pragma once
// A text that is never translated (object names and the like).
#include <QString>

using QStringTrUnsafe = QString;
