// The FX rack against the offline editor's own rack after the login wave: the units follow
// their FX engine objects and the channel mapper's flags, names reach the engine, and a QML
// list of the units shows the rack and follows a patch change; FXRack is not creatable.
#include "NetTestSupport.h"
#include "OfflineRackQmlTestSupport.h"
#include "cAudioSendReceivePointManager.h"
#include "cFXManagerNetObject.h"
#include "cFXRack.h"
#include "cFXUnit.h"
#include "cSystemBuilder.h"

#include <QBuffer>
#include <QMutex>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>
#include <QThread>

#include <cstring>

namespace
{
const UWORD SET_STATUS = 10;
const QColor SHORT_COLOUR(0, 255, 0);
const QColor LONG_COLOUR(255, 0, 0);

class FXRackQmlTest : public OfflineRackQmlTest
{
protected:
    // Starts the offline rack, runs the login wave and waits until every link is made and
    // every unit has the engine's and the mapper's answers.
    cFXRack* StartAndLink()
    {
        cUIManagerHolder* holder = StartOfflineAndLogin();
        cFXRack* rack = holder ? holder->GetFXRack() : nullptr;
        if (!rack)
            return nullptr;
        if (!WaitUntilBuilderIdle())
            return nullptr;
        const bool answered = WaitUntil([rack] {
            for (UBYTE n = 0; n < cFXRack::NUMBER_OF_FX_UNITS; ++n)
                if (rack->GetFXUnit(n)->GetProgramName() != "Empty Rack" || !rack->GetFXUnit(n)->IsFXReturnShort())
                    return false;
            return true;
        }, 20000);
        return answered ? rack : nullptr;
    }

    static cFXManagerNetObject* Engine(UBYTE unit)
    {
        char name[32];
        std::snprintf(name, sizeof(name), cFXManagerNetObject::NAME_FORMAT, unit + 1);
        cSyscallPollLocker lock;
        return dynamic_cast<cFXManagerNetObject*>(gRegistryRouter->FindObjectByName(name));
    }

    // A whole status block for the engine object: its current one with another program and
    // name.
    static void SetStatus(cFXManagerNetObject* engine, UWORD program, const char* name)
    {
        cSyscallPollLocker lock;
        cVQNetMessage message;
        engine->CreateStatusMessage(message);
        EXPECT_EQ(message.GetLength(), cFXManagerNetObject::STATUS_LENGTH);
        message.SetDataBufferUWORD(program, 2);
        for (int i = 0; i < 19; ++i)
            message.SetDataBufferUBYTE(0, cFXManagerNetObject::STATUS_NAME + i);
        for (size_t i = 0; i < std::strlen(name); ++i)
            message.SetDataBufferUBYTE(static_cast<UBYTE>(name[i]), cFXManagerNetObject::STATUS_NAME + static_cast<int>(i));
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = engine->GetHandle();
        message.mSource = engine->GetHandle();
        message.mMethod = SET_STATUS;
        SyscallSendMessage(message);
    }

    static QColor ColourAt(const QImage& image, qreal ratio, int delegate)
    {
        return image.pixelColor(static_cast<int>((delegate * 20 + 10) * ratio), static_cast<int>(10 * ratio));
    }
};
} // namespace

