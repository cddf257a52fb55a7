#pragma once
// Base of the per-channel intermediates: the one addressable object per function of a
// logical channel (a mono input, a stereo pair, a mix, an FX return) that the surface, the
// touch screens and the channel selectors talk to, named like the processing object with
// " - Intermediate" appended. It has no driver and no memory-image block: it keeps the
// last value of each parameter in its message form and hands values between its
// subscribers and the one or two processing objects (the first: the channel's own or the
// left leg's; the second: the right leg's), to which it is tied by system-builder links
// that each kind queues at construction.
//
// A link whose processing object does not exist yet waits in the system builder, which
// seeks it again on every tick; the owner drops the waiting links of intermediates it
// deletes (cSystemBuilder::RemovePendingLinks).
//
// Thread rules: a net object; constructed and deleted on the message thread, or under
// the registry's poll lock while the engine is built or taken down; messages on the
// message thread.
#include "cNetObject.h"

#include <string>
#include <vector>

class cIntermediate : public cNetObject
{
public:
    // Sync byte of links that ask the source for its current value when they are made.
    static const UBYTE LINK_SYNC = 255;

    // `second` is null or empty for a mono channel.
    cIntermediate(const char* name, UWORD numberOfParameters, const char* first, const char* second);
    ~cIntermediate() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    const std::string& GetFirstObjectName() const { return mFirst; }
    const std::string& GetSecondObjectName() const { return mSecond; }
    bool HasSecond() const { return !mSecond.empty(); }
    // The cached message form of a parameter (4096 upward); empty when nothing is known.
    std::vector<UBYTE> GetCachedValue(UWORD parameterMethod) const;

protected:
    // Parameters forwarded only when their value differs from the cache; by default every
    // value is cached and forwarded.
    virtual bool ForwardsOnlyWhenChanged(UWORD) const { return false; }
    // Parameters that are passed on but not cached (packages, informed-only values).
    virtual bool IsPassedOnOnly(UWORD) const { return false; }

    // The value a parameter answers with before any value has arrived.
    void SetInitialValue(UWORD parameterMethod, const std::vector<UBYTE>& bytes);
    // Replaces a parameter's cached value (a value taken out of a package).
    void SetCachedValue(UWORD parameterMethod, const std::vector<UBYTE>& bytes) { SetInitialValue(parameterMethod, bytes); }
    void QueueLink(const char* source, UWORD sourceParameter, const char* destination, UWORD destinationParameter,
                   bool bidirect, UBYTE sync);
    // First object's parameter to this object's (typically bidirectional with sync, so the
    // first object's value fills the cache when the link is made).
    void LinkFromFirst(UWORD firstParameter, UWORD ownParameter, bool bidirect, UBYTE sync);
    void LinkToFirst(UWORD ownParameter, UWORD firstParameter, UBYTE sync = 0);
    // Nothing for a mono channel.
    void LinkToSecond(UWORD ownParameter, UWORD secondParameter, UBYTE sync = 0);
    void LinkFromSecond(UWORD secondParameter, UWORD ownParameter, bool bidirect, UBYTE sync);

    // Index of a parameter method in the cache; false for a method that is no parameter of
    // this object (an index taken from a message is checked before any array is touched).
    bool ParameterIndex(UWORD method, size_t& index) const;
    void StoreInCache(size_t index, const cVQNetMessage& message);
    bool IsCached(size_t index, const cVQNetMessage& message) const;
    // Sends `bytes` as the parameter's value to one subscriber.
    void SendValue(UWORD connectionId, UWORD handle, UWORD destinationMethod, const std::vector<UBYTE>& bytes);

private:
    std::string mFirst;
    std::string mSecond;
    std::vector<std::vector<UBYTE>> mCache; // per parameter, its message payload
};
