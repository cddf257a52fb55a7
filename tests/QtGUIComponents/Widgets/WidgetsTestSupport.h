#pragma once
// Test stand-ins of the widget tests: a drawing switch image factory that fills each image
// with a flat colour and counts its sets, a user control that only stores its position,
// and an external-controller manager that records release requests.
#include "cExternalControllerManagerBase.h"
#include "cSwitchImageFactoryInterface.h"
#include "cSwitchImages.h"
#include "cUserControl.h"

#include <QColor>
#include <QList>
#include <QMap>

class cTestSwitchImageFactory : public cSwitchImageFactoryInterface
{
public:
    UBYTE GetDefaultNumberOfSwitchStates(QString style) const override;
    cSwitchImages* GetSwitchImages(QSize size, QString style) override;

    int mSetsMade = 0;
    QList<cSwitchImages*> mMade;
};

// Installs a test drawing factory for the scope and removes the caching front after.
class cScopedSwitchImageFactory
{
public:
    cScopedSwitchImageFactory();
    ~cScopedSwitchImageFactory();

    cTestSwitchImageFactory mFactory;

private:
    cSwitchImageFactoryInterface* mPrevious;
};

// A flat image set: every state and display state one colour.
cSwitchImages* MakeSolidSet(UBYTE states, QColor colour, QSize size);

class cTestUserControl : public cUserControl
{
    Q_OBJECT

public:
    explicit cTestUserControl(ControlFlags flags = CAN_CONNECT, QWidget* parent = nullptr)
        : cUserControl(flags, parent)
    {
    }

    void SetCurrentPos(float position) override
    {
        const float before = mCurrentPos;
        UpdateToPos(position);
        if (mCurrentPos != before)
            emit PositionChanged(mCurrentPos);
    }
    void UpdateToPos(float position) override { mCurrentPos = position; }
    void BeginGesture(QPoint) override {}
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint) override {}
};

class cRecordingControllerManager : public cExternalControllerManagerBase
{
    Q_OBJECT

public:
    const char* GetExternalControlNetObjectName() override { return "Test TFT Rotary"; }
    void InitialEnquiryComplete() override {}

    QList<QObject*> mReleased;

public slots:
    void DisconnectWidget(QObject* Object) override { mReleased.append(Object); }
};
