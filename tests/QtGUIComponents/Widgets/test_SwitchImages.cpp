#include "TraceCapture.h"
#include "WidgetTestSupport.h"
#include "WidgetsTestSupport.h"
#include "cSwitchImageFactory.h"
#include "cSwitchImages.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace
{
// Paints one image of a set with insets, as a switch does in its paint event.
class cSetPainter : public QWidget
{
public:
    cSetPainter(cSwitchImages* set, UBYTE state, int displayState, bool rotate)
        : mSet(set), mState(state), mDisplayState(displayState), mRotate(rotate)
    {
        resize(40, 20);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        mSet->Paint(this, mState, static_cast<cSwitchImages::eDisplayState>(mDisplayState), 2, 3, 4, 5, mRotate);
    }

private:
    cSwitchImages* mSet;
    UBYTE mState;
    int mDisplayState;
    bool mRotate;
};

bool IsRed(const QImage& image, int x, int y)
{
    return QColor::fromRgba(image.pixel(x, y)) == QColor(255, 0, 0);
}

bool IsClear(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) == 0;
}

bool NothingDrawn(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!IsClear(image, x, y))
                return false;
    return true;
}
} // namespace

TEST(SwitchImages, InsetsPlaceTheImageThroughPng)
{
    std::unique_ptr<cSwitchImages> set(MakeSolidSet(2, QColor(255, 0, 0), QSize(32, 14)));
    cSetPainter painter(set.get(), 1, cSwitchImages::UP, false);
    const QImage image = RenderToPngAndReadBack(&painter, "SwitchImagesInsets");
    ASSERT_EQ(image.size(), QSize(40, 20));
    for (int x = 5; x <= 36; ++x)
        for (int y = 2; y <= 15; ++y)
            ASSERT_TRUE(IsRed(image, x, y)) << x << "," << y;
    EXPECT_TRUE(IsClear(image, 4, 8));
    EXPECT_TRUE(IsClear(image, 37, 8));
    EXPECT_TRUE(IsClear(image, 20, 1));
    EXPECT_TRUE(IsClear(image, 20, 16));
}

TEST(SwitchImages, RotationTradesTheLeftAndRightInsetsThroughPng)
{
    std::unique_ptr<cSwitchImages> set(MakeSolidSet(2, QColor(255, 0, 0), QSize(14, 32)));
    cSetPainter painter(set.get(), 0, cSwitchImages::DOWN, true);
    const QImage image = RenderToPngAndReadBack(&painter, "SwitchImagesRotated");
    for (int x = 3; x <= 34; ++x)
        for (int y = 2; y <= 15; ++y)
            ASSERT_TRUE(IsRed(image, x, y)) << x << "," << y;
    EXPECT_TRUE(IsClear(image, 2, 8));
    EXPECT_TRUE(IsClear(image, 35, 8));
    EXPECT_TRUE(IsClear(image, 20, 1));
    EXPECT_TRUE(IsClear(image, 20, 16));
}

TEST(SwitchImages, OutOfRangePaintsLogAndDrawNothing)
{
    cTraceCapture trace;
    std::unique_ptr<cSwitchImages> set(MakeSolidSet(2, QColor(255, 0, 0), QSize(32, 14)));
    cSetPainter stateTwo(set.get(), 2, cSwitchImages::UP, false);
    stateTwo.setObjectName("Probe");
    EXPECT_TRUE(NothingDrawn(RenderToPngAndReadBack(&stateTwo, "SwitchImagesStateTwo")));
    EXPECT_EQ(trace.Count("cSwitchImages::Paint: mNumberOfStates: 2,  StateIndex: 2,  DisplayState: 0,  Probe"), 1);

    cSetPainter displayThree(set.get(), 0, 3, false);
    EXPECT_TRUE(NothingDrawn(RenderToPngAndReadBack(&displayThree, "SwitchImagesDisplayThree")));
    EXPECT_EQ(trace.Count("DisplayState: 3"), 1);

    cSetPainter disabled(set.get(), 0, cSwitchImages::DISABLED, false);
    EXPECT_TRUE(IsRed(RenderToPngAndReadBack(&disabled, "SwitchImagesDisabled"), 20, 8));

    cSwitchImages empty(2);
    cSetPainter nullImage(&empty, 0, cSwitchImages::UP, false);
    trace.Clear();
    EXPECT_TRUE(NothingDrawn(RenderToPngAndReadBack(&nullImage, "SwitchImagesNull")));
    EXPECT_EQ(trace.Events().size(), 0u);
}

