// The modelled valve preamp: the neutral words, the dual-stage model, the tube stage cases
// and their drive, messages, status blocks and the drive mappings.
#include "ProcessingTestSupport.h"

#include "VQConvert.h"
#include "cCoeffLookup.h"
#include "cPreampModel.h"
#include "cPreampModelDriver.h"

#include <cmath>
#include <map>

using namespace nPreampModel;

namespace
{
const double Q28 = 268435456.0;

} // namespace

class PreampModelTest : public ProcessingTest
{
protected:
    void SetUp() override
    {
        ProcessingTest::SetUp();
        mDriver = std::make_unique<cPreampModelDriver>("Preamp Model Input Channel 01", &mWriter.Input(),
                                                       cPreampModelDriver::InputAddressList(0), *mStore);
        mModel = mDriver->GetModel();
    }
    void TearDown() override
    {
        mDriver.reset();
        ProcessingTest::TearDown();
    }
    // The last word written to each entry of the list.
    std::map<int, ULONG> Entries() const
    {
        const cPreampModelDriver::tAddressList list = cPreampModelDriver::InputAddressList(0);
        std::map<int, ULONG> entries;
        for (const auto& write : mWriter.Commands())
            for (int e = 0; e < cPreampModelDriver::NUMBER_OF_ENTRIES; ++e)
                if (list[e] == write.mAddress)
                    entries[e] = write.mWord;
        return entries;
    }
    // A real value as a written Q28 word.
    static ULONG Real(double value) { return Masked(static_cast<ULONG>(static_cast<SLONG>(std::trunc(value * Q28)))); }
    void Set(UWORD parameter, UWORD value, bool byte)
    {
        Send(*mModel, *mA, parameter, byte ? std::vector<UBYTE>{static_cast<UBYTE>(value)} : Word(value));
    }

    std::unique_ptr<cPreampModelDriver> mDriver;
    cPreampModel* mModel = nullptr;
};

TEST_F(PreampModelTest, AFreshBlockWritesTheNeutralWords)
{
    EXPECT_EQ(cPreampModelDriver::InputAddressList(1)[0], 128 + 4);
    const std::map<int, ULONG> e = Entries();
    ASSERT_EQ(e.size(), 16u);
    EXPECT_EQ(e.at(1), Real(0.999999 * 0.5));
    EXPECT_EQ(e.at(8), Real(0.999999 * 0.5));
    for (int i : {2, 3, 4, 9, 10, 11})
        EXPECT_EQ(e.at(i), 0u) << i;
    EXPECT_EQ(e.at(6), 0x0E666660u);
    EXPECT_EQ(e.at(7), 0xF1999990u);
    for (int i : {0, 5, 12, 13, 14})
        EXPECT_EQ(e.at(i), 0x10000000u) << i;
    EXPECT_EQ(e.at(15), 0u);
    const cPreampModel::sSettings s = mModel->GetSettings();
    EXPECT_EQ(s.mMode, PMM_OFF);
    EXPECT_EQ(s.mOutTrim, 0x7A00);
    EXPECT_FALSE(mModel->IsChanged());
}

TEST_F(PreampModelTest, TheDualStageModelIsWrittenOnlyWhileIn)
{
    Set(cPreampModel::P_MODE, PMM_DUAL_STAGE_VALVE, true);
    EXPECT_EQ(Entries().at(15), 0u);
    EXPECT_EQ(Entries().at(14), 0x10000000u);
    Set(cPreampModel::P_IN, 1, true);
    std::map<int, ULONG> e = Entries();
    EXPECT_EQ(e.at(14), 0u);             // in trim off
    EXPECT_EQ(e.at(15), WrittenLevelWord(-1536));     // out trim -6 dB
    EXPECT_EQ(e.at(5), 0x10000000u);     // valve type 0: no high gain
    // Valve type 0 at 0 dB harmonic gain: the stage 1 scale is -2 dB.
    EXPECT_EQ(e.at(1), Real((0.2 - 3 * 0.8) * std::pow(10.0, -512.0 / 5120.0)));
    EXPECT_EQ(e.at(2), Real(2 * -0.5 - 8 * -0.8));
    // Stage 2 type 0 on the flat table.
    EXPECT_EQ(e.at(8), Real(-0.999999 * 0.999999));
    EXPECT_EQ(e.at(6), Real(0.9));

    Set(cPreampModel::P_STAGE_1_VALVE_TYPE, 1, true);
    Set(cPreampModel::P_STAGE_2_VALVE_TYPE, 1, true);
    Set(cPreampModel::P_HI_DRIVE, 1, true);
    Set(cPreampModel::P_STAGE_2_BIAS, 30, false); // beyond the table: its last row
    e = Entries();
    EXPECT_EQ(e.at(5), WrittenLevelWord(2304));
    EXPECT_EQ(e.at(1), Real((0.4 - 3 * 0.9) * std::pow(10.0, -256.0 / 5120.0)));
    EXPECT_EQ(e.at(8), Real((0.2 - 3 * 0.8) * 0.37));
    EXPECT_EQ(e.at(6), Real(0.08));
    EXPECT_EQ(e.at(7), Real(-0.008));
}

