// The editor program run offline as a user runs it from the keyboard: "Run Offline" on the
// start page, the automatic administrator log-in, "Continue" without a show recall, the
// released editor interface; then a raw network client on loopback talks to the engines,
// the menu's Disconnect and Quit stop them in order, and a later start keeps what the
// memory images hold.
#include "ProgramTestSupport.h"
#include "../RawNetClientTestSupport.h"

#include <QFileInfo>

namespace
{
const UWORD OBJECT_NETWORK_PORT = 51321;
const char* const RELEASED = "cApplication::timerEvent";
const char* const STARTED = "Booted in:";
const char* const LINKS_CHECKED = "Links pending a second after the release: ";
const UWORD INPUT_1_FADER = 9472;
const UWORD INPUT_2_FADER = 9473;
const UWORD BANK_FADER_STRIP_1 = 4096;
const UWORD BANK_FADER_STRIP_2 = 4097;
const UWORD UNITY_FADER_POSITION = 196;
const UWORD INPUT_2_NAME = 4097;
const int STARTED_LINES_PER_START = 2;

class ProgramOfflineTest : public ProgramTest
{
protected:
    // Types the keys, again every few seconds (the page may still be loading, or a popup
    // opening), until the condition holds or the bounded wait ends.
    bool PressUntil(const QStringList& keys, const std::function<bool()>& condition, int milliseconds = 180000)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < milliseconds)
        {
            // A program that has gone (no display, a crash) answers no key: say so at once.
            if (mProcesses.back()->state() == QProcess::NotRunning && !condition())
                return false;
            QProcess press;
            press.setProcessEnvironment(mEnvironment);
            press.start(KT_KEY_INPUT, keys);
            press.waitForFinished(10000);
            if (WaitUntil(condition, 3000))
                return true;
        }
        return false;
    }
    bool Has(QProcess* editor, const char* text, int count)
    {
        editor->waitForReadyRead(20);
        return AllOutput(editor).count(QLatin1String(text)) >= count;
    }
    // From the start page to the released editor: "Run Offline", then "Continue" at the
    // show-recall prompt (the administrator, alone and without a password, is logged in
    // by the page itself). `start` counts the starts of this program.
    void RunOfflineToRelease(QProcess* editor, int start)
    {
        ASSERT_TRUE(PressUntil({"Alt+o"}, [&] { return Has(editor, STARTED, start * STARTED_LINES_PER_START); }))
            << AllOutput(editor).toStdString();
        ASSERT_TRUE(PressUntil({"Return"}, [&] { return Has(editor, RELEASED, start); }))
            << AllOutput(editor).toStdString();
        // A second after the release the program reports what is still waiting.
        ASSERT_TRUE(WaitForOutput(editor, LINKS_CHECKED, start));
        const QString& output = AllOutput(editor);
        EXPECT_EQ(output.count(QString(LINKS_CHECKED) + "0"), start) << output.toStdString();
        EXPECT_FALSE(output.contains("Link still pending")) << output.toStdString();
    }
    QString Image(const char* name) const
    {
        return mHome.filePath(QString("support/VarloAndDruve/VarloDruve/KelvaraV1.12/Data/Tavrenor/SRAM/") + name);
    }
    void Quit(QProcess* editor)
    {
        ASSERT_TRUE(PressUntil({"Control+q"}, [&] { return editor->state() == QProcess::NotRunning; }));
        EXPECT_EQ(editor->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(editor->exitCode(), 0) << AllOutput(editor).toStdString();
    }
};
} // namespace

