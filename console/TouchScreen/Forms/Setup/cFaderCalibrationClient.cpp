#include "cFaderCalibrationClient.h"

#include "Syscall.h"
#include "VQConvert.h"
#include "SoftControlLinks.h"
#include "cMeteringObjectNames.h"

#include <string>

using namespace nFaderCalibration;

cFaderCalibrationClient::cFaderCalibrationClient(const char* name, QObject* parent)
    : QObject(parent), cNetObject(name, NUMBER_OF_PARAMETERS, false, false)
{
    qRegisterMetaType<eFaderCalibrationPoint>("eFaderCalibrationPoint");
}

cFaderCalibrationClient::~cFaderCalibrationClient()
{
    Unregister();
}

void cFaderCalibrationClient::DestroyDrivers()
{
    cSyscallPollLocker lock;
    Unregister();
}

void cFaderCalibrationClient::CreateAssignments()
{
    // A manager of this process is linked only once it is built (offline, with the rack's
    // first answer): the builder would wait for it for ever.
    const std::string manager = cMeteringObjectNames::SurfacePrefix() + MANAGER_NAME;
    QueueSoftControlLink(GetName(), manager.c_str(), P_CALIBRATED, GetName(), P_CALIBRATED, 0, false);
    for (UWORD method : {P_ENTER, P_CANCEL, P_EXIT, P_CALIBRATE, P_START_PID, P_CHECK_PID, P_EXIT_PID, P_START_TOUCH,
                         P_EXIT_TOUCH})
        QueueSoftControlLink(GetName(), GetName(), method, manager.c_str(), method, 0, method == P_CHECK_PID);
}

void cFaderCalibrationClient::Send(UWORD method, std::initializer_list<UBYTE> bytes)
{
    cVQNetMessage message(static_cast<UWORD>(bytes.size()));
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = INVALID_HANDLE;
    message.mMethod = method;
    int offset = 0;
    for (UBYTE byte : bytes)
        message.SetDataBufferUBYTE(byte, offset++);
    cSyscallPollLocker lock;
    InformOtherObjects(message);
}

void cFaderCalibrationClient::EnterFaderCalibration() { Send(P_ENTER); }
void cFaderCalibrationClient::CancelFaderCalibration() { Send(P_CANCEL); }
void cFaderCalibrationClient::ExitFaderCalibration() { Send(P_EXIT); }
void cFaderCalibrationClient::Calibrate(eFaderCalibrationPoint point) { Send(P_CALIBRATE, {point}); }
void cFaderCalibrationClient::StartFaderPIDCalibration() { Send(P_START_PID); }
void cFaderCalibrationClient::CheckFaderPIDCalibration() { Send(P_CHECK_PID); }
void cFaderCalibrationClient::ExitFaderPIDCalibration() { Send(P_EXIT_PID); }
void cFaderCalibrationClient::ExitTouchCalibration() { Send(P_EXIT_TOUCH); }

void cFaderCalibrationClient::StartTouchCalibration(bool rightBank, UBYTE fader, bool firstStage)
{
    Send(P_START_TOUCH, {BoolToUBYTE(rightBank), fader, BoolToUBYTE(firstStage)});
}

void cFaderCalibrationClient::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_CALIBRATED:
        if (HasPayloadLength(message, 1))
            emit Calibrated(static_cast<eFaderCalibrationPoint>(message.GetDataBufferUBYTE(0)));
        return;
    case P_CHECK_PID:
        if (HasPayloadLength(message, 1) && UBYTEToBool(message.GetDataBufferUBYTE(0)))
            emit PIDCalibrated();
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}
