#include "cMIDIMatchManager.h"

#include "DebugTrace.h"
#include "cMIDIMatchBranchNode.h"
#include "cMIDIMatchBranchNodeEndpoint.h"

#include <algorithm>

cMIDIMatchManager::cMIDIMatchManager(cMIDIMatchTriggerListener* listener)
    : mListener(listener), mRootBranchNode(std::make_unique<cMIDIMatchBranchNode>(sMIDIMatchNibble(), 0)),
      mProcessing(false)
{
}

cMIDIMatchManager::~cMIDIMatchManager() = default;

bool cMIDIMatchManager::RefuseWhileProcessing(const char* what, int identifier) const
{
    if (!mProcessing)
        return false;
    DEBUG_ERR("MIDI match: cannot %s identifier %d while a match is being reported", what, identifier);
    return true;
}

cMIDIMatchBranchNodeEndpoint*
cMIDIMatchManager::AddMIDIMatchNibbleListIdentifierToTree(const sMIDIMatchByteListIdentifier& pattern)
{
    if (RefuseWhileProcessing("add", pattern.Identifier))
        return nullptr;
    if (mIdentifierMap.count(pattern.Identifier))
    {
        DEBUG_ERR("Identifier %d is alread in use", pattern.Identifier);
        // Left in place, the old endpoint would go on triggering and could never be removed.
        RemoveMIDIMatchIdentifierFromTree(pattern.Identifier);
    }

    std::vector<sMIDIMatchNibble> nibbles;
    nibbles.reserve(pattern.NibbleList.size());
    for (const sMIDIMatchNibble& nibble : pattern.NibbleList)
        nibbles.push_back(nibble.Wildcard ? sMIDIMatchNibble::Any() : sMIDIMatchNibble::Fixed(nibble.Value));

    cMIDIMatchBranchNode* node = mRootBranchNode.get();
    size_t depth = 0;
    while (depth < nibbles.size())
    {
        cMIDIMatchBranchNode* child = node->FindChildBranchNode(nibbles[depth]);
        if (!child)
            break;
        node = child;
        ++depth;
    }
    for (; depth < nibbles.size(); ++depth)
    {
        auto* child = new cMIDIMatchBranchNode(nibbles[depth], static_cast<uint32_t>(depth + 1));
        node->AddChildBranchNode(child);
        node = child;
    }
    auto* endpoint = new cMIDIMatchBranchNodeEndpoint(mListener, pattern.Identifier, nibbles);
    node->AddBranchNodeEndpoint(endpoint);
    mIdentifierMap[pattern.Identifier] = {node, endpoint};
    return endpoint;
}

std::vector<cMIDIMatchBranchNode*> cMIDIMatchManager::FindUnusedNodes(cMIDIMatchBranchNode* node) const
{
    std::vector<cMIDIMatchBranchNode*> unused;
    const cMIDIMatchBranchNode* below = nullptr;
    while (node && node != mRootBranchNode.get() && !node->HasBranchNodeEndpoints())
    {
        const size_t children = node->GetNumberOfChildBranchNodes();
        const bool onlyTheUnusedChild = children == 1 && node->GetChildBranchNode(0) == below;
        if (children != 0 && !onlyTheUnusedChild)
            break;
        unused.push_back(node);
        below = node;
        node = node->GetParentBranchNode();
    }
    return unused;
}

void cMIDIMatchManager::RemoveMIDIMatchIdentifierFromTree(int identifier)
{
    const auto found = mIdentifierMap.find(identifier);
    if (found == mIdentifierMap.end())
        return;
    if (RefuseWhileProcessing("remove", identifier))
        return;
    cMIDIMatchBranchNode* node = found->second.first;
    cMIDIMatchBranchNodeEndpoint* endpoint = found->second.second;
    mIdentifierMap.erase(found);
    node->RemoveBranchNodeEndpoint(endpoint);

    // Attempts standing on a node about to go are dropped before it is deleted.
    const std::vector<cMIDIMatchBranchNode*> unused = FindUnusedNodes(node);
    mProcessStates.erase(std::remove_if(mProcessStates.begin(), mProcessStates.end(),
                                        [&unused](const cMIDIMatchProcessState& state) {
                                            return std::find(unused.begin(), unused.end(),
                                                             state.GetCurrentMatchBranchNode()) != unused.end();
                                        }),
                         mProcessStates.end());
    if (!unused.empty())
    {
        // Deleting the topmost unused node deletes the whole chain below it.
        cMIDIMatchBranchNode* top = unused.back();
        top->GetParentBranchNode()->RemoveChildBranchNode(top);
    }
    // No attempt keeps the deleted endpoint among those it may not trigger.
    static const std::vector<cMIDIMatchBranchNodeEndpoint*> none;
    for (cMIDIMatchProcessState& state : mProcessStates)
        state.UpdateIllegalEndpoints(none);
}

void cMIDIMatchManager::ProcessByte(UBYTE byte)
{
    if (mProcessing)
    {
        DEBUG_ERR("MIDI match: byte 0x%X refused while a match is being reported", byte);
        return;
    }
    mProcessing = true;
    ProcessNibble(static_cast<UBYTE>(byte >> 4), mRootBranchNode.get());
    ProcessNibble(static_cast<UBYTE>(byte & 0x0F), nullptr);
    mProcessing = false;
}

void cMIDIMatchManager::ProcessNibble(UBYTE nibble, cMIDIMatchBranchNode* startNode)
{
    mReached.clear();
    mNewAttempts.clear();
    if (startNode)
    {
        // Endpoints met here are not triggered: patterns are whole bytes.
        mStartNodes.clear();
        startNode->GetNextBranchNodes(nibble, mStartNodes, mReached);
        for (cMIDIMatchBranchNode* node : mStartNodes)
            mNewAttempts.emplace_back(node, nibble);
    }
    ProcessNibbleForCurrentProcessStates(nibble, mNewAttempts, mReached);
    mProcessStates.insert(mProcessStates.end(), std::make_move_iterator(mNewAttempts.begin()),
                          std::make_move_iterator(mNewAttempts.end()));
    mNewAttempts.clear();
    for (cMIDIMatchProcessState& state : mProcessStates)
        state.UpdateIllegalEndpoints(mReached);
}

void cMIDIMatchManager::ProcessNibbleForCurrentProcessStates(UBYTE nibble,
                                                             std::vector<cMIDIMatchProcessState>& newAttempts,
                                                             std::vector<cMIDIMatchBranchNodeEndpoint*>& reached)
{
    for (cMIDIMatchProcessState& state : mProcessStates)
        state.ProcessNibble(nibble, newAttempts, reached, &mStepScratch);
    mProcessStates.erase(std::remove_if(mProcessStates.begin(), mProcessStates.end(),
                                        [](const cMIDIMatchProcessState& state) {
                                            return state.GetCurrentMatchBranchNode() == nullptr;
                                        }),
                         mProcessStates.end());
}
