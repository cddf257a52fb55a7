#pragma once
// Base of every addressable object. Constructing one registers it with the registry under
// a unique name of at most 63 characters and gives it a handle; parameter n is method
// 4096 + n, and each parameter keeps its own subscriber list. A change is sent to every
// subscriber except the one it came from. The delete list remembers whose parameters this
// object subscribes to, so they can be told (method 9) when it goes away.
//
// Thread rules: all operations run on the message thread, or on another thread that holds
// the registry's poll lock (SyscallMessagesPollLock). The lists have no locks of their own.
// Owners call Unregister before destroying an object; the destructor unregisters one that
// is still registered (under the poll lock) so the registry can never call it again.
#include "VQNetMethods.h"
#include "cVQNetMessage.h"

#include <forward_list>
#include <vector>

class cNetObject
{
public:
    struct sSubscriber
    {
        UWORD mConnectionId;
        UWORD mHandle;
        UWORD mDestinationMethod;
        UBYTE mDataGram;
    };
    struct sDeleteListEntry
    {
        UWORD mConnectionId;
        UWORD mHandle;
        SWORD mReferenceCount;
    };

    // Payload of subscribe and unsubscribe (methods 6 and 7).
    static const UWORD SUBSCRIPTION_LENGTH = 10;
    static const UWORD UNSUBSCRIPTION_LENGTH = 8;
    static const UWORD MAX_NUMBER_OF_PARAMETERS = 61440;

    cNetObject(const char* name, UWORD numberOfParameters, bool scan = false, bool tock = false);
    virtual ~cNetObject();

    virtual void EntrypointMessage(cVQNetMessage& message);
    virtual void ActionTick();
    virtual void ActionTock();
    virtual void ConnectionTerminated(UWORD connectionId, bool lost);
    virtual void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod);

    void YourHandleIs(UWORD handle, const char* name);
    void Unregister();

    UWORD GetHandle() const { return mHandle; }
    const char* GetName() const { return mName ? mName : ""; }
    bool IsRegistered() const { return mRegistered; }
    UWORD GetNumberOfParameters() const { return mNumberOfParameters; }

    void AddObjectToInformList(cVQNetMessage* message);
    void RemoveObjectFromInformList(cVQNetMessage* message);
    void AddObjectToDeleteList(cVQNetMessage* message);
    void DecrementDeleteListRefCount(cVQNetMessage* message);
    void ObjectDeleted(cVQNetMessage* message);

    int GetNumberOfInformListItems(UWORD method) const;
    int GetNumberOfDeleteListItems() const;
    // Sends a parameter change to the parameter's subscribers, skipping the one the
    // message came from (its source handle and connection id).
    void InformOtherObjects(const cVQNetMessage& message);

protected:
    // True when the payload holds at least `length` bytes; otherwise logs the refusal once.
    // Every handler of outside input checks here before it reads.
    bool HasPayloadLength(const cVQNetMessage& message, UWORD length) const;
    // Fills the reply message as a reply to `request` (method 2 or 3, length 0) and sends it.
    void SendReply(const cVQNetMessage& request, UWORD method);
    // Sends `message`, which already holds the value, to one object as its method: a new
    // subscriber that asked for the current value, or the asker of a status block.
    void AnswerNewSubscriber(cVQNetMessage& message, UWORD connectionId, UWORD handle, UWORD method);
    // Sends by the syscall rule: connection 0 to the local queue, else over the link.
    static void SendMessage(cVQNetMessage& message, bool datagram = false);

    cVQNetMessage mReplyMessage;

private:
    void SendToPair(UWORD connectionId, UWORD handle, UWORD method);
    bool IsParameterMethod(UWORD method) const;

    const char* mName;
    std::forward_list<sDeleteListEntry> mDeleteList;
    bool mRegistered;
    UWORD mNumberOfParameters;
    std::vector<std::forward_list<sSubscriber>> mInformLists;
    cVQNetMessage mInformMessage;
    UWORD mHandle;
};
