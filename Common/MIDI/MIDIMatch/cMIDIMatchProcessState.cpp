#include "cMIDIMatchProcessState.h"

#include "cMIDIMatchBranchNode.h"
#include "cMIDIMatchBranchNodeEndpoint.h"

#include <algorithm>

cMIDIMatchProcessState::cMIDIMatchProcessState(cMIDIMatchBranchNode* node, UBYTE firstNibble)
    : mCurrentMatchBranchNode(node)
{
    // Room for a few bytes' worth before the list first grows.
    mNibblesSoFar.reserve(8);
    mNibblesSoFar.push_back(firstNibble);
}

cMIDIMatchProcessState::cMIDIMatchProcessState(cMIDIMatchBranchNode* node, const std::vector<UBYTE>& nibblesSoFar,
                                               const std::vector<cMIDIMatchBranchNodeEndpoint*>& illegalEndpoints)
    : mCurrentMatchBranchNode(node), mNibblesSoFar(nibblesSoFar), mIllegalEndpoints(illegalEndpoints)
{
}

bool cMIDIMatchProcessState::IsIllegalEndpoint(const cMIDIMatchBranchNodeEndpoint* endpoint) const
{
    return std::find(mIllegalEndpoints.begin(), mIllegalEndpoints.end(), endpoint) != mIllegalEndpoints.end();
}

void cMIDIMatchProcessState::ProcessNibble(UBYTE nibble, std::vector<cMIDIMatchProcessState>& newAttempts,
                                           std::vector<cMIDIMatchBranchNodeEndpoint*>& reached,
                                           sMIDIMatchStepScratch* scratch)
{
    if (!mCurrentMatchBranchNode)
        return;
    mNibblesSoFar.push_back(nibble);
    sMIDIMatchStepScratch own;
    if (!scratch)
        scratch = &own;
    std::vector<cMIDIMatchBranchNode*>& next = scratch->mNext;
    std::vector<cMIDIMatchBranchNodeEndpoint*>& ended = scratch->mEnded;
    next.clear();
    ended.clear();
    mCurrentMatchBranchNode->GetNextBranchNodes(nibble, next, ended);
    for (cMIDIMatchBranchNodeEndpoint* endpoint : ended)
    {
        if (IsIllegalEndpoint(endpoint))
            continue;
        endpoint->TriggerAction(mNibblesSoFar);
        reached.push_back(endpoint);
    }
    if (next.empty())
    {
        mCurrentMatchBranchNode = nullptr;
        return;
    }
    for (size_t i = 1; i < next.size(); ++i)
        newAttempts.emplace_back(next[i], mNibblesSoFar, mIllegalEndpoints);
    mCurrentMatchBranchNode = next[0];
}

void cMIDIMatchProcessState::UpdateIllegalEndpoints(const std::vector<cMIDIMatchBranchNodeEndpoint*>& reached)
{
    if (!mCurrentMatchBranchNode)
        return;
    const cMIDIMatchBranchNode& node = *mCurrentMatchBranchNode;
    mIllegalEndpoints.erase(std::remove_if(mIllegalEndpoints.begin(), mIllegalEndpoints.end(),
                                           [&node](const cMIDIMatchBranchNodeEndpoint* endpoint) {
                                               return !node.HasChildBranchNodeEndpoint(endpoint);
                                           }),
                            mIllegalEndpoints.end());
    for (cMIDIMatchBranchNodeEndpoint* endpoint : reached)
        if (node.HasChildBranchNodeEndpoint(endpoint) && !IsIllegalEndpoint(endpoint))
            mIllegalEndpoints.push_back(endpoint);
}
