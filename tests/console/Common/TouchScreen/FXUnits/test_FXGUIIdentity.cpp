// The FX user interface's static tables: program to panel type, class filing, parameter
// labels, the stepped-control lists and the panel geometry at several scaling factors.
#include "TraceCapture.h"
#include "cFXGUIIdentity.h"
#include "cFXProgramDefine.h"
#include "cScreenScaling.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
sVQFXCCParameter Parameter(int type, int subType)
{
    sVQFXCCParameter parameter{};
    parameter.mType = static_cast<eVQFXParameterType>(type);
    parameter.mSubType = static_cast<eVQFXParameterSubType>(subType);
    return parameter;
}

class ScalingFactor
{
public:
    explicit ScalingFactor(double factor) : mPrevious(cScreenScaling::GetScalingFactor())
    {
        cScreenScaling::SetScalingFactor(factor);
    }
    ~ScalingFactor() { cScreenScaling::SetScalingFactor(mPrevious); }

private:
    double mPrevious;
};
} // namespace

TEST(FXGUIIdentity, ProgramsMapToTheirPanelTypes)
{
    struct sCase
    {
        int mProgram;
        eFXUnitType mType;
        const char* mName;
        const char* mClass;
    };
    const sCase cases[] = {
        {2, FX_UNIT_KLR, "KLR", "Reverbs"}, {3, FX_UNIT_KLR, "KLR", "Reverbs"},
        {4, FX_UNIT_KLR, "KLR", "Reverbs"}, {5, FX_UNIT_KLR, "KLR", "Reverbs"},
        {6, FX_UNIT_FLANGER, "Flanger", "Flange"}, {8, FX_UNIT_DOUBLER, "Doubler", "ADT"},
        {11, FX_UNIT_GATED_VERB, "Gated Verb", "Gated Verb"}, {12, FX_UNIT_PHASER, "Phaser", "Phaser"},
        {13, FX_UNIT_DE_ESSER, "De Esser", "De-Esser"}, {14, FX_UNIT_VOCAL_SHIFT, "Vocal Shift", "Pitch Shift"},
        {15, FX_UNIT_PITCH_DOUBLER, "Pitch Doubler", "Pitch Shift"}, {16, FX_UNIT_ROTATOR, "Rotator", "Rotary Speaker"},
        {17, FX_UNIT_DYNAMIC_EQ4, "Dynamic EQ4", "Dynamic EQ"},
        {18, FX_UNIT_MULTI_BAND_COMP_FOUR, "Multi Band Comp Four", "Multi Band Comp 4"},
        {19, FX_UNIT_MULTI_BAND_COMP_THREE, "Multi Band Comp Three", "Multi Band Comp 3"},
        {20, FX_UNIT_TRANSIENT, "Transient", "Transient Controller"},
        {21, FX_UNIT_BUCKET_BRIGADE, "Bucket Brigade", "Bucket Brigade"},
        {22, FX_UNIT_STEREO_TAP_DELAY, "Stereo Tap Delay", "Stereo Tap Delay"}, {23, FX_UNIT_ECHO, "Echo", "Echo"},
        {24, FX_UNIT_DIMENSION, "Dimension", "Dimension Chorus"},
        {27, FX_UNIT_SDRAM_TEST, "SDRAM Test", "Empty Rack"},
        {0, FX_UNIT_EMPTY_RACK, "Empty Rack", "Empty Rack"}, {1, FX_UNIT_EMPTY_RACK, "Empty Rack", "Empty Rack"},
        {25, FX_UNIT_EMPTY_RACK, "Empty Rack", "Empty Rack"}, {26, FX_UNIT_EMPTY_RACK, "Empty Rack", "Empty Rack"},
        {28, FX_UNIT_EMPTY_RACK, "Empty Rack", "Empty Rack"}, {29, FX_UNIT_EMPTY_RACK, "Empty Rack", "Empty Rack"},
        {-1, FX_UNIT_EMPTY_RACK, "Empty Rack", "Empty Rack"},
    };
    for (const sCase& c : cases)
    {
        const sFXUnitType record = cFXGUIIdentity::GetSFXUnitType(static_cast<eVQFXProgramType>(c.mProgram));
        EXPECT_EQ(record.mType, c.mType) << c.mProgram;
        EXPECT_EQ(record.mName, c.mName) << c.mProgram;
        EXPECT_EQ(record.mFXClassTypeName, c.mClass) << c.mProgram;
    }
    // Programs 6 to 12 are n - 4.
    for (int program = 6; program <= 12; ++program)
        EXPECT_EQ(cFXGUIIdentity::GetSFXUnitType(static_cast<eVQFXProgramType>(program)).mType, program - 4);
}

