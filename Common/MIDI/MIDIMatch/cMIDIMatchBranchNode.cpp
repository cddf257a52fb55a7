#include "cMIDIMatchBranchNode.h"

#include "cMIDIMatchBranchNodeEndpoint.h"

#include <algorithm>

cMIDIMatchBranchNode::cMIDIMatchBranchNode(const sMIDIMatchNibble& nibble, uint32_t depth)
    : mMIDIMatchNibble(nibble), mDepth(depth), mParentBranchNode(nullptr), mFixedChildren{}
{
}

cMIDIMatchBranchNode::~cMIDIMatchBranchNode() = default;

void cMIDIMatchBranchNode::RebuildChildIndex()
{
    mWildcardChildren.clear();
    std::fill(std::begin(mFixedChildren), std::end(mFixedChildren), nullptr);
    for (const std::unique_ptr<cMIDIMatchBranchNode>& child : mChildBranchNodes)
    {
        const sMIDIMatchNibble& nibble = child->mMIDIMatchNibble;
        if (nibble.Wildcard)
            mWildcardChildren.push_back(child.get());
        else if (!mFixedChildren[nibble.Value & 0x0F])
            mFixedChildren[nibble.Value & 0x0F] = child.get();
    }
}

void cMIDIMatchBranchNode::AddChildBranchNode(cMIDIMatchBranchNode* child)
{
    if (!child)
        return;
    child->mParentBranchNode = this;
    if (child->mMIDIMatchNibble.Wildcard)
    {
        // In front of every fixed child, behind the wildcard children already there.
        const auto firstFixed = std::find_if(mChildBranchNodes.begin(), mChildBranchNodes.end(),
                                             [](const std::unique_ptr<cMIDIMatchBranchNode>& node) {
                                                 return !node->mMIDIMatchNibble.Wildcard;
                                             });
        mChildBranchNodes.emplace(firstFixed, child);
    }
    else
    {
        mChildBranchNodes.emplace_back(child);
    }
    RebuildChildIndex();
}

void cMIDIMatchBranchNode::RemoveChildBranchNode(cMIDIMatchBranchNode* child)
{
    const auto found =
        std::find_if(mChildBranchNodes.begin(), mChildBranchNodes.end(),
                     [child](const std::unique_ptr<cMIDIMatchBranchNode>& node) { return node.get() == child; });
    if (found == mChildBranchNodes.end())
        return;
    mChildBranchNodes.erase(found);
    RebuildChildIndex();
}

void cMIDIMatchBranchNode::AddBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint)
{
    if (!endpoint)
        return;
    mBranchNodeEndpoints.emplace_back(endpoint);
    for (cMIDIMatchBranchNode* ancestor = mParentBranchNode; ancestor; ancestor = ancestor->mParentBranchNode)
        ancestor->AddChildBranchNodeEndpoint(endpoint);
}

void cMIDIMatchBranchNode::RemoveBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint)
{
    for (cMIDIMatchBranchNode* ancestor = mParentBranchNode; ancestor; ancestor = ancestor->mParentBranchNode)
        ancestor->RemoveChildBranchNodeEndpoint(endpoint);
    const auto found = std::find_if(
        mBranchNodeEndpoints.begin(), mBranchNodeEndpoints.end(),
        [endpoint](const std::unique_ptr<cMIDIMatchBranchNodeEndpoint>& own) { return own.get() == endpoint; });
    if (found != mBranchNodeEndpoints.end())
        mBranchNodeEndpoints.erase(found);
}

void cMIDIMatchBranchNode::AddChildBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint)
{
    mAllChildrensBranchNodeEndpoints.push_back(endpoint);
}

void cMIDIMatchBranchNode::RemoveChildBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint)
{
    const auto found =
        std::find(mAllChildrensBranchNodeEndpoints.begin(), mAllChildrensBranchNodeEndpoints.end(), endpoint);
    if (found != mAllChildrensBranchNodeEndpoints.end())
        mAllChildrensBranchNodeEndpoints.erase(found);
}

bool cMIDIMatchBranchNode::TestNibbleMatches(UBYTE nibble, std::vector<cMIDIMatchBranchNodeEndpoint*>& reached) const
{
    if (!mMIDIMatchNibble.Matches(nibble))
        return false;
    for (const std::unique_ptr<cMIDIMatchBranchNodeEndpoint>& endpoint : mBranchNodeEndpoints)
        reached.push_back(endpoint.get());
    return true;
}

void cMIDIMatchBranchNode::GetNextBranchNodes(UBYTE nibble, std::vector<cMIDIMatchBranchNode*>& next,
                                              std::vector<cMIDIMatchBranchNodeEndpoint*>& reached) const
{
    // The same walk as over the ordered child list: every wildcard child, then the first
    // fixed child that matches, where the walk stops.
    for (cMIDIMatchBranchNode* child : mWildcardChildren)
        if (child->TestNibbleMatches(nibble, reached) && child->HasChildBranchNodes())
            next.push_back(child);
    cMIDIMatchBranchNode* fixed = nibble < 16 ? mFixedChildren[nibble] : nullptr;
    if (fixed && fixed->TestNibbleMatches(nibble, reached) && fixed->HasChildBranchNodes())
        next.push_back(fixed);
}

cMIDIMatchBranchNode* cMIDIMatchBranchNode::FindChildBranchNode(const sMIDIMatchNibble& nibble) const
{
    for (const std::unique_ptr<cMIDIMatchBranchNode>& child : mChildBranchNodes)
        if (child->mMIDIMatchNibble.StandsForSameNibble(nibble))
            return child.get();
    return nullptr;
}

bool cMIDIMatchBranchNode::HasChildBranchNodeEndpoint(const cMIDIMatchBranchNodeEndpoint* endpoint) const
{
    return std::find(mAllChildrensBranchNodeEndpoints.begin(), mAllChildrensBranchNodeEndpoints.end(), endpoint) !=
           mAllChildrensBranchNodeEndpoints.end();
}