TEST_F(PreampModelTest, TubeStageCasesAndTheirDrive)
{
    Set(cPreampModel::P_MODE, PMM_TUBE_STAGE_VALVE, true);
    Set(cPreampModel::P_IN, 1, true);
    struct sCase
    {
        UWORD mType;
        UWORD mDrive;
        int mHarmonic;
        double mUpper;
        double mLower;
    };
    const sCase cases[] = {
        {0x8020, 128, 0x7E00, 0.165, -0.17}, // case 3, drive 0.5: row 11 of the tube table
        {0x800F, 256, 0x8500, 0.25, -0.25},  // case 1 at full drive: type-2 table, row 0
        {0x7000, 256, 0x8500, 0.25, -0.25},  // below the cases: case 1
        {0x8010, 256, 0x8200, 0.9, -0.9},    // case 2: flat, at most +2 dB
        {0x8040, 256, 0x8500, 0.075, -0.115}, // case 5 at full drive: row 22
        {0x9000, 0, 0x8500, 0.07, -0.042},   // above the cases: case 6, drive table row 0
    };
    for (const sCase& c : cases)
    {
        Set(cPreampModel::P_TUBE_STAGE_TYPE, c.mType, false);
        Set(cPreampModel::P_TUBE_STAGE_DRIVE, c.mDrive, false);
        const std::map<int, ULONG> e = Entries();
        EXPECT_EQ(e.at(0), WrittenLevelWord(UWORDToGain(static_cast<UWORD>(c.mHarmonic)))) << std::hex << c.mType;
        EXPECT_EQ(e.at(6), Real(c.mUpper)) << std::hex << c.mType;
        EXPECT_EQ(e.at(7), Real(c.mLower)) << std::hex << c.mType;
    }
    // Case 6 holds +2 dB of HF.
    EXPECT_EQ(Entries().at(13), WrittenLevelWord(512));
}

TEST_F(PreampModelTest, DriveMappings)
{
    EXPECT_EQ(cPreampModel::MapHarmonicGainToDrive(0.5, 0x7700, 0x8500), 0x7E00);
    EXPECT_EQ(cPreampModel::MapHarmonicGainToDrive(-1.0, 0x7700, 0x8500), 0x7700);
    EXPECT_EQ(cPreampModel::MapHarmonicGainToDrive(0.9999, 0x7700, 0x8500), 0x8500);
    EXPECT_EQ(cPreampModel::MapHarmonicGainToDrive(0.5, 0xFF00, 0xFFFF), 0xFF80);
    EXPECT_EQ(cPreampModel::MapBiasToDrive(0.5, 0, 22), 11);
    EXPECT_EQ(cPreampModel::MapBiasToDrive(1.0, 0, 22), 22);
}

TEST_F(PreampModelTest, AnExtremeHarmonicGainSaturatesInsteadOfWrapping)
{
    Set(cPreampModel::P_MODE, PMM_DUAL_STAGE_VALVE, true);
    Set(cPreampModel::P_IN, 1, true);
    Set(cPreampModel::P_HARMONIC_GAIN, 0, false); // off
    EXPECT_EQ(Entries().at(1), 0x80000000u);        // a - 3c is negative: the most negative word
    Set(cPreampModel::P_HARMONIC_GAIN, 0xFFFF, false);
    EXPECT_EQ(static_cast<SLONG>(Entries().at(1)) < 0, true);
}

TEST_F(PreampModelTest, MessagesRewriteEverythingAndArePassedOn)
{
    Subscribe(*mModel, *mB, cPreampModel::P_HF);
    ClearReceived();
    Set(cPreampModel::P_HF, 0x8000, false);
    EXPECT_EQ(mWriter.Commands().size(), 16u);
    EXPECT_EQ(mB->Received(cPreampModel::P_HF).size(), 1u);
    EXPECT_TRUE(mModel->IsChanged());
    // A short message is refused.
    ClearReceived();
    Send(*mModel, *mA, cPreampModel::P_HF, {1});
    EXPECT_TRUE(mWriter.Commands().empty());
}

TEST_F(PreampModelTest, StatusBlocksAndDefaults)
{
    auto status = [this]() {
        const auto replies = Ask(*mA, mModel->GetHandle(), M_ALL_GET_CURRENT_STORE);
        return replies.empty() ? std::vector<UBYTE>() : Bytes(replies[0]);
    };
    std::vector<UBYTE> block = status();
    ASSERT_EQ(block.size(), 18u);
    EXPECT_EQ(block[0], 2);

    // Version 1 sets the tube stage to case 1 with no drive; nothing else differing, no
    // words are rewritten.
    Set(cPreampModel::P_TUBE_STAGE_DRIVE, 200, false);
    std::vector<UBYTE> v1(block.begin(), block.begin() + 14);
    v1[0] = 1;
    ClearReceived();
    Send(*mModel, *mA, M_ALL_SET_CURRENT_STORE, v1);
    EXPECT_EQ(mModel->GetSettings().mTubeStageDrive, 0);
    EXPECT_TRUE(mWriter.Commands().empty());

    v1[1] = PMM_DUAL_STAGE_VALVE;
    Send(*mModel, *mA, M_ALL_SET_CURRENT_STORE, v1);
    EXPECT_EQ(mModel->GetSettings().mMode, PMM_DUAL_STAGE_VALVE);
    EXPECT_EQ(mWriter.Commands().size(), 16u);

    v1[0] = 3;
    Send(*mModel, *mA, M_ALL_SET_CURRENT_STORE, v1);
    EXPECT_EQ(mTrace.Count("Mismatched version numbers: 3"), 1);

    // Method 12 keeps the mode and loads its defaults; an unknown mode falls back to off.
    Send(*mModel, *mA, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(mModel->GetSettings().mMode, PMM_DUAL_STAGE_VALVE);
    EXPECT_EQ(mModel->GetSettings().mHarmonicGain, 0x7AE8);
    Set(cPreampModel::P_MODE, PMM_TUBE_STAGE_VALVE, true);
    Send(*mModel, *mA, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(mModel->GetSettings().mTubeStageDrive, 128);
    Set(cPreampModel::P_MODE, 7, true);
    Send(*mModel, *mA, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(mTrace.Count("Unhandled PreampModel Type: 7"), 1);
    EXPECT_EQ(mModel->GetSettings().mMode, PMM_OFF);
}
