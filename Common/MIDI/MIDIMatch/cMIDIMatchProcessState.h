#pragma once
// One match attempt in progress: the node it has reached, every nibble it has consumed
// since it began, and the patterns it must not trigger because another attempt has just
// triggered them over bytes this one began inside.
#include "VQTypes.h"

#include <vector>

class cMIDIMatchBranchNode;
class cMIDIMatchBranchNodeEndpoint;

// The lists one step of an attempt needs; a manager lends its own so that a step
// allocates nothing.
struct sMIDIMatchStepScratch
{
    std::vector<cMIDIMatchBranchNode*> mNext;
    std::vector<cMIDIMatchBranchNodeEndpoint*> mEnded;
};

class cMIDIMatchProcessState
{
public:
    // A fresh attempt that began with the nibble and has reached `node`.
    cMIDIMatchProcessState(cMIDIMatchBranchNode* node, UBYTE firstNibble);
    // A fork of an attempt that took another branch to `node`.
    cMIDIMatchProcessState(cMIDIMatchBranchNode* node, const std::vector<UBYTE>& nibblesSoFar,
                           const std::vector<cMIDIMatchBranchNodeEndpoint*>& illegalEndpoints);

    // Takes the next nibble: triggers every pattern that ends on it (unless barred) and
    // appends it to `reached`; moves on to the first matching child and appends a fork to
    // `newAttempts` for every further one. With no matching child the attempt has failed
    // (its node becomes null).
    // `scratch` may be null (lists of its own are used then).
    void ProcessNibble(UBYTE nibble, std::vector<cMIDIMatchProcessState>& newAttempts,
                       std::vector<cMIDIMatchBranchNodeEndpoint*>& reached, sMIDIMatchStepScratch* scratch = nullptr);
    // Drops barred patterns that the attempt can no longer complete, then bars the reached
    // patterns that it still could.
    void UpdateIllegalEndpoints(const std::vector<cMIDIMatchBranchNodeEndpoint*>& reached);
    bool IsIllegalEndpoint(const cMIDIMatchBranchNodeEndpoint* endpoint) const;
    cMIDIMatchBranchNode* GetCurrentMatchBranchNode() const { return mCurrentMatchBranchNode; }
    const std::vector<UBYTE>& GetNibblesSoFar() const { return mNibblesSoFar; }
    const std::vector<cMIDIMatchBranchNodeEndpoint*>& GetIllegalEndpoints() const { return mIllegalEndpoints; }

private:
    cMIDIMatchBranchNode* mCurrentMatchBranchNode;
    std::vector<UBYTE> mNibblesSoFar;
    std::vector<cMIDIMatchBranchNodeEndpoint*> mIllegalEndpoints;
};