TEST_F(FXRackQmlTest, AfterTheLoginWaveTheUnitsFollowTheEngineAndTheMapper)
{
    cFXRack* rack = StartAndLink();
    ASSERT_NE(rack, nullptr);
    for (UBYTE n = 0; n < cFXRack::NUMBER_OF_FX_UNITS; ++n)
    {
        SCOPED_TRACE(static_cast<int>(n));
        cFXUnit* unit = rack->GetFXUnit(n);
        EXPECT_EQ(unit->GetProgramName(), "Empty Rack");
        EXPECT_EQ(unit->GetSFXUnitType().mType, 0);
        EXPECT_TRUE(unit->IsFXReturnShort());
    }
    // Unit 4's input is fed by FX send 3 in a fresh image.
    ASSERT_TRUE(WaitUntil([rack] { return rack->GetFXUnit(3)->IsFXSendShort(); }, 20000));

    // A synchronised subscriber of 4100 has the inserted flag at once.
    std::unique_ptr<cRecordingObject> recorder;
    {
        cSyscallPollLocker lock;
        recorder = std::make_unique<cRecordingObject>("FX Inserted Recorder", 8);
        cVQNetMessage subscribe = SubscriptionMessage(rack->GetFXUnit(3)->GetHandle(), recorder->GetHandle(), 4100, 4100, true);
        SyscallSendMessage(subscribe);
    }
    ASSERT_TRUE(WaitUntil([&] {
        cSyscallPollLocker lock;
        return !recorder->Received(4100).empty();
    }, 20000));
    {
        cSyscallPollLocker lock;
        ASSERT_EQ(recorder->Received(4100).size(), 1u);
        EXPECT_EQ(recorder->Received(4100)[0].GetLength(), 1);
        EXPECT_EQ(recorder->Received(4100)[0].GetDataBufferUBYTE(0), 0);
        recorder.reset();
    }
}

