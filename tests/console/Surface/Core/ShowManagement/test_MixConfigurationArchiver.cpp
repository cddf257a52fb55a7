// The mixer configuration area: the rack's configuration is stored in its stream form, and
// only a whole file of the right version and sentinel, with a layout the rack can hold,
// comes back out of a show.
#include "RackDiscoveryTestObject.h"
#include "ShowAreaTestSupport.h"
#include "cMixConfigurationArchiverRestorer.h"
#include "cRoravAzuDiscoveryObjectBase.h"

class MixConfigurationAreaTest : public ShowAreaTest
{
protected:
    QString File() const { return AreaPath("MixConfig", "MixConfig.dat"); }
    static sMixerConfigurationSettings Extract(const QDir& show, bool& valid)
    {
        sMixerConfigurationSettings settings = cRackDiscoveryTestObject::Defaults();
        valid = cMixConfigurationArchiverRestorer::ExtractMixerConfigurationSettings(show, settings);
        return settings;
    }

    cRackDiscoveryTestObject mRack;
};

TEST_F(MixConfigurationAreaTest, TheRacksConfigurationComesBackOutOfTheShow)
{
    mRack.StoreMixerConfiguration(cRackDiscoveryTestObject::Defaults());
    cMixConfigurationArchiverRestorer archiver(mRack.Get());
    archiver.Archive(Show());
    EXPECT_TRUE(archiver.GetArchiveComplete());
    EXPECT_FALSE(archiver.GetArchiveFailed());
    const QByteArray file = Contents(File());
    ASSERT_EQ(file.size(), 13);
    EXPECT_EQ(file[0], 1);
    EXPECT_EQ(file[12], 23);

    bool valid = false;
    const sMixerConfigurationSettings read = Extract(Show(), valid);
    EXPECT_TRUE(valid);
    EXPECT_TRUE(read == mRack.Get()->GetMixerConfiguration());
    // Restoring is the show file manager's: the area itself sends nothing.
    archiver.Restore(Show(), 2);
    EXPECT_TRUE(archiver.GetRestoreComplete());
}

TEST_F(MixConfigurationAreaTest, AFileThatCannotBeUsedIsInvalid)
{
    cMixConfigurationArchiverRestorer archiver(mRack.Get());
    archiver.Archive(Show());
    const QByteArray good = Contents(File());
    QByteArray version = good;
    version[0] = 2;
    QByteArray sentinel = good;
    sentinel[12] = 24;
    QByteArray tooManySends = good;
    tooManySends[3] = 13; // mono FX sends
    struct sCase
    {
        const char* mName;
        QByteArray mContents; // null: no file
        const char* mLog;
    };
    const sCase cases[] = {
        {"no file", QByteArray(), "Could not open mixer configuration file"},
        {"short", good.left(12), "Mixer configuration file too short"},
        {"empty", QByteArray(""), "Mixer configuration file too short"},
        {"another version", version, "Invalid Mixer Configuration Settings Version: 2"},
        {"another sentinel", sentinel, "Unexpected Mixer Configuration Data sentinel: 24"},
        {"a layout the rack cannot hold", tooManySends, "a layout the rack cannot hold"},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.mName);
        QFile::remove(File());
        if (!test.mContents.isNull())
            Write(File(), test.mContents);
        mTrace.Clear();
        bool valid = true;
        const sMixerConfigurationSettings read = Extract(Show(), valid);
        EXPECT_FALSE(valid);
        EXPECT_EQ(mTrace.Count(test.mLog), 1);
        EXPECT_TRUE(read == sMixerConfigurationSettings());
    }
}

TEST_F(MixConfigurationAreaTest, AnUnwritableFolderFailsTheArea)
{
    BlockSubFolder("MixConfig");
    cMixConfigurationArchiverRestorer archiver(mRack.Get());
    archiver.Archive(Show());
    EXPECT_TRUE(archiver.GetArchiveFailed());
    EXPECT_EQ(mTrace.Count("Unable to create path"), 1);
}
