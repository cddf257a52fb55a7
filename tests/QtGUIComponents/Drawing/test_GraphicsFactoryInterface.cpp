#include "cGraphicsFactoryInterface.h"

#include <QColor>

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

namespace
{
// Each test uses its own factory tag so that it starts from a fresh cache.
template <int N>
struct sFactoryTag
{
};

// Counting elements: each fills its image with its own colour.
template <int R, int G, int B>
struct sSolidElement
{
    static inline std::atomic<int> sDraws{0};
    static QImage GetPixmap(QSize size, QString)
    {
        ++sDraws;
        QImage image(size, QImage::Format_ARGB32);
        image.fill(QColor(R, G, B));
        return image;
    }
};
using sRedElement = sSolidElement<255, 0, 0>;
using sBlueElement = sSolidElement<0, 0, 255>;

struct sNullElement
{
    static inline std::atomic<int> sDraws{0};
    static QImage GetPixmap(QSize, QString)
    {
        ++sDraws;
        return QImage();
    }
};

void ResetCounts()
{
    sRedElement::sDraws = 0;
    sBlueElement::sDraws = 0;
    sNullElement::sDraws = 0;
}
} // namespace

TEST(GraphicsFactoryInterface, ZeroSizeIsAnsweredWithoutDrawingOrStoring)
{
    ResetCounts();
    auto* access = cGraphicsFactoryInterface<sFactoryTag<1>>::Instance();
    EXPECT_TRUE(access->GetPixmap<sRedElement>(QSize(0, 10), "DEFAULT").isNull());
    EXPECT_TRUE(access->GetPixmap<sRedElement>(QSize(10, 0), "DEFAULT").isNull());
    EXPECT_EQ(sRedElement::sDraws, 0);
    EXPECT_EQ(access->CachedImageCount(), 0);
    EXPECT_FALSE(access->GetPixmap<sRedElement>(QSize(10, 10), "DEFAULT").isNull());
    EXPECT_EQ(sRedElement::sDraws, 1);
    EXPECT_EQ(access->CachedImageCount(), 1);
}

TEST(GraphicsFactoryInterface, RepeatsShareThePixelsAndSizesAreSeparate)
{
    ResetCounts();
    auto* access = cGraphicsFactoryInterface<sFactoryTag<2>>::Instance();
    const QImage first = access->GetPixmap<sRedElement>(QSize(20, 10), "DEFAULT");
    const QImage second = access->GetPixmap<sRedElement>(QSize(20, 10), "DEFAULT");
    EXPECT_EQ(sRedElement::sDraws, 1);
    EXPECT_EQ(first.constBits(), second.constBits());
    access->GetPixmap<sRedElement>(QSize(21, 10), "DEFAULT");
    EXPECT_EQ(sRedElement::sDraws, 2);
    EXPECT_EQ(access->CachedImageCount(), 2);
    access->GetPixmap<sRedElement>(QSize(20, 10), "default"); // style names are case-sensitive
    EXPECT_EQ(sRedElement::sDraws, 3);
}

TEST(GraphicsFactoryInterface, ElementsWithTheSameSizeAndStyleKeepTheirOwnImages)
{
    ResetCounts();
    auto* access = cGraphicsFactoryInterface<sFactoryTag<3>>::Instance();
    const QImage red = access->GetPixmap<sRedElement>(QSize(8, 8), "PROGRESS");
    const QImage blue = access->GetPixmap<sBlueElement>(QSize(8, 8), "PROGRESS");
    EXPECT_EQ(sBlueElement::sDraws, 1);
    EXPECT_EQ(QColor(red.pixel(0, 0)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(blue.pixel(0, 0)), QColor(0, 0, 255));
}

TEST(GraphicsFactoryInterface, ANullResultIsDrawnAgain)
{
    ResetCounts();
    auto* access = cGraphicsFactoryInterface<sFactoryTag<4>>::Instance();
    EXPECT_TRUE(access->GetPixmap<sNullElement>(QSize(5, 5), "X").isNull());
    EXPECT_TRUE(access->GetPixmap<sNullElement>(QSize(5, 5), "X").isNull());
    EXPECT_EQ(sNullElement::sDraws, 2);
    EXPECT_TRUE(access->FindCachedImage(QSize(5, 5), "X", &typeid(sNullElement)).isNull());
}

TEST(GraphicsFactoryInterface, FirstInstanceFromEightThreadsIsOne)
{
    using tAccess = cGraphicsFactoryInterface<sFactoryTag<5>>;
    std::atomic<bool> go{false};
    std::vector<tAccess*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            while (!go.load())
                std::this_thread::yield();
            seen[i] = tAccess::Instance();
        });
    go = true;
    for (std::thread& t : threads)
        t.join();
    const std::set<tAccess*> distinct(seen.begin(), seen.end());
    EXPECT_EQ(distinct.size(), 1u);
    EXPECT_NE(*distinct.begin(), nullptr);
    EXPECT_EQ(tAccess::Instance(), *distinct.begin());
    tAccess::DeleteInstance();
}

TEST(GraphicsFactoryInterface, ConcurrentRequestsAllGetImages)
{
    ResetCounts();
    auto* access = cGraphicsFactoryInterface<sFactoryTag<6>>::Instance();
    std::vector<std::thread> threads;
    std::atomic<int> nulls{0};
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] {
            for (int n = 0; n < 50; ++n)
                if (access->GetPixmap<sBlueElement>(QSize(4 + n % 5, 4), "DEFAULT").isNull())
                    ++nulls;
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(nulls, 0);
    EXPECT_EQ(access->CachedImageCount(), 5);
}
