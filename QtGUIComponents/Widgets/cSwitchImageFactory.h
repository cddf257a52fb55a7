#pragma once
// Hands out one shared switch image set per size and style name, asking the drawing
// factory only for a set it has not got (a null answer is asked again next time). The
// factory owns every set in its cache; switches never delete one.
//
// Thread rules: GUI thread only for the cache (no lock). Creation and deletion of the
// singleton are guarded by the creation mutex and published through an atomic pointer.
#include "cStyleKey.h"
#include "cSwitchImageFactoryInterface.h"

#include <QHash>

class cSwitchImageFactory : public cSwitchImageFactoryInterface
{
public:
    static cSwitchImageFactory* Instance();
    static void DeleteInstance();

    UBYTE GetDefaultNumberOfSwitchStates(QString style) const override;
    cSwitchImages* GetSwitchImages(QSize size, QString style) override;

    cSwitchImages* GetSwitchImagesByKey(QSize size, QString style) const;
    void SetSwitchImagesByKey(QSize size, QString style, cSwitchImages* images);
    // Forgets the sets without deleting them: switches may still paint from them.
    void ClearCache();

private:
    cSwitchImageFactory() = default;
    ~cSwitchImageFactory() override;

    QHash<cStyleKey, cSwitchImages*> mSwitchImagesCache;
};
