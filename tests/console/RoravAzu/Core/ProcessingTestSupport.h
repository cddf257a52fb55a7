#pragma once
// A processing net object on a memory image of its own, its driver writing into a
// recording coefficient writer, and two views (A sends, B watches) that subscribe to it.
#include "RackTestSupport.h"
#include "FrontEndRecorder.h"

#include "cBiquadFunctions.h"
#include "cCoeffLookup.h"
#include "cNonVolatileStorageManager.h"
#include "cSystemBuilder.h"

#include <array>
#include <memory>

class ProcessingTest : public RackTest
{
protected:
    static constexpr double PERIOD = 1.0 / 96000.0;
    static constexpr double RATE = 96000.0;
    static constexpr double SCALE_2_28 = 268435456.0;

    using tSection = std::array<ULONG, 5>;

    void SetUp() override
    {
        RackTest::SetUp();
        OpenImage();
        mA = std::make_unique<cRecordingObject>("View A", 200);
        mB = std::make_unique<cRecordingObject>("View B", 200);
    }
    void TearDown() override
    {
        mA.reset();
        mB.reset();
        mStore.reset();
        RackTest::TearDown();
    }

    // The image file as the next start finds it (close the objects first).
    void OpenImage()
    {
        mStore.reset();
        mStore = std::make_unique<cNonVolatileStorageManager>(
            mFolder->FilePath("Processing SRAM"), cNonVolatileStorageManager::AUDIO_CORE_SRAM_SIZE, false, true);
    }

    void Subscribe(const cNetObject& target, cRecordingObject& who, UWORD parameter, bool sync = false)
    {
        Post(Subscription(target.GetHandle(), who.GetHandle(), parameter, parameter, sync));
        Pump();
    }
    void Send(const cNetObject& target, cRecordingObject& from, UWORD method, const std::vector<UBYTE>& payload)
    {
        cVQNetMessage message = Message(target.GetHandle(), from.GetHandle(), method,
                                        static_cast<UWORD>(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(payload[i], static_cast<int>(i));
        Post(message);
        Pump();
    }
    // One tick of the registry (the system builder makes its links on ticks).
    void TickRegistry()
    {
        Post(Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK));
        Pump();
    }
    // Ticks until the system builder has made every queued link.
    void SettleLinks()
    {
        for (int i = 0; i < 100 && gSystemBuilder->IsBusy(); ++i)
            TickRegistry();
        ASSERT_FALSE(gSystemBuilder->IsBusy());
    }
    void ClearReceived()
    {
        mA->mReceived.clear();
        mB->mReceived.clear();
        mWriter.Writes().clear();
    }

    static std::vector<UBYTE> Word(UWORD value) { return {static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value)}; }
    static void AppendWord(std::vector<UBYTE>& bytes, UWORD value)
    {
        bytes.push_back(static_cast<UBYTE>(value >> 8));
        bytes.push_back(static_cast<UBYTE>(value));
    }
    static void AppendLong(std::vector<UBYTE>& bytes, ULONG value)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<UBYTE>(value >> shift));
    }

    // A word as the processor receives it: its low 4 bits cleared.
    static ULONG Masked(ULONG word) { return word & 0xFFFFFFF0; }
    // The 3.24 gain word of a level in 1/256 dB, as written.
    static ULONG WrittenLevelWord(int level)
    {
        return Masked(COEFF_LOOKUP.GetCoeffS3d24(static_cast<SWORD>(level), 0, 0));
    }

    // A section's words in the order b0, b1, b2, -a1, -a2.
    static tSection Words(const double section[5], double scale = SCALE_2_28)
    {
        tSection words{};
        for (int i = 0; i < 5; ++i)
            words[i] = cBiquadFunctions::ToCoefficientWord(section[i], scale);
        return words;
    }
    static tSection BellWords(double gainDB, double frequency, double width)
    {
        double s[5];
        cBiquadFunctions::Bell(gainDB, frequency, width, 1.0, PERIOD, s[0], s[1], s[2], s[3], s[4]);
        return Words(s);
    }
    // What the processor receives for a section: b2, b1, b0, -a2, -a1, framed.
    static std::vector<ULONG> Framed(const tSection& words)
    {
        return {(words[2] & 0xFFFFFFF0) | 1, words[1] & 0xFFFFFFF0, words[0] & 0xFFFFFFF0, words[4] & 0xFFFFFFF0,
                words[3] & 0xFFFFFFF0};
    }

    std::unique_ptr<cNonVolatileStorageManager> mStore;
    cFrontEndRecorder mWriter;
    std::unique_ptr<cRecordingObject> mA;
    std::unique_ptr<cRecordingObject> mB;
};
