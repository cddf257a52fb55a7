// Library keys and items: the kinds' facts, the text record in both directions, the
// older record form and the message form.
#include "TraceCapture.h"
#include "cLibraryData.h"
#include "cVQNetMessage.h"

#include <QTextStream>

#include <gtest/gtest.h>

using namespace nLibrary;

namespace
{
cLibraryData KickGate(eLocation location = LOCAL_LIBRARIES)
{
    cLibraryData item("Kick", location, TYPE_GATE);
    QList<UBYTE> gate{1, 171};
    item.AddLibraryData(gate, OBJECT_GATE);
    return item;
}

QString Write(const cLibraryData& item)
{
    QString text;
    QTextStream out(&text);
    out << item;
    out.flush();
    return text;
}

cLibraryData Read(QString text, eLocation location = USB_LIBRARIES)
{
    cLibraryData item("NoNameSetYet", location, INVALID_TYPE);
    QTextStream in(&text);
    in >> item;
    return item;
}
} // namespace

TEST(LibraryKey, KindsListTheirObjectsInOrder)
{
    cTraceCapture trace;
    const QList<eObject> input = sLibraryKey::GetLibraryObjects(TYPE_INPUT);
    ASSERT_EQ(input.size(), 11);
    EXPECT_EQ(input[9], OBJECT_STEREO_IMAGE);
    EXPECT_EQ(input[10], OBJECT_PREAMP_MODEL);
    EXPECT_EQ(sLibraryKey::GetLibraryObjectIndex(TYPE_MIX, OBJECT_GEQ), 3);
    EXPECT_EQ(sLibraryKey::GetLibraryObjectIndex(TYPE_MIX, OBJECT_DELAY), 4);
    EXPECT_EQ(trace.Count("not found"), 0);
    EXPECT_EQ(sLibraryKey::GetLibraryObjectIndex(TYPE_GATE, OBJECT_COMP), 255);
    EXPECT_EQ(trace.Count("nLibrary::eObject 6 not found for nLibrary::eType 1"), 1);

    struct sCase
    {
        int mType;
        const char* mLong;
        const char* mShort;
        int mObjects;
        int mLogs;
    };
    const sCase cases[] = {
        {INVALID_TYPE, "Invalid", "Invalid", 0, 0}, {TYPE_GATE, "Gate", "Gate", 2, 0},
        {TYPE_FX_UNIT_PEQ, "FX PEQ", "FX PEQ", 1, 0}, {TYPE_MIX, "Mix", "Mix", 6, 0},
        {TYPE_PREAMP_MODEL, "Preamp Model", "PreModel", 1, 0}, {TYPE_DYNAMICS, "Vym8", "Vym8", 1, 0},
        {12, "Invalid", "Invalid", 0, 3},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.mType);
        trace.Clear();
        const eType type = static_cast<eType>(test.mType);
        EXPECT_EQ(sLibraryKey::GetTypeAlias(type, false), test.mLong);
        EXPECT_EQ(sLibraryKey::GetTypeAlias(type, true), test.mShort);
        EXPECT_EQ(sLibraryKey::GetLibraryObjects(type).size(), test.mObjects);
        EXPECT_EQ(trace.Count("Unhandled LibraryType"), test.mLogs);
    }
    EXPECT_EQ(sLibraryKey::GetLibraryObjectDescription(OBJECT_DYNAMICS), "Library Object Vym8");
    EXPECT_EQ(sLibraryKey::GetLibraryObjectDescription(static_cast<eObject>(16)), "InvalidObject");
    EXPECT_EQ(trace.Count("Unhandled LibraryObject: 16"), 1);
}

TEST(LibraryKey, IdentityValidityAndOrder)
{
    EXPECT_FALSE(sLibraryKey().IsValid());
    EXPECT_TRUE(sLibraryKey("InvalidLibrary", LOCAL_LIBRARIES, INVALID_TYPE).IsValid());
    EXPECT_FALSE(sLibraryKey("Vox", LOCAL_LIBRARIES, TYPE_COMP) == sLibraryKey("vox", LOCAL_LIBRARIES, TYPE_COMP));
    EXPECT_TRUE(sLibraryKey::CaseInsensitiveLibraryCompare(sLibraryKey("apple", LOCAL_LIBRARIES, TYPE_COMP),
                                                           sLibraryKey("Banana", LOCAL_LIBRARIES, TYPE_COMP)));
    EXPECT_FALSE(sLibraryKey::CaseInsensitiveLibraryCompare(sLibraryKey("Vox", LOCAL_LIBRARIES, TYPE_COMP),
                                                            sLibraryKey("vox", USB_LIBRARIES, TYPE_GATE)));
    EXPECT_EQ(sLibraryKey("Kick", LOCAL_LIBRARIES, TYPE_GATE).Description(), "User: Lib:\"Kick\" -- T:\"Gate\"");
    EXPECT_EQ(nLibrary::TypeName(TYPE_GATE), "TYPE_GATE");
}