TEST_F(FXRackQmlTest, AStatusWithAnotherProgramChangesTheUnitsType)
{
    cFXRack* rack = StartAndLink();
    ASSERT_NE(rack, nullptr);
    cFXUnit* unit = rack->GetFXUnit(0);
    cFXManagerNetObject* engine = Engine(0);
    ASSERT_NE(engine, nullptr);
    QMutex mutex;
    QStringList events;
    // Emitted on the message thread: recorded there, read under the mutex.
    QObject::connect(unit, &cFXUnit::EFXUnitTypeChanged, unit, [&](cFXUnit* changed) {
        QMutexLocker lock(&mutex);
        events << QString("type %1").arg(changed->GetSFXUnitType().mType);
    }, Qt::DirectConnection);
    QObject::connect(unit, &cFXUnit::VQFXDSPProgTypeChanged, unit, [&](cFXUnit*) {
        QMutexLocker lock(&mutex);
        events << "program";
    }, Qt::DirectConnection);
    struct sCase
    {
        UWORD mProgram;
        const char* mName;
        QStringList mExpected;
    };
    const sCase cases[] = {
        {11, "Gated", {"type 7", "program"}},
        {2, "Classic", {"type 1", "program"}},
        {3, "Hall", {"program"}},
        {3, "Hall Again", {}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        {
            QMutexLocker lock(&mutex);
            events.clear();
        }
        SetStatus(engine, c.mProgram, c.mName);
        // The engine announces the program before the name: once the name is here, so is
        // the program.
        ASSERT_TRUE(WaitUntil([&] { return unit->GetProgramName() == c.mName; }, 20000));
        QMutexLocker lock(&mutex);
        EXPECT_EQ(events, c.mExpected);
        EXPECT_EQ(unit->GetProgramType(), c.mProgram);
    }
    QObject::disconnect(unit, &cFXUnit::EFXUnitTypeChanged, unit, nullptr);
    QObject::disconnect(unit, &cFXUnit::VQFXDSPProgTypeChanged, unit, nullptr);
}

TEST_F(FXRackQmlTest, AProgramNameReachesTheEngine)
{
    cFXRack* rack = StartAndLink();
    ASSERT_NE(rack, nullptr);
    cFXManagerNetObject* engine = Engine(2);
    ASSERT_NE(engine, nullptr);
    rack->GetFXUnit(2)->SendProgramName("Plate And Hall Reverb");
    EXPECT_EQ(rack->GetFXUnit(2)->GetProgramName(), "Plate And Hall Reve");
    // The engine object keeps 18 characters of the 19 the unit sends.
    EXPECT_TRUE(WaitUntil([&] {
        cSyscallPollLocker lock;
        return std::string(engine->GetStoredName()) == "Plate And Hall Rev";
    }, 20000));
}

TEST_F(FXRackQmlTest, AListOfTheUnitsFollowsAReturnThatBecomesLong)
{
    cFXRack* rack = StartAndLink();
    ASSERT_NE(rack, nullptr);
    QQuickWidget view(mEngine, nullptr);
    view.resize(240, 20);
    QQmlComponent component(mEngine);
    component.setData("import QtQuick 2.0\n"
                      "import UIManager 1.0\n"
                      "Item {\n"
                      "  width: 240; height: 20\n"
                      "  property alias repeater: repeater\n"
                      "  Row {\n"
                      "    Repeater {\n"
                      "      id: repeater\n"
                      "      model: UI.fxRack.fxUnits\n"
                      "      delegate: Rectangle {\n"
                      "        width: 20; height: 20\n"
                      "        property string unitName: model.objectName\n"
                      "        color: model.IsFXReturnShort ? \"#00ff00\" : \"#ff0000\"\n"
                      "      }\n"
                      "    }\n"
                      "  }\n"
                      "}",
                      QUrl(QStringLiteral("qrc:/fxunits.qml")));
    QObject* root = component.create();
    ASSERT_NE(root, nullptr) << qPrintable(component.errorString());
    view.setContent(component.url(), &component, root);
    view.show();
    ASSERT_TRUE(WaitUntil([&view] { return view.isVisible(); }, 5000));
    QObject* repeater = root->property("repeater").value<QObject*>();
    ASSERT_NE(repeater, nullptr);
    ASSERT_EQ(repeater->property("count").toInt(), 12);
    for (int i = 0; i < 12; ++i)
    {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, i));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->property("unitName").toString(), QString::asprintf("FX Unit %02d", i + 1));
    }
    auto grab = [&view] {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        view.grabFramebuffer().save(&buffer, "PNG");
        return QImage::fromData(png, "PNG");
    };
    const QImage before = grab();
    ASSERT_FALSE(before.isNull());
    const qreal ratio = before.width() / static_cast<qreal>(view.width());
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(ColourAt(before, ratio, i), SHORT_COLOUR) << i;

    // Input 1 fed from unit 4's first output: its return is no longer short.
    QQmlObjectListModel<cFXUnit>* model = rack->GetFXUnits();
    std::vector<std::pair<int, QVector<int>>> changes;
    QObject::connect(model, &QAbstractItemModel::dataChanged, model,
                     [&](const QModelIndex& first, const QModelIndex& last, const QVector<int>& roles) {
                         EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
                         for (int row = first.row(); row <= last.row(); ++row)
                             changes.emplace_back(row, roles);
                     });
    bool onGuiThread = false;
    QObject::connect(rack->GetFXUnit(3), &cFXUnit::FXReturnIsShort, model, [&](bool) {
        onGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    }, Qt::DirectConnection);
    cUIManagerHolder::Instance()->GetAudioSendReceivePointManager()->PerformTaskSetTargetToHaveSource(
        INPUT_CHANNEL_SOURCE_TARGET, 0, SOURCE_FX_UNIT_OUTPUT, 6);
    ASSERT_TRUE(WaitUntil([&] { return !rack->GetFXUnit(3)->IsFXReturnShort(); }, 20000));
    EXPECT_TRUE(onGuiThread);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, 3);
    EXPECT_EQ(changes[0].second, QVector<int>{258});

    QImage after;
    ASSERT_TRUE(WaitUntil([&] {
        after = grab();
        return !after.isNull() && ColourAt(after, ratio, 3) == LONG_COLOUR;
    }, 5000));
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(ColourAt(after, ratio, i), i == 3 ? LONG_COLOUR : SHORT_COLOUR) << i;
    QObject::disconnect(model, nullptr, model, nullptr);
    QObject::disconnect(rack->GetFXUnit(3), nullptr, model, nullptr);
}

TEST_F(FXRackQmlTest, TheRackAndItsUnitsAreNotCreatable)
{
    QStringList errors;
    EXPECT_EQ(Create("import Zorvel 1.0\nFXRack {}", &errors), nullptr);
    EXPECT_TRUE(errors.join('\n').contains("FXRack created and owned by UIManagerHolder")) << qPrintable(errors.join('\n'));
    errors.clear();
    EXPECT_EQ(Create("import Zorvel 1.0\nFXUnit {}", &errors), nullptr);
    EXPECT_TRUE(errors.join('\n').contains("FXUnit created and owned by FXRack")) << qPrintable(errors.join('\n'));
}
