#pragma once
// Recognises configured MIDI messages in a byte stream. Every pattern (an identifier and
// a list of fixed or wildcard nibbles) lives in one prefix tree of nibbles, so patterns
// that share a beginning share nodes and the stream is tested once per distinct prefix.
// The stream goes through the tree a nibble at a time; a new match attempt begins at
// every byte, several run at once, and each completed pattern is reported to the
// listener with the whole matched message.
//
// Overlapping matches of one pattern are suppressed: once a pattern has triggered, an
// attempt that began inside the bytes just matched may not trigger it again, while one
// that begins after them may.
//
// Thread rules: none of it locks; the owner calls it from one thread (the message thread).
#include "sMIDIMatchByteListIdentifier.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "cMIDIMatchProcessState.h"

class cMIDIMatchBranchNode;
class cMIDIMatchBranchNodeEndpoint;
class cMIDIMatchTriggerListener;

class cMIDIMatchManager
{
public:
    // `listener` is not owned and may be null.
    explicit cMIDIMatchManager(cMIDIMatchTriggerListener* listener);
    virtual ~cMIDIMatchManager();

    cMIDIMatchManager(const cMIDIMatchManager&) = delete;
    cMIDIMatchManager& operator=(const cMIDIMatchManager&) = delete;

    // Adds a pattern and returns its endpoint. An identifier already present is logged
    // and its old pattern removed first, so one identifier never has two endpoints. An
    // empty pattern sits on the root, where it never triggers. Null (logged) while the
    // tree is reporting a match.
    cMIDIMatchBranchNodeEndpoint* AddMIDIMatchNibbleListIdentifierToTree(const sMIDIMatchByteListIdentifier& pattern);
    // Removes a pattern with the nodes only it used; nothing for an absent identifier.
    void RemoveMIDIMatchIdentifierFromTree(int identifier);
    // Feeds one byte of the stream; refused (logged) from inside a listener's call.
    void ProcessByte(UBYTE byte);

    bool HasIdentifier(int identifier) const { return mIdentifierMap.count(identifier) != 0; }
    size_t GetNumberOfIdentifiers() const { return mIdentifierMap.size(); }
    size_t GetNumberOfProcessStates() const { return mProcessStates.size(); }
    const std::vector<cMIDIMatchProcessState>& GetProcessStates() const { return mProcessStates; }
    const cMIDIMatchBranchNode& GetRootBranchNode() const { return *mRootBranchNode; }

private:
    // `startNode` is the root for the high nibble of a byte (where new attempts begin)
    // and null for the low nibble.
    void ProcessNibble(UBYTE nibble, cMIDIMatchBranchNode* startNode);
    void ProcessNibbleForCurrentProcessStates(UBYTE nibble, std::vector<cMIDIMatchProcessState>& newAttempts,
                                              std::vector<cMIDIMatchBranchNodeEndpoint*>& reached);
    // The chain of nodes, from `node` upward, that no pattern needs any more.
    std::vector<cMIDIMatchBranchNode*> FindUnusedNodes(cMIDIMatchBranchNode* node) const;
    bool RefuseWhileProcessing(const char* what, int identifier) const;

    cMIDIMatchTriggerListener* mListener;
    std::unique_ptr<cMIDIMatchBranchNode> mRootBranchNode;
    std::vector<cMIDIMatchProcessState> mProcessStates;
    std::map<int, std::pair<cMIDIMatchBranchNode*, cMIDIMatchBranchNodeEndpoint*>> mIdentifierMap;
    // Scratch lists of one nibble step, kept to spare their allocations.
    std::vector<cMIDIMatchProcessState> mNewAttempts;
    std::vector<cMIDIMatchBranchNodeEndpoint*> mReached;
    std::vector<cMIDIMatchBranchNode*> mStartNodes;
    sMIDIMatchStepScratch mStepScratch;
    bool mProcessing;
};
