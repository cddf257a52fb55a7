#pragma once
// The screen context carried by every form, widget, backend and driver of one screen: a
// cheap handle on one record shared by every copy. The record holds the screen position,
// the widget behaviour flags, the screen's external-controller and setup-switch managers
// and the screen root that made it; the names under which the screen's net objects
// register follow from the position, so two screens never register the same name.
//
// Thread rules: the record is written only by its creator (GUI thread) before copies are
// handed out; the lookups are const and may be called on any thread while it lives.
#include "TouchScreenPosition.h"
#include "VQTypes.h"

#include <QFlags>
#include <QString>

#include <array>

class QObject;
class cExternalControllerManagerBase;
class cUserInterfaceDialog;

class cControlData
{
public:
    enum ControlFlags
    {
        NO_FLAGS = 0,
        SUSPEND_MOUSE_ON_INFINITE_ROTARIES = 0x1,
        EDITOR_CONTROL = 0x2,
    };
    Q_DECLARE_FLAGS(eControlFlags, ControlFlags)

    static const int NAME_LENGTH = 64;
    // A net-object name: at most 63 characters and the terminating NUL.
    struct sName
    {
        std::array<char, NAME_LENGTH> mText;
        const char* c_str() const { return mText.data(); }
        operator const char*() const { return mText.data(); }
    };

    // The shared record. The setup switch manager belongs to the screen root and is held as
    // its QObject face; both managers are owned and deleted with the record.
    class cControlDataInternal
    {
    public:
        cControlDataInternal(cExternalControllerManagerBase* externalControllerManager, eControlFlags flags,
                             nTouchScreen::ePosition position, QObject* setupSwitchManager,
                             cUserInterfaceDialog* owner);
        ~cControlDataInternal();
        cControlDataInternal(const cControlDataInternal&) = delete;
        cControlDataInternal& operator=(const cControlDataInternal&) = delete;

        void DeleteManagers();

        cExternalControllerManagerBase* mExternalControllerManager;
        eControlFlags mControlFlags;
        nTouchScreen::ePosition mPosition;
        QObject* mSetupSwitchManager;
        cUserInterfaceDialog* mOwner;
    };

    explicit cControlData(cControlDataInternal* record = nullptr);
    cControlData(const cControlData& other) = default;
    cControlData& operator=(const cControlData& other) = default;
    virtual ~cControlData();

    // For the creator only: makes a record that this handle points at.
    static cControlData Create(cExternalControllerManagerBase* externalControllerManager, eControlFlags flags,
                               nTouchScreen::ePosition position, QObject* setupSwitchManager,
                               cUserInterfaceDialog* owner);
    // For the creator only: deletes the managers and the record. Copies must not be used
    // afterwards; the handle keeps its (now dangling) pointer as every other copy does.
    void DestroyControlData();

    static const char* GetTouchScreenTypeString(nTouchScreen::ePosition position);
    static sName ApplyPrefix(nTouchScreen::ePosition position, const char* baseName);

    QString ApplyObjectNamePrefix(const QString& name) const;
    int GetBank() const;
    int GetCursor() const { return 0; }
    UBYTE GetChannelSelectorIndex() const;
    sName GetChannelSelectorName() const;
    UBYTE GetMeteringParamOffset() const;

    bool IsValid() const { return mRecord != nullptr; }
    cControlDataInternal* GetRecord() const { return mRecord; }
    cExternalControllerManagerBase* GetExternalControllerManager() const;
    eControlFlags GetControlFlags() const;
    nTouchScreen::ePosition GetPosition() const;
    QObject* GetSetupSwitchManager() const;
    cUserInterfaceDialog* GetOwner() const;

private:
    cControlDataInternal* mRecord;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(cControlData::eControlFlags)
