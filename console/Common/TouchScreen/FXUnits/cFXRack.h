#pragma once
// The touch screen's FX rack: the rack's twelve FX units, by number for the forms and the
// channel model, and as the QML list `fxUnits` (roles "qtObject", "objectName",
// "IsFXReturnShort"; row i is unit i; the list never changes). It passes the UI root's
// calls on to every unit: the links after login, the dual-mono re-check after a
// configuration change, and the teardown.
//
// Thread rules: GUI thread. Construction and DestroyDrivers run under the registry's poll
// lock, taken by the caller. The list model owns the units.
#include "QQmlObjectListModel.h"
#include "VQTypes.h"
#include "cFXUnit.h"

#include <QObject>

class cAudioSendReceivePointManager;

class cFXRack : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModel<cFXUnit>* fxUnits READ GetFXUnits CONSTANT)

public:
    static constexpr UBYTE NUMBER_OF_FX_UNITS = 12;

    explicit cFXRack(cAudioSendReceivePointManager* manager);
    ~cFXRack() override;

    cFXUnit* GetFXUnit(UBYTE index) const;
    QQmlObjectListModel<cFXUnit>* GetFXUnits() const { return mFXUnits; }
    void CreateAssignments(const char* prefix);
    void ReCheckIfDualMonoInsert();
    void DestroyDrivers();

private:
    QQmlObjectListModel<cFXUnit>* mFXUnits;
};
