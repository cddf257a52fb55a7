#include "cFaderCalibrationManager.h"

#include "DebugTrace.h"
#include "NetObjectSend.h"
#include "cMotorFaderUSBDriver.h"

#include <algorithm>

using namespace nFaderCalibration;

cFaderCalibrationManager::cFaderCalibrationManager(tBoards boards)
    : cNetObject(MANAGER_NAME, NUMBER_OF_PARAMETERS, false, false), mBoards(std::move(boards))
{
}

cFaderCalibrationManager::~cFaderCalibrationManager()
{
    Unregister();
}

void cFaderCalibrationManager::InformByte(UWORD parameter, UBYTE value)
{
    cVQNetMessage inform(1);
    inform.mMethod = parameter;
    inform.SetDataBufferUBYTE(value, 0);
    InformAllSubscribers(*this, inform);
}

void cFaderCalibrationManager::Calibrate(const cVQNetMessage& message, const std::vector<cMotorFaderUSBDriver*>& boards)
{
    if (!HasPayloadLength(message, 1))
        return;
    const UBYTE point = message.GetDataBufferUBYTE(0);
    bool taken = false;
    for (cMotorFaderUSBDriver* board : boards)
        taken = board->Calibrate(point) || taken;
    // Only a point a board took is reported: the screen moves on to the next prompt.
    if (taken)
        InformByte(P_CALIBRATED, point);
    else
        DEBUG_ERR("\"%s\": calibration point %u not taken (no board calibrating, or no such point)", GetName(),
                  point);
}

void cFaderCalibrationManager::StartTouchCalibration(const cVQNetMessage& message,
                                                     const std::vector<cMotorFaderUSBDriver*>& boards)
{
    if (!HasPayloadLength(message, START_TOUCH_LENGTH))
        return;
    const UBYTE board = message.GetDataBufferUBYTE(0);
    if (board >= boards.size())
    {
        DEBUG_ERR("\"%s\": touch calibration for board %u, which does not exist", GetName(), board);
        return;
    }
    boards[board]->StartTouchCalibration(message.GetDataBufferUBYTE(1), message.GetDataBufferUBYTE(2) != 0);
}

void cFaderCalibrationManager::EntrypointMessage(cVQNetMessage& message)
{
    const std::vector<cMotorFaderUSBDriver*> boards =
        message.mMethod >= P_ENTER && message.mMethod <= P_EXIT_TOUCH ? mBoards() : std::vector<cMotorFaderUSBDriver*>();
    switch (message.mMethod)
    {
    case P_ENTER:
        for (cMotorFaderUSBDriver* board : boards)
            board->EnterFaderCalibration();
        return;
    case P_CANCEL:
        for (cMotorFaderUSBDriver* board : boards)
            board->CancelFaderCalibration();
        return;
    case P_EXIT:
        for (cMotorFaderUSBDriver* board : boards)
            board->ExitFaderCalibration();
        return;
    case P_CALIBRATE:
        Calibrate(message, boards);
        return;
    case P_START_PID:
        for (cMotorFaderUSBDriver* board : boards)
            board->StartPIDCalibration();
        return;
    case P_CHECK_PID:
        InformByte(P_CHECK_PID, std::none_of(boards.begin(), boards.end(), [](const cMotorFaderUSBDriver* board) {
                       return board->IsPIDCalibrationRunning();
                   }) ? 1
                      : 0);
        return;
    case P_EXIT_PID:
        for (cMotorFaderUSBDriver* board : boards)
            board->ExitPIDCalibration();
        return;
    case P_START_TOUCH:
        StartTouchCalibration(message, boards);
        return;
    case P_EXIT_TOUCH:
        for (cMotorFaderUSBDriver* board : boards)
            board->ExitTouchCalibration();
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}
