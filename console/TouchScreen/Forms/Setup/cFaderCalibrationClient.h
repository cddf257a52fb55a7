#pragma once
// The setup screen's side of fader calibration: sends each step of the three sequences
// (the fader scale, the motors' PID loop, touch sensing) to the surface's "Fader
// Calibration Manager" and turns its answers into signals: Calibrated(point) when a scale
// point was taken, PIDCalibrated() when no board is still calibrating its loop.
//
// Thread rules: created under the registry's poll lock; the requests come from the GUI
// thread and take the poll lock themselves. EntrypointMessage runs on the message thread
// and only emits signals (receivers connect queued).
#include "FaderCalibrationTypes.h"
#include "cNetObject.h"

#include <QObject>

class cFaderCalibrationClient : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr const char* OBJECT_NAME = "Fader Calibration Client";

    cFaderCalibrationClient(const char* name, QObject* parent);
    ~cFaderCalibrationClient() override;

    // Links to the manager of the connected surface (its prefix), or of this process.
    void CreateAssignments();
    void DestroyDrivers();

    void EnterFaderCalibration();
    void CancelFaderCalibration();
    void ExitFaderCalibration();
    void Calibrate(eFaderCalibrationPoint point);
    void StartFaderPIDCalibration();
    void CheckFaderPIDCalibration();
    void ExitFaderPIDCalibration();
    // `rightBank` false: the left fader bank.
    void StartTouchCalibration(bool rightBank, UBYTE fader, bool firstStage);
    void ExitTouchCalibration();

    void EntrypointMessage(cVQNetMessage& message) override;

signals:
    void Calibrated(eFaderCalibrationPoint point);
    void PIDCalibrated();

private:
    void Send(UWORD method, std::initializer_list<UBYTE> bytes = {});
};

Q_DECLARE_METATYPE(eFaderCalibrationPoint)
