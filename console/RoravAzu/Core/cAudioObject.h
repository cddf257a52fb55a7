#pragma once
// Base of the processing net objects of a channel (equalisers, filters, gate, compressor,
// delay, ...). It gives them the generic store methods in one place:
//   10 apply a status block; 11 reply with it; 12 load the defaults; 14 apply unless the
//   recall filter is set; 15 reply with the block, or fail (3) while tracking finds no
//   change; 18 start (byte 1) or stop (byte 0) tracking, clearing the changed flag;
//   4096 + n the object's parameters; everything else goes to cNetObject.
// The subclass supplies the block, the defaults and the parameters, and marks changes.
//
// The allow-inform flag silences the object towards its subscribers (a stereo pair's right
// leg follows the left through the intermediate and must not answer back): changes are
// still applied, stored and written.
//
// Thread rules: a net object; message thread only (built and deleted by its driver under
// the registry's poll lock).
#include "cNetObject.h"

class cAudioObject : public cNetObject
{
public:
    // Connection id and handle of an announcement: no subscriber has them, so every
    // subscriber hears it, the one that caused it included.
    static const UWORD ANNOUNCE_TO_ALL = 0xFFFF;

    cAudioObject(const char* name, UWORD numberOfParameters, bool tick);

    // Header of a message from `source`: a reply, a sync-up answer, or (connection and
    // destination ANNOUNCE_TO_ALL) an announcement.
    static void Address(cVQNetMessage& message, UWORD connectionId, UWORD destination, UWORD source, UWORD method)
    {
        message.mConnectionId = connectionId;
        message.mDestination = destination;
        message.mSource = source;
        message.mMethod = method;
    }

    void EntrypointMessage(cVQNetMessage& message) override;
    // Forwards to cNetObject while informing is allowed.
    virtual void InformOtherObjects(const cVQNetMessage& message);

    void SetAllowInformOtherObjects(bool allow) { mAllowInform = allow; }
    bool GetAllowInformOtherObjects() const { return mAllowInform; }
    void SetRecallFilter(bool filtered) { mRecallFilter = filtered; }
    bool GetRecallFilter() const { return mRecallFilter; }
    bool IsTracking() const { return mTracking; }
    bool IsChanged() const { return mChanged; }

protected:
    // Method 10 and unfiltered 14: checks the version and length itself; a refused block
    // changes nothing.
    virtual void ApplyStatus(const cVQNetMessage& message) = 0;
    // The status block as the reply carries it, version byte first.
    virtual UWORD GetStatusLength() const = 0;
    virtual void FillStatus(cVQNetMessage& message) const = 0;
    // Method 12 (and the driver's reset).
    virtual void LoadDefaults() = 0;
    // A parameter method; false hands it to cNetObject.
    virtual bool HandleParameter(cVQNetMessage& message) = 0;

    void SetChanged() { mChanged = true; }
    void ClearFlags();
    void ReplyWithStatus(const cVQNetMessage& request);
    // The outgoing message, sized and addressed as an announcement of `method`; fill its
    // data, then call Announce.
    cVQNetMessage& PrepareAnnouncement(UWORD method, UWORD length);
    void Announce() { InformOtherObjects(mReplyMessage); }
    void AnnounceByte(UWORD method, UBYTE value);
    void AnnounceWord(UWORD method, UWORD value);

private:
    bool mAllowInform;
    bool mRecallFilter;
    bool mTracking;
    bool mChanged;
};
