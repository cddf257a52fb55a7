// The QML image provider: routing by id, the size rules, the marker for unknown ids, and
// a table of ids rendered through it to PNG files and checked pixel by pixel.
#include "FactoryTestSupport.h"
#include "TraceCapture.h"
#include "cProjectGraphicsFactory.h"
#include "cQMLFactoryImageProvider.h"
#include "cThemeColours.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace
{
QImage Request(const QString& id, QSize requested, QSize* answered = nullptr)
{
    cQMLFactoryImageProvider provider;
    QSize size(-7, -7);
    const QImage image = provider.requestImage(id, &size, requested);
    if (answered)
        *answered = size;
    return image;
}
} // namespace

TEST(QMLFactoryImageProvider, SliderIdsAreAlwaysFortyByTwenty)
{
    for (const QSize requested : {QSize(10, 10), QSize(300, 90), QSize(40, 20)})
    {
        QSize answered;
        const QImage image = Request(QStringLiteral("SLIDER_X"), requested, &answered);
        EXPECT_EQ(image.size(), QSize(40, 20));
        EXPECT_EQ(answered, QSize(40, 20));
    }
}

TEST(QMLFactoryImageProvider, UnknownIdGivesMagentaAndOneTrace)
{
    cTraceCapture trace;
    QSize answered;
    const QImage image = Request(QStringLiteral("FOO"), QSize(12, 8), &answered);
    ASSERT_EQ(image.size(), QSize(12, 8));
    EXPECT_EQ(answered, QSize(12, 8));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(PixelColour(image, 5, 4), QColor(0xFF, 0x00, 0xFF));
    EXPECT_EQ(trace.Count("Unhandled style in cQMLFactoryImageProvider: FOO"), 1);
}

TEST(QMLFactoryImageProvider, EmptyRequestsGiveNoImageUnlessTheIdAsksForIt)
{
    QSize answered(-7, -7);
    EXPECT_TRUE(Request(QStringLiteral("ICON_TICK"), QSize(0, 20), &answered).isNull());
    EXPECT_EQ(answered, QSize(-7, -7));
    EXPECT_TRUE(Request(QStringLiteral("ICON_TICK"), QSize(20, 0)).isNull());
    // The prefix skips the size rule: the slider is drawn at its own size.
    EXPECT_EQ(Request(QStringLiteral("BI_SLIDER"), QSize(0, 0)).size(), QSize(40, 20));
}

TEST(QMLFactoryImageProvider, RtaBandsAreFlatColours)
{
    EXPECT_EQ(PixelColour(Request(QStringLiteral("GEQ_RTA PEAK"), QSize(6, 6)), 3, 3), QColor(0xFF, 0, 0));
    EXPECT_EQ(PixelColour(Request(QStringLiteral("GEQ_RTA PEAK INACTIVE"), QSize(6, 6)), 3, 3), QColor(0, 0, 0));
    EXPECT_EQ(PixelColour(Request(QStringLiteral("GEQ_RTA"), QSize(6, 6)), 3, 3), QColor(0, 0xFF, 0));
}

TEST(QMLFactoryImageProvider, UnknownButtonKindIsTracedAndEmpty)
{
    cTraceCapture trace;
    EXPECT_TRUE(Request(QStringLiteral("BUTTON_FOO"), QSize(50, 20)).isNull());
    EXPECT_EQ(trace.Count("Unhandled Switch Style: FOO"), 1);
}

TEST(QMLFactoryImageProvider, FaderIdsWithoutAPartGiveNoImageQuietly)
{
    cTraceCapture trace;
    EXPECT_TRUE(Request(QStringLiteral("FADER_STYLE_SLOT_DEFAULT"), QSize(20, 200)).isNull());
    EXPECT_EQ(trace.Events().size(), 0u);
}

struct sPixelCheck
{
    int mX;
    int mY;
    QColor mColour;
    int mTolerance;
};

struct sRenderCase
{
    const char* mName;
    const char* mId;
    QSize mSize;
    std::vector<sPixelCheck> mChecks;
};

QColor Rgb(unsigned rgb)
{
    return QColor(static_cast<QRgb>(0xff000000u | rgb));
}