TEST_F(ProgramOfflineTest, RunOfflineReachesTheReleasedEditorAndDisconnectQuitAndRestartKeepTheImages)
{
    QProcess* editor = Start();
    ASSERT_TRUE(WaitUntil([this] { return HoldsTheGuard(); }, 30000));
    RunOfflineToRelease(editor, 1);
    {
        cRawClient listener;
        cRawClient mover;
        const UWORD mixer = OpenListenerAndMover(listener, mover, OBJECT_NETWORK_PORT, "Input Mixer");
        ASSERT_NE(mixer, 0xFFFF);
        const UWORD bankFader = listener.Find("Channel Left Bank Switcher Fader");
        ASSERT_NE(bankFader, 0xFFFF);
        ASSERT_EQ(mover.Find("Channel Left Bank Switcher Fader"), bankFader);
        ASSERT_NE(listener.Find("Surface Strip, Input Channel 02"), 0xFFFF);
        listener.Subscribe(mixer, INPUT_1_FADER);
        listener.Subscribe(bankFader, BANK_FADER_STRIP_2);
        ASSERT_NE(listener.Find("Input Mixer"), 0xFFFF); // answered after the subscriptions
        // Input 2's level reaches its strip, whose fader in the left bank follows it.
        mover.Write(Frame(mixer, INPUT_2_FADER, WordPayload(0x7C00)));
        EXPECT_TRUE(Hears(listener, bankFader, BANK_FADER_STRIP_2, [](const QByteArray& payload) {
            return payload.size() == 2 && Word(payload, 0) < UNITY_FADER_POSITION && Word(payload, 0) > 0;
        }));
        // The first fader of the left bank at unity moves input 1 to 0 dB.
        mover.Write(Frame(bankFader, BANK_FADER_STRIP_1, WordPayload(UNITY_FADER_POSITION)));
        EXPECT_TRUE(Hears(listener, mixer, INPUT_1_FADER, [](const QByteArray& payload) { return IsWord(payload, 0x8000); }));
    }

    // The menu's Disconnect returns to the start page; a second "Run Offline" runs the
    // whole chain again.
    ASSERT_TRUE(PressUntil({"Alt+c", "d"}, [&] { return Has(editor, "actionDisconnectTriggered", 1); }));
    RunOfflineToRelease(editor, 2);
    {
        cRawClient listener;
        cRawClient mover;
        const UWORD names =
            OpenListenerAndMover(listener, mover, OBJECT_NETWORK_PORT, "Input Channel Name Colour Manager");
        ASSERT_NE(names, 0xFFFF);
        listener.Subscribe(names, INPUT_2_NAME);
        ASSERT_NE(listener.Find("Input Mixer"), 0xFFFF);
        mover.Write(Frame(names, INPUT_2_NAME, QByteArray("Snare\0\0\0\0", 9)));
        ASSERT_TRUE(Hears(listener, names, INPUT_2_NAME, [](const QByteArray& payload) {
            return payload.startsWith("Snare");
        }));
    }
    Quit(editor);
    const qint64 rackImage = QFileInfo(Image("Audio Core SRAM")).size();
    const qint64 surfaceImage = QFileInfo(Image("Surface SRAM")).size();
    EXPECT_GT(rackImage, 0);
    EXPECT_GT(surfaceImage, 0);

    // A third start finds the name given before.
    QProcess* again = Start();
    ASSERT_TRUE(WaitUntil([this] { return HoldsTheGuard(); }, 30000));
    RunOfflineToRelease(again, 1);
    {
        cRawClient listener;
        ASSERT_TRUE(listener.Open(OBJECT_NETWORK_PORT));
        const UWORD names = listener.Find("Input Channel Name Colour Manager");
        ASSERT_NE(names, 0xFFFF);
        QByteArray subscription;
        for (UWORD word : {UWORD(0), CLIENT_HANDLE, INPUT_2_NAME, INPUT_2_NAME})
            AppendWord(subscription, word);
        subscription.append('\0').append('\1'); // synchronised: the current name at once
        listener.Write(Frame(names, SUBSCRIBE, subscription));
        EXPECT_TRUE(Hears(listener, names, INPUT_2_NAME, [](const QByteArray& payload) {
            return payload.startsWith("Snare");
        }));
    }
    Quit(again);
    EXPECT_EQ(QFileInfo(Image("Audio Core SRAM")).size(), rackImage);
    EXPECT_EQ(QFileInfo(Image("Surface SRAM")).size(), surfaceImage);
}
