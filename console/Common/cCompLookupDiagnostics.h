#pragma once
// Checks the compressor models' detent tables: every place where a table does not rise
// strictly is logged (a stepped control would then skip or repeat a position).
class cCompLookupDiagnostics
{
public:
    virtual ~cCompLookupDiagnostics() = default;
    void DiagnoseAll();
};
