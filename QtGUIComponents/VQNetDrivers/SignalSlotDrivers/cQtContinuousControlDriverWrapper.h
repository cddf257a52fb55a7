#pragma once
// One handle for a continuous control whose kind is chosen at run time: it holds either a
// linear driver (cQtSignalSlotContinuousControllerDriver) or a table driver
// (cQtNonLinearContinuousControllerDriver), so callers link and take it down the same way.
// QML picks `linearDriver` or `nonLinearDriver` by `driverType`.
//
// Thread rules: GUI thread, like the drivers it holds.
#include "VQTypes.h"
#include "cQtNonLinearContinuousControllerDriver.h"
#include "cQtSignalSlotContinuousControllerDriver.h"

#include <QObject>
#include <QString>

class cNonLinearLookup;

class cQtContinuousControlDriverWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* linearDriver READ GetLinearDriver CONSTANT)
    Q_PROPERTY(cQtNonLinearContinuousControllerDriver* nonLinearDriver READ GetNonLinearDriver CONSTANT)
    Q_PROPERTY(eDriverType driverType READ GetDriverType CONSTANT)

public:
    enum eDriverType
    {
        LINEAR = 0,
        NON_LINEAR = 1,
    };
    Q_ENUM(eDriverType)

    // How the wrapper's user links a surface rotary to it: by the rotary's delta, or by value.
    enum eDeltaControl
    {
        DELTA_CONTROL = 0,
        VALUE_CONTROL = 1,
    };
    Q_ENUM(eDeltaControl)

    // A linear driver of its own.
    cQtContinuousControlDriverWrapper(const char* name, UWORD minimum, UWORD maximum, bool levelType,
                                      UBYTE readInterval, eDeltaControl mode, QObject* parent = nullptr);
    // A table driver of its own.
    cQtContinuousControlDriverWrapper(QObject* parent, const char* name, const cNonLinearLookup* table,
                                      UBYTE readInterval);
    // A linear driver that somebody else owns.
    cQtContinuousControlDriverWrapper(cQtSignalSlotContinuousControllerDriver* driver, QObject* parent = nullptr);

    cQtSignalSlotContinuousControllerDriver* GetLinearDriver() const { return mLinearDriver; }
    cQtNonLinearContinuousControllerDriver* GetNonLinearDriver() const { return mNonLinearDriver; }
    eDriverType GetDriverType() const { return mDriverType; }
    eDeltaControl GetDeltaControl() const { return mDeltaControl; }

    void Link(const char* name, UWORD parameter, UBYTE remove, bool bidirectional);
    void ReverseLink(const char* name, UWORD parameter, UBYTE remove, bool bidirectional);
    void LinkRange(const char* name, UWORD parameter, UBYTE remove);
    void ReverseLinkRange(const char* name, UWORD parameter, UBYTE remove);
    // Destroys the net object of a driver this wrapper owns; a wrapped driver of somebody
    // else is left alone.
    void DestroyDriver();
    QString netObjectName() const;

signals:
    void netObjectNameChanged();

private:
    eDriverType mDriverType;
    eDeltaControl mDeltaControl;
    cQtSignalSlotContinuousControllerDriver* mLinearDriver;
    cQtNonLinearContinuousControllerDriver* mNonLinearDriver;
};

