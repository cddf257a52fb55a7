#pragma once
// What the custom metering manager offers a show recall: it reads its four view files
// ("Custom1.dat" to "Custom4.dat") from the given folder and writes them back to the live
// custom meter folder.
//
// Thread rules: called on the message thread.
#include <QDir>

class cCustomMeteringShowLoader
{
public:
    virtual ~cCustomMeteringShowLoader() = default;
    virtual void LoadFromShowFile(QDir folder) = 0;
};
