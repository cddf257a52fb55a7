// The input stereo configuration's message and text forms.
#include "InputConfigurationSettings.h"
#include "TraceCapture.h"

#include <QString>
#include <QTextStream>

#include <gtest/gtest.h>

namespace
{
sInputConfigurationSettings PairsStereo(std::initializer_list<int> pairs)
{
    sInputConfigurationSettings settings;
    for (int pair : pairs)
        settings.mInputPairIsStereo[pair] = 1;
    return settings;
}

QString Text(const sInputConfigurationSettings& settings)
{
    QString text;
    QTextStream stream(&text);
    stream << settings;
    stream.flush();
    return text;
}

sInputConfigurationSettings Read(QString text, const sInputConfigurationSettings& start)
{
    sInputConfigurationSettings settings = start;
    QTextStream stream(&text);
    stream >> settings;
    return settings;
}

TEST(InputConfiguration, TextFormWritesVersionThenOneLinePerPair)
{
    const QString text = Text(PairsStereo({0, 5}));
    QString expected = "1\n1\n0\n0\n0\n0\n1\n";
    for (int i = 0; i < 42; ++i)
        expected += "0\n";
    EXPECT_EQ(text, expected);
}

TEST(InputConfiguration, TextFormRoundTrips)
{
    const sInputConfigurationSettings cases[] = {PairsStereo({}), PairsStereo({0, 5}), PairsStereo({47}),
                                                 PairsStereo({1, 2, 3, 30, 31, 46})};
    for (const sInputConfigurationSettings& original : cases)
        EXPECT_EQ(Read(Text(original), PairsStereo({10})), original);
}

TEST(InputConfiguration, TextFormRefusesOtherVersionsAndFillsMissingLines)
{
    cTraceCapture trace;
    const sInputConfigurationSettings kept = PairsStereo({3});
    EXPECT_EQ(Read("2\n1\n1\n", kept), kept);
    EXPECT_EQ(Read("257\n1\n", kept), kept);
    EXPECT_EQ(trace.Count("Invalid Version Number"), 2);
    EXPECT_EQ(Read("1\n1\nx\n1\n", kept), PairsStereo({0, 2}));
}

TEST(InputConfiguration, MessageRoundTripAndEquality)
{
    const sInputConfigurationSettings original = PairsStereo({0, 5, 47});
    cVQNetMessage message(49);
    EXPECT_EQ(original.PackVQNetMessage(message, 1), 49);
    sInputConfigurationSettings read;
    EXPECT_EQ(read.UnpackVQNetMessage(message, 1), 49);
    EXPECT_EQ(read, original);
    read.mInputPairIsStereo[47] = 0;
    EXPECT_NE(read, original);

    cTraceCapture trace;
    sInputConfigurationSettings untouched = original;
    untouched.UnpackVQNetMessage(cVQNetMessage(47), 0);
    EXPECT_EQ(untouched, original);
    EXPECT_EQ(trace.Count("Input configuration message too short"), 1);
}

TEST(InputConfiguration, DataAndSettingsAssignToEachOther)
{
    const sInputConfigurationSettings settings = PairsStereo({4});
    sIPStereoConfigurationData data;
    data = settings;
    sInputConfigurationSettings back;
    back = data;
    EXPECT_EQ(back, settings);
}
} // namespace
