#pragma once
// The touch screen's one owner of every socket: creates all 970 sockets once in a fixed
// order, keeps them in one list model with thirteen filtered views (one per location and
// direction), sizes the I/O ports, marks the I/O-port outputs that carry virtual
// sound-check recording feeds, passes the rack's port-B input socket types on, and gives
// socket choosers their value tables.
//
// Thread rules: GUI thread only. The port-B socket types arrive through a queued slot.
#include "ListModelHelper.h"
#include "QQmlObjectListModel.h"
#include "cSimpleFilterModel.h"
#include "cSocket.h"
#include "sRepresentedData.h"

#include <QObject>
#include <QString>

#include <array>
#include <vector>

class cSocketManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModelBase* allSockets READ GetAllSockets CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* inputSockets READ GetInputSocketsModel CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* localInputSockets READ GetLocalInputSocketsModel CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* usbInputSockets READ GetUSBInputSocketsModel CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* wjInputSockets READ GetWJInputSocketsModel CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* ioPort1InputSockets READ GetIOPort1InputSocketsModel CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* ioPort2InputSockets READ GetIOPort2InputSocketsModel CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* virtualSoundCheckInputSockets READ GetVirtualSoundCheckInputSocketsModel CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* localOutputSockets READ GetLocalOutputSocketsModel CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* usbOutputSockets READ GetUSBOutputSocketsModel CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* wjOutputSockets READ GetWJOutputSocketsModel CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* zuOutputSockets READ GetZUOutputSocketsModel CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* ioPort1OutputSockets READ GetIOPort1OutputSocketsModel CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* ioPort2OutputSockets READ GetIOPort2OutputSocketsModel CONSTANT)

public:
    // The filters, in property order.
    enum eFilter
    {
        F_INPUTS = 0,
        F_LOCAL_INPUTS,
        F_USB_INPUTS,
        F_WJ_INPUTS,
        F_IO_PORT_1_INPUTS,
        F_IO_PORT_2_INPUTS,
        F_VIRTUAL_SOUND_CHECK_INPUTS,
        F_LOCAL_OUTPUTS,
        F_USB_OUTPUTS,
        F_WJ_OUTPUTS,
        F_ZU_OUTPUTS,
        F_IO_PORT_1_OUTPUTS,
        F_IO_PORT_2_OUTPUTS,
        NUMBER_OF_FILTERS,
    };

    cSocketManager();
    ~cSocketManager() override;

    QQmlObjectListModelBase* GetAllSockets() const { return mAllSockets; }
    cSimpleFilterModel* GetFilter(eFilter filter) const { return mFilters[filter]; }
    cSimpleFilterModel* GetInputSocketsModel() const { return mFilters[F_INPUTS]; }
    cSimpleFilterModel* GetLocalInputSocketsModel() const { return mFilters[F_LOCAL_INPUTS]; }
    cSimpleFilterModel* GetUSBInputSocketsModel() const { return mFilters[F_USB_INPUTS]; }
    cSimpleFilterModel* GetWJInputSocketsModel() const { return mFilters[F_WJ_INPUTS]; }
    cSimpleFilterModel* GetIOPort1InputSocketsModel() const { return mFilters[F_IO_PORT_1_INPUTS]; }
    cSimpleFilterModel* GetIOPort2InputSocketsModel() const { return mFilters[F_IO_PORT_2_INPUTS]; }
    cSimpleFilterModel* GetVirtualSoundCheckInputSocketsModel() const { return mFilters[F_VIRTUAL_SOUND_CHECK_INPUTS]; }
    cSimpleFilterModel* GetLocalOutputSocketsModel() const { return mFilters[F_LOCAL_OUTPUTS]; }
    cSimpleFilterModel* GetUSBOutputSocketsModel() const { return mFilters[F_USB_OUTPUTS]; }
    cSimpleFilterModel* GetWJOutputSocketsModel() const { return mFilters[F_WJ_OUTPUTS]; }
    cSimpleFilterModel* GetZUOutputSocketsModel() const { return mFilters[F_ZU_OUTPUTS]; }
    cSimpleFilterModel* GetIOPort1OutputSocketsModel() const { return mFilters[F_IO_PORT_1_OUTPUTS]; }
    cSimpleFilterModel* GetIOPort2OutputSocketsModel() const { return mFilters[F_IO_PORT_2_OUTPUTS]; }

    // The receiver never deletes the model.
    ListModelHelper<cSocket> GetSockets(cSocket::eSocketLocation location, cSocket::eDirection direction) const;
    ListModelHelper<cSocket> GetInputSockets(cSocket::eSocketLocation location) const;
    ListModelHelper<cSocket> GetOutputSockets(cSocket::eSocketLocation location) const;
    ListModelHelper<cSocket> GetIOPortInputSockets(UBYTE port) const;
    ListModelHelper<cSocket> GetIOPortOutputSockets(UBYTE port) const;
    // The socket in a filter's row, or null.
    cSocket* SocketAt(eFilter filter, int row) const;

    const sRepresentedData* GetDefaultRepresentedData(bool stereo) const;
    const sRepresentedData* GetLocalInputSocketsRepresentedData(bool stereo) const;
    const sRepresentedData* GetWJInputSocketsRepresentedData(bool stereo) const;
    const sRepresentedData* GetIOPort1InputSocketsRepresentedData(bool stereo) const;
    const sRepresentedData* GetIOPort2InputSocketsRepresentedData(bool stereo) const;
    const sRepresentedData* GetUSBInputSocketsRepresentedData() const;

    // Port 0 and 1 are the I/O ports, 2 the virtual sound-check inputs; others do nothing.
    void SetIOPortSizeAndAES(int port, int inputs, int outputs, int first, bool aes);
    void SetVirtualRecordSends(UBYTE port, UBYTE first, UBYTE end, bool enable);
    void DestroyDrivers();

public slots:
    void InputSocketTypeChanged(UBYTE PortNumber, UBYTE ChannelNumber, UBYTE SocketType);

private:
    // One value table: row numbers of a filter, every one or every second one.
    struct sTable
    {
        std::vector<UWORD> mValues;
        std::vector<QString> mTexts;
        sRepresentedData mData;
    };
    enum eTable
    {
        T_LOCAL_MONO = 0,
        T_LOCAL_STEREO,
        T_WJ_MONO,
        T_WJ_STEREO,
        T_IO_PORT_1_MONO,
        T_IO_PORT_1_STEREO,
        T_IO_PORT_2_MONO,
        T_IO_PORT_2_STEREO,
        T_USB_MONO,
        NUMBER_OF_TABLES,
    };

    void CreateSockets();
    void CreateFilters();
    void BuildTable(eTable table, eFilter filter, bool stereo);
    void SizeSockets(eFilter filter, int count, int first, bool aes, bool input);
    const sRepresentedData* Table(eTable mono, bool stereo) const;

    QQmlObjectListModel<cSocket>* mAllSockets;
    std::array<cSimpleFilterModel*, NUMBER_OF_FILTERS> mFilters;
    std::array<sTable, NUMBER_OF_TABLES> mTables;
    int mObjectRole;
};
Q_DECLARE_METATYPE(cSocketManager*)
