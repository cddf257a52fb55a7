#pragma once
// "Fader Calibration Manager": the net object through which a setup screen runs the three
// calibration sequences (the fader scale, the motors' PID loop, touch sensing) on every
// motor-fader board at once. It keeps no state: each request goes to the boards in list
// order (left first), and it informs 4100 when a scale point was taken and 4102 with the
// PID check (1 when no board is still calibrating its loop). The message set is in
// FaderCalibrationTypes.h.
//
// Thread rules: a net object; message thread only. The list of boards is asked for on
// every request, so boards that come or go are seen; they outlive each call.
#include "FaderCalibrationTypes.h"
#include "cNetObject.h"

#include <functional>
#include <vector>

class cMotorFaderUSBDriver;

class cFaderCalibrationManager : public cNetObject
{
public:
    using tBoards = std::function<std::vector<cMotorFaderUSBDriver*>()>;

    explicit cFaderCalibrationManager(tBoards boards);
    ~cFaderCalibrationManager() override;

    void EntrypointMessage(cVQNetMessage& message) override;

private:
    void Calibrate(const cVQNetMessage& message, const std::vector<cMotorFaderUSBDriver*>& boards);
    void StartTouchCalibration(const cVQNetMessage& message, const std::vector<cMotorFaderUSBDriver*>& boards);
    void InformByte(UWORD parameter, UBYTE value);

    tBoards mBoards;
};