TEST(LibraryData, ListsFollowTheKind)
{
    cTraceCapture trace;
    cLibraryData item;
    EXPECT_EQ(item.GetDataSize(), 0);
    EXPECT_FALSE(item.IsDataSet());
    item.SetKeyAndResetData(sLibraryKey("Ch", LOCAL_LIBRARIES, TYPE_MIX));
    EXPECT_EQ(item.GetDataSize(), 6);
    QList<UBYTE> bytes{1, 2};
    item.AddLibraryData(bytes, OBJECT_COMP);
    EXPECT_TRUE(item.IsDataSet());
    item.AddLibraryData(bytes, OBJECT_GATE);
    EXPECT_EQ(trace.Count("Library data not set! DataIndex 255 >= mDataSize 6"), 1);
    QList<QList<UBYTE>> two{{1}, {2}};
    EXPECT_FALSE(item.AddAllLibraryData(two));
    EXPECT_EQ(trace.Count("Unexpected data sizes, 2 != 6"), 1);
    EXPECT_EQ(item.GetAllLibraryData()[2], bytes);
    item.UpdateKey("Renamed", USB_LIBRARIES);
    EXPECT_EQ(item.GetKey(), sLibraryKey("Renamed", USB_LIBRARIES, TYPE_MIX));
    EXPECT_EQ(item.GetAllLibraryData()[2], bytes);
    cLibraryData copy;
    copy = item;
    EXPECT_TRUE(copy == item);
    item.ResetData();
    EXPECT_FALSE(item.IsDataSet());
    EXPECT_FALSE(copy == item);
}

TEST(LibraryData, AGateRecordIsElevenLinesAndReadsBackAtAnyLocation)
{
    const QString text = Write(KickGate());
    EXPECT_EQ(text, "[Library Data Version]\n2\n[Gate]\nKick\n1\n[Library Object Gate]\n3\n1,ab,\n"
                    "[Library Object Gate Sidechain]\n4\n\n");
    for (eLocation location : {FACTORY_LIBRARIES, LOCAL_LIBRARIES, USB_LIBRARIES})
    {
        const cLibraryData read = Read(text, location);
        EXPECT_TRUE(read == KickGate(location)) << location;
    }
    cLibraryData dynamics("D", LOCAL_LIBRARIES, TYPE_DYNAMICS);
    EXPECT_TRUE(Write(dynamics).contains("\nb\n[Library Object Vym8]\nf\n"));
}

TEST(LibraryData, ByteLinesStopAtTheFirstPartThatIsNoNumber)
{
    struct sCase
    {
        const char* mLine;
        QList<UBYTE> mBytes;
        int mLogs;
    };
    const sCase cases[] = {
        {"1a,ff", {0x1a}, 0}, {"1a,,ff,", {0x1a}, 1}, {"1ff,", {0xff}, 0}, {"", {}, 0}, {"zz,1,", {}, 1},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.mLine);
        cTraceCapture trace;
        const cLibraryData read = Read(QString("[Library Data Version]\n2\n[Comp]\nC\n2\n[x]\n6\n") + test.mLine + "\n");
        EXPECT_EQ(read.GetAllLibraryData(), QList<QList<UBYTE>>{test.mBytes});
        EXPECT_EQ(trace.Count("Invalid Conversion"), test.mLogs);
    }
}

TEST(LibraryData, RefusedRecordsLeaveTheItemAsItWas)
{
    struct sCase
    {
        const char* mText;
        const char* mLog;
    };
    const sCase cases[] = {
        {"[Library]\n2\n", "No Library Data Version label found!"},
        {"[Library Data Version]\n3\n", "Invalid Version! 3, expected 2"},
        {"[Library Data Version]\nx\n", "Invalid Conversion"},
        {"[Library Data Version]\n2\n[Gate]\nKick\nq\n", "Invalid Conversion"},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.mText);
        cTraceCapture trace;
        cLibraryData item = KickGate();
        QString text = test.mText;
        QTextStream in(&text);
        in >> item;
        EXPECT_TRUE(item == KickGate());
        EXPECT_EQ(trace.Count(test.mLog), 1);
    }
}

TEST(LibraryData, AVersionOneInputRecordHasNoPreampModelLines)
{
    QString text = "[Library Data Version]\n1\n[Input]\nVox\n7\n";
    const QList<eObject> objects = sLibraryKey::GetLibraryObjects(TYPE_INPUT);
    for (int i = 0; i < 10; ++i)
        text += QString("[d]\n%1\n%2,\n").arg(QString::number(objects[i], 16)).arg(QString::number(i + 1, 16));
    const cLibraryData read = Read(text);
    const QList<QList<UBYTE>> lists = read.GetAllLibraryData();
    ASSERT_EQ(lists.size(), 11);
    EXPECT_EQ(lists[9], QList<UBYTE>{10});
    EXPECT_TRUE(lists[10].isEmpty());
}

