#pragma once
// One node of the match tree: a nibble, its children and the patterns that end here.
//
// Children stand in one list, every wildcard child before every fixed-value child and,
// within each kind, in the order they were added. A manager keeps at most one wildcard
// child and one child per fixed value, so following a nibble means trying the wildcard
// children and then at most one fixed child; a table by value finds that child at once.
//
// Besides its own endpoints a node lists (without owning them) every endpoint that ends
// strictly below it; a match attempt uses that list to tell which patterns it may still
// complete.
#include "sMIDIMatchNibble.h"

#include <cstdint>
#include <memory>
#include <vector>

class cMIDIMatchBranchNodeEndpoint;

class cMIDIMatchBranchNode
{
public:
    cMIDIMatchBranchNode(const sMIDIMatchNibble& nibble, uint32_t depth);
    virtual ~cMIDIMatchBranchNode();

    cMIDIMatchBranchNode(const cMIDIMatchBranchNode&) = delete;
    cMIDIMatchBranchNode& operator=(const cMIDIMatchBranchNode&) = delete;

    // Takes ownership and sets the child's parent.
    void AddChildBranchNode(cMIDIMatchBranchNode* child);
    // Detaches and deletes the child (with everything below it).
    void RemoveChildBranchNode(cMIDIMatchBranchNode* child);
    // Takes ownership; also lists the endpoint at every ancestor.
    void AddBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint);
    // Unlists the endpoint at every ancestor and here, and deletes it.
    void RemoveBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint);
    void AddChildBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint);
    void RemoveChildBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint);

    // Appends the children that match the nibble and have children of their own to
    // `next`, and the endpoints of every matching child to `reached`.
    void GetNextBranchNodes(UBYTE nibble, std::vector<cMIDIMatchBranchNode*>& next,
                            std::vector<cMIDIMatchBranchNodeEndpoint*>& reached) const;
    // True when this node matches; its endpoints are then appended to `reached`.
    bool TestNibbleMatches(UBYTE nibble, std::vector<cMIDIMatchBranchNodeEndpoint*>& reached) const;
    // The child that stands for the same nibble, or null.
    cMIDIMatchBranchNode* FindChildBranchNode(const sMIDIMatchNibble& nibble) const;
    // True when the endpoint ends strictly below this node.
    bool HasChildBranchNodeEndpoint(const cMIDIMatchBranchNodeEndpoint* endpoint) const;

    uint32_t GetDepth() const { return mDepth; }
    const sMIDIMatchNibble& GetMIDIMatchByte() const { return mMIDIMatchNibble; }
    cMIDIMatchBranchNode* GetParentBranchNode() const { return mParentBranchNode; }
    const std::vector<cMIDIMatchBranchNodeEndpoint*>& GetAllChildrensBranchNodeEndpoints() const
    {
        return mAllChildrensBranchNodeEndpoints;
    }
    bool HasChildBranchNodes() const { return !mChildBranchNodes.empty(); }
    bool HasBranchNodeEndpoints() const { return !mBranchNodeEndpoints.empty(); }
    size_t GetNumberOfChildBranchNodes() const { return mChildBranchNodes.size(); }
    const cMIDIMatchBranchNode* GetChildBranchNode(size_t index) const { return mChildBranchNodes[index].get(); }
    const std::vector<std::unique_ptr<cMIDIMatchBranchNodeEndpoint>>& GetBranchNodeEndpoints() const
    {
        return mBranchNodeEndpoints;
    }

private:
    void RebuildChildIndex();

    sMIDIMatchNibble mMIDIMatchNibble;
    uint32_t mDepth;
    cMIDIMatchBranchNode* mParentBranchNode;
    std::vector<std::unique_ptr<cMIDIMatchBranchNode>> mChildBranchNodes;
    std::vector<std::unique_ptr<cMIDIMatchBranchNodeEndpoint>> mBranchNodeEndpoints;
    std::vector<cMIDIMatchBranchNodeEndpoint*> mAllChildrensBranchNodeEndpoints;
    // Index into mChildBranchNodes: the wildcard children, and the first fixed child of
    // each value.
    std::vector<cMIDIMatchBranchNode*> mWildcardChildren;
    cMIDIMatchBranchNode* mFixedChildren[16];
};
