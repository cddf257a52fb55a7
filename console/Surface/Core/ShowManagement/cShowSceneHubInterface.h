#pragma once
// What the show file manager asks of the surface's scene hub around a recall: forget the
// last-recalled and undo scenes before the show arrives, and have both units recall their
// current-settings scene once every area is back.
//
// Thread rules: called on the message thread.
class cShowSceneHubInterface
{
public:
    virtual ~cShowSceneHubInterface() = default;

    virtual void ShowRecalled() = 0;
    virtual void RecallCurrentSettings() = 0;
};