TEST(QMLFactoryImageProvider, RenderedIdsHaveTheirColoursAfterAPngRoundTrip)
{
    const QColor active = cThemeColours::Instance()->tftActiveColour;
    const QColor clear(0, 0, 0, 0);
    const std::vector<sRenderCase> cases = {
        {"progress", "PROGRESS_BAR", QSize(100, 10), {{0, 0, Rgb(0x000000), 0}, {50, 5, Rgb(0xD1D3D4), 0}}},
        {"value-inactive",
         "VALUE_INACTIVE",
         QSize(100, 40),
         {{50, 2, clear, 0}, {50, 6, Rgb(0x505050), 0}, {50, 10, Rgb(0x505050), 0}, {50, 25, Rgb(0x000000), 0}}},
        {"value-active", "VALUE_ACTIVE", QSize(100, 40), {{50, 2, active, 0}}},
        {"value-band", "VALUE_INACTIVE PEQ_BAND_2", QSize(100, 40), {{50, 10, Rgb(0x32BEBE), 0}}},
        {"value-band-disabled",
         "VALUE_INACTIVE PEQ_BAND_2 DISABLED",
         QSize(100, 40),
         {{50, 10, Rgb(0x323232), 0}}},
        {"cell", "CELL", QSize(40, 40), {{20, 0, Rgb(0xC8C8C8), 0}, {20, 20, Rgb(0xA3B9C3), 0}}},
        {"latching-on",
         "BUTTON_LATCHING_GREY_GREEN*ON**UP*",
         QSize(200, 60),
         {{100, 1, Rgb(0x003200), 0},
          {100, 4, Rgb(0x00AA00), 0},
          {100, 10, Rgb(0x005000), 0},
          {100, 50, Rgb(0x003200), 0},
          {0, 0, clear, 0}}},
        {"latching-off",
         "BUTTON_LATCHING_GREY_GREEN*OFF**UP*",
         QSize(200, 60),
         {{100, 1, Rgb(0x787878), 0}, {100, 4, Rgb(0xFFFFFF), 0}, {100, 10, Rgb(0x969696), 0}}},
        {"momentary-down",
         "BUTTON_MOMENTARY_RED*ON**DOWN*",
         QSize(200, 60),
         {{100, 1, Rgb(0x5A0000), 0}, {100, 4, Rgb(0xFF0000), 0}, {100, 10, Rgb(0x8C0000), 0}}},
        {"momentary-marker", "BUTTON_MOMENTARY_*ON**UP*", QSize(200, 60), {{100, 4, Rgb(0xFF69B4), 0}}},
        {"round-icon",
         "BUTTON_ROUND_ICON_RED_POWER*ON**UP*",
         QSize(100, 40),
         // The ring's one visible column beside the icon is an antialiased edge: the
         // rasteriser covers about 95 % of it.
         {{31, 20, Rgb(0xED1C24), 12}, {10, 20, Rgb(0x000000), 0}}},
        {"pager-off", "PAGER_DOT_OFF", QSize(20, 20), {{10, 10, Rgb(0x000000), 0}, {10, 1, Rgb(0xD1D3D4), 0}}},
    };
    cQMLFactoryImageProvider provider;
    for (const sRenderCase& renderCase : cases)
    {
        SCOPED_TRACE(renderCase.mId);
        QSize answered;
        const QImage drawn = provider.requestImage(QString::fromLatin1(renderCase.mId), &answered, renderCase.mSize);
        ASSERT_EQ(drawn.size(), renderCase.mSize);
        const QImage image = WritePngAndReadBack(drawn, QString::fromLatin1(renderCase.mName));
        ASSERT_FALSE(image.isNull());
        for (const sPixelCheck& check : renderCase.mChecks)
        {
            const QColor actual = PixelColour(image, check.mX, check.mY);
            EXPECT_TRUE(ColourNear(actual, check.mColour, check.mTolerance))
                << "(" << check.mX << "," << check.mY << ") is " << qPrintable(actual.name(QColor::HexArgb))
                << ", expected " << qPrintable(check.mColour.name(QColor::HexArgb));
        }
    }
}

TEST(QMLFactoryImageProvider, CalendarCellIsAskedForDirectly)
{
    const QImage image = WritePngAndReadBack(
        cProjectGraphicsFactory::CalendarCell::GetCachedPixmap(QSize(30, 30), QStringLiteral("CALENDAR_SELECTED")),
        QStringLiteral("calendar-selected"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(PixelColour(image, 15, 15), QColor(0x00, 0xAE, 0xEF));
    EXPECT_EQ(PixelColour(image, 0, 15), QColor(0xB9, 0xDF, 0xF9));
}

TEST(QMLFactoryImageProvider, ValueWidgetUsesTheStoredScreenValues)
{
    // Twice the pixel ratio at a high-DPI factor of 1 doubles the frame inset: (50,6)
    // then lies outside the frame.
    cProjectGraphicsFactory::SetScreenValues(2.0, 1.0);
    const QImage doubled = cProjectGraphicsFactory::ValueWidgetBase::GetPixmap(QSize(100, 40), "VALUE_INACTIVE");
    cProjectGraphicsFactory::SetScreenValues(0.0, -1.0);
    EXPECT_EQ(cProjectGraphicsFactory::GetDevicePixelRatio(), 1.0);
    EXPECT_EQ(cProjectGraphicsFactory::GetHighDpiFactor(), 1.0);
    const QImage normal = cProjectGraphicsFactory::ValueWidgetBase::GetPixmap(QSize(100, 40), "VALUE_INACTIVE");
    EXPECT_EQ(PixelColour(doubled, 50, 6).alpha(), 0);
    EXPECT_EQ(PixelColour(normal, 50, 6), QColor(0x50, 0x50, 0x50));
}

TEST(QMLFactoryImageProvider, LoaderThreadsGetTheSameImages)
{
    cQMLFactoryImageProvider provider;
    const QStringList ids = {QStringLiteral("BUTTON_LATCHING_GREY_RED*ON**UP*"), QStringLiteral("VALUE_ACTIVE GREEN"),
                             QStringLiteral("CELL_STEREO_VS"), QStringLiteral("LED YELLOW *ON*"),
                             QStringLiteral("ICON_USB")};
    std::vector<std::vector<QImage>> results(4);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&provider, &ids, &results, t] {
            for (const QString& id : ids)
            {
                QSize size;
                results[t].push_back(provider.requestImage(id, &size, QSize(64, 32)));
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 1; t < 4; ++t)
        for (int i = 0; i < ids.size(); ++i)
            EXPECT_EQ(results[t][i], results[0][i]) << qPrintable(ids[i]);
}