TEST(LibraryData, TheOlderFormStopsAtAnEmptyLineOrTheStreamsEnd)
{
    cTraceCapture trace;
    cLibraryData item("NoNameSetYet", LOCAL_LIBRARIES, INVALID_TYPE);
    QString text = "Kick\nGATE\n1,2,\n3,\n\nnext\n";
    QTextStream in(&text);
    item.ConvertLegacyV1Library(in);
    EXPECT_EQ(item.GetKey(), sLibraryKey("Kick", LOCAL_LIBRARIES, TYPE_GATE));
    EXPECT_EQ(item.GetAllLibraryData(), (QList<QList<UBYTE>>{{1, 2}, {3}}));
    EXPECT_EQ(in.readLine(), "next");

    cLibraryData last("NoNameSetYet", LOCAL_LIBRARIES, INVALID_TYPE);
    QString end = "Hat\nCOMP\n5,";
    QTextStream endIn(&end);
    last.ConvertLegacyV1Library(endIn);
    EXPECT_EQ(last.GetAllLibraryData(), QList<QList<UBYTE>>{{}});

    cLibraryData untouched = KickGate();
    QString unknown = "Pad\ngate\n1,\n\n";
    QTextStream unknownIn(&unknown);
    untouched.ConvertLegacyV1Library(unknownIn);
    EXPECT_TRUE(untouched == KickGate());
    EXPECT_EQ(trace.Count("LIBRARY_INVALID_TYPE detected, parsing libraries has failed. For: gate"), 1);
}

TEST(LibraryData, TheMessageFormAndItsLimit)
{
    cLibraryData empty;
    cVQNetMessage message;
    ASSERT_TRUE(empty.PutLibraryInMessage(message, 4098));
    EXPECT_EQ(message.GetLength(), 22);
    EXPECT_EQ(message.mMethod, 4098);

    ASSERT_TRUE(KickGate().PutLibraryInMessage(message, 4103));
    EXPECT_EQ(message.GetLength(), 22 + 4 + 2);
    EXPECT_STREQ(message.GetDataBufferString(0), "Kick");
    EXPECT_EQ(message.GetDataBufferUBYTE(19), LOCAL_LIBRARIES);
    EXPECT_EQ(message.GetDataBufferUBYTE(20), TYPE_GATE);
    EXPECT_EQ(message.GetDataBufferUBYTE(21), 2);
    EXPECT_EQ(message.GetDataBufferUWORD(22), 2);
    EXPECT_EQ(message.GetDataBufferUBYTE(25), 171);
    sLibraryKey key;
    QList<QList<UBYTE>> lists;
    ASSERT_TRUE(cLibraryData::ReadLibraryFromMessage(message, key, lists));
    EXPECT_EQ(key, KickGate().GetKey());
    EXPECT_EQ(lists, KickGate().GetAllLibraryData());
    // A payload that ends inside the lists it names is refused.
    message.SetLength(26);
    EXPECT_FALSE(cLibraryData::ReadLibraryFromMessage(message, key, lists));
    message.SetLength(21);
    EXPECT_FALSE(cLibraryData::ReadLibraryFromMessage(message, key, lists));

    cLibraryData big("Big", LOCAL_LIBRARIES, TYPE_GATE);
    QList<QList<UBYTE>> data{QList<UBYTE>(), QList<UBYTE>()};
    for (int i = 0; i < 39979; ++i)
        data[i % 2].append(static_cast<UBYTE>(i));
    big.AddAllLibraryData(data);
    cVQNetMessage untouched(3);
    untouched.mMethod = 7;
    EXPECT_FALSE(big.PutLibraryInMessage(untouched, 4098));
    EXPECT_EQ(untouched.GetLength(), 3);
    EXPECT_EQ(untouched.mMethod, 7);
    data[0].removeLast();
    data[0].removeLast();
    data[0].removeLast();
    data[0].removeLast();
    data[0].removeLast();
    big.AddAllLibraryData(data);
    EXPECT_TRUE(big.PutLibraryInMessage(untouched, 4098));
    EXPECT_EQ(untouched.GetLength(), 40000);
}

TEST(LibraryData, NamesTravelAsTheirFirstEighteenBytesWholeCharactersOnly)
{
    struct sCase
    {
        QString mName;
        QString mSent;
    };
    const sCase cases[] = {
        {"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQR"},
        {QString("ABCDEFGHIJKLMNOPQ") + QChar(0x00E9), "ABCDEFGHIJKLMNOPQ"},
        {QString("ABCDEFGHIJKLMNOP") + QChar(0x00E9), QString("ABCDEFGHIJKLMNOP") + QChar(0x00E9)},
    };
    for (const sCase& test : cases)
    {
        cLibraryData item(test.mName, LOCAL_LIBRARIES, TYPE_COMP);
        cVQNetMessage message;
        ASSERT_TRUE(item.PutLibraryInMessage(message, 4098));
        EXPECT_EQ(sLibraryKey::GetNameField(message, 0), test.mSent);
        EXPECT_EQ(message.GetDataBufferUBYTE(18), 0);
    }
}