TEST(FXGUIIdentity, TypeRecordsOutsideTheTableReadAsTheEmptyRack)
{
    for (int type : {-1, 0, 22, 1000})
    {
        const sFXUnitType record = cFXGUIIdentity::GetSFXUnitType(static_cast<eFXUnitType>(type));
        EXPECT_EQ(record.mType, FX_UNIT_EMPTY_RACK) << type;
        EXPECT_EQ(record.mName, "Empty Rack") << type;
    }
    EXPECT_EQ(cFXGUIIdentity::GetSFXUnitType(FX_UNIT_SDRAM_TEST).mName, "SDRAM Test");
    // Every class a record names is one of the twenty class names.
    for (int type = 0; type < NUMBER_OF_FX_UNIT_TYPES; ++type)
        EXPECT_TRUE(cFXGUIIdentity::GetFXClassNames().contains(
            cFXGUIIdentity::GetSFXUnitType(static_cast<eFXUnitType>(type)).mFXClassTypeName))
            << type;
    EXPECT_EQ(cFXGUIIdentity::GetFXClassNames().size(), 20);
}

TEST(FXGUIIdentity, ClassTypeIndexFollowsTheLibraryOrder)
{
    struct sCase
    {
        const char* mName;
        int mIndex;
    };
    const sCase cases[] = {
        {"Reverbs", 0}, {"Stereo Tap Delay", 1}, {"Bucket Brigade", 2}, {"Echo", 3}, {"ADT", 4}, {"Chorus", 5},
        {"Flange", 6}, {"Phaser", 7}, {"Symphonic", 8}, {"Sub Harmonics", 9}, {"Gated Verb", 10},
        {"De-Esser", 11}, {"Transient Controller", 12}, {"Dimension Chorus", 13}, {"Empty Rack", 14},
        // Classes outside the list, and near misses, count as the empty rack.
        {"Pitch Shift", 14}, {"Rotary Speaker", 14}, {"Dynamic EQ", 14}, {"Multi Band Comp 3", 14},
        {"Multi Band Comp 4", 14}, {"reverbs", 14}, {"Reverbs ", 14}, {"", 14},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(cFXGUIIdentity::GetFXClassTypeIndex(QString::fromLatin1(c.mName)), c.mIndex) << c.mName;
    EXPECT_EQ(cFXGUIIdentity::GetFXClassType(0).mName, "Reverbs");
    EXPECT_EQ(cFXGUIIdentity::GetFXClassType(14).mName, "Empty Rack");
    EXPECT_EQ(cFXGUIIdentity::GetFXClassType(200).mName, "Empty Rack");
}

TEST(FXGUIIdentity, NamesAreCutToTheirFieldLengths)
{
    for (int program = 0; program < FX_PROGRAM_COUNT; ++program)
    {
        const auto type = static_cast<eVQFXProgramType>(program);
        const sFXProgramDefinition definition = cFXProgramDefine::GetFXProgramType(type);
        const QString name = cFXGUIIdentity::GetNameAsQString(type);
        EXPECT_LE(name.size(), 19) << program;
        EXPECT_TRUE(QString::fromLatin1(definition.mName, sFXProgramDefinition::NAME_SIZE).startsWith(name)) << program;
    }
    for (int type = 0; type < FX_PARAMETER_TYPE_COUNT; ++type)
        EXPECT_LE(cFXGUIIdentity::GetParameterTypeNameAsQString(static_cast<eVQFXParameterType>(type)).size(), 12) << type;
    EXPECT_EQ(cFXGUIIdentity::GetParameterTypeNameAsQString(static_cast<eVQFXParameterType>(95)), "Threshold");
}

TEST(FXGUIIdentity, SubTypeNames)
{
    const struct
    {
        int mSubType;
        const char* mName;
    } cases[] = {{0, "Null SubParam"}, {10, "Size"}, {41, "PitchShifRight"}, {51, "MultiBC Band 3"},
                 {58, "Invalid SubParam"}, {59, "Unhandled SubParam"}, {70, "Unhandled SubParam"},
                 {-1, "Unhandled SubParam"}};
    for (const auto& c : cases)
        EXPECT_STREQ(cFXGUIIdentity::GetParameterSubTypeName(static_cast<eVQFXParameterSubType>(c.mSubType)), c.mName)
            << c.mSubType;
}

TEST(FXGUIIdentity, TechnicalParameterNames)
{
    const struct
    {
        int mType;
        int mSubType;
        const char* mName;
    } cases[] = {
        {95, 0, "Threshold"}, {95, 48, "B 0 Threshold"}, {95, 51, "B 3 Threshold"}, {95, 40, "Left Threshold"},
        {95, 43, "Ch2 Threshold"}, {95, 52, "Chan 1 Threshold"}, {95, 57, "Right Threshold"},
        {95, 10, "Size"}, {95, 39, "Phaser Speed"}, {3, 58, "Invalid SubParam"}, {95, 58, "Invalid SubParam"},
        {95, 70, "Unhandled SubParam"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cFXGUIIdentity::GetParameterNameAsQString(Parameter(c.mType, c.mSubType)), c.mName)
            << c.mType << "/" << c.mSubType;
}

TEST(FXGUIIdentity, PanelLabels)
{
    const struct
    {
        int mProgram;
        int mType;
        int mSubType;
        const char* mLabel;
    } cases[] = {
        {18, 95, 51, "Band 4 Threshold"}, {19, 95, 51, "Band 3 Threshold"}, {18, 95, 48, "Band 1 Threshold"},
        {19, 95, 50, "Band 3 Threshold"}, {2, 25, 0, "Autopan Speed"}, {2, 109, 0, "Master Trim"},
        {2, 93, 0, "Master Trim"}, {2, 135, 0, "Input Lo Cut"}, {2, 95, 0, "Threshold"},
        {2, 3, 16, "Depth"}, {2, 3, 23, "Depth"}, {2, 3, 18, "Thickness"}, {2, 3, 39, "Rate"},
        {2, 3, 24, "Delay Separation"}, {2, 3, 36, "Phasing Stages"}, {14, 57, 40, "Left Pitch Semitones"},
        {14, 60, 41, "Right Level"}, {13, 67, 42, "Left Frequency"}, {13, 68, 43, "Right Response"},
        {17, 85, 44, "Band 1 Frequency"}, {17, 85, 47, "Band 4 Frequency"}, {20, 111, 52, "Channel 1 Attack"},
        {20, 112, 53, "Channel 2 Sustain"}, {2, 3, 10, "Size"}, {2, 3, 54, "Left"}, {2, 3, 70, "Unhandled SubParam"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cFXGUIIdentity::GetUIParameterNameAsQString(static_cast<eVQFXProgramType>(c.mProgram),
                                                              Parameter(c.mType, c.mSubType)),
                  c.mLabel)
            << c.mProgram << "/" << c.mType << "/" << c.mSubType;
}

TEST(FXGUIIdentity, UnlabelledBandCombinationsAreTracedAsNotYetLabelled)
{
    const struct
    {
        int mType;
        int mSubType;
        const char* mTrace;
    } cases[] = {
        {3, 40, "VQFX_PITCH_SHIFT_LEFT_SPARAM Unahndled Type: 3"},
        {3, 43, "VQFX_DEESSER_CH2_SPARAM Unahndled Type: 3"},
        {95, 45, "VQFX_DYN_EQ4_BAND_1_SPARAM Unahndled Type: 95"},
        {85, 50, "VQFX_MULTI_B_COMP_BAND_2_SPARAM Unahndled Type: 85"},
        {85, 51, "VQFX_MULTI_B_COMP_BAND_3_SPARAM Unahndled Type: 85"},
        {3, 53, "VQFX_TRANSIENT_CONTROLLER_CH2_SPARAM Unahndled Type: 3"},
    };
    for (const auto& c : cases)
    {
        cTraceCapture trace;
        EXPECT_EQ(cFXGUIIdentity::GetUIParameterNameAsQString(FX_PROGRAM_MULTIBAND_COMP4, Parameter(c.mType, c.mSubType)),
                  "NYI");
        EXPECT_EQ(trace.Count(c.mTrace), 1) << c.mTrace;
    }
}

TEST(FXGUIIdentity, ValueVisibility)
{
    const struct
    {
        int mType;
        int mSubType;
        bool mVisible;
        bool mTraced;
    } cases[] = {
        {26, 0, false, false}, {138, 0, false, false}, {72, 0, false, false}, {27, 0, true, false},
        {3, 30, false, false}, {3, 31, false, false}, {3, 34, false, false}, {3, 39, false, false},
        {66, 42, false, false}, {68, 43, false, false}, {67, 42, true, false}, {69, 42, true, true},
        {3, 43, true, true}, {66, 44, true, false}, {3, 10, true, false},
    };
    for (const auto& c : cases)
    {
        cTraceCapture trace;
        EXPECT_EQ(cFXGUIIdentity::IsUIParameterValueVisible(Parameter(c.mType, c.mSubType)), c.mVisible)
            << c.mType << "/" << c.mSubType;
        EXPECT_EQ(trace.Count("Unahndled Type"), c.mTraced ? 1 : 0) << c.mType << "/" << c.mSubType;
    }
}

TEST(FXGUIIdentity, MultibandTypesCarryTheAttackReleaseFlagInTheirHighByte)
{
    const struct
    {
        UWORD mValue;
        const char* mName;
        UBYTE mType;
        bool mAttackRelease;
    } expected[] = {{256, "Peak", 0, true}, {257, "RMS", 1, true}, {2, "Auto Punch", 2, false},
                    {3, "Auto Opto", 3, false}, {4, "Slow AutoF", 4, false}, {5, "Fast AutoF", 5, false}};
    for (UBYTE index = 0; index < cFXGUIIdentity::NUMBER_OF_MBC_TYPES; ++index)
    {
        const sMBCTypeEntry entry = cFXGUIIdentity::GetMBCType(index);
        EXPECT_EQ(entry.mValue, expected[index].mValue);
        EXPECT_EQ(entry.mName, expected[index].mName);
        EXPECT_EQ(entry.GetType(), expected[index].mType);
        EXPECT_EQ(entry.IsAttackAndReleaseInUse(), expected[index].mAttackRelease);
    }
    cTraceCapture trace;
    const sMBCTypeEntry outside = cFXGUIIdentity::GetMBCType(6);
    EXPECT_EQ(outside.mValue, 0);
    EXPECT_TRUE(outside.mName.isEmpty());
    EXPECT_EQ(trace.Count("Multiband type index out of range: 6"), 1);
}

TEST(FXGUIIdentity, SlopeNames)
{
    EXPECT_EQ(cFXGUIIdentity::GetMBCSlopeName(MBC_SLOPE_6), "Slope 6");
    EXPECT_EQ(cFXGUIIdentity::GetMBCSlopeName(MBC_SLOPE_18), "Slope 18");
    EXPECT_EQ(cFXGUIIdentity::GetMBCSlopeName(MBC_SLOPE_24), "Slope 24");
    cTraceCapture trace;
    EXPECT_EQ(cFXGUIIdentity::GetMBCSlopeName(static_cast<eMBCompSlopeMode>(3)), "Unknown");
    EXPECT_EQ(trace.Count("Unhandled Mode: 3"), 1);
}

TEST(FXGUIIdentity, RepresentedDataExistsBetweenInitAndCleanUp)
{
    cFXGUIIdentity::CleanUp();
    EXPECT_EQ(cFXGUIIdentity::GetMBCRatioRepresentedData(), nullptr);
    EXPECT_EQ(cFXGUIIdentity::GetDynEQ4WidthRepresentedData(), nullptr);
    EXPECT_EQ(cFXGUIIdentity::GetDynEQ4ShelfWidthRepresentedData(), nullptr);

    cFXGUIIdentity::Init();
    cFXGUIIdentity::Init(); // a second Init replaces the lists
    const sRepresentedData* ratio = cFXGUIIdentity::GetMBCRatioRepresentedData();
    const sRepresentedData* width = cFXGUIIdentity::GetDynEQ4WidthRepresentedData();
    const sRepresentedData* shelf = cFXGUIIdentity::GetDynEQ4ShelfWidthRepresentedData();
    ASSERT_NE(ratio, nullptr);
    ASSERT_NE(width, nullptr);
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(ratio->mCount, 53);
    EXPECT_EQ(width->mCount, 33);
    EXPECT_EQ(shelf->mCount, 33);
    for (UWORD i = 0; i < ratio->mCount; ++i)
        EXPECT_EQ(ratio->mValues[i], i);
    for (UWORD i = 0; i < width->mCount; ++i)
        EXPECT_EQ(width->mValues[i], i);
    EXPECT_EQ(ratio->mTexts[0], "1 :1");
    EXPECT_EQ(ratio->mTexts[22], "2.0 :1");
    EXPECT_EQ(ratio->mTexts[52], "20 :1");
    EXPECT_EQ(width->mTexts[0], "2.25 oct");
    EXPECT_EQ(width->mTexts[19], "3/4 oct");
    EXPECT_EQ(width->mTexts[32], "1/9 oct");
    EXPECT_EQ(shelf->mTexts[0], "Shelf");
    for (UWORD i = 1; i < shelf->mCount; ++i)
        EXPECT_EQ(shelf->mTexts[i], width->mTexts[i]);

    cFXGUIIdentity::CleanUp();
    EXPECT_EQ(cFXGUIIdentity::GetMBCRatioRepresentedData(), nullptr);
    EXPECT_EQ(cFXGUIIdentity::GetDynEQ4WidthRepresentedData(), nullptr);
    EXPECT_EQ(cFXGUIIdentity::GetDynEQ4ShelfWidthRepresentedData(), nullptr);
}

TEST(FXGUIIdentity, ResizedRectanglesAtSeveralScalingFactors)
{
    const struct
    {
        double mFactor;
        QRect mDesign;
        QRect mScreen;
    } cases[] = {
        {1.0, QRect(0, 0, 1118, 382), QRect(0, 0, 1118, 382)},
        {1.0, QRect(100, 50, 200, 100), QRect(100, 50, 200, 100)},
        // One pixel more each way than the 1677 x 573 panel.
        {1.5, QRect(0, 0, 1118, 382), QRect(0, 0, 1678, 574)},
        {1.5, QRect(100, 50, 200, 100), QRect(150, 75, 300, 150)},
        {0.75, QRect(100, 50, 200, 100), QRect(74, 37, 150, 75)},
        // Closer to the origin than one dropped pixel: the position stays.
        {0.5, QRect(1, 1, 20, 20), QRect(1, 1, 9, 9)},
    };
    for (const auto& c : cases)
    {
        ScalingFactor factor(c.mFactor);
        EXPECT_EQ(cFXGUIIdentity::GetResizedRect(c.mDesign.x(), c.mDesign.y(), c.mDesign.width(), c.mDesign.height()),
                  c.mScreen)
            << c.mFactor;
    }
}

TEST(FXGUIIdentity, PanelSizeAndSiblingUpscale)
{
    {
        ScalingFactor factor(1.0);
        EXPECT_EQ(cFXGUIIdentity::GetFXSize(), QSize(1118, 382));
        // 10 x 1.405 = 14.05, 100 x 1.404 = 140.4: both cut towards zero.
        EXPECT_EQ(cFXGUIIdentity::FXtKoraUpscale(10, 10, 100, 100), QRect(14, 14, 140, 140));
    }
    {
        ScalingFactor factor(1.5);
        EXPECT_EQ(cFXGUIIdentity::GetFXSize(), QSize(1677, 573));
        EXPECT_EQ(cFXGUIIdentity::FXtKoraUpscale(0, 0, 1, 1), cFXGUIIdentity::GetResizedRect(0, 0, 1, 1));
    }
    {
        // 1118 x 0.75 = 838.5 and 382 x 0.75 = 286.5 round up.
        ScalingFactor factor(0.75);
        EXPECT_EQ(cFXGUIIdentity::GetFXSize(), QSize(839, 287));
    }
}