TEST(SwitchImages, SettingAnImageTwiceWarnsOnceAndKeepsTheSecond)
{
    cTraceCapture trace;
    cSwitchImages set(2);
    QImage first(2, 2, QImage::Format_ARGB32);
    first.fill(Qt::red);
    QImage second(3, 3, QImage::Format_ARGB32);
    second.fill(Qt::blue);
    set.SetPixmap(1, cSwitchImages::DOWN, first);
    EXPECT_EQ(trace.Count("where a Pixmap already exists"), 0);
    set.SetPixmap(1, cSwitchImages::DOWN, second);
    EXPECT_EQ(trace.Count("where a Pixmap already exists"), 1);
    EXPECT_EQ(set.GetDownPixmap(1).size(), QSize(3, 3));
    EXPECT_TRUE(set.GetUpPixmap(1).isNull());
    // Outside the set: refused without touching anything.
    set.SetPixmap(2, cSwitchImages::UP, first);
    EXPECT_TRUE(set.GetUpPixmap(2).isNull());
    set.SetPixmapFromFile(0, cSwitchImages::UP, ":/no/such/file.png");
    EXPECT_TRUE(set.GetUpPixmap(0).isNull());
}

TEST(SwitchImageFactory, SharesOneSetPerSizeAndStyle)
{
    cScopedSwitchImageFactory scope;
    cSwitchImageFactory* factory = cSwitchImageFactory::Instance();
    EXPECT_EQ(factory, cSwitchImageFactory::Instance());
    cSwitchImages* first = factory->GetSwitchImages(QSize(40, 20), "GREEN_RECT_BUTTON");
    cSwitchImages* second = factory->GetSwitchImages(QSize(40, 20), "GREEN_RECT_BUTTON");
    cSwitchImages* other = factory->GetSwitchImages(QSize(41, 20), "GREEN_RECT_BUTTON");
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
    EXPECT_EQ(scope.mFactory.mSetsMade, 2);
    EXPECT_EQ(factory->GetSwitchImagesByKey(QSize(40, 20), "GREEN_RECT_BUTTON"), first);
    EXPECT_EQ(factory->GetDefaultNumberOfSwitchStates("THREE_WAY"), 3);
}

TEST(SwitchImageFactory, ANullSetIsAskedForAgain)
{
    cScopedSwitchImageFactory scope;
    cSwitchImageFactory* factory = cSwitchImageFactory::Instance();
    EXPECT_EQ(factory->GetSwitchImages(QSize(10, 10), "NULL_SET"), nullptr);
    EXPECT_EQ(factory->GetSwitchImages(QSize(10, 10), "NULL_SET"), nullptr);
    EXPECT_EQ(factory->GetSwitchImagesByKey(QSize(10, 10), "NULL_SET"), nullptr);
    // A cleared cache forgets the sets without deleting them.
    cSwitchImages* set = factory->GetSwitchImages(QSize(10, 10), "KEEP");
    factory->ClearCache();
    EXPECT_EQ(set->GetNumberOfStates(), 2);
    EXPECT_NE(factory->GetSwitchImages(QSize(10, 10), "KEEP"), set);
    delete set;
}

TEST(SwitchImageFactory, FirstInstanceFromEightThreadsIsOne)
{
    cScopedSwitchImageFactory scope;
    cSwitchImageFactory::DeleteInstance();
    std::atomic<bool> go{false};
    std::vector<cSwitchImageFactory*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            while (!go.load())
                std::this_thread::yield();
            seen[i] = cSwitchImageFactory::Instance();
        });
    go = true;
    for (std::thread& t : threads)
        t.join();
    for (cSwitchImageFactory* factory : seen)
        EXPECT_EQ(factory, seen[0]);
    EXPECT_EQ(cSwitchImageFactory::Instance(), seen[0]);
}
